#pragma once

#include "PlayerBackend.h"

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QHash>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <memory>

/// The MPRIS players of a session bus. Each player's properties are read once when its name
/// appears and then kept up to date from its PropertiesChanged announcements; only the
/// position, which players do not announce as it moves, is read on demand. Nothing polls.
class MprisPlayerBackend final : public PlayerBackend
{
    Q_OBJECT

public:
    /// How long announcements are gathered into one `changed()`, in seconds.
    static constexpr double gatherSeconds = 0.05;

    /// Follows the players of `bus` from now on; `clock` times the gathering and must outlive
    /// the backend.
    MprisPlayerBackend(const QDBusConnection &bus, SleepClock &clock, QObject *parent = nullptr);
    ~MprisPlayerBackend() override;

    [[nodiscard]] QList<PlayerState> players() const override;
    [[nodiscard]] QCoro::Task<PositionReading> position(QString busName) override;
    QCoro::Task<void> transport(QString busName, Transport command) override;
    QCoro::Task<void> setPosition(QString busName, QString trackId, qint64 microseconds) override;
    QCoro::Task<void> seek(QString busName, qint64 offsetMicroseconds) override;

private Q_SLOTS:
    void nameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated,
                           const QDBusMessage &message);
    void seeked(qlonglong position, const QDBusMessage &message);

private:
    struct Player {
        PlayerState state;
        /// The unique connection name that owns the bus name; announcements come from it.
        QString owner;
    };

    QCoro::Task<void> listPlayers();
    QCoro::Task<void> readPlayer(QString busName, QString owner);
    void storePlayerProperties(Player &player, const QVariantMap &properties);
    /// Emits `changed()` once the gathering time has passed, for every announcement until then.
    void announce();

    QDBusConnection m_bus;
    SleepClock &m_clock;
    QHash<QString, Player> m_players;
    quint64 m_statusChanges = 0;
    bool m_announcementDue = false;
    std::unique_ptr<SleepClock::Wake> m_announcement;
    LivenessGuard m_liveness;
};
