#pragma once

#include "SessionSource.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <QCoro/QCoroTask>

#include <optional>

/// Sleep and wake from logind (PrepareForSleep), the session's lock and return from its
/// LockedHint and Active properties, and the screens' sleep and wake from the screen saver's
/// ActiveChanged. The
/// user is away while LockedHint or IdleHint is set (the desktop sets the idle hint when the
/// session has been idle as long as its screen blank waits) or the screen saver is active.
class LogindSessionSource : public SessionSource
{
    Q_OBJECT

public:
    /// `sessionID` is logind's id of this program's session ("auto": the caller's own).
    LogindSessionSource(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                        const QString &sessionID = defaultSessionID(), QObject *parent = nullptr);

    void start() override;

    /// XDG_SESSION_ID when set, else "auto".
    [[nodiscard]] static QString defaultSessionID();

private Q_SLOTS:
    void prepareForSleep(bool sleeping);
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                  const QStringList &invalidated);
    void screenSaverActiveChanged(bool active);

private:
    QCoro::Task<void> readSession();
    QCoro::Task<void> readScreenSaver();
    void updateUserAway();

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    QString m_sessionID;
    std::optional<bool> m_active;
    std::optional<bool> m_locked;
    std::optional<bool> m_idle;
    std::optional<bool> m_screenSaverActive;
    LivenessGuard m_liveness; // last: the first member gone
};
