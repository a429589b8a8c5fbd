#pragma once

#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the stock and crypto cards show for the model's market values and the card's position
/// in its watch list, as the singleton `MarketCardLogic`. An absent entry, quote or key is
/// `undefined` in QML and an invalid QVariant here.
class MarketCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The shown entry: the list's element at `index` modulo its length; none for an empty list.
    Q_INVOKABLE [[nodiscard]] static QVariant entry(const QStringList &list, int index);
    /// The position after a chevron: one back or forward with wrap-around; unchanged for an
    /// empty list, where the chevrons do nothing.
    Q_INVOKABLE [[nodiscard]] static int steppedIndex(int index, int offset, int count);
    /// The position once checked against the list: back to the first when it lies beyond it.
    Q_INVOKABLE [[nodiscard]] static int selectedIndex(int index, int count);
    /// The model's history when it belongs to the shown entry, else nothing to draw.
    Q_INVOKABLE [[nodiscard]] static QList<double> history(const QList<double> &values, const QVariant &key,
                                                           const QVariant &entry);
    /// The message shown without a quote: the model's failure sentence, or "Loading…".
    Q_INVOKABLE [[nodiscard]] static QString message(const QVariant &error);
    /// The change pill: "+" for zero or more, one decimal, "%" ("+1.2%", "-0.0%").
    Q_INVOKABLE [[nodiscard]] static QString pillText(double percent);

    /// The first quote of the shown entry; none without an entry or such a quote.
    Q_INVOKABLE [[nodiscard]] static QVariant stockQuote(const QList<StockQuote> &quotes, const QVariant &entry);
    /// "$187.42".
    Q_INVOKABLE [[nodiscard]] static QString stockPrice(const StockQuote &quote);
    Q_INVOKABLE [[nodiscard]] static QString stockPill(const StockQuote &quote) { return pillText(quote.changePercent); }
    /// Green by the price change, whatever the sign of the percentage.
    Q_INVOKABLE [[nodiscard]] static bool stockRises(const StockQuote &quote) { return quote.change >= 0; }

    Q_INVOKABLE [[nodiscard]] static QVariant cryptoQuote(const QList<CryptoQuote> &quotes, const QVariant &entry);
    /// Whole dollars from 1000 on, without grouping ("$64210"), else cents ("$999.99").
    Q_INVOKABLE [[nodiscard]] static QString cryptoPrice(const CryptoQuote &quote);
    Q_INVOKABLE [[nodiscard]] static QString cryptoPill(const CryptoQuote &quote) { return pillText(quote.change24h); }
    Q_INVOKABLE [[nodiscard]] static bool cryptoRises(const CryptoQuote &quote) { return quote.change24h >= 0; }
};
