#pragma once

#include "StockService.h"

/// Stands in for the stock client until the real one is built: it does nothing.
class NullStockService final : public StockService
{
};
