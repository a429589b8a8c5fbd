#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <tuple>

/// One stock quote, as the stocks card shows it and the "stockCache" feed cache keeps it.
struct StockQuote {
    Q_GADGET
    QML_VALUE_TYPE(stockQuote)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(double price MEMBER price CONSTANT FINAL)
    Q_PROPERTY(double change MEMBER change CONSTANT FINAL)
    Q_PROPERTY(double changePercent MEMBER changePercent CONSTANT FINAL)

public:
    QString symbol; ///< the ticker symbol; the quote's natural key
    double price = 0;
    double change = 0; ///< in price units
    double changePercent = 0;

    [[nodiscard]] QString id() const { return symbol; }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("symbol", &StockQuote::symbol),
                          Json::field("price", &StockQuote::price),
                          Json::field("change", &StockQuote::change),
                          Json::field("changePercent", &StockQuote::changePercent)};
    }

    friend bool operator==(const StockQuote &, const StockQuote &) = default;
};
