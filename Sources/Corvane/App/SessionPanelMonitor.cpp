#include "SessionPanelMonitor.h"

#include "CorvaneServices/Events/SessionSource.h"

#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVariant>

using namespace Qt::StringLiterals;

SessionPanelMonitor::SessionPanelMonitor(SessionSource &source, const QDBusConnection &systemBus,
                                         const QString &sessionID, QObject *parent)
    : PanelSessionMonitor(parent)
    , m_systemBus(systemBus)
    , m_sessionID(sessionID)
{
    connect(&source, &SessionSource::screenLocked, this, &PanelSessionMonitor::screenLocked);
    connect(&source, &SessionSource::screenUnlocked, this, &PanelSessionMonitor::screenUnlocked);
    connect(&source, &SessionSource::didWake, this, &PanelSessionMonitor::didWake);
    connect(&source, &SessionSource::screensDidSleep, this, &PanelSessionMonitor::screensDidSleep);
    connect(&source, &SessionSource::screensDidWake, this, &PanelSessionMonitor::screensDidWake);
}

void SessionPanelMonitor::readScreenLocked(QObject *context, LockAnswer answer)
{
    if (!m_sessionPath.isEmpty()) {
        readLockedHint(m_sessionPath, context, std::move(answer));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                                       u"org.freedesktop.login1.Manager"_s, u"GetSession"_s);
    call << m_sessionID;
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    const QPointer<QObject> guard(context);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, guard, answer = std::move(answer)] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (!guard)
            return;
        if (reply.isError()) {
            answer(std::nullopt);
            return;
        }
        m_sessionPath = reply.value().path();
        readLockedHint(m_sessionPath, guard, answer);
    });
}

void SessionPanelMonitor::readLockedHint(const QString &path, QObject *context, LockAnswer answer)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, path,
                                                       u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << u"org.freedesktop.login1.Session"_s << u"LockedHint"_s;
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    const QPointer<QObject> guard(context);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, guard, answer = std::move(answer)] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (!guard)
            return;
        const QVariant value = reply.isError() ? QVariant() : reply.value().variant();
        // Only a real Boolean tells the state; anything else leaves it as it was.
        if (value.typeId() != QMetaType::Bool) {
            answer(std::nullopt);
            return;
        }
        answer(value.toBool());
    });
}
