#pragma once

#include "StockService.h"

/// Stands in for the stock client where no request may leave (the model's tests): it knows no
/// quote and no chart.
class NullStockService final : public StockService
{
public:
    QCoro::Task<QList<StockQuote>> quotes(QList<QString>) override { co_return QList<StockQuote>(); }
    QCoro::Task<QList<double>> history(QString) override { co_return QList<double>(); }
};
