#pragma once

#include "MotionSample.h"

#include <functional>

/// A source of motion samples for the knock detector.
class KnockMotionProviding
{
public:
    /// Receives one sample per reading; called on the provider's own thread.
    using SampleCallback = std::function<void(const MotionSample &)>;

    virtual ~KnockMotionProviding() = default;

    /// Whether samples can be delivered at all; may look at the hardware on every call.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    /// Begins delivering to `onSample`. Does nothing while already running (the first callback
    /// stays) or when nothing can be opened. Any thread.
    virtual void start(SampleCallback onSample) = 0;
    /// Ends delivery, releases the source and forgets the callback; no callback runs after it
    /// returns. Harmless when stopped. Any thread but the provider's own.
    virtual void stop() = 0;
};
