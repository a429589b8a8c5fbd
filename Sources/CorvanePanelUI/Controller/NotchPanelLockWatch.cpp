/*
 * Keeps one lock flag, m_locked, in step with the session from two sources: the monitor's
 * notifications and direct readings of the lock state. While locked, startReconcile() arms a
 * single wait, its end asks for a reading, and reconcile() either reports a change or arms the
 * next wait. Readings answer through callbacks, so the handlers check m_closed again when they
 * run.
 */
#include "NotchPanelLockWatch.h"

#include "PanelSessionMonitor.h"

Q_LOGGING_CATEGORY(lcPanelLockScreen, "com.corvane.native.LockScreen")

NotchPanelLockWatch::NotchPanelLockWatch(SleepClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

NotchPanelLockWatch::~NotchPanelLockWatch() = default;

void NotchPanelLockWatch::observe(PanelSessionMonitor *monitor)
{
    // The old monitor is dropped first, so observing the same one twice does not deliver each
    // signal twice.
    if (m_monitor)
        disconnect(m_monitor, nullptr, this, nullptr);
    m_monitor = monitor;
    if (!monitor || m_closed)
        return;
    connect(monitor, &PanelSessionMonitor::screenLocked, this, &NotchPanelLockWatch::screenDidLock);
    connect(monitor, &PanelSessionMonitor::screenUnlocked, this, &NotchPanelLockWatch::screenDidUnlock);
    connect(monitor, &PanelSessionMonitor::didWake, this, &NotchPanelLockWatch::systemDidWake);
    connect(monitor, &PanelSessionMonitor::screensDidSleep, this, [this] {
        if (!m_closed)
            Q_EMIT screensSlept();
    });
    connect(monitor, &PanelSessionMonitor::screensDidWake, this, &NotchPanelLockWatch::screensWoke);
    // A panel made while the session is locked learns it at once.
    monitor->readScreenLocked(this, [this](std::optional<bool> locked) {
        // A lock notification may arrive before this answer; the flag check keeps the lock from
        // being reported twice.
        if (locked == true && !m_locked)
            screenDidLock();
    });
}

void NotchPanelLockWatch::close()
{
    m_reconcileTask.reset();
    observe(nullptr);
    // A reading already asked for can still answer after this, and the flag makes its handler
    // return without a signal.
    m_closed = true;
}

void NotchPanelLockWatch::screenDidLock()
{
    if (m_closed)
        return;
    qCInfo(lcPanelLockScreen, "notification: locked");
    m_locked = true;
    Q_EMIT locked();
}

void NotchPanelLockWatch::screenDidUnlock()
{
    if (m_closed)
        return;
    qCInfo(lcPanelLockScreen, "notification: unlocked");
    m_locked = false;
    Q_EMIT unlocked();
}

void NotchPanelLockWatch::systemDidWake()
{
    if (m_closed || !m_monitor)
        return;
    // A computer that wakes unlocked gets its panel back; a locked one keeps what it has.
    m_monitor->readScreenLocked(this, [this](std::optional<bool> locked) {
        if (m_closed)
            return;
        // A reading without an answer leaves the flag as it was, and the branch below then goes by
        // that last known state.
        if (locked)
            m_locked = *locked;
        if (!m_locked)
            Q_EMIT wokeUnlocked();
        else
            startReconcile();
    });
}

void NotchPanelLockWatch::startReconcile()
{
    // Only a locked session is read again: an unlocked, idle panel keeps no timer.
    if (m_closed || !m_locked || !m_monitor) {
        m_reconcileTask.reset();
        return;
    }
    // One wait at a time: a second call keeps the first deadline rather than pushing it back.
    if (m_reconcileTask)
        return;
    m_reconcileTask = m_clock.wakeAt(
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(reconcileInterval)), [this] {
            // Ending the task destroys this closure: nothing of it is read afterwards.
            NotchPanelLockWatch *self = this;
            self->m_reconcileTask.reset();
            if (!self->m_monitor || self->m_closed)
                return;
            self->m_monitor->readScreenLocked(self,
                                              [self](std::optional<bool> locked) { self->reconcile(locked); });
        });
}

void NotchPanelLockWatch::reconcile(std::optional<bool> locked)
{
    if (m_closed)
        return;
    // An empty reading is no evidence of a change, so it only leads to another wait.
    if (locked && *locked != m_locked) {
        qCInfo(lcPanelLockScreen, "reconcile: session locked=%s (notification missed)", *locked ? "true" : "false");
        m_locked = *locked;
        if (*locked)
            Q_EMIT this->locked();
        else
            Q_EMIT unlocked();
        return;
    }
    startReconcile();
}

#include "moc_NotchPanelLockWatch.cpp"
