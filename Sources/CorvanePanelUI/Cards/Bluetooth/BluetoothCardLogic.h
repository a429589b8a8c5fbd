#pragma once

#include "BluetoothDeviceTile.h"

#include "CorvaneModels/System/BluetoothDevice.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the Bluetooth card shows of the model's paired devices, as the singleton
/// `BluetoothCardLogic`.
class BluetoothCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Icons shown at most; the rest are counted as "+n".
    static constexpr int iconLimit = 4;
    /// A level at or below this is low.
    static constexpr qint64 lowBatteryLevel = 20;

    using QObject::QObject;

    /// How many devices are connected, of all in the list.
    /// The model's list (a QList<BluetoothDevice>, or QML's list of them) as it is.
    [[nodiscard]] static QList<BluetoothDevice> devicesOf(const QVariant &devices);
    Q_INVOKABLE [[nodiscard]] static int connectedCount(const QVariant &devices);
    /// "2 online".
    Q_INVOKABLE [[nodiscard]] static QString onlineText(const QVariant &devices);
    /// Connected devices first, then by battery level, highest first (a device without one
    /// counts as -1); equal devices keep the model's order.
    [[nodiscard]] static QList<BluetoothDevice> ordered(const QList<BluetoothDevice> &devices);
    /// The icons of the first four devices in that order.
    [[nodiscard]] static QList<BluetoothDeviceTile> tiles(const QVariant &devices);
    /// "+2" for the devices beyond the fourth; empty when all are shown.
    Q_INVOKABLE [[nodiscard]] static QString overflowText(const QVariant &devices);
    [[nodiscard]] static BluetoothDeviceTile tile(const BluetoothDevice &device);
};
