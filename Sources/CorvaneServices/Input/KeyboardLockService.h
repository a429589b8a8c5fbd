#pragma once

#include "KeyboardGrab.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QObject>

#include <memory>
#include <optional>

/// Freezes the keyboard for a while so the keys can be wiped: every key press goes nowhere,
/// the mouse keeps working, and the lock ends by itself at the end time (counted down once a
/// second) or earlier through unlock(). No key combination ends it. The end time is a moment
/// of the real world: time asleep counts, and a lock whose end passed during a sleep ends at
/// the wake. The grab also lets go by itself at the end time should this thread be stuck.
/// GUI thread.
class KeyboardLockService : public QObject
{
    Q_OBJECT

public:
    static constexpr double minimumDuration = 5;    ///< seconds
    static constexpr double maximumDuration = 1800; ///< seconds

    /// `clock` counts time asleep too (SleepClock::system() in the application) and must
    /// outlive the service.
    KeyboardLockService(std::unique_ptr<KeyboardGrab> grab, SleepClock &clock, QObject *parent = nullptr);
    /// Lets go of the keyboard.
    ~KeyboardLockService() override;

    /// Seconds clamped to 5 ... 1,800.
    [[nodiscard]] static double clampedDuration(double seconds);

    /// Whether the keyboard can be locked in this session (an X11 display). Linux asks no
    /// permission for it, so there is nothing else to trust.
    [[nodiscard]] bool isTrusted() const;
    /// Asks nothing of the user here; the same answer as isTrusted().
    bool requestTrust();

    /// Locks for the clamped duration; true when locked afterwards (also when it already was,
    /// then the running countdown is kept), false when the keyboard could not be taken.
    bool lock(double seconds);
    /// Ends a lock; does nothing when not locked.
    void unlock();

    [[nodiscard]] bool isLocked() const { return m_locked; }

    /// The computer woke: a lock whose end passed while it slept ends now.
    void systemDidWake();

Q_SIGNALS:
    /// Seconds left, in a later turn of the event loop: once at lock with the full duration,
    /// then about once a second.
    void tick(double remaining);
    /// In a later turn of the event loop, once after each unlock.
    void unlocked();

private:
    void countDown();
    void scheduleNextTick();
    void emitTick(double remaining);

    std::unique_ptr<KeyboardGrab> m_grab;
    SleepClock &m_clock;
    std::optional<SleepClock::Duration> m_endDate;
    SleepClock::Duration m_lastTick{};
    std::unique_ptr<SleepClock::Wake> m_nextTick;
    bool m_locked = false;
};
