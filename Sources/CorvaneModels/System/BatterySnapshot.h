#pragma once

#include <QtCore/QtGlobal>

/// One reading of the power source.
struct BatterySnapshot {
    qint64 level = 0; ///< charge in percent
    bool isCharging = false;
    bool isPluggedIn = false; ///< the power adapter is connected

    friend bool operator==(const BatterySnapshot &, const BatterySnapshot &) = default;
};
