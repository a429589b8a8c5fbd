#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One Google Play rate of the store vitals card against its limit.
struct StoreVitalsMetric {
    Q_GADGET
    QML_VALUE_TYPE(storeVitalsMetric)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    /// The share of users, 0 to 1; 0 without a rate.
    Q_PROPERTY(double rate MEMBER rate CONSTANT FINAL)
    /// The rate as a percentage, "—" without one.
    Q_PROPERTY(QString rateText MEMBER rateText CONSTANT FINAL)
    Q_PROPERTY(bool hasRate MEMBER hasRate CONSTANT FINAL)
    /// Google Play's bad-behaviour limit, as a share.
    Q_PROPERTY(double limit MEMBER limit CONSTANT FINAL)
    Q_PROPERTY(QString limitText MEMBER limitText CONSTANT FINAL)
    /// Whether the rate is above the limit.
    Q_PROPERTY(bool over MEMBER over CONSTANT FINAL)
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(QString statusSymbol MEMBER statusSymbol CONSTANT FINAL)
    /// The system colour's name for the status: "red" or "green".
    Q_PROPERTY(QString statusColor MEMBER statusColor CONSTANT FINAL)
    /// The gauge's fill: the share of a scale of twice the limit, 0 to 1.
    Q_PROPERTY(double gaugeShare MEMBER gaugeShare CONSTANT FINAL)

public:
    QString label;
    double rate = 0;
    QString rateText;
    bool hasRate = false;
    double limit = 0;
    QString limitText;
    bool over = false;
    QString status;
    QString statusSymbol;
    QString statusColor;
    double gaugeShare = 0;

    friend bool operator==(const StoreVitalsMetric &, const StoreVitalsMetric &) = default;
};
