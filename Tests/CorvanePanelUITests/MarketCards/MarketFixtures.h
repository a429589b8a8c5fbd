/*
 * Turns lists of QML objects into typed lists of StockQuote or CryptoQuote, wrapped in a QVariant
 * so that the element type survives the trip through QML. Both functions are static and keep no
 * state; a call builds a new list in the order of its rows.
 */
#pragma once

#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds the model's quote lists for the Quick Tests, which cannot make gadgets themselves.
class MarketFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Stock quotes from [{ symbol, price, change, changePercent }…].
    Q_INVOKABLE static QVariant stocks(const QVariantList &rows)
    {
        QList<StockQuote> quotes;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            // A key missing from the row reads as an empty string or 0, so a test may leave out
            // fields it does not care about.
            quotes.append({fields.value(QStringLiteral("symbol")).toString(), fields.value(QStringLiteral("price")).toDouble(),
                           fields.value(QStringLiteral("change")).toDouble(),
                           fields.value(QStringLiteral("changePercent")).toDouble()});
        }
        return QVariant::fromValue(quotes);
    }

    /// Coin quotes from [{ coinID, name, symbol, priceUSD, change24h }…].
    Q_INVOKABLE static QVariant coins(const QVariantList &rows)
    {
        QList<CryptoQuote> quotes;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            // The order must match the fields of CryptoQuote. The first three are all strings, so
            // swapping them would still compile.
            quotes.append({fields.value(QStringLiteral("coinID")).toString(), fields.value(QStringLiteral("name")).toString(),
                           fields.value(QStringLiteral("symbol")).toString(),
                           fields.value(QStringLiteral("priceUSD")).toDouble(),
                           fields.value(QStringLiteral("change24h")).toDouble()});
        }
        return QVariant::fromValue(quotes);
    }
};
