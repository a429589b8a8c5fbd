#pragma once

#include <chrono>
#include <functional>
#include <memory>

/// A monotonic clock that keeps counting while the computer sleeps, and wakes callers at
/// deadlines on it, so a wait of ten minutes ends ten minutes after it began even when the
/// lid was closed for five of them.
///
/// Deadlines belong to the thread that sets them: the callback runs on that thread, from its
/// event loop (or, for a fake, from the call that moves time), never inside wakeAt().
class SleepClock
{
public:
    using Duration = std::chrono::nanoseconds;

    /// Cancels its deadline when destroyed, also from inside the callback.
    class Wake
    {
    public:
        virtual ~Wake();
    };

    virtual ~SleepClock();

    /// Time since an arbitrary fixed origin.
    [[nodiscard]] virtual Duration now() const = 0;

    /// Calls `callback` once, as soon as now() has reached `deadline`. Duration::max() never comes.
    [[nodiscard]] virtual std::unique_ptr<Wake> wakeAt(Duration deadline, std::function<void()> callback) = 0;

    /// The process-wide real clock (CLOCK_BOOTTIME); usable from any thread.
    [[nodiscard]] static SleepClock &system();

    /// `seconds` as a duration: zero for a negative or not-a-number value, Duration::max()
    /// for one beyond what a duration holds (infinity included).
    [[nodiscard]] static Duration fromSeconds(double seconds);

    /// `from + duration`, held at Duration::max() instead of overflowing.
    [[nodiscard]] static Duration deadlineAfter(Duration from, Duration duration);
};
