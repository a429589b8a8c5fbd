#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QDateTime>
#include <QtCore/QLatin1StringView>

#include <chrono>
#include <functional>

class SleepClock;

/// Seconds from `from` to `to` on the wall clock; negative when `to` lies before `from`.
[[nodiscard]] double secondsBetween(const QDateTime &from, const QDateTime &to);

/// A loop on the GUI thread that makes a pass, then sleeps on its clock until the next pass
/// falls due. It has no pace of its own: the pause is worked out after each pass, and again
/// whenever reschedule() says what it depends on changed, so with nothing due it never wakes.
///
/// The first pass comes on the next turn of the event loop, so start() returns first. The
/// clock keeps counting while the computer sleeps: a pass that fell due meanwhile runs right
/// after resume. A cancelled task ends its pause at once and the loop ends before its next
/// pass; it ends too once the loop object is gone.
class PassLoop
{
public:
    using Duration = std::chrono::nanoseconds;
    /// One pass; the next pause waits until it is over.
    using Pass = std::function<QCoro::Task<void>()>;
    /// Seconds from now until the next pass is due, `passEnd` being when the last one ended on
    /// the loop's clock; infinity when only a change can make one due.
    using Pause = std::function<double(Duration passEnd)>;
    using Trace = std::function<void(QLatin1StringView)>;

    PassLoop(QLatin1StringView name, SleepClock &clock, Trace trace, Pass pass, Pause pause);
    ~PassLoop();
    PassLoop(const PassLoop &) = delete;
    PassLoop &operator=(const PassLoop &) = delete;

    /// Starts the loop once, telling the trace its name; a second call does nothing.
    void start();
    /// Ends the current pause, so the loop works out its next wake from what holds now.
    void reschedule();
    /// The running loop; empty before start().
    [[nodiscard]] const TaskHandle &task() const { return m_task; }

private:
    QCoro::Task<void> run(CancellationToken token);

    QLatin1StringView m_name;
    SleepClock &m_clock;
    Trace m_trace;
    Pass m_pass;
    Pause m_pause;
    TaskHandle m_task;
    CancellationToken m_wait; ///< the current pause; cancelling it reschedules
    LivenessGuard m_liveness; ///< last: ends first
};
