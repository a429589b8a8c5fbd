#include "AgentHoldTab.h"

#include <chrono>

using Phase = AgentTabGesture::Phase;

AgentHoldTab::AgentHoldTab(ShellAgent &agent, GlobalKeyLayer *layer, std::function<bool()> keyboardLocked,
                           QObject *parent, SleepClock &clock)
    : QObject(parent)
    , m_agent(agent)
    , m_layer(layer)
    , m_keyboardLocked(std::move(keyboardLocked))
    , m_clock(clock)
{
}

AgentHoldTab::~AgentHoldTab()
{
    stop();
}

void AgentHoldTab::setStatus(const QString &status)
{
    m_status = status;
    m_agent.setShortcutStatus(status);
}

void AgentHoldTab::configure()
{
    stop();
    if (!m_agent.isEnabled()) {
        setStatus(disabledStatus());
        return;
    }
    if (m_layer && m_layer->isWaylandSession()) {
        setStatus(waylandStatus());
        return;
    }
    if (!m_layer || !m_layer->grab(tabKeycode, 0, 0)) {
        setStatus(refusedStatus());
        return;
    }
    m_installed = true;
    m_keyConnection = connect(m_layer, &GlobalKeyLayer::keyEvent, this, &AgentHoldTab::handle);
    m_interruptConnection =
        connect(m_layer, &GlobalKeyLayer::deliveryInterrupted, this, &AgentHoldTab::deliveryInterrupted);
    setStatus(readyStatus());
}

void AgentHoldTab::startHoldTimer()
{
    // A coarse timer may fire up to 5 % early, taking a 335 ms tap for a hold; the clock's
    // deadline never comes before the threshold has passed.
    const SleepClock::Duration deadline =
        SleepClock::deadlineAfter(m_clock.now(), std::chrono::milliseconds(holdThresholdMs));
    m_holdWake = m_clock.wakeAt(deadline, [this] {
        m_holdWake.reset();
        holdTimerFired();
    });
}

void AgentHoldTab::stopHoldTimer()
{
    m_holdWake.reset();
}

void AgentHoldTab::stop()
{
    stopHoldTimer();
    if (m_gesture.phase == Phase::pending && m_downEvent && m_layer) {
        // A Tab still undecided is typed as one whole press.
        GlobalKeyEvent up = *m_downEvent;
        up.press = false;
        up.autoRepeat = false;
        m_layer->replay({*m_downEvent, up});
    }
    m_downEvent.reset();
    m_gesture.phase = Phase::idle;
    disconnect(m_keyConnection);
    disconnect(m_interruptConnection);
    if (m_installed && m_layer)
        m_layer->ungrab(tabKeycode, 0);
    m_installed = false;
}

bool AgentHoldTab::gestureAllowed() const
{
    return m_agent.isEnabled() && !m_agent.composerVisible() && !(m_keyboardLocked && m_keyboardLocked());
}

bool AgentHoldTab::isEligible(const GlobalKeyEvent &event) const
{
    return gestureAllowed() && event.keycode == tabKeycode && (event.state & disqualifyingModifiers) == 0;
}

void AgentHoldTab::handle(const GlobalKeyEvent &event)
{
    if (!m_installed)
        return;
    const bool tab = event.keycode == tabKeycode;
    // Holding no press, the gesture owns only a plain Tab: other keys reaching the layer
    // belong to other grabs (the global shortcuts) and are not handed on twice.
    if (m_gesture.phase == Phase::idle
        && (!tab || event.grabId != 0 || (event.state & disqualifyingModifiers) != 0))
        return;

    // The end of a Tab press this gesture is handling.
    if (tab && !event.press && m_gesture.phase != Phase::idle) {
        stopHoldTimer();
        const Phase noted = m_gesture.phase;
        m_gesture.phase = Phase::idle;
        if (noted == Phase::pending)
            replayWithheld(event);
        else if (noted == Phase::passedThrough)
            pass(event);
        // A held press ends here: its release is not typed.
        m_downEvent.reset();
        endPressIfReplayEndedIt();
        return;
    }

    if (isEligible(event)) {
        if (!event.press) {
            pass(event);
            return;
        }
        if (event.autoRepeat) {
            if (m_gesture.phase == Phase::idle || m_gesture.phase == Phase::passedThrough)
                pass(event);
            return;
        }
        if (m_gesture.phase == Phase::passedThrough) {
            pass(event);
            return;
        }
        if (m_gesture.phase == Phase::idle)
            m_gesture.phase = Phase::pending;
        m_downEvent = event;
        startHoldTimer();
        return;
    }

    // Another key, or a Tab the gesture must not hold: the undecided Tab goes first.
    stopHoldTimer();
    if (m_gesture.phase == Phase::pending) {
        m_gesture.phase = Phase::passedThrough;
        replayWithheld(event);
    } else {
        pass(event);
    }
    m_downEvent.reset();
}

void AgentHoldTab::deliveryInterrupted()
{
    stopHoldTimer();
    if (m_gesture.phase == Phase::pending) {
        m_gesture.phase = Phase::passedThrough;
        replayWithheld(std::nullopt);
    }
    m_downEvent.reset();
}

void AgentHoldTab::holdTimerFired()
{
    if (!gestureAllowed() || m_gesture.phase != Phase::pending)
        return; // the press is typed at its release or at the next other key
    m_gesture.phase = Phase::held;
    m_downEvent.reset();
    m_agent.open();
}

void AgentHoldTab::replayWithheld(const std::optional<GlobalKeyEvent> &event)
{
    QList<GlobalKeyEvent> events;
    if (m_downEvent)
        events.append(*m_downEvent);
    if (event)
        events.append(*event);
    if (m_layer && !events.isEmpty()) {
        m_layer->replay(events);
        endPressIfReplayEndedIt();
    }
}

void AgentHoldTab::pass(const GlobalKeyEvent &event)
{
    if (!m_layer)
        return;
    m_layer->replay({event});
    endPressIfReplayEndedIt();
}

void AgentHoldTab::endPressIfReplayEndedIt()
{
    if (m_layer && m_layer->replayEndsPress())
        m_gesture.phase = Phase::idle;
}

#include "moc_AgentHoldTab.cpp"
