#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <memory>

/// A media player for tests: an MPRIS player object on the session bus (private under
/// dbus-run-session), owned by a bus connection of its own so it can appear and quit like a
/// separate process. It answers property reads from the values tests give it, logs every call
/// it receives, toggles between Playing and Paused on PlayPause, and can hold its answers to
/// Position reads until a test lets them go.
class FakeMprisPlayer : public QObject
{
    Q_OBJECT

public:
    static inline const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
    static inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

    /// One call the player received.
    struct Call {
        QString interface;
        QString member;
        QVariantList arguments;
    };

    /// A player that will take `busName` ("org.mpris.MediaPlayer2.spotify"), stopped, with
    /// Rate 1.0, CanSeek true, position 0 and no track, named `identity` with the desktop
    /// entry `desktopEntry`.
    FakeMprisPlayer(const QString &busName, const QString &identity, const QString &desktopEntry,
                    QObject *parent = nullptr);
    ~FakeMprisPlayer() override;

    /// Connects and takes the bus name; false when either fails.
    [[nodiscard]] bool start();
    /// Gives up the name and the connection, as a quitting player does.
    void quit();
    [[nodiscard]] QString busName() const;

    /// Sets properties of `interface` ("Metadata" with its own map) and, when `announce`,
    /// tells them in one PropertiesChanged signal. Values keep the D-Bus type they carry.
    void setProperties(const QString &interface, const QVariantMap &values, bool announce = true);
    [[nodiscard]] QVariant property(const QString &interface, const QString &name) const;
    /// Announces a jump of the position (the Seeked signal) and stores it.
    void seekTo(qlonglong microseconds);

    /// While held, Position reads get no answer until releasePositionReads().
    void holdPositionReads(bool hold);
    void releasePositionReads();
    [[nodiscard]] int heldPositionReads() const;

    [[nodiscard]] QList<Call> calls() const;
    /// How many calls of `member` arrived ("Get" counts property reads of any name).
    [[nodiscard]] int callCount(const QString &member) const;
    void clearCalls();

private:
    class Object;
    void handle(const QDBusMessage &message);
    QDBusMessage answer(const QDBusMessage &message);

    QString m_busName;
    QString m_connectionName;
    QHash<QString, QVariantMap> m_properties;
    QList<Call> m_calls;
    QList<QDBusMessage> m_heldReads;
    bool m_holdReads = false;
    bool m_connected = false;
    std::unique_ptr<Object> m_object;
};
