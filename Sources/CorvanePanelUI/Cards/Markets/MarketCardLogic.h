#pragma once

#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// How the stock and crypto cards step through their watch list, as the singleton
/// `MarketCardLogic`, and the texts of a quote that MarketEntryFigures shows. An absent entry,
/// quote or key is none.
class MarketCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The position after a chevron: one back or forward with wrap-around; unchanged for an
    /// empty list, where the chevrons do nothing.
    Q_INVOKABLE [[nodiscard]] static int steppedIndex(int index, int offset, int count);
    /// The position once checked against the list: back to the first when it lies beyond it.
    Q_INVOKABLE [[nodiscard]] static int selectedIndex(int index, int count);

    /// The shown entry: the list's element at `index` modulo its length; none for an empty list.
    [[nodiscard]] static std::optional<QString> entry(const QStringList &list, int index);
    /// The state's history when it belongs to the shown entry, else nothing to draw.
    [[nodiscard]] static QList<double> history(const QList<double> &values, const std::optional<QString> &key,
                                               const std::optional<QString> &entry);
    /// The message shown without a quote: the feature's failure sentence, or "Loading…".
    [[nodiscard]] static QString message(const std::optional<QString> &error);
    /// The change pill: "+" for zero or more, one decimal, "%" ("+1.2%", "-0.0%").
    [[nodiscard]] static QString pillText(double percent);

    /// The first quote of the shown entry; none without an entry or such a quote.
    [[nodiscard]] static std::optional<StockQuote> stockQuote(const QList<StockQuote> &quotes,
                                                              const std::optional<QString> &entry);
    /// "$187.42".
    [[nodiscard]] static QString stockPrice(const StockQuote &quote);
    [[nodiscard]] static QString stockPill(const StockQuote &quote) { return pillText(quote.changePercent); }
    /// Green by the price change, whatever the sign of the percentage.
    [[nodiscard]] static bool stockRises(const StockQuote &quote) { return quote.change >= 0; }

    /// Coins are matched by identifier, never by ticker.
    [[nodiscard]] static std::optional<CryptoQuote> cryptoQuote(const QList<CryptoQuote> &quotes,
                                                                const std::optional<QString> &entry);
    /// Whole dollars from 1000 on, without grouping ("$64210"), else cents ("$999.99").
    [[nodiscard]] static QString cryptoPrice(const CryptoQuote &quote);
    [[nodiscard]] static QString cryptoPill(const CryptoQuote &quote) { return pillText(quote.change24h); }
    [[nodiscard]] static bool cryptoRises(const CryptoQuote &quote) { return quote.change24h >= 0; }
};
