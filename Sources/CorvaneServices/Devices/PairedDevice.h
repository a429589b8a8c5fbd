#pragma once

#include <QtCore/QString>

#include <optional>

/// A paired Bluetooth device as the Bluetooth service reports it.
struct PairedDevice {
    /// The device's object path on the bus.
    QString path;
    /// Empty when the device reports none.
    QString address;
    std::optional<QString> name;
    bool isConnected = false;
    /// Major and minor device class, from the Class of Device or the Bluetooth LE appearance.
    quint32 majorClass = 0;
    quint32 minorClass = 0;
    /// The device's own battery report, in percent.
    std::optional<qint64> battery;

    friend bool operator==(const PairedDevice &, const PairedDevice &) = default;
};
