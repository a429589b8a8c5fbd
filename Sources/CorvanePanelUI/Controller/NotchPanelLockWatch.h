#pragma once

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>
#include <optional>

class PanelSessionMonitor;

Q_DECLARE_LOGGING_CATEGORY(lcPanelLockScreen)

/// The screen lock as one panel follows it: the session's lock and unlock, the computer's wake
/// and the screens' sleep, and, while locked, a reading of the lock state every
/// reconcileInterval seconds that catches a missed notification. It reports each change; the
/// panel decides what to show. Timed waits run on the given clock. GUI thread.
class NotchPanelLockWatch : public QObject
{
    Q_OBJECT

public:
    /// Seconds between readings of the lock state while the screen is locked.
    static constexpr double reconcileInterval = 2.0;

    explicit NotchPanelLockWatch(SleepClock &clock, QObject *parent = nullptr);
    ~NotchPanelLockWatch() override;

    /// Follows `monitor` (which must outlive the watch or be replaced first); none stops.
    void observe(PanelSessionMonitor *monitor);
    [[nodiscard]] bool isLocked() const { return m_locked; }
    /// Sets the lock flag alone, without reporting it.
    void setLocked(bool locked) { m_locked = locked; }
    /// Reads the lock state again after reconcileInterval while locked; nothing otherwise.
    void startReconcile();
    [[nodiscard]] bool reconcilePending() const { return m_reconcileTask != nullptr; }
    /// Ends the watch for good: no wait, no monitor, no report.
    void close();

Q_SIGNALS:
    /// The session locked (also found by a reading): the panel collapses and hides.
    void locked();
    /// The session unlocked (also found by a reading).
    void unlocked();
    /// The computer woke unlocked: the panel shows again.
    void wokeUnlocked();
    void screensSlept();
    void screensWoke();

private:
    void screenDidLock();
    void screenDidUnlock();
    void systemDidWake();
    void reconcile(std::optional<bool> locked);

    SleepClock &m_clock;
    QPointer<PanelSessionMonitor> m_monitor;
    bool m_locked = false;
    bool m_closed = false;
    /// The one pending reading of the lock state while locked.
    std::unique_ptr<SleepClock::Wake> m_reconcileTask;
};
