#pragma once

#include "LoopStepRuns.h"
#include "PassLoop.h"

#include <QtCore/QDateTime>

#include <array>
#include <functional>
#include <optional>

class CalendarFeature;
class DeliveryFeature;
class FootballFeature;
class LocationFeature;
class MarketsFeature;
class ModuleCatalogueFeature;
class PrayerFeature;
class WeatherFeature;

/// What the module loop drives and reads.
struct ModuleLoopSources {
    ModuleCatalogueFeature &catalogue;
    CalendarFeature &calendar;
    WeatherFeature &weather;
    LocationFeature &location;
    PrayerFeature &prayer;
    FootballFeature &football;
    MarketsFeature &markets;
    DeliveryFeature &delivery;
    /// Whether the deck is open, so the cards on it can be seen.
    std::function<bool()> deckOpen;
    /// Takes one sample of the machine's readings.
    std::function<void()> refreshSystem;
    /// Whether the battery is read on the loop's pace: no daemon tells its changes.
    std::function<bool()> batteryUnfollowed;
    std::function<QDateTime()> now;
    /// Whether the system knows the machine is offline: the feeds then wait for the network,
    /// and networkReturned() wakes them. None: never known.
    std::function<bool()> offline = {};
    /// A number from -1 to 1 drawn for each pass, spreading the retries of its feeds. None: no
    /// spread.
    std::function<double()> jitter = {};
};

/// The loop of the modules' feeds. It wakes only when one of its steps falls due: a feed at
/// the end of its freshness (or its next retry), the calendar's next moment, the readings of a
/// card on screen; reschedule() after a change of what the steps depend on works the wait out
/// again.
class ModuleLoop
{
public:
    /// The period for what has no age of its own (delivery, the storage and memory cards on
    /// screen) and the first retry of a feed that failed, in seconds.
    static constexpr double period = 60;
    /// The longest pause between retries of a feed that keeps failing.
    static constexpr double retryLongest = 1800;

    /// The steps, in the order of a pass.
    enum class Step { calendar, system, weather, prayer, football, stocks, crypto, currency, delivery };

    /// Whether data fetched at `date` is due again: no date, or at least `interval` seconds old.
    [[nodiscard]] static bool isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now);

    ModuleLoop(ModuleLoopSources sources, SleepClock &clock, PassLoop::Trace trace);
    ~ModuleLoop();

    void start() { m_loop.start(); }
    /// What the steps' due times depend on changed: the wait is worked out again.
    void reschedule() { m_loop.reschedule(); }
    /// The network is back: the feeds it left stale are fetched now, their retries start over.
    void networkReturned();
    [[nodiscard]] const TaskHandle &task() const { return m_loop.task(); }

    /// Seconds from now until `step` falls due: 0 when due, infinity when only a change can
    /// make it due. Notes a feed found fresh.
    [[nodiscard]] double stepDue(Step step);

private:
    QCoro::Task<void> pass();
    [[nodiscard]] double pause();

    ModuleLoopSources m_sources;
    SleepClock &m_clock;
    std::array<LoopStepRuns, 9> m_runs;
    LivenessGuard m_liveness;
    PassLoop m_loop; ///< last: its frame ends before the rest goes
};
