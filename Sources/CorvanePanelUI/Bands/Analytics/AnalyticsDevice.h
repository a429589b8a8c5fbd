#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One kind of device of the analytics band's audience page.
struct AnalyticsDevice {
    Q_GADGET
    QML_VALUE_TYPE(analyticsDevice)
    /// Each word capitalised ("Smart Tv").
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT FINAL)
    /// Its share of all users in whole percent ("60%").
    Q_PROPERTY(QString share MEMBER share CONSTANT FINAL)
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    /// Fainter for each kind further down the list.
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT FINAL)

public:
    QString label;
    QString icon;
    QString share;
    double fraction = 0;
    double opacity = 1;

    friend bool operator==(const AnalyticsDevice &, const AnalyticsDevice &) = default;
};
