#pragma once

#include "CurrencyService.h"

/// Stands in for the currency client where no request may leave (the model's tests): it knows
/// no rate.
class NullCurrencyService final : public CurrencyService
{
public:
    QCoro::Task<QList<CurrencyRate>> latest(QString, QList<QString>) override { co_return QList<CurrencyRate>(); }
};
