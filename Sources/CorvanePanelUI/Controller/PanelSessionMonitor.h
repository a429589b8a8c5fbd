#pragma once

#include <QtCore/QObject>

#include <functional>
#include <optional>

/// What a panel follows of the user's session: the lock and unlock, the computer's wake, the
/// screens' sleep and wake, and a reading of the lock state on demand. GUI thread.
class PanelSessionMonitor : public QObject
{
    Q_OBJECT

public:
    using LockAnswer = std::function<void(std::optional<bool>)>;

    using QObject::QObject;
    ~PanelSessionMonitor() override;

    /// Reads whether the session is locked now, without waiting: `answer` runs later from the
    /// event loop with the state, or none when it cannot be read; never once `context` is gone.
    virtual void readScreenLocked(QObject *context, LockAnswer answer) = 0;

Q_SIGNALS:
    void screenLocked();
    void screenUnlocked();
    /// The computer woke from sleep.
    void didWake();
    void screensDidSleep();
    void screensDidWake();
};
