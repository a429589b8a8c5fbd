#pragma once

/// Stock quotes and chart histories.
/// The model owns one for the whole run; what it offers comes with its feature.
class StockService
{
public:
    virtual ~StockService() = default;

protected:
    StockService() = default;
    StockService(const StockService &) = default;
    StockService &operator=(const StockService &) = default;
};
