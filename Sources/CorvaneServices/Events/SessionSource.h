#pragma once

#include <QtCore/QObject>

/// Sleep and wake of the computer, its screens and the user's session, and whether the user
/// is at the session at all.
class SessionSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

    /// Nobody is at the session: it is locked, the screen saver runs, or it has been idle
    /// past the screen's blank.
    [[nodiscard]] bool isUserAway() const { return m_userAway; }

Q_SIGNALS:
    void willSleep();
    void didWake();
    void screensDidWake();
    /// The screens went dark (the screen saver started).
    void screensDidSleep();
    /// The session was locked, and unlocked again.
    void screenLocked();
    void screenUnlocked();
    void sessionDidBecomeActive();
    void userAwayChanged(bool away);

protected:
    void setUserAway(bool away)
    {
        if (m_userAway == away)
            return;
        m_userAway = away;
        Q_EMIT userAwayChanged(away);
    }

private:
    bool m_userAway = false;
};
