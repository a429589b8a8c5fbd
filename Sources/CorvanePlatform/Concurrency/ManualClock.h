#pragma once

#include "SleepClock.h"

#include <cstdint>
#include <map>
#include <utility>

/// A clock for tests: time stands still until advance() moves it, so nothing waits for real
/// time. Use it from one thread.
class ManualClock final : public SleepClock
{
public:
    ManualClock();
    ~ManualClock() override;

    [[nodiscard]] Duration now() const override;
    [[nodiscard]] std::unique_ptr<Wake> wakeAt(Duration deadline, std::function<void()> callback) override;

    /// Moves time forward by `seconds`, stepping from one due deadline to the next in order
    /// (equal deadlines in the order they were set), so each callback sees now() at its own
    /// deadline and a deadline set by a callback inside the span fires in this call too.
    /// A deadline already reached when it was set fires here as well, even for advance(0).
    void advance(double seconds);

    /// Deadlines set and neither fired nor cancelled.
    [[nodiscard]] int pendingWakes() const;

private:
    class ManualWake;
    struct State;
    std::shared_ptr<State> m_state;
};
