#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <tuple>

/// One stock quote, as the stocks card shows it and the "stockCache" feed cache keeps it.
struct StockQuote {
    QString symbol; ///< the ticker symbol; the quote's natural key
    double price = 0;
    double change = 0; ///< in price units
    double changePercent = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("symbol", &StockQuote::symbol),
                          Json::field("price", &StockQuote::price),
                          Json::field("change", &StockQuote::change),
                          Json::field("changePercent", &StockQuote::changePercent)};
    }

    friend bool operator==(const StockQuote &, const StockQuote &) = default;
};
