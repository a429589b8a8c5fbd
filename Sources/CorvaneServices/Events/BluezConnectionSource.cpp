#include "BluezConnectionSource.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Devices/BluezObjects.h"

using namespace Qt::StringLiterals;

namespace {

/// BlueZ's device interface; at(path) names one device.
const DBusTarget device{u"org.bluez"_s, u"/"_s, u"org.bluez.Device1"_s};

BluetoothPeer peerOf(const PairedDevice &device)
{
    return {device.address, device.name};
}

} // namespace

BluezConnectionSource::BluezConnectionSource(const QDBusConnection &bus, QObject *parent)
    : BluetoothConnectionSource(parent)
    , m_bus(bus)
{
}

void BluezConnectionSource::start()
{
    m_bus.connect(device.service, QString(), u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                  {device.interface}, QString(), this,
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    Async::detach(readPairedDevices());
}

QCoro::Task<void> BluezConnectionSource::readPairedDevices()
{
    const LivenessToken alive = m_liveness.token();
    const DBusResult<QDBusMessage> reply =
        co_await DBusCall::message(m_bus, BluezObjects::objectManager, BluezObjects::getManagedObjects);
    if (!alive || !reply)
        co_return;
    for (const PairedDevice &paired : BluezObjects::pairedDevices(*reply)) {
        m_known.insert(paired.path, peerOf(paired));
        // A change reported before this answer is newer: keep it.
        if (m_connected.contains(paired.path))
            continue;
        m_connected.insert(paired.path, paired.isConnected);
        if (paired.isConnected)
            Q_EMIT connectedAtStart(peerOf(paired));
    }
}

void BluezConnectionSource::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                              const QStringList &invalidated, const QDBusMessage &message)
{
    Q_UNUSED(invalidated);
    if (interface != device.interface)
        return;
    const QString path = message.path();
    if (m_known.contains(path)) {
        BluetoothPeer &peer = m_known[path];
        if (changed.contains(u"Alias"_s) && !changed.value(u"Alias"_s).toString().isEmpty())
            peer.name = changed.value(u"Alias"_s).toString();
    }
    if (!changed.contains(u"Connected"_s))
        return;
    const bool connected = changed.value(u"Connected"_s).toBool();
    if (m_connected.value(path, !connected) == connected)
        return;
    m_connected.insert(path, connected);
    if (m_known.contains(path)) {
        report(path, connected);
        return;
    }
    // A device not seen before: learn its address and name first.
    Async::detach(learnAndReport(path, connected));
}

QCoro::Task<void> BluezConnectionSource::learnAndReport(QString path, bool connected)
{
    const LivenessToken alive = m_liveness.token();
    const DBusTarget target = device.at(path);
    const DBusResult<QVariantMap> properties = co_await DBusCall::getAll(m_bus, target);
    if (!alive || !properties)
        co_return;
    m_known.insert(path, peerOf(BluezObjects::device(path, *properties)));
    report(path, connected);
}

void BluezConnectionSource::report(const QString &path, bool connected)
{
    const BluetoothPeer peer = m_known.value(path);
    if (connected)
        Q_EMIT this->connected(peer);
    else
        Q_EMIT disconnected(peer);
}

#include "moc_BluezConnectionSource.cpp"
#include "moc_BluetoothConnectionSource.cpp"
#include "moc_CalendarChangeSource.cpp"
#include "moc_FocusSource.cpp"
