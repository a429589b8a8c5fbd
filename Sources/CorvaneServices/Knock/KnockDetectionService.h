#pragma once

#include "CorvaneModels/Knock/KnockGesture.h"
#include "KnockMotionProviding.h"
#include "CorvaneModels/Knock/KnockSensitivity.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>

/// Lets the user knock on the computer's case: runs a motion provider's samples through the
/// signal processor and gesture recogniser on a thread of its own, pauses while the system
/// sleeps, and hands each recognised gesture to a callback on the thread that owns the
/// service (the GUI thread).
///
/// Public operations are queued in order onto the detection thread and return at once.
/// Samples travel through a fixed ring, so nothing is allocated per sample; when the detector
/// falls a whole ring behind, newer samples are dropped rather than queued without bound.
class KnockDetectionService : public QObject
{
    Q_OBJECT

public:
    using GestureCallback = std::function<void(KnockGesture)>;

    /// Reads the machine's accelerometer (KnockHardwareProvider) when no provider is given.
    explicit KnockDetectionService(std::unique_ptr<KnockMotionProviding> provider = {}, QObject *parent = nullptr);
    /// Stops the provider and the detection thread.
    ~KnockDetectionService() override;

    /// Whether the provider can deliver samples, asked afresh on the caller's thread.
    [[nodiscard]] bool isHardwareAvailable() const;

    /// Asks for monitoring at `sensitivity`. While monitoring already, only the sensitivity
    /// changes; without hardware nothing runs, but a later wake tries again.
    void start(KnockSensitivity sensitivity);
    /// Ends monitoring until the next start().
    void stop();
    /// The sensitivity for the next samples; restarts nothing.
    void updateSensitivity(KnockSensitivity sensitivity);

    /// The system is about to sleep: monitoring pauses and an open group is dropped.
    void systemWillSleep();
    /// The system woke: monitoring resumes when it was asked for.
    void systemDidWake();

    /// Receives every recognised gesture, on this object's thread; none drops them.
    void setOnGesture(GestureCallback onGesture);

    /// Whether the provider is delivering samples to the detector (after queued operations ran).
    [[nodiscard]] bool isRunning() const;
    /// Blocks until every operation and sample queued so far has been handled. For tests.
    void waitUntilIdle();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
