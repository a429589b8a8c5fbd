#pragma once

#include "GlobalKeyLayer.h"
#include "ShellAgent.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <optional>

/// The state of the Tab press the hold-Tab gesture is handling.
struct AgentTabGesture {
    enum class Phase {
        idle,          ///< no Tab press is being handled
        pending,       ///< a Tab press is withheld and the hold timer runs
        held,          ///< the hold was recognised; the rest of this press is not typed
        passedThrough, ///< this press was handed on as an ordinary Tab
    };
    Phase phase = Phase::idle;
};

/// Holding Tab for 350 ms in any window summons the agent's composer; a short Tab is still
/// typed, when the key goes up. A grab of Tab without modifiers (Caps Lock and Num Lock
/// aside) withholds each press until it is decided; a press that turns out ordinary is typed
/// again through the key layer. Shift-, Ctrl-, Alt- and Super-Tab are never grabbed. Another
/// program holding the keyboard (a password prompt) keeps the gesture off by itself.
/// The hold is timed by a deadline on a clock that never wakes early, so a press shorter than
/// the threshold is never taken for a hold. GUI thread.
class AgentHoldTab : public QObject
{
    Q_OBJECT

public:
    /// The Tab key's X keycode.
    static constexpr quint8 tabKeycode = 23;
    static constexpr int holdThresholdMs = 350;
    /// Modifiers that make a Tab another shortcut: Shift, Ctrl, Alt, Super.
    static constexpr quint16 disqualifyingModifiers = GlobalKeyLayer::shiftMask | GlobalKeyLayer::controlMask
        | GlobalKeyLayer::mod1Mask | GlobalKeyLayer::mod4Mask;

    static QString disabledStatus() { return QStringLiteral("Enable the agent to use hold Tab."); }
    static QString waylandStatus()
    {
        return QStringLiteral("Hold Tab needs an X11 session. The menu button still works.");
    }
    static QString refusedStatus()
    {
        return QStringLiteral("Hold Tab is unavailable. Another program is using the Tab key.");
    }
    static QString readyStatus() { return QStringLiteral("Hold Tab for 350 ms · short Tab is delivered on release"); }

    /// `layer` (none: nothing is ever grabbed) must outlive the gesture; `keyboardLocked`
    /// tells whether the keyboard lock is on; `clock` times the hold and must outlive the gesture.
    explicit AgentHoldTab(ShellAgent &agent, GlobalKeyLayer *layer = nullptr,
                          std::function<bool()> keyboardLocked = {}, QObject *parent = nullptr,
                          SleepClock &clock = SleepClock::system());
    ~AgentHoldTab() override;

    /// Stops an earlier grab, checks the agent and the session, grabs Tab and tells the agent
    /// the gesture's status.
    void configure();
    /// Lets go of Tab; a Tab still undecided is typed as one whole press.
    void stop();

    [[nodiscard]] bool isInstalled() const { return m_installed; }
    [[nodiscard]] AgentTabGesture::Phase phase() const { return m_gesture.phase; }
    /// The last status sentence given to the agent.
    [[nodiscard]] QString shortcutStatus() const { return m_status; }

    /// One key event caught by the grab.
    void handle(const GlobalKeyEvent &event);
    /// Key events may have been lost: an undecided press is typed.
    void deliveryInterrupted();

private:
    void setStatus(const QString &status);
    [[nodiscard]] bool isEligible(const GlobalKeyEvent &event) const;
    [[nodiscard]] bool gestureAllowed() const;
    void startHoldTimer();
    void stopHoldTimer();
    void holdTimerFired();
    /// Types the withheld press, then `event` when given.
    void replayWithheld(const std::optional<GlobalKeyEvent> &event);
    /// Hands `event` on (types it again: the grab took it).
    void pass(const GlobalKeyEvent &event);
    /// After a replay the rest of the press goes past the layer: nothing of it remains to
    /// handle.
    void endPressIfReplayEndedIt();

    ShellAgent &m_agent;
    QPointer<GlobalKeyLayer> m_layer;
    std::function<bool()> m_keyboardLocked;
    SleepClock &m_clock;
    /// The running hold timer: its deadline on m_clock; none while no press is timed.
    std::unique_ptr<SleepClock::Wake> m_holdWake;
    std::optional<GlobalKeyEvent> m_downEvent;
    AgentTabGesture m_gesture;
    bool m_installed = false;
    QString m_status;
    QMetaObject::Connection m_keyConnection;
    QMetaObject::Connection m_interruptConnection;
};
