/*
 * Works out the Bluetooth card's content from a device list passed as a QVariant. Each entry point
 * first unpacks the variant through devicesOf(); the tiles then pass through ordered() before the
 * cut to iconLimit, while the counts use the whole list. Nothing is kept between calls.
 */
#include "BluetoothCardLogic.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<BluetoothDevice> BluetoothCardLogic::devicesOf(const QVariant &devices)
{
    // A variant convertible to the typed list is taken whole; otherwise its entries are unpacked
    // one by one.
    if (devices.canConvert<QList<BluetoothDevice>>())
        return devices.value<QList<BluetoothDevice>>();
    QList<BluetoothDevice> list;
    for (const QVariant &device : devices.toList()) {
        // Entries that are not devices are dropped, so they count neither as connected nor towards
        // the overflow.
        if (device.canConvert<BluetoothDevice>())
            list.append(device.value<BluetoothDevice>());
    }
    return list;
}

int BluetoothCardLogic::connectedCount(const QVariant &devices)
{
    return int(std::ranges::count_if(devicesOf(devices), &BluetoothDevice::isConnected));
}

QString BluetoothCardLogic::onlineText(const QVariant &devices)
{
    return localized(CORVANE_TR_NOOP("%1 online")).arg(connectedCount(devices));
}

QList<BluetoothDevice> BluetoothCardLogic::ordered(const QList<BluetoothDevice> &devices)
{
    QList<BluetoothDevice> sorted = devices;
    // Stable, so that devices equal in both keys do not swap places between calls.
    std::ranges::stable_sort(sorted, [](const BluetoothDevice &a, const BluetoothDevice &b) {
        if (a.isConnected != b.isConnected)
            return a.isConnected;
        // The -1 puts an unknown level behind a known 0 %. Connected at 40 %, connected without a
        // level, disconnected at 90 % stay in just that order.
        return a.battery.value_or(-1) > b.battery.value_or(-1);
    });
    return sorted;
}

QList<BluetoothDeviceTile> BluetoothCardLogic::tiles(const QVariant &devices)
{
    const QList<BluetoothDevice> list = ordered(devicesOf(devices));
    QList<BluetoothDeviceTile> shown;
    // The minimum keeps first() within a list shorter than iconLimit.
    for (const BluetoothDevice &device : list.first(std::min<qsizetype>(iconLimit, list.size())))
        shown.append(tile(device));
    return shown;
}

QString BluetoothCardLogic::overflowText(const QVariant &devices)
{
    const qsizetype count = devicesOf(devices).size();
    // Six devices give "+2"; exactly four give an empty text.
    return count > iconLimit ? localized(CORVANE_TR_NOOP("+%1")).arg(count - iconLimit) : QString();
}

BluetoothDeviceTile BluetoothCardLogic::tile(const BluetoothDevice &device)
{
    BluetoothDeviceTile tile;
    tile.id = device.address;
    tile.name = device.name;
    tile.symbol = device.symbol;
    tile.connected = device.isConnected;
    tile.hasBattery = device.battery.has_value();
    // Without a level this is false; 20 counts as low, 21 does not.
    tile.lowBattery = device.battery && *device.battery <= lowBatteryLevel;
    tile.tint = !device.isConnected ? u"gray"_s : tile.lowBattery ? u"orange"_s : u"accent"_s;
    tile.badgeText = device.battery ? u"%1%"_s.arg(*device.battery) : QString();
    const QString battery = device.batteryText();
    tile.toolTip = device.name + u" · "_s + battery;
    tile.accessibleName = QStringList{device.name, battery, device.isConnected ? u"connected"_s : u"disconnected"_s}.join(u", "_s);
    return tile;
}
