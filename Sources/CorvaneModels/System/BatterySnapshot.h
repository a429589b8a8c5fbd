#pragma once

#include <QtCore/QtGlobal>
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

/// One reading of the power source.
struct BatterySnapshot {
    Q_GADGET
    QML_VALUE_TYPE(batterySnapshot)
    Q_PROPERTY(double level READ qmlLevel CONSTANT FINAL)
    Q_PROPERTY(bool isCharging MEMBER isCharging CONSTANT FINAL)
    Q_PROPERTY(bool isPluggedIn MEMBER isPluggedIn CONSTANT FINAL)

    [[nodiscard]] double qmlLevel() const { return QmlValue::toQml(level); }

public:
    qint64 level = 0; ///< charge in percent
    bool isCharging = false;
    bool isPluggedIn = false; ///< the power adapter is connected

    friend bool operator==(const BatterySnapshot &, const BatterySnapshot &) = default;
};
