#pragma once

#include <QtCore/QString>

#include <optional>

/// A Bluetooth device as a connection report names it.
struct BluetoothPeer {
    /// Empty when the device gave none; such a device is not watched.
    QString address;
    std::optional<QString> name;

    friend bool operator==(const BluetoothPeer &, const BluetoothPeer &) = default;
};
