#include "LogindSessionSource.h"

#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

const QString login1 = u"org.freedesktop.login1"_s;
const QString sessionInterface = u"org.freedesktop.login1.Session"_s;

} // namespace

LogindSessionSource::LogindSessionSource(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                                         const QString &sessionID, QObject *parent)
    : SessionSource(parent)
    , m_systemBus(systemBus)
    , m_sessionBus(sessionBus)
    , m_sessionID(sessionID)
{
}

QString LogindSessionSource::defaultSessionID()
{
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    return id.isEmpty() ? u"auto"_s : id;
}

void LogindSessionSource::start()
{
    m_systemBus.connect(login1, u"/org/freedesktop/login1"_s, u"org.freedesktop.login1.Manager"_s,
                        u"PrepareForSleep"_s, this, SLOT(prepareForSleep(bool)));
    m_sessionBus.connect(u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s,
                         u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, this,
                         SLOT(screenSaverActiveChanged(bool)));

    QDBusMessage call = QDBusMessage::createMethodCall(login1, u"/org/freedesktop/login1"_s,
                                                       u"org.freedesktop.login1.Manager"_s, u"GetSession"_s);
    call << m_sessionID;
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError())
            return; // no logind session: sleep and wake still come through
        watchSession(reply.value().path());
    });

    // A screen saver already running at start counts from the start.
    const QDBusMessage getActive = QDBusMessage::createMethodCall(
        u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s, u"org.freedesktop.ScreenSaver"_s,
        u"GetActive"_s);
    auto *active = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(getActive), this);
    connect(active, &QDBusPendingCallWatcher::finished, this, [this, active] {
        active->deleteLater();
        const QDBusPendingReply<bool> reply = *active;
        if (reply.isError() || m_screenSaverActive)
            return; // a change that arrived meanwhile is newer
        m_screenSaverActive = reply.value();
        updateUserAway();
    });
}

void LogindSessionSource::watchSession(const QString &path)
{
    m_systemBus.connect(login1, path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s, this,
                        SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    // The state at start; a change that arrives meanwhile is newer and wins.
    QDBusMessage call =
        QDBusMessage::createMethodCall(login1, path, u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    call << sessionInterface;
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *watcher;
        if (reply.isError())
            return;
        const QVariantMap properties = reply.value();
        if (!m_active)
            m_active = properties.value(u"Active"_s).toBool();
        if (!m_locked)
            m_locked = properties.value(u"LockedHint"_s).toBool();
        if (!m_idle)
            m_idle = properties.value(u"IdleHint"_s).toBool();
        updateUserAway();
    });
}

void LogindSessionSource::updateUserAway()
{
    setUserAway(m_locked.value_or(false) || m_idle.value_or(false) || m_screenSaverActive.value_or(false));
}

void LogindSessionSource::prepareForSleep(bool sleeping)
{
    if (sleeping)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}

void LogindSessionSource::sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                   const QStringList &invalidated)
{
    Q_UNUSED(invalidated);
    if (interface != sessionInterface)
        return;
    bool returned = false;
    // The user came back: switched to this session again, or unlocked it.
    if (const QVariant active = changed.value(u"Active"_s); active.isValid()) {
        returned = returned || (active.toBool() && m_active != true);
        m_active = active.toBool();
    }
    std::optional<bool> lockChange;
    if (const QVariant locked = changed.value(u"LockedHint"_s); locked.isValid()) {
        returned = returned || (!locked.toBool() && m_locked == true);
        // A change of the lock, not a repeat of the state already known.
        if (m_locked.value_or(false) != locked.toBool())
            lockChange = locked.toBool();
        m_locked = locked.toBool();
    }
    if (const QVariant idle = changed.value(u"IdleHint"_s); idle.isValid())
        m_idle = idle.toBool();
    updateUserAway();
    if (lockChange == true)
        Q_EMIT screenLocked();
    else if (lockChange == false)
        Q_EMIT screenUnlocked();
    if (returned)
        Q_EMIT sessionDidBecomeActive();
}

void LogindSessionSource::screenSaverActiveChanged(bool active)
{
    m_screenSaverActive = active;
    updateUserAway();
    if (active)
        Q_EMIT screensDidSleep();
    else
        Q_EMIT screensDidWake();
}
