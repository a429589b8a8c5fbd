#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// A paired Bluetooth device.
struct BluetoothDevice {
    Q_GADGET
    QML_VALUE_TYPE(bluetoothDevice)
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(bool isConnected MEMBER isConnected CONSTANT FINAL)
    /// The battery level in percent; 0 when hasBattery is false.
    Q_PROPERTY(int battery READ batteryOrZero CONSTANT FINAL)
    Q_PROPERTY(bool hasBattery READ hasBattery CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString batteryText READ batteryText CONSTANT FINAL)

public:
    /// The device's Bluetooth address; also its identity.
    QString address;
    QString name;
    bool isConnected = false;
    /// Battery level in percent, when the device reports one.
    std::optional<qint64> battery;
    /// Name of the symbol that represents it, from symbolForClass().
    QString symbol;

    [[nodiscard]] const QString &id() const { return address; }
    [[nodiscard]] int batteryOrZero() const { return int(battery.value_or(0)); }
    [[nodiscard]] bool hasBattery() const { return battery.has_value(); }
    /// "80%" with a battery level; otherwise "On" when connected, "Off" when not.
    [[nodiscard]] QString batteryText() const;

    /// The symbol for the major and minor device class of a Class of Device (the two fields
    /// already taken out of the 24-bit value).
    [[nodiscard]] static QString symbolForClass(quint32 major, quint32 minor);

    friend bool operator==(const BluetoothDevice &, const BluetoothDevice &) = default;
};
