/*
 * Rebuilds the tiles before emitting, so a reader woken by tilesChanged() finds both lists
 * matching.
 */
#include "BluetoothTiles.h"

#include "BluetoothCardLogic.h"

void BluetoothTiles::setDevices(const QList<BluetoothDevice> &devices)
{
    if (devices == m_devices)
        return;
    m_devices = devices;
    m_tiles = BluetoothCardLogic::tiles(QVariant::fromValue(m_devices));
    emit tilesChanged();
}
