#include "FakeMprisPlayer.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QPointer>
#include <QtDBus/QDBusVariant>
#include <QtDBus/QDBusVirtualObject>

using namespace Qt::StringLiterals;

namespace {

const QString objectPath = u"/org/mpris/MediaPlayer2"_s;
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;

QAtomicInt connections;

} // namespace

/// Hands every message for the player's object to the player, on the player's thread.
class FakeMprisPlayer::Object final : public QDBusVirtualObject
{
public:
    explicit Object(FakeMprisPlayer *player) : m_player(player) { }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        QMetaObject::invokeMethod(
            m_player.data(), [player = m_player, message] { if (player) player->handle(message); },
            Qt::QueuedConnection);
        return true;
    }

private:
    QPointer<FakeMprisPlayer> m_player;
};

FakeMprisPlayer::FakeMprisPlayer(const QString &busName, const QString &identity, const QString &desktopEntry,
                                 QObject *parent)
    : QObject(parent)
    , m_busName(busName)
    , m_connectionName(u"FakeMprisPlayer-%1"_s.arg(connections.fetchAndAddRelaxed(1)))
    , m_object(std::make_unique<Object>(this))
{
    m_properties[rootInterface] = {
        {u"Identity"_s, identity},
        {u"DesktopEntry"_s, desktopEntry},
        {u"CanQuit"_s, false},
        {u"CanRaise"_s, false},
    };
    m_properties[playerInterface] = {
        {u"PlaybackStatus"_s, u"Stopped"_s},
        {u"Rate"_s, 1.0},
        {u"Metadata"_s, QVariantMap()},
        {u"Position"_s, qlonglong(0)},
        {u"CanSeek"_s, true},
        {u"CanPlay"_s, true},
        {u"CanPause"_s, true},
        {u"CanGoNext"_s, true},
        {u"CanGoPrevious"_s, true},
        {u"CanControl"_s, true},
    };
}

FakeMprisPlayer::~FakeMprisPlayer()
{
    quit();
}

bool FakeMprisPlayer::start()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    if (!bus.isConnected())
        return false;
    m_connected = true;
    return bus.registerVirtualObject(objectPath, m_object.get(), QDBusConnection::SingleNode)
        && bus.registerService(m_busName);
}

void FakeMprisPlayer::quit()
{
    if (!m_connected)
        return;
    m_connected = false;
    m_heldReads.clear();
    QDBusConnection bus(m_connectionName);
    bus.unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QString FakeMprisPlayer::busName() const
{
    return m_busName;
}

void FakeMprisPlayer::setProperties(const QString &interface, const QVariantMap &values, bool announce)
{
    m_properties[interface].insert(values);
    if (!announce || !m_connected)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, propertiesInterface, u"PropertiesChanged"_s);
    signal << interface << values << QStringList();
    QDBusConnection(m_connectionName).send(signal);
}

QVariant FakeMprisPlayer::property(const QString &interface, const QString &name) const
{
    return m_properties.value(interface).value(name);
}

void FakeMprisPlayer::seekTo(qlonglong microseconds)
{
    m_properties[playerInterface].insert(u"Position"_s, microseconds);
    if (!m_connected)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, playerInterface, u"Seeked"_s);
    signal << microseconds;
    QDBusConnection(m_connectionName).send(signal);
}

void FakeMprisPlayer::holdPositionReads(bool hold)
{
    m_holdReads = hold;
}

void FakeMprisPlayer::releasePositionReads()
{
    const QList<QDBusMessage> held = std::exchange(m_heldReads, {});
    for (const QDBusMessage &message : held)
        QDBusConnection(m_connectionName).send(answer(message));
}

int FakeMprisPlayer::heldPositionReads() const
{
    return int(m_heldReads.size());
}

QList<FakeMprisPlayer::Call> FakeMprisPlayer::calls() const
{
    return m_calls;
}

int FakeMprisPlayer::callCount(const QString &member) const
{
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [&member](const Call &call) { return call.member == member; }));
}

void FakeMprisPlayer::clearCalls()
{
    m_calls.clear();
}

void FakeMprisPlayer::handle(const QDBusMessage &message)
{
    if (!m_connected || message.type() != QDBusMessage::MethodCallMessage)
        return;
    m_calls.append({message.interface(), message.member(), message.arguments()});
    const bool positionRead = message.interface() == propertiesInterface && message.member() == "Get"_L1
        && message.arguments().value(1).toString() == "Position"_L1;
    if (positionRead && m_holdReads) {
        m_heldReads.append(message);
        return;
    }
    QDBusConnection(m_connectionName).send(answer(message));
}

QDBusMessage FakeMprisPlayer::answer(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (message.interface() == propertiesInterface) {
        const QString interface = arguments.value(0).toString();
        if (!m_properties.contains(interface))
            return message.createErrorReply(u"org.freedesktop.DBus.Error.UnknownInterface"_s, interface);
        if (message.member() == "GetAll"_L1)
            return message.createReply(QVariant(m_properties.value(interface)));
        if (message.member() == "Get"_L1) {
            const QString name = arguments.value(1).toString();
            const auto found = m_properties.value(interface).constFind(name);
            if (found == m_properties.value(interface).cend())
                return message.createErrorReply(u"org.freedesktop.DBus.Error.InvalidArgs"_s, name);
            return message.createReply(QVariant::fromValue(QDBusVariant(*found)));
        }
        return message.createErrorReply(u"org.freedesktop.DBus.Error.PropertyReadOnly"_s, message.member());
    }
    if (message.interface() == playerInterface) {
        if (message.member() == "PlayPause"_L1) {
            const bool playing = property(playerInterface, u"PlaybackStatus"_s) == "Playing"_L1;
            setProperties(playerInterface, {{u"PlaybackStatus"_s, playing ? u"Paused"_s : u"Playing"_s}});
        }
        return message.createReply();
    }
    if (message.interface() == rootInterface)
        return message.createReply();
    return message.createErrorReply(u"org.freedesktop.DBus.Error.UnknownMethod"_s, message.member());
}
