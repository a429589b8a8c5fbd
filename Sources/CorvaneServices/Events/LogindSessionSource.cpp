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
        m_systemBus.connect(login1, reply.value().path(), u"org.freedesktop.DBus.Properties"_s,
                            u"PropertiesChanged"_s, this,
                            SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    });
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
    if (const QVariant locked = changed.value(u"LockedHint"_s); locked.isValid()) {
        returned = returned || (!locked.toBool() && m_locked == true);
        m_locked = locked.toBool();
    }
    if (returned)
        Q_EMIT sessionDidBecomeActive();
}

void LogindSessionSource::screenSaverActiveChanged(bool active)
{
    if (!active)
        Q_EMIT screensDidWake();
}
