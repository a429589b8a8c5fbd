/*
 * Follows the Bluetooth state and shapes its devices for the card. recompute() takes a copy of the
 * device list and builds the tiles from it; the count and the texts are worked out from that same
 * copy when read, so all outputs describe one moment of the state. The static helpers hold the
 * order and the look of a tile and need no instance.
 */
#include "BluetoothCardModel.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void BluetoothCardModel::recompute()
{
    const BluetoothState *state = m_state.get();
    m_devices = state ? state->bluetoothDevices() : QList<BluetoothDevice>();
    // Must come after m_devices is assigned, since the tiles are built from it; this calls the
    // static overload, not the getter.
    m_tiles = tiles(m_devices);
}

int BluetoothCardModel::connectedCount() const
{
    // Counts over all devices, including those beyond the icons shown.
    return int(std::ranges::count_if(m_devices, &BluetoothDevice::isConnected));
}

QString BluetoothCardModel::onlineText() const
{
    return localized(CORVANE_TR_NOOP("%1 online")).arg(connectedCount());
}

QString BluetoothCardModel::overflowText() const
{
    const qsizetype count = m_devices.size();
    // Strictly greater, so four devices give no text and five give "+1".
    return count > iconLimit ? localized(CORVANE_TR_NOOP("+%1")).arg(count - iconLimit) : QString();
}

QList<BluetoothDevice> BluetoothCardModel::ordered(const QList<BluetoothDevice> &devices)
{
    QList<BluetoothDevice> sorted = devices;
    // Connection outweighs battery: a connected device at 5 % comes before a disconnected one at
    // 100 %.
    std::ranges::stable_sort(sorted, [](const BluetoothDevice &a, const BluetoothDevice &b) {
        if (a.isConnected != b.isConnected)
            return a.isConnected;
        return a.battery.value_or(-1) > b.battery.value_or(-1);
    });
    return sorted;
}

QList<BluetoothDeviceTile> BluetoothCardModel::tiles(const QList<BluetoothDevice> &devices)
{
    const QList<BluetoothDevice> list = ordered(devices);
    QList<BluetoothDeviceTile> shown;
    // Cut only after sorting, so that a connected device late in the state's list still gets an
    // icon.
    for (const BluetoothDevice &device : list.first(std::min<qsizetype>(iconLimit, list.size())))
        shown.append(tile(device));
    return shown;
}

BluetoothDeviceTile BluetoothCardModel::tile(const BluetoothDevice &device)
{
    BluetoothDeviceTile tile;
    tile.id = device.address;
    tile.name = device.name;
    tile.symbol = device.symbol;
    tile.connected = device.isConnected;
    tile.hasBattery = device.battery.has_value();
    tile.lowBattery = device.battery && *device.battery <= lowBatteryLevel;
    // Disconnection is tested first: a disconnected device at 10 % has lowBattery set and is still
    // gray.
    tile.tint = !device.isConnected ? BluetoothTint::Gray : tile.lowBattery ? BluetoothTint::Orange : BluetoothTint::Accent;
    tile.badgeText = device.battery ? u"%1%"_s.arg(*device.battery) : QString();
    const QString battery = device.batteryText();
    tile.toolTip = device.name + u" · "_s + battery;
    tile.accessibleName = QStringList{device.name, battery, device.isConnected ? u"connected"_s : u"disconnected"_s}.join(u", "_s);
    return tile;
}

#include "moc_BluetoothCardModel.cpp"
#include "moc_BluetoothDeviceTile.cpp"
#include "moc_BluetoothTint.cpp"
