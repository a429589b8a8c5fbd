#pragma once

#include "BluetoothDeviceTile.h"

#include "CorvaneModels/System/BluetoothDevice.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The Bluetooth card's round icons for the view that holds it: the model's devices go in,
/// BluetoothCardLogic's tiles of the first four come out, worked out again whenever they change.
class BluetoothTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<BluetoothDevice> devices READ devices WRITE setDevices NOTIFY tilesChanged FINAL)
    Q_PROPERTY(QList<BluetoothDeviceTile> tiles READ tiles NOTIFY tilesChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<BluetoothDevice> devices() const { return m_devices; }
    void setDevices(const QList<BluetoothDevice> &devices);
    [[nodiscard]] QList<BluetoothDeviceTile> tiles() const { return m_tiles; }

signals:
    void tilesChanged();

private:
    QList<BluetoothDevice> m_devices;
    QList<BluetoothDeviceTile> m_tiles;
};
