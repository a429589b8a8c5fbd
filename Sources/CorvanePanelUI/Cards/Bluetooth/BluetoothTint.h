#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// How a device icon of the Bluetooth card is tinted (`BluetoothTint.Accent`).
namespace BluetoothTint {
Q_NAMESPACE
QML_ELEMENT

enum Tint {
    /// Connected with enough battery: the card's accent.
    Accent,
    /// Connected with a low battery.
    Orange,
    /// Disconnected.
    Gray,
};
Q_ENUM_NS(Tint)
} // namespace BluetoothTint
