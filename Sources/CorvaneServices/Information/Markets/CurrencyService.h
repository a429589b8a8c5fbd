#pragma once

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

/// The latest exchange rates from one base currency, from the exchange-rate service. Holds no
/// data, and every failure gives an empty list. Calls may overlap; destroying the service
/// cancels what is in flight and those calls end empty.
///
/// The readers are static and pure, usable from any thread.
class CurrencyService : public QObject
{
    Q_OBJECT

public:
    /// Scheme and host of the exchange-rate service.
    [[nodiscard]] static QUrl defaultBaseAddress();
    /// The currencies offered in the currency menus and quick rates, in order.
    [[nodiscard]] static QList<QString> commonSymbols();

    explicit CurrencyService(QUrl baseAddress = defaultBaseAddress(), QObject *parent = nullptr);
    ~CurrencyService() override;

    /// The rates from `base` to each of `symbols` (upper-cased, not trimmed, the base itself
    /// left out), in their order; empty on any failure.
    virtual QCoro::Task<QList<CurrencyRate>> latest(QString base, QList<QString> symbols);

    /// The request for `symbols`; invalid when there are none.
    [[nodiscard]] static QUrl url(const QString &base, const QList<QString> &symbols,
                                  const QUrl &address = defaultBaseAddress());
    /// The rates of `symbols` found in a response, in their order.
    [[nodiscard]] static QList<CurrencyRate> parse(QByteArrayView body, const QList<QString> &symbols);

private:
    QUrl m_baseAddress;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
