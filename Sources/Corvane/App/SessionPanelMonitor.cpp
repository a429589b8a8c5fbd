/*
 * Forwards the session source's signals to the panels and reads the lock state from logind on
 * request. A read is a coroutine: it looks up the session's object path once, keeps it for later
 * reads, then fetches the hint. The answer is dropped if the monitor or the asking object is gone
 * by then.
 */
#include "SessionPanelMonitor.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/Logind.h"
#include "CorvaneServices/Events/SessionSource.h"

#include <QtDBus/QDBusObjectPath>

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
    Async::detach(readLocked(QPointer<QObject>(context), std::move(answer)));
}

// Parameters are taken by value because the coroutine outlives the call that started it.
QCoro::Task<void> SessionPanelMonitor::readLocked(QPointer<QObject> context, LockAnswer answer)
{
    // Taken before the first wait, so that after each one the coroutine can tell whether its
    // members still exist.
    const LivenessToken alive = m_liveness.token();
    if (m_sessionPath.isEmpty()) {
        QVariantList arguments{m_sessionID};
        const DBusResult<QDBusObjectPath> path =
            co_await DBusCall::call<QDBusObjectPath>(m_systemBus, Logind::manager, Logind::getSession, arguments);
        if (!alive || !context)
            co_return;
        if (!path) {
            // The path stays empty after a failed lookup, so the next read tries again.
            answer(std::nullopt);
            co_return;
        }
        m_sessionPath = path->path();
    }
    const DBusTarget session = Logind::session.at(m_sessionPath);
    // Only a real Boolean tells the state; anything else leaves it as it was.
    const DBusResult<bool> locked = co_await DBusCall::get(m_systemBus, session, Logind::lockedHint);
    if (!alive || !context)
        co_return;
    // The test is for a successful read, not for the value: an unlocked session answers false, a
    // failed read answers none.
    answer(locked ? std::optional<bool>(*locked) : std::nullopt);
}

#include "moc_SessionPanelMonitor.cpp"
