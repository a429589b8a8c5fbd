#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <tuple>

/// One crypto coin quote, as the crypto card shows it and the "cryptoCache" feed cache keeps it.
struct CryptoQuote {
    QString coinID; ///< the coin's identifier at the price service ("bitcoin"); the natural key
    QString name;
    QString symbol; ///< ticker
    double priceUSD = 0;
    double change24h = 0; ///< percent change over the last 24 hours

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("coinID", &CryptoQuote::coinID),
                          Json::field("name", &CryptoQuote::name),
                          Json::field("symbol", &CryptoQuote::symbol),
                          Json::field("priceUSD", &CryptoQuote::priceUSD),
                          Json::field("change24h", &CryptoQuote::change24h)};
    }

    friend bool operator==(const CryptoQuote &, const CryptoQuote &) = default;
};
