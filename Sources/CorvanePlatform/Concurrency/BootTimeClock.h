#pragma once

#include "SleepClock.h"

/// The real sleep-aware clock: CLOCK_BOOTTIME, which keeps counting through suspend. Each
/// deadline is an absolute timerfd on that clock watched by the event loop, so it fires on
/// time across a suspend instead of being pushed back by it. Holds no state of its own.
class BootTimeClock final : public SleepClock
{
public:
    [[nodiscard]] Duration now() const override;
    [[nodiscard]] std::unique_ptr<Wake> wakeAt(Duration deadline, std::function<void()> callback) override;
};
