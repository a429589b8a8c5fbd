/*
 * Builds the list of paired Bluetooth devices with their battery levels. devices() starts a BlueZ
 * and a UPower reading, then passes the plain results through batteryLevels() and deviceList(),
 * which use no bus. The two sources are joined by normalized product name. A failed UPower reading
 * costs only the levels it would have added, while a failed BlueZ reading leaves the list empty.
 */
#include "BluetoothService.h"

#include "BluezObjects.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/UPower.h"

#include <QtCore/QSet>
#include <QtDBus/QDBusObjectPath>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace BluetoothService {

QCoro::Task<QList<BluetoothDevice>> devices(qsizetype limit)
{
    return devices(QDBusConnection::systemBus(), limit);
}

QCoro::Task<QList<BluetoothDevice>> devices(QDBusConnection bus, qsizetype limit)
{
    if (!bus.isConnected() || limit <= 0)
        co_return {};
    // Both start at once: a task runs until its first wait.
    QCoro::Task<QList<AccessoryBattery>> accessories = upowerAccessories(bus);
    QCoro::Task<DBusResult<QDBusMessage>> managed =
        DBusCall::message(bus, BluezObjects::objectManager, BluezObjects::getManagedObjects);
    const QList<AccessoryBattery> reports = co_await accessories;
    const DBusResult<QDBusMessage> objects = co_await managed;
    if (!objects)
        co_return {};
    co_return deviceList(BluezObjects::pairedDevices(*objects), batteryLevels(reports), limit);
}

QCoro::Task<QList<AccessoryBattery>> upowerAccessories(QDBusConnection bus)
{
    const DBusResult<UPower::DevicePaths> paths =
        co_await DBusCall::call<UPower::DevicePaths>(bus, UPower::daemon, UPower::enumerateDevices);
    if (!paths)
        co_return {};
    // Every property read is started before the first is awaited, so the waits overlap. Awaiting
    // them in order keeps the reports in the order of the paths.
    std::vector<QCoro::Task<DBusResult<QVariantMap>>> pending;
    pending.reserve(paths->size());
    for (const QDBusObjectPath &path : *paths)
        pending.push_back(DBusCall::getAll(bus, UPower::device.at(path.path())));
    QList<AccessoryBattery> reports;
    for (const QCoro::Task<DBusResult<QVariantMap>> &task : pending) {
        const DBusResult<QVariantMap> properties = co_await task;
        // One device that fails to answer is left out; the others still count.
        if (!properties)
            continue;
        if (std::optional<AccessoryBattery> report = accessoryFrom(*properties))
            reports.append(std::move(*report));
    }
    co_return reports;
}

// Turns one UPower property map into a report, or none when it does not describe a present
// accessory with a readable charge. A map that does not tell whether the device is present counts
// as present. Only the single percentage is filled in; the sides stay empty.
std::optional<AccessoryBattery> accessoryFrom(const QVariantMap &deviceProperties)
{
    // Power supplies and the laptop battery have no place on the card.
    if (UPower::type.from(deviceProperties).valueOr(0) <= UPower::lastPowerSupplyType
        || !UPower::isPresent.from(deviceProperties).valueOr(true))
        return std::nullopt;
    const DBusResult<double> percentage = UPower::percentage.from(deviceProperties);
    // Checked before rounding, since NaN or infinity has no integer value.
    if (!percentage || !std::isfinite(*percentage))
        return std::nullopt;
    return AccessoryBattery{UPower::model.from(deviceProperties).valueOr(QString()), qRound64(*percentage), {}, {}};
}

QString normalizedName(const QString &name)
{
    return name.toLower().trimmed();
}

QHash<QString, qint64> batteryLevels(const QList<AccessoryBattery> &reports)
{
    QHash<QString, qint64> table;
    for (const AccessoryBattery &report : reports) {
        if (report.product.isEmpty())
            continue;
        std::optional<qint64> level = report.percent;
        // Without an overall level the lower side counts, and a side at 0 is passed over: 80 and
        // 45 give 45, while 0 and 60 give 60.
        if (!level) {
            for (const auto &side : {report.left, report.right}) {
                if (side && *side > 0)
                    level = level ? std::min(*level, *side) : *side;
            }
        }
        if (!level)
            continue;
        // When two reports share a normalized name, the later one replaces the earlier. The clamp
        // turns a reported 103 into 100.
        table.insert(normalizedName(report.product), std::clamp<qint64>(*level, 0, 100));
    }
    return table;
}

QList<BluetoothDevice> deviceList(const QList<PairedDevice> &paired, const QHash<QString, qint64> &batteries,
                                  qsizetype limit)
{
    QList<BluetoothDevice> list;
    QSet<QString> seen;
    for (const PairedDevice &device : paired) {
        // The address identifies a device: the first entry with it wins, and an entry without one
        // is skipped.
        if (device.address.isEmpty() || seen.contains(device.address))
            continue;
        seen.insert(device.address);
        BluetoothDevice entry;
        entry.address = device.address;
        entry.name = device.name && !device.name->isEmpty() ? *device.name : device.address;
        entry.isConnected = device.isConnected;
        entry.battery = device.battery;
        // The device's own level wins, and the table is asked only without one. "My Buds " and "my
        // buds" meet under the same key.
        if (!entry.battery) {
            const auto found = batteries.constFind(normalizedName(entry.name));
            if (found != batteries.cend())
                entry.battery = *found;
        }
        entry.symbol = BluetoothDevice::symbolForClass(device.majorClass, device.minorClass);
        list.append(entry);
    }
    // Lower case and composed form make "É" sort alike whether it is stored as one character or as
    // a letter plus an accent.
    const auto sortKey = [](const BluetoothDevice &device) {
        return device.name.toLower().normalized(QString::NormalizationForm_C);
    };
    // Connected devices come first, then names in order. The stable sort keeps devices with equal
    // names in the order they arrived.
    std::stable_sort(list.begin(), list.end(), [&](const BluetoothDevice &a, const BluetoothDevice &b) {
        if (a.isConnected != b.isConnected)
            return a.isConnected;
        return QString::compare(sortKey(a), sortKey(b), Qt::CaseSensitive) < 0;
    });
    // Cut after sorting, so connected devices are the last to be dropped. A negative limit gives
    // an empty list.
    if (limit < list.size())
        list.resize(std::max<qsizetype>(limit, 0));
    return list;
}

} // namespace BluetoothService
