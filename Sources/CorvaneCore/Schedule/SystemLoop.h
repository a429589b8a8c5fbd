#pragma once

#include "PassLoop.h"

#include <QtCore/QDateTime>

#include <functional>

class KeepAwakeFeature;
class MediaFeature;
class ModuleCatalogueFeature;
class PrayerFeature;
class ScreenTimeFeature;
class SystemStatusFeature;

/// What the system loop drives and reads.
struct SystemLoopSources {
    ModuleCatalogueFeature &catalogue;
    MediaFeature &media;
    KeepAwakeFeature &keepAwake;
    PrayerFeature &prayer;
    SystemStatusFeature &systemStatus;
    ScreenTimeFeature &screenTime;
    /// Whether the deck is open, so the cards on it can be seen.
    std::function<bool()> deckOpen;
    /// Reads the focus status anew, and whether reading it is allowed.
    std::function<void()> pollFocusStatus;
    std::function<bool()> focusAuthorized;
    /// Handles what was copied since the last poll.
    std::function<void()> pollClipboard;
    std::function<QDateTime()> now;
};

/// The loop of the machine's own duties. It wakes only when one falls due: a reading sampled
/// at its pace (3 s while music plays, else 8 s) while a card on screen needs it, the end of a
/// timed keep-awake, the next prayer with an adhan. Copies and the players' announcements come
/// as events, so with nothing shown, nothing playing and nothing changing it never wakes.
class SystemLoop
{
public:
    /// Seconds between readings while music plays, and while it does not.
    static constexpr double playingPollPause = 3;
    static constexpr double idlePollPause = 8;
    [[nodiscard]] static double pollPause(bool playing) { return playing ? playingPollPause : idlePollPause; }

    SystemLoop(SystemLoopSources sources, SleepClock &clock, PassLoop::Trace trace);
    ~SystemLoop();

    void start() { m_loop.start(); }
    /// What the next wake depends on changed: it is worked out again.
    void reschedule() { m_loop.reschedule(); }
    [[nodiscard]] const TaskHandle &task() const { return m_loop.task(); }

    /// Whether the clipboard is read: a card that shows copies is on.
    [[nodiscard]] bool readsClipboard() const;
    /// Seconds until the loop has work, counted from now; infinity when none is due until an
    /// event brings some. `passEnd` is when its last pass ended.
    [[nodiscard]] double pause(PassLoop::Duration passEnd) const;

private:
    QCoro::Task<void> pass();
    [[nodiscard]] bool showsSystemSamples() const;

    SystemLoopSources m_sources;
    SleepClock &m_clock;
    PassLoop::Trace m_trace;
    bool m_firstPass = true;
    LivenessGuard m_liveness;
    PassLoop m_loop; ///< last: its frame ends before the rest goes
};
