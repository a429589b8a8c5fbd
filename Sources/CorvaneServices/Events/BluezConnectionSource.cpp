#include "BluezConnectionSource.h"

#include "CorvaneServices/Devices/BluezObjects.h"

#include <QtCore/QPointer>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

const QString bluez = u"org.bluez"_s;
const QString deviceInterface = u"org.bluez.Device1"_s;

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
    m_bus.connect(bluez, QString(), u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                  {deviceInterface}, QString(), this,
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    const QDBusMessage call = QDBusMessage::createMethodCall(bluez, u"/"_s, u"org.freedesktop.DBus.ObjectManager"_s,
                                                             u"GetManagedObjects"_s);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        for (const PairedDevice &device : BluezObjects::pairedDevices(watcher->reply())) {
            m_known.insert(device.path, peerOf(device));
            // A change reported before this answer is newer: keep it.
            if (m_connected.contains(device.path))
                continue;
            m_connected.insert(device.path, device.isConnected);
            if (device.isConnected)
                Q_EMIT connectedAtStart(peerOf(device));
        }
    });
}

void BluezConnectionSource::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                              const QStringList &invalidated, const QDBusMessage &message)
{
    Q_UNUSED(invalidated);
    if (interface != deviceInterface)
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
    QDBusMessage call = QDBusMessage::createMethodCall(bluez, path, u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    call << deviceInterface;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, path, connected] {
        watcher->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *watcher;
        if (reply.isError())
            return;
        m_known.insert(path, peerOf(BluezObjects::device(path, reply.value())));
        report(path, connected);
    });
}

void BluezConnectionSource::report(const QString &path, bool connected)
{
    const BluetoothPeer peer = m_known.value(path);
    if (connected)
        Q_EMIT this->connected(peer);
    else
        Q_EMIT disconnected(peer);
}
