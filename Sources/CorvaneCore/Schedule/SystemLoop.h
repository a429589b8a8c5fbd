#pragma once

#include "PassLoop.h"

#include "CorvaneFeatures/Kit/FeatureRefresh.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <functional>

/// The loop of the machine's own duties, over every feature's declared system-loop duties. It
/// wakes only when one falls due: a reading sampled at its pace (3 s while music plays, else
/// 8 s) while a card on screen needs it, the end of a timed keep-awake, the next prayer with an
/// adhan. Copies and the players' announcements come as events, so with nothing shown, nothing
/// playing and nothing changing it never wakes.
class SystemLoop
{
public:
    /// Seconds between readings while music plays, and while it does not.
    static constexpr double playingPollPause = RefreshPace::playingPoll;
    static constexpr double idlePollPause = RefreshPace::idlePoll;
    [[nodiscard]] static double pollPause(bool playing) { return RefreshPace::poll(playing); }

    SystemLoop(QList<SystemStep> steps, std::function<QDateTime()> now, SleepClock &clock, PassLoop::Trace trace);
    ~SystemLoop();

    void start() { m_loop.start(); }
    /// What the next wake depends on changed: it is worked out again.
    void reschedule() { m_loop.reschedule(); }
    [[nodiscard]] const TaskHandle &task() const { return m_loop.task(); }

    /// Seconds until the loop has work, counted from now; infinity when none is due until an
    /// event brings some. `passEnd` is when its last pass ended.
    [[nodiscard]] double pause(PassLoop::Duration passEnd) const;

private:
    QCoro::Task<void> pass();

    QList<SystemStep> m_steps;
    std::function<QDateTime()> m_now;
    SleepClock &m_clock;
    LivenessGuard m_liveness;
    PassLoop m_loop; ///< last: its frame ends before the rest goes
};
