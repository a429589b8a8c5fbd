#pragma once

#include "BluetoothConnectionSource.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QHash>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <QCoro/QCoroTask>

/// Bluetooth connections from BlueZ: the connected devices at start from its object tree,
/// then each device's Connected property as it changes.
class BluezConnectionSource : public BluetoothConnectionSource
{
    Q_OBJECT

public:
    explicit BluezConnectionSource(const QDBusConnection &bus, QObject *parent = nullptr);

    void start() override;

private Q_SLOTS:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated,
                           const QDBusMessage &message);

private:
    QCoro::Task<void> readPairedDevices();
    /// Reads a device not seen before, then reports its change.
    QCoro::Task<void> learnAndReport(QString path, bool connected);
    void report(const QString &path, bool connected);

    QDBusConnection m_bus;
    QHash<QString, BluetoothPeer> m_known; ///< by object path
    QHash<QString, bool> m_connected;      ///< last state seen, by object path
    LivenessGuard m_liveness;              // last: the first member gone
};
