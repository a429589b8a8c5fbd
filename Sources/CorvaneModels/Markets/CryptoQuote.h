#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <tuple>

/// One crypto coin quote, as the crypto card shows it and the "cryptoCache" feed cache keeps it.
struct CryptoQuote {
    Q_GADGET
    QML_VALUE_TYPE(cryptoQuote)
    Q_PROPERTY(QString coinID MEMBER coinID CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(double priceUSD MEMBER priceUSD CONSTANT FINAL)
    Q_PROPERTY(double change24h MEMBER change24h CONSTANT FINAL)

public:
    QString coinID; ///< the coin's identifier at the price service ("bitcoin"); the natural key
    QString name;
    QString symbol; ///< ticker
    double priceUSD = 0;
    double change24h = 0; ///< percent change over the last 24 hours

    [[nodiscard]] QString id() const { return coinID; }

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
