#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One application row of the screen time card, as the row draws it.
struct ScreenTimeRow {
    Q_GADGET
    QML_VALUE_TYPE(screenTimeRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString duration MEMBER duration CONSTANT FINAL)
    Q_PROPERTY(double share MEMBER share CONSTANT FINAL)
    Q_PROPERTY(QString toolTip MEMBER toolTip CONSTANT FINAL)

public:
    /// The application's identifier.
    QString id;
    QString name;
    /// "1h 5m" or "45m".
    QString duration;
    /// The application's part of the day's total, 0 to 1: the width of its bar.
    double share = 0;
    /// "Safari: 1h 5m of today's tracked activity".
    QString toolTip;

    friend bool operator==(const ScreenTimeRow &, const ScreenTimeRow &) = default;
};
