#pragma once

#include "DBusProperty.h"
#include "DBusTarget.h"

#include <QtCore/QList>
#include <QtDBus/QDBusObjectPath>

/// The power daemon's interfaces on the system bus, named once for every reader.
namespace UPower {

/// The daemon object.
inline const DBusTarget daemon{QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                               QStringLiteral("org.freedesktop.UPower")};
/// The device interface; at(path) names one device.
inline const DBusTarget device{QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                               QStringLiteral("org.freedesktop.UPower.Device")};
/// The combined battery of the computer, the one a panel shows.
inline const DBusTarget displayDevice = device.at(QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"));

/// Daemon method: the paths of all devices ("ao").
inline const QString enumerateDevices = QStringLiteral("EnumerateDevices");
using DevicePaths = QList<QDBusObjectPath>;

/// Daemon property.
inline const DBusProperty<bool> onBattery{QStringLiteral("OnBattery"), true};

/// Device properties.
inline const DBusProperty<uint> type{QStringLiteral("Type"), 0u};
inline const DBusProperty<uint> state{QStringLiteral("State"), 0u};
inline const DBusProperty<double> percentage{QStringLiteral("Percentage")};
inline const DBusProperty<bool> isPresent{QStringLiteral("IsPresent")};
inline const DBusProperty<QString> model{QStringLiteral("Model"), QString()};

/// Device types: 0 unknown, 1 line power, 2 battery, 3 UPS; higher ones are peripherals
/// (monitor, mouse, keyboard, headset, …).
inline constexpr uint batteryType = 2;
inline constexpr uint lastPowerSupplyType = 3;
/// Device state of a battery being charged.
inline constexpr uint chargingState = 1;

} // namespace UPower
