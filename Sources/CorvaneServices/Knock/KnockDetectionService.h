#pragma once

#include "CorvaneModels/Knock/KnockGesture.h"
#include "KnockMotionProviding.h"
#include "CorvaneModels/Knock/KnockSensitivity.h"

#include <QtCore/QObject>

#include <cstddef>
#include <memory>

/// Lets the user knock on the computer's case: runs a motion provider's samples through the
/// signal processor and gesture recogniser on a thread of its own, pauses while the system
/// sleeps (followSystemSleep() connects it to the system-events feed), and announces each
/// recognised gesture.
///
/// Public operations are queued in order onto the detection thread and return at once; they
/// never wait, whatever the detector's backlog. Samples travel through a fixed ring, so nothing
/// is allocated per sample; when the detector falls a whole ring behind, the oldest sample
/// waiting is dropped (and counted) for the newest.
class KnockDetectionService : public QObject
{
    Q_OBJECT

public:
    /// Samples waiting for the detector at most: about four seconds at a thousand a second.
    static constexpr std::size_t sampleCapacity = 4096;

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

    /// Whether the provider is delivering samples to the detector (after queued operations ran).
    [[nodiscard]] bool isRunning() const;
    /// Samples dropped so far because the detector was a whole ring behind.
    [[nodiscard]] quint64 droppedSamples() const;
    /// Blocks until every operation and sample queued so far has been handled. For tests.
    void waitUntilIdle();

Q_SIGNALS:
    /// A gesture was recognised: emitted on the thread that owns the service, in a later turn of
    /// its event loop, in the order of recognition; never once the service is gone.
    void gesture(KnockGesture gesture);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
