#include "BluetoothService.h"

#include "BluezObjects.h"

#include <QtCore/QSet>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int callTimeoutMs = 300;

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

/// Batteries of accessories that UPower follows (mice, keyboards, headsets), by model name.
QList<AccessoryBattery> upowerAccessories(const QDBusConnection &bus)
{
    const QString upower = u"org.freedesktop.UPower"_s;
    const QDBusMessage list =
        call(bus, upower, u"/org/freedesktop/UPower"_s, upower, u"EnumerateDevices"_s);
    if (list.type() != QDBusMessage::ReplyMessage || list.arguments().size() != 1)
        return {};
    const auto paths = qdbus_cast<QList<QDBusObjectPath>>(list.arguments().constFirst());
    QList<AccessoryBattery> reports;
    for (const QDBusObjectPath &path : paths) {
        const QDBusMessage reply = call(bus, upower, path.path(), u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s,
                                        {u"org.freedesktop.UPower.Device"_s});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
            continue;
        const auto properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
        // Power supplies and the laptop battery have no place on the card.
        const uint type = properties.value(u"Type"_s).toUInt();
        if (type <= 3 || !properties.value(u"IsPresent"_s, true).toBool())
            continue;
        const QVariant percentage = properties.value(u"Percentage"_s);
        if (percentage.typeId() != QMetaType::Double)
            continue;
        reports.append({properties.value(u"Model"_s).toString(), qRound64(percentage.toDouble()), {}, {}});
    }
    return reports;
}

} // namespace

namespace BluetoothService {

QList<BluetoothDevice> devices(qsizetype limit)
{
    return devices(QDBusConnection::systemBus(), limit);
}

QList<BluetoothDevice> devices(const QDBusConnection &bus, qsizetype limit)
{
    if (!bus.isConnected() || limit <= 0)
        return {};
    const QHash<QString, qint64> batteries = batteryLevels(upowerAccessories(bus));
    const QDBusMessage reply = call(bus, u"org.bluez"_s, u"/"_s, u"org.freedesktop.DBus.ObjectManager"_s,
                                    u"GetManagedObjects"_s);
    return deviceList(BluezObjects::pairedDevices(reply), batteries, limit);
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
        if (!level) {
            for (const auto &side : {report.left, report.right}) {
                if (side && *side > 0)
                    level = level ? std::min(*level, *side) : *side;
            }
        }
        if (!level)
            continue;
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
        if (device.address.isEmpty() || seen.contains(device.address))
            continue;
        seen.insert(device.address);
        BluetoothDevice entry;
        entry.address = device.address;
        entry.name = device.name && !device.name->isEmpty() ? *device.name : device.address;
        entry.isConnected = device.isConnected;
        entry.battery = device.battery;
        if (!entry.battery) {
            const auto found = batteries.constFind(normalizedName(entry.name));
            if (found != batteries.cend())
                entry.battery = *found;
        }
        entry.symbol = BluetoothDevice::symbolForClass(device.majorClass, device.minorClass);
        list.append(entry);
    }
    const auto sortKey = [](const BluetoothDevice &device) {
        return device.name.toLower().normalized(QString::NormalizationForm_C);
    };
    std::stable_sort(list.begin(), list.end(), [&](const BluetoothDevice &a, const BluetoothDevice &b) {
        if (a.isConnected != b.isConnected)
            return a.isConnected;
        return QString::compare(sortKey(a), sortKey(b), Qt::CaseSensitive) < 0;
    });
    if (limit < list.size())
        list.resize(std::max<qsizetype>(limit, 0));
    return list;
}

} // namespace BluetoothService
