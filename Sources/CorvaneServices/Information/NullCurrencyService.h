#pragma once

#include "CurrencyService.h"

/// Stands in for the currency client until the real one is built: it knows no rate.
class NullCurrencyService final : public CurrencyService
{
public:
    QCoro::Task<QList<CurrencyRate>> latest(QString, QList<QString>) override { co_return QList<CurrencyRate>(); }
};
