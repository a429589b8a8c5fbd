#include "LogindSessionSource.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/Logind.h"
#include "CorvaneServices/Bus/ScreenSaver.h"

#include <QtDBus/QDBusObjectPath>

using namespace Qt::StringLiterals;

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
    m_systemBus.connect(Logind::manager.service, Logind::manager.path, Logind::manager.interface,
                        u"PrepareForSleep"_s, this, SLOT(prepareForSleep(bool)));
    m_sessionBus.connect(ScreenSaver::target.service, ScreenSaver::target.path, ScreenSaver::target.interface,
                         u"ActiveChanged"_s, this, SLOT(screenSaverActiveChanged(bool)));
    Async::detach(readSession());
    Async::detach(readScreenSaver());
}

QCoro::Task<void> LogindSessionSource::readSession()
{
    const LivenessToken alive = m_liveness.token();
    QVariantList arguments{m_sessionID};
    const DBusResult<QDBusObjectPath> path =
        co_await DBusCall::call<QDBusObjectPath>(m_systemBus, Logind::manager, Logind::getSession, arguments);
    if (!alive || !path)
        co_return; // no logind session: sleep and wake still come through
    const DBusTarget session = Logind::session.at(path->path());
    m_systemBus.connect(session.service, session.path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                        this, SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    // The state at start; a change that arrives meanwhile is newer and wins.
    const DBusResult<QVariantMap> properties = co_await DBusCall::getAll(m_systemBus, session);
    if (!alive || !properties)
        co_return;
    if (!m_active)
        m_active = Logind::active.from(*properties).valueOr(false);
    if (!m_locked)
        m_locked = Logind::lockedHint.from(*properties).valueOr(false);
    if (!m_idle)
        m_idle = Logind::idleHint.from(*properties).valueOr(false);
    updateUserAway();
}

QCoro::Task<void> LogindSessionSource::readScreenSaver()
{
    // A screen saver already running at start counts from the start.
    const LivenessToken alive = m_liveness.token();
    const DBusResult<bool> active = co_await DBusCall::call<bool>(m_sessionBus, ScreenSaver::target, u"GetActive"_s);
    if (!alive || !active || m_screenSaverActive)
        co_return; // a change that arrived meanwhile is newer
    m_screenSaverActive = *active;
    updateUserAway();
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
    if (interface != Logind::session.interface)
        return;
    bool returned = false;
    // The user came back: switched to this session again, or unlocked it.
    if (const QVariant active = changed.value(Logind::active.name); active.isValid()) {
        returned = returned || (active.toBool() && m_active != true);
        m_active = active.toBool();
    }
    std::optional<bool> lockChange;
    if (const QVariant locked = changed.value(Logind::lockedHint.name); locked.isValid()) {
        returned = returned || (!locked.toBool() && m_locked == true);
        // A change of the lock, not a repeat of the state already known.
        if (m_locked.value_or(false) != locked.toBool())
            lockChange = locked.toBool();
        m_locked = locked.toBool();
    }
    if (const QVariant idle = changed.value(Logind::idleHint.name); idle.isValid())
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

#include "moc_LogindSessionSource.cpp"
#include "moc_SessionSource.cpp"
