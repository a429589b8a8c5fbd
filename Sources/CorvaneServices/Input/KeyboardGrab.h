#pragma once

#include "CorvanePlatform/Concurrency/SleepClock.h"

/// A session-wide keyboard grab: while held, key presses reach no application and the pointer
/// stays free.
class KeyboardGrab
{
public:
    using Duration = SleepClock::Duration;

    virtual ~KeyboardGrab() = default;

    /// Whether this session allows a grab at all (an X11 display; not a Wayland session).
    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Takes the keyboard. The grab lets go by itself once `holdFor` has passed on the real
    /// clock, time asleep included, even when the GUI thread is stuck, and at once on any error
    /// of its own. False when the keyboard could not be taken or `holdFor` is not positive.
    virtual bool grab(Duration holdFor) = 0;
    /// Lets go of the keyboard; harmless when not held.
    virtual void release() = 0;
};
