#pragma once

#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

/// US-dollar prices and 24-hour changes of followed coins, and a short price history of one
/// coin, from the coin price service (API v3). Coins are named by the service's ids
/// ("bitcoin"); names and tickers are derived from them. Holds no data, and every failure gives
/// an empty list. Calls may overlap; destroying the service cancels what is in flight and those
/// calls end empty.
///
/// The readers and the naming functions are static and pure, usable from any thread.
class CryptoService : public QObject
{
    Q_OBJECT

public:
    /// The span `history` covers when the caller does not say.
    static constexpr int defaultDays = 7;

    /// Scheme and host of the coin price service.
    [[nodiscard]] static QUrl defaultBaseAddress();

    explicit CryptoService(QUrl baseAddress = defaultBaseAddress(), QObject *parent = nullptr);
    ~CryptoService() override;

    /// The quotes of `ids` (trimmed, lower-cased) in their order; empty on any failure.
    virtual QCoro::Task<QList<CryptoQuote>> quotes(QList<QString> ids);
    /// At most 30 positive prices of the coin over `days` days, spread evenly over the answer.
    virtual QCoro::Task<QList<double>> history(QString id, int days = defaultDays);

    /// The price request for already normalised `ids`; invalid when none can be formed.
    [[nodiscard]] static QUrl priceURL(const QList<QString> &ids, const QUrl &base = defaultBaseAddress());
    /// The quotes of a price response with a positive price, highest price first.
    [[nodiscard]] static QList<CryptoQuote> parse(QByteArrayView body);
    /// The history request; the id travels as one path segment.
    [[nodiscard]] static QUrl historyURL(const QString &id, int days, const QUrl &base = defaultBaseAddress());
    /// The positive prices of a history response, sampled down to 30.
    [[nodiscard]] static QList<double> parseHistory(QByteArrayView body);
    /// The ticker shown for a coin id: a known coin's ("avalanche-2" → "AVAX"), else the id's
    /// first four characters upper-cased.
    [[nodiscard]] static QString ticker(const QString &id);
    /// The name shown for a coin id: its "-"-separated segments capitalised ("avalanche-2" → "Avalanche 2").
    [[nodiscard]] static QString displayName(const QString &id);

private:
    QUrl m_baseAddress;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
