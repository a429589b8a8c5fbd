#pragma once

#include "BluetoothPeer.h"

#include <QtCore/QObject>

/// Reports Bluetooth connections and disconnections.
class BluetoothConnectionSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Begins watching; devices already connected are reported through connectedAtStart().
    virtual void start() = 0;

Q_SIGNALS:
    void connectedAtStart(const BluetoothPeer &peer);
    void connected(const BluetoothPeer &peer);
    void disconnected(const BluetoothPeer &peer);
};
