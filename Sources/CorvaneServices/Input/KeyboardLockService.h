#pragma once

#include "KeyboardGrab.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <functional>
#include <memory>
#include <optional>

/// Freezes the keyboard for a while so the keys can be wiped: every key press goes nowhere,
/// the mouse keeps working, and the lock ends by itself at the end time (counted down once a
/// second) or earlier through unlock(). No key combination ends it. The grab also lets go by
/// itself at the end time should this thread be stuck. GUI thread.
class KeyboardLockService : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<KeyboardGrab::Deadline()>;

    static constexpr double minimumDuration = 5;    ///< seconds
    static constexpr double maximumDuration = 1800; ///< seconds

    /// The one instance of the process, grabbing the X11 keyboard.
    [[nodiscard]] static KeyboardLockService &shared();

    /// `clock` gives the current time (tests pass a fake one; default: the steady clock).
    explicit KeyboardLockService(std::unique_ptr<KeyboardGrab> grab, Clock clock = {}, QObject *parent = nullptr);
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
    /// Seconds left, queued to the owner's thread: once at lock with the full duration, then
    /// about once a second.
    std::function<void(double)> onTick;
    /// Queued to the owner's thread once after each unlock.
    std::function<void()> onUnlock;

private:
    void tick();
    void emitTick(double remaining);
    [[nodiscard]] KeyboardGrab::Deadline now() const;

    std::unique_ptr<KeyboardGrab> m_grab;
    Clock m_clock;
    QTimer m_timer;
    std::optional<KeyboardGrab::Deadline> m_endDate;
    bool m_locked = false;
};
