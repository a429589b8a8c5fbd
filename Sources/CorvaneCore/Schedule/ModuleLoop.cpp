#include "ModuleLoop.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvaneServices/Calendar/IcsCalendarStore.h"

#include <QtCore/QUrl>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

/// How long before a meeting its banner shows.
constexpr double meetingLead = 300;

/// The first moment after `after` at which what the calendar shows changes by itself: a
/// meeting's banner before it, its start and its end.
std::optional<QDateTime> nextCalendarMoment(const CalendarFeatureState &state, const QDateTime &after)
{
    std::optional<QDateTime> next;
    const auto consider = [&](const CalendarEvent &event) {
        for (const QDateTime &moment : {event.startDate.addSecs(qint64(-meetingLead)), event.startDate, event.endDate}) {
            if (moment.isValid() && moment > after && (!next || moment < *next))
                next = moment;
        }
    };
    for (const CalendarEvent &event : state.calendarTimeline())
        consider(event);
    if (const std::optional<CalendarEvent> event = state.calendar().event())
        consider(*event);
    return next;
}

/// Whether a calendar is read from a web address, whose copy ages without telling anyone.
bool readsCalendarAddresses(const CalendarFeatureState &state)
{
    const QList<QString> sources = state.calendarSources();
    return std::any_of(sources.cbegin(), sources.cend(), [](const QString &source) {
        const QString scheme = QUrl(source).scheme().toLower();
        return scheme == u"http" || scheme == u"https" || scheme == u"webcal";
    });
}

} // namespace

ModuleLoop::ModuleLoop(ModuleLoopSources sources, SleepClock &clock, PassLoop::Trace trace)
    : m_sources(std::move(sources))
    , m_clock(clock)
    , m_loop("moduleLoop"_L1, clock, std::move(trace), [this] { return pass(); },
             [this](PassLoop::Duration) { return pause(); })
{
}

ModuleLoop::~ModuleLoop()
{
    m_liveness.end();
}

bool ModuleLoop::isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
{
    if (!date)
        return true;
    // A date after now (the clock was set back) is not stale until now passes it.
    return double(date->msecsTo(now)) / 1000.0 >= interval;
}

QCoro::Task<void> ModuleLoop::pass()
{
    const LivenessToken alive = m_liveness.token();
    const auto due = [this](Step step) { return stepDue(step) <= 0; };
    // One spread for the whole pass: its feeds that fail retry together, in one wake.
    const double jitter = m_sources.jitter ? m_sources.jitter() : 0;
    const auto ran = [this, jitter](Step step) { m_runs[size_t(step)].ran(m_clock.now(), jitter); };
    // The one step the loop waits for.
    if (due(Step::calendar)) {
        ran(Step::calendar);
        co_await m_sources.calendar.refreshCalendar(false);
        if (!alive)
            co_return;
    }
    // Each step is judged when it comes, so one turned on meanwhile joins this pass.
    const std::pair<Step, std::function<void()>> steps[] = {
        {Step::system, [this] { m_sources.refreshSystem(); }},
        {Step::weather, [this] { m_sources.weather.refreshWeather(); }},
        {Step::prayer, [this] { m_sources.prayer.refreshPrayer(); }},
        {Step::football, [this] { m_sources.football.refreshFootball(); }},
        {Step::stocks, [this] { m_sources.markets.refreshStocks(); }},
        {Step::crypto, [this] { m_sources.markets.refreshCrypto(); }},
        {Step::currency, [this] { m_sources.markets.refreshCurrency(); }},
        {Step::delivery, [this] { m_sources.delivery.refreshDelivery(); }},
    };
    for (const auto &[step, refresh] : steps) {
        if (!due(step))
            continue;
        ran(step);
        refresh();
    }
}

void ModuleLoop::networkReturned()
{
    for (LoopStepRuns &runs : m_runs)
        runs.settled();
    reschedule();
}

double ModuleLoop::pause()
{
    double pause = never;
    for (int step = 0; step <= int(Step::delivery); ++step)
        pause = std::min(pause, stepDue(Step(step)));
    return pause;
}

double ModuleLoop::stepDue(Step step)
{
    const auto on = [this](ModuleID module) { return m_sources.catalogue.isModuleVisible(module); };
    LoopStepRuns &runs = m_runs[size_t(step)];
    const std::chrono::nanoseconds clockNow = m_clock.now();
    const QDateTime current = m_sources.now();
    // Offline, nothing is fetched until the network returns.
    const bool offline = m_sources.offline && m_sources.offline();
    // A feed fresh until `until` is due then; a stale one is due at its next retry.
    const auto feed = [&](bool fresh, const std::optional<QDateTime> &until) {
        if (fresh)
            runs.settled();
        if (offline)
            return never;
        if (!fresh)
            return runs.retryDue(clockNow, period, retryLongest);
        return until ? std::max(0.0, secondsBetween(current, *until)) : never;
    };
    // Data fetched at `at` that turns stale `interval` seconds later.
    const auto aged = [&](const std::optional<QDateTime> &at, double interval) {
        return feed(!isStale(at, interval, current),
                    at ? std::optional(at->addMSecs(qint64(interval * 1000))) : std::nullopt);
    };

    switch (step) {
    case Step::calendar: {
        if (!on(ModuleID::calendar))
            return never;
        const std::optional<double> since = runs.sinceLastRun(clockNow);
        if (!since)
            return 0;
        // A moment passed since the last read is due now, even when the wake came late.
        double due = never;
        const QDateTime lastRead = current.addMSecs(qint64(-*since * 1000));
        const CalendarFeatureState &calendar = *m_sources.calendar.state();
        if (const std::optional<QDateTime> next = nextCalendarMoment(calendar, lastRead))
            due = std::max(0.0, secondsBetween(current, *next));
        // Calendar files and the day's turn announce themselves; calendar addresses do not.
        if (readsCalendarAddresses(calendar))
            due = std::min(due, runs.periodDue(clockNow, double(IcsCalendarStore::defaultRefreshInterval.count())));
        return due;
    }
    case Step::system: {
        // The battery, the devices and the camera tell their changes; free storage and the
        // program's memory change by themselves and are read while their card can be seen, as
        // is a battery no daemon follows (the low-battery banner watches it whatever is shown).
        const bool shown = m_sources.deckOpen() && (on(ModuleID::storage) || on(ModuleID::memory));
        return runs.periodDue(clockNow, shown || m_sources.batteryUnfollowed() ? period : never);
    }
    case Step::weather: {
        if (!on(ModuleID::weather))
            return never;
        // With no place at all there is nothing to ask for until one is set.
        WeatherFeature &weather = m_sources.weather;
        if (!weather.weatherPlaceKey() && !m_sources.location.state()->useCurrentLocation())
            return never;
        const std::optional<QDateTime> at = weather.state()->weatherUpdatedAt();
        return feed(weather.weatherIsFresh(),
                    at ? std::optional(at->addSecs(qint64(WeatherFeature::freshnessSeconds))) : std::nullopt);
    }
    case Step::prayer: {
        // Prayer times follow the city here, also while the current location is used.
        if (!on(ModuleID::prayer) || m_sources.location.state()->city().isEmpty())
            return never;
        const std::optional<PrayerSchedule> &schedule = m_sources.prayer.state()->prayer();
        return feed(m_sources.prayer.prayerIsFresh(), schedule ? schedule->validUntil : std::nullopt);
    }
    case Step::football:
        if (!on(ModuleID::leagueTable) && !on(ModuleID::fixtures))
            return never;
        return aged(m_sources.football.state()->footballUpdatedAt(), FootballFeature::freshnessSeconds);
    case Step::stocks:
        return on(ModuleID::stocks) ? aged(m_sources.markets.state()->stockUpdatedAt(), MarketsFeature::quoteFreshness) : never;
    case Step::crypto:
        return on(ModuleID::crypto) ? aged(m_sources.markets.state()->cryptoUpdatedAt(), MarketsFeature::quoteFreshness) : never;
    case Step::currency: {
        if (!on(ModuleID::currency))
            return never;
        const std::optional<QDateTime> at = m_sources.markets.state()->currencyUpdatedAt();
        return feed(m_sources.markets.currencyIsFresh(),
                    at ? std::optional(at->addSecs(qint64(MarketsFeature::currencyFreshness))) : std::nullopt);
    }
    case Step::delivery:
        return m_sources.delivery.isDeliveryVisible() && !offline ? runs.periodDue(clockNow, period) : never;
    }
    return never;
}
