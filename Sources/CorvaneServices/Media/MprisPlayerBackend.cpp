#include "MprisPlayerBackend.h"

#include "Mpris.h"
#include "MprisConversion.h"

#include "CorvaneServices/Bus/DBusCall.h"

#include <QtDBus/QDBusObjectPath>

using namespace Qt::StringLiterals;

namespace {

const DBusTarget busDaemon{u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s};
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;

} // namespace

MprisPlayerBackend::MprisPlayerBackend(const QDBusConnection &bus, SleepClock &clock, QObject *parent)
    : PlayerBackend(parent)
    , m_bus(bus)
    , m_clock(clock)
{
    // Listen first, then list, so no player slips between the two.
    m_bus.connect(busDaemon.service, busDaemon.path, busDaemon.interface, u"NameOwnerChanged"_s, this,
                  SLOT(nameOwnerChanged(QString, QString, QString)));
    m_bus.connect(QString(), Mpris::objectPath, propertiesInterface, u"PropertiesChanged"_s, this,
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    m_bus.connect(QString(), Mpris::objectPath, Mpris::playerInterface, Mpris::seeked, this,
                  SLOT(seeked(qlonglong, QDBusMessage)));
    listPlayers();
}

MprisPlayerBackend::~MprisPlayerBackend()
{
    m_liveness.end();
}

QList<PlayerState> MprisPlayerBackend::players() const
{
    QList<PlayerState> result;
    result.reserve(m_players.size());
    for (const Player &player : m_players)
        result.append(player.state);
    return result;
}

QCoro::Task<PlayerBackend::PositionReading> MprisPlayerBackend::position(QString busName)
{
    DBusTarget target = Mpris::player(busName);
    QString name = Mpris::position;
    const DBusResult<QVariant> answer = co_await DBusCall::getValue(m_bus, std::move(target), std::move(name));
    PositionReading reading;
    if (answer) {
        reading.reached = true;
        reading.microseconds = MprisConversion::number(MprisConversion::plain(*answer));
        co_return reading;
    }
    // A player that answers with an error is there; one that is gone or silent is not.
    switch (answer.error().kind) {
    case DBusError::Kind::NoSuchMember:
    case DBusError::Kind::BadReply:
    case DBusError::Kind::Failed:
        reading.reached = true;
        break;
    case DBusError::Kind::NotConnected:
    case DBusError::Kind::NoService:
    case DBusError::Kind::TimedOut:
        break;
    }
    co_return reading;
}

QCoro::Task<void> MprisPlayerBackend::transport(QString busName, Transport command)
{
    QString method = Mpris::playPause;
    if (command == Transport::next)
        method = Mpris::next;
    else if (command == Transport::previous)
        method = Mpris::previous;
    DBusTarget target = Mpris::player(busName);
    // Commands report nothing: the player's next announcement shows what they did.
    [[maybe_unused]] const DBusResult<DBusDone> sent =
        co_await DBusCall::call<DBusDone>(m_bus, std::move(target), std::move(method));
}

QCoro::Task<void> MprisPlayerBackend::setPosition(QString busName, QString trackId, qint64 microseconds)
{
    DBusTarget target = Mpris::player(busName);
    QString method = Mpris::setPosition;
    QVariantList arguments{QVariant::fromValue(QDBusObjectPath(trackId)), QVariant::fromValue<qlonglong>(microseconds)};
    [[maybe_unused]] const DBusResult<DBusDone> sent =
        co_await DBusCall::call<DBusDone>(m_bus, std::move(target), std::move(method), std::move(arguments));
}

QCoro::Task<void> MprisPlayerBackend::seek(QString busName, qint64 offsetMicroseconds)
{
    DBusTarget target = Mpris::player(busName);
    QString method = Mpris::seek;
    QVariantList arguments{QVariant::fromValue<qlonglong>(offsetMicroseconds)};
    [[maybe_unused]] const DBusResult<DBusDone> sent =
        co_await DBusCall::call<DBusDone>(m_bus, std::move(target), std::move(method), std::move(arguments));
}

QCoro::Task<void> MprisPlayerBackend::listPlayers()
{
    const LivenessToken alive = m_liveness.token();
    DBusTarget daemon = busDaemon;
    QString listNames = u"ListNames"_s;
    const DBusResult<QStringList> names = co_await DBusCall::call<QStringList>(m_bus, std::move(daemon),
                                                                              std::move(listNames));
    if (!alive || !names)
        co_return;
    for (const QString &name : *names) {
        if (!Mpris::isPlayerName(name) || m_players.contains(name))
            continue;
        DBusTarget ownerOf = busDaemon;
        QString getNameOwner = u"GetNameOwner"_s;
        QVariantList arguments{name};
        const DBusResult<QString> owner = co_await DBusCall::call<QString>(m_bus, std::move(ownerOf),
                                                                          std::move(getNameOwner),
                                                                          std::move(arguments));
        if (!alive)
            co_return;
        // A player that quit meanwhile, or that its name announcement already brought in.
        if (!owner || m_players.contains(name))
            continue;
        nameOwnerChanged(name, QString(), *owner);
    }
}

QCoro::Task<void> MprisPlayerBackend::readPlayer(QString busName, QString owner)
{
    const LivenessToken alive = m_liveness.token();
    DBusTarget root = Mpris::root(busName);
    const DBusResult<QVariantMap> rootProperties = co_await DBusCall::getAll(m_bus, std::move(root));
    if (!alive)
        co_return;
    DBusTarget player = Mpris::player(busName);
    const DBusResult<QVariantMap> playerProperties = co_await DBusCall::getAll(m_bus, std::move(player));
    if (!alive)
        co_return;
    // The player quit, or another process took its name, while it was read.
    const auto found = m_players.find(busName);
    if (found == m_players.end() || found->owner != owner)
        co_return;
    if (rootProperties)
        found->state.root.insert(MprisConversion::plain(*rootProperties));
    if (playerProperties)
        storePlayerProperties(*found, MprisConversion::plain(*playerProperties));
    announce();
}

void MprisPlayerBackend::storePlayerProperties(Player &player, const QVariantMap &properties)
{
    const auto status = properties.constFind(Mpris::playbackStatus);
    if (status != properties.cend() && *status != player.state.player.value(Mpris::playbackStatus))
        player.state.statusOrder = ++m_statusChanges;
    player.state.player.insert(properties);
}

void MprisPlayerBackend::nameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner)
{
    if (!Mpris::isPlayerName(name))
        return;
    const auto known = m_players.constFind(name);
    // Announcements can come late: one about an owner already gone, or already listed, says nothing new.
    if (newOwner.isEmpty()) {
        if (known != m_players.cend() && known->owner == oldOwner) {
            m_players.erase(known);
            announce();
        }
        return;
    }
    if (known != m_players.cend() && known->owner == newOwner)
        return;
    // A new player, or a new process under the same name: what the old one said no longer holds.
    Player player;
    player.state.busName = name;
    player.owner = newOwner;
    m_players.insert(name, player);
    readPlayer(name, newOwner);
}

void MprisPlayerBackend::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                           const QStringList &invalidated, const QDBusMessage &message)
{
    if (interface != Mpris::rootInterface && interface != Mpris::playerInterface)
        return;
    const QVariantMap properties = MprisConversion::plain(changed);
    bool touched = false;
    for (auto it = m_players.begin(); it != m_players.end(); ++it) {
        if (it->owner != message.service())
            continue;
        const PlayerState before = it->state;
        if (interface == Mpris::rootInterface)
            it->state.root.insert(properties);
        else
            storePlayerProperties(*it, properties);
        // Some players repeat unchanged values every second while they play: nothing to tell.
        touched = touched || it->state != before;
        // A property announced without its value is read again.
        if (!invalidated.isEmpty())
            readPlayer(it.key(), it->owner);
    }
    if (touched)
        announce();
}

void MprisPlayerBackend::seeked(qlonglong, const QDBusMessage &message)
{
    // The position itself is read when a snapshot needs it; a jump only says to read again.
    for (const Player &player : std::as_const(m_players)) {
        if (player.owner == message.service()) {
            announce();
            return;
        }
    }
}

void MprisPlayerBackend::announce()
{
    if (m_announcementDue)
        return;
    m_announcementDue = true;
    const SleepClock::Duration due = SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(gatherSeconds));
    m_announcement = m_clock.wakeAt(due, [this] {
        m_announcementDue = false;
        Q_EMIT changed();
    });
}

#include "moc_MprisPlayerBackend.cpp"
