#pragma once

#include "BluetoothDeviceTile.h"

#include "CorvaneFeatures/Bluetooth/BluetoothState.h"
#include "CorvaneModels/System/BluetoothDevice.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// What the Bluetooth card shows of the Bluetooth feature's paired devices: how many are
/// online, the icons of the first four in the card's order and the count of the rest.
class BluetoothCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BluetoothState *state READ state WRITE setState NOTIFY changed FINAL)

    /// Any device is paired.
    Q_PROPERTY(bool hasDevices READ hasDevices NOTIFY changed FINAL)
    /// How many devices are connected, of all in the list.
    Q_PROPERTY(int connectedCount READ connectedCount NOTIFY changed FINAL)
    /// "2 online".
    Q_PROPERTY(QString onlineText READ onlineText NOTIFY changed FINAL)
    /// The icons of the first four devices in the card's order.
    Q_PROPERTY(QList<BluetoothDeviceTile> tiles READ tiles NOTIFY changed FINAL)
    /// "+2" for the devices beyond the fourth; empty when all are shown.
    Q_PROPERTY(QString overflowText READ overflowText NOTIFY changed FINAL)

public:
    /// Icons shown at most; the rest are counted as "+n".
    static constexpr int iconLimit = 4;
    /// A level at or below this is low.
    static constexpr qint64 lowBatteryLevel = 20;

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] BluetoothState *state() const { return m_state.get(); }
    void setState(BluetoothState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] bool hasDevices() const { return !m_devices.isEmpty(); }
    [[nodiscard]] int connectedCount() const;
    [[nodiscard]] QString onlineText() const;
    [[nodiscard]] QList<BluetoothDeviceTile> tiles() const { return m_tiles; }
    [[nodiscard]] QString overflowText() const;

    /// Connected devices first, then by battery level, highest first (a device without one
    /// counts as -1); equal devices keep the feature's order.
    [[nodiscard]] static QList<BluetoothDevice> ordered(const QList<BluetoothDevice> &devices);
    /// The icons of the first four devices in that order.
    [[nodiscard]] static QList<BluetoothDeviceTile> tiles(const QList<BluetoothDevice> &devices);
    [[nodiscard]] static BluetoothDeviceTile tile(const BluetoothDevice &device);

protected:
    void recompute() override;

private:
    FollowedInput<BluetoothState> m_state;
    QList<BluetoothDevice> m_devices;
    QList<BluetoothDeviceTile> m_tiles;
};
