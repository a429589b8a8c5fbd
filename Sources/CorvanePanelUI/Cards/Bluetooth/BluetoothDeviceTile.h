#pragma once

#include "BluetoothTint.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One device icon of the Bluetooth card, as the icon draws it.
struct BluetoothDeviceTile {
    Q_GADGET
    QML_VALUE_TYPE(bluetoothDeviceTile)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool hasBattery MEMBER hasBattery CONSTANT FINAL)
    Q_PROPERTY(bool lowBattery MEMBER lowBattery CONSTANT FINAL)
    /// A BluetoothTint.Tint. Read as a number: Qt 6.4's compiled bindings fail on a value
    /// type's property of an enumeration type; views compare it with the enumeration's names.
    Q_PROPERTY(int tint READ tintValue CONSTANT FINAL)
    Q_PROPERTY(QString badgeText MEMBER badgeText CONSTANT FINAL)
    Q_PROPERTY(QString toolTip MEMBER toolTip CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)

public:
    /// The device's address.
    QString id;
    QString name;
    QString symbol;
    bool connected = false;
    bool hasBattery = false;
    /// A known level of 20 % or less.
    bool lowBattery = false;
    /// The device's tint: grey when disconnected, else orange when low, else the accent.
    BluetoothTint::Tint tint = BluetoothTint::Gray;
    /// "64%" with a level; empty without one (the icon shows a dot).
    QString badgeText;
    /// "Keyboard · 64%".
    QString toolTip;
    /// "Keyboard, 64%, connected".
    QString accessibleName;

    [[nodiscard]] int tintValue() const { return tint; }

    friend bool operator==(const BluetoothDeviceTile &, const BluetoothDeviceTile &) = default;
};
