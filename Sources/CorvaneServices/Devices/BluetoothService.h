#pragma once

#include "AccessoryBattery.h"
#include "CorvaneModels/System/BluetoothDevice.h"
#include "PairedDevice.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtDBus/QDBusConnection>

/// The paired Bluetooth devices for the Bluetooth card, connected ones first.
namespace BluetoothService {

inline constexpr qsizetype defaultLimit = 6;

/// Asks BlueZ and UPower on the system bus; each call waits at most a fraction of a second,
/// and a service that does not answer gives no devices (BlueZ) or no batteries (UPower).
[[nodiscard]] QList<BluetoothDevice> devices(qsizetype limit = defaultLimit);
[[nodiscard]] QList<BluetoothDevice> devices(const QDBusConnection &bus, qsizetype limit = defaultLimit);

/// Battery levels by product name (lower-cased, trimmed): the overall percent when given,
/// else the lower side above 0; kept within 0 to 100; a later report of a name wins.
[[nodiscard]] QHash<QString, qint64> batteryLevels(const QList<AccessoryBattery> &reports);
/// The card's list: the first device of each address, named by its address when nameless, its
/// own battery or else the table's entry for its name, connected first, then by name.
[[nodiscard]] QList<BluetoothDevice> deviceList(const QList<PairedDevice> &paired,
                                                const QHash<QString, qint64> &batteries, qsizetype limit);
/// The key under which a product name is looked up.
[[nodiscard]] QString normalizedName(const QString &name);

} // namespace BluetoothService
