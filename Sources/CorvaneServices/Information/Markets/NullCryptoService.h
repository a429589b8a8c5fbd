#pragma once

#include "CryptoService.h"

/// Stands in for the crypto client where no request may leave (the model's tests): it knows no
/// price.
class NullCryptoService final : public CryptoService
{
public:
    QCoro::Task<QList<CryptoQuote>> quotes(QList<QString>) override { co_return QList<CryptoQuote>(); }
    QCoro::Task<QList<double>> history(QString, int) override { co_return QList<double>(); }
};
