#pragma once

#include "AccessoryBattery.h"
#include "CorvaneModels/System/BluetoothDevice.h"
#include "PairedDevice.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>

#include <optional>

/// The paired Bluetooth devices for the Bluetooth card, connected ones first.
namespace BluetoothService {

inline constexpr qsizetype defaultLimit = 6;

/// Asks BlueZ and UPower on the system bus, both at once and without blocking; a service that
/// does not answer (within DBusCall's default time-out) gives no devices (BlueZ) or no
/// batteries (UPower).
[[nodiscard]] QCoro::Task<QList<BluetoothDevice>> devices(qsizetype limit = defaultLimit);
[[nodiscard]] QCoro::Task<QList<BluetoothDevice>> devices(QDBusConnection bus, qsizetype limit = defaultLimit);

/// Batteries of the accessories UPower follows (mice, keyboards, headsets), in UPower's order;
/// all devices are asked at once.
[[nodiscard]] QCoro::Task<QList<AccessoryBattery>> upowerAccessories(QDBusConnection bus);
/// One UPower device's battery report from its properties; none for the computer's own power
/// supplies, an absent device, or no percentage.
[[nodiscard]] std::optional<AccessoryBattery> accessoryFrom(const QVariantMap &deviceProperties);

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
