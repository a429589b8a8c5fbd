// The system, module and store loops, the repeating update check, the wake handling and the
// steps only the loops take: the clipboard poll and the adhan trigger.
//
// Each loop is a coroutine on the GUI thread that makes its first pass on the next turn of
// the event loop (so start() returns first) and pauses on the model's clock, which keeps
// counting while the computer sleeps: a pass that fell due during sleep runs right after
// resume. A cancelled pause ends at once and the loop ends before its next step; the loops
// end too once the model is gone, whose destructor cancels them.
//
// The system and module loops have no pace of their own: each sleeps until one of its duties
// falls due, and with nothing shown, nothing playing and nothing changing neither wakes.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvaneServices/Calendar/IcsCalendarStore.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Events/FocusAuthorization.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Monitor/SystemSampler.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

double secondsFrom(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

/// The machine's load is read only while its card can be seen: the monitor is on and the
/// deck is open.
bool showsSystemSamples(const AppModel &model)
{
    return model.isExpanded() && model.moduleCatalogue()->isModuleVisible(ModuleID::systemMonitor);
}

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

// The loops.

QCoro::Task<void> AppModel::systemLoop(CancellationToken token)
{
    trace("systemLoop"_L1);
    const LivenessToken alive = m_liveness.token();
    // What the next wake depends on: a change of any of it works the wait out again.
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, &AppModel::rescheduleSystemLoop);
    connect(m_panelPresentation->state(), &PanelPresentationState::isExpandedChanged, this, &AppModel::rescheduleSystemLoop);
    connect(m_media->state(), &MediaState::mediaChanged, this, &AppModel::rescheduleSystemLoop);
    connect(m_keepAwake->state(), &KeepAwakeState::keepAwakeUntilChanged, this, &AppModel::rescheduleSystemLoop);
    for (auto input : {&PrayerState::prayerChanged, &PrayerState::adhanEnabledChanged,
                       &PrayerState::adhanPrayerNamesChanged})
        connect(m_prayer->state(), input, this, &AppModel::rescheduleSystemLoop);
    // A new time zone or a clock set anew moves the prayer times on the wall clock.
    connect(&systemEventService(), &SystemEventService::calendarChange, this, &AppModel::rescheduleSystemLoop);
    // Screen time is credited when another window comes to the front and around a sleep, so
    // each interval has one application throughout and nothing samples it on a pace.
    connect(&screenTimeService().tracker(), &FrontmostAppTracker::frontmostAppChanged, m_screenTime,
            &ScreenTimeFeature::sampleScreenTime);
    connect(&systemEventService(), &SystemEventService::systemWillSleep, m_screenTime,
            [this] { m_screenTime->followUserAway(true); });
    connect(&systemEventService(), &SystemEventService::systemDidWake, m_screenTime,
            [this] { m_screenTime->followUserAway(systemEventService().isUserAway()); });
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, m_screenTime, &ScreenTimeFeature::followModules);
    m_screenTime->beginFollowing();
    const auto readsClipboard = [this] {
        return m_moduleCatalogue->isModuleVisible(ModuleID::shortcuts) || m_moduleCatalogue->isModuleVisible(ModuleID::clipboardHistory);
    };
    // A copy is handled when it is made, on the next turn, outside the clipboard's own signal.
    connect(&m_factory->clipboardCounter(), &ClipboardChangeCounter::changed, this, [this, readsClipboard] {
        if (readsClipboard())
            pollClipboard();
    }, Qt::QueuedConnection);
    // Turned on: what was copied meanwhile counts, as a pass would have found it.
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, [this, readsClipboard] {
        if (readsClipboard() && m_pollTask)
            pollClipboard();
    });

    co_await NextTurn();
    bool firstPass = true;
    while (alive && !token.isCancelled()) {
        const auto on = [this](ModuleID module) { return m_moduleCatalogue->isModuleVisible(module); };
        if (on(ModuleID::focus)) {
            trace("pollFocusStatus"_L1);
            systemEventService().pollFocusStatus();
        }
        if (readsClipboard())
            pollClipboard();
        // Whatever the modules: a timed keep-awake must end even when its card is gone.
        m_keepAwake->endExpiredKeepAwake();
        if (showsSystemSamples(*this))
            m_systemStatus->sampleSystem();
        m_screenTime->sampleScreenTime();
        // The player is read once here; after that its own announcements bring each change.
        // A player command under way settles the state itself; reading now would undo it.
        if (firstPass && !m_media->commandUnderWay()) {
            co_await m_media->refreshMedia(false);
            if (!alive)
                co_return;
        }
        firstPass = false;
        m_prayer->checkAdhan(now());

        const std::chrono::nanoseconds passEnd = m_clock.now();
        while (alive && !token.isCancelled()) {
            const double pause = systemLoopPause(passEnd);
            m_systemLoopWait = token.child();
            const CancellationToken wait = m_systemLoopWait;
            if (co_await Async::sleep(pause, wait, m_clock))
                break;
        }
    }
}

double AppModel::systemLoopPause(std::chrono::nanoseconds passEnd)
{
    const auto on = [this](ModuleID module) { return m_moduleCatalogue->isModuleVisible(module); };
    const QDateTime current = now();
    double pause = std::numeric_limits<double>::infinity();
    // Readings that change by themselves and tell nobody are taken at the loop's pace; screen
    // time changes with the windows, and its totals tick on a pace only while they can be seen.
    const bool samples = showsSystemSamples(*this) || (isExpanded() && on(ModuleID::screenTime))
        || (on(ModuleID::focus) && systemEventService().focusAuthorization() == FocusAuthorization::authorized);
    if (samples) {
        const double pace = m_media->state()->media().isPlaying ? playingPollPause : idlePollPause;
        const double since = std::chrono::duration<double>(m_clock.now() - passEnd).count();
        pause = std::max(0.0, pace - since);
    }
    if (const std::optional<QDateTime> until = m_keepAwake->state()->keepAwakeUntil();
        until && *until != KeepAwake::distantFuture())
        pause = std::min(pause, std::max(0.0, secondsFrom(current, *until)));
    if (const std::optional<QDateTime> next = m_prayer->nextAdhanMoment(current))
        pause = std::min(pause, secondsFrom(current, *next));
    return pause;
}

void AppModel::rescheduleSystemLoop()
{
    m_systemLoopWait.cancel();
}

QCoro::Task<void> AppModel::moduleLoop(CancellationToken token)
{
    trace("moduleLoop"_L1);
    const LivenessToken alive = m_liveness.token();
    // What the steps' due times depend on: a change of any of it works the wait out again.
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, &AppModel::rescheduleModuleLoop);
    connect(m_panelPresentation->state(), &PanelPresentationState::isExpandedChanged, this, &AppModel::rescheduleModuleLoop);
    connect(m_football->state(), &FootballState::footballUpdatedAtChanged, this, &AppModel::rescheduleModuleLoop);
    for (auto input : {&LocationState::cityChanged, &LocationState::countryChanged,
                       &LocationState::useCurrentLocationChanged, &LocationState::currentLatitudeChanged,
                       &LocationState::currentLongitudeChanged})
        connect(m_location->state(), input, this, &AppModel::rescheduleModuleLoop);
    for (auto input : {&WeatherState::weatherUpdatedAtChanged, &WeatherState::weatherCityChanged,
                       &WeatherState::weatherCountryChanged})
        connect(m_weather->state(), input, this, &AppModel::rescheduleModuleLoop);
    connect(m_prayer->state(), &PrayerState::prayerChanged, this, &AppModel::rescheduleModuleLoop);
    for (auto input : {&MarketsState::stockUpdatedAtChanged, &MarketsState::cryptoUpdatedAtChanged,
                       &MarketsState::currencyUpdatedAtChanged, &MarketsState::currencyBaseChanged,
                       &MarketsState::currencySymbolsChanged})
        connect(m_markets->state(), input, this, &AppModel::rescheduleModuleLoop);
    for (auto input : {&CalendarFeatureState::calendarChanged, &CalendarFeatureState::calendarTimelineChanged,
                       &CalendarFeatureState::calendarSourcesChanged})
        connect(m_calendar->state(), input, this, &AppModel::rescheduleModuleLoop);
    // A clock set anew or a new time zone moves every moment measured on the wall clock.
    connect(&systemEventService(), &SystemEventService::calendarChange, this, &AppModel::rescheduleModuleLoop);
    connect(&systemEventService(), &SystemEventService::systemDidWake, this, &AppModel::rescheduleModuleLoop);

    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        const auto due = [this](ModuleStep step) { return moduleStepDue(step) <= 0; };
        const auto ran = [this](ModuleStep step) { m_moduleStepRuns[size_t(step)].ran(m_clock.now()); };
        // The one step the loop waits for.
        if (due(ModuleStep::calendar)) {
            ran(ModuleStep::calendar);
            co_await m_calendar->refreshCalendar(false);
            if (!alive)
                co_return;
        }
        // Each step is judged when it comes, so one turned on meanwhile joins this pass.
        const std::pair<ModuleStep, std::function<void()>> steps[] = {
            {ModuleStep::system, [this] { refreshSystem(); }},
            {ModuleStep::weather, [this] { m_weather->refreshWeather(); }},
            {ModuleStep::prayer, [this] { m_prayer->refreshPrayer(); }},
            {ModuleStep::football, [this] { m_football->refreshFootball(); }},
            {ModuleStep::stocks, [this] { m_markets->refreshStocks(); }},
            {ModuleStep::crypto, [this] { m_markets->refreshCrypto(); }},
            {ModuleStep::currency, [this] { m_markets->refreshCurrency(); }},
            {ModuleStep::delivery, [this] { m_delivery->refreshDelivery(); }},
        };
        for (const auto &[step, refresh] : steps) {
            if (!due(step))
                continue;
            ran(step);
            refresh();
        }

        while (alive && !token.isCancelled()) {
            double pause = std::numeric_limits<double>::infinity();
            for (int step = 0; step <= int(ModuleStep::delivery); ++step)
                pause = std::min(pause, moduleStepDue(ModuleStep(step)));
            m_moduleLoopWait = token.child();
            const CancellationToken wait = m_moduleLoopWait;
            if (co_await Async::sleep(pause, wait, m_clock))
                break;
        }
    }
}

double AppModel::moduleStepDue(ModuleStep step)
{
    constexpr double never = std::numeric_limits<double>::infinity();
    const auto on = [this](ModuleID module) { return m_moduleCatalogue->isModuleVisible(module); };
    LoopStepRuns &runs = m_moduleStepRuns[size_t(step)];
    const std::chrono::nanoseconds clockNow = m_clock.now();
    const QDateTime current = now();
    // A feed fresh until `until` is due then; a stale one is due at its next retry.
    const auto feed = [&](bool fresh, const std::optional<QDateTime> &until) {
        if (!fresh)
            return runs.retryDue(clockNow, moduleLoopPause, moduleRetryLongest);
        runs.settled();
        return until ? std::max(0.0, secondsFrom(current, *until)) : never;
    };
    // Data fetched at `at` that turns stale `interval` seconds later.
    const auto aged = [&](const std::optional<QDateTime> &at, double interval) {
        return feed(!isStale(at, interval, current),
                    at ? std::optional(at->addMSecs(qint64(interval * 1000))) : std::nullopt);
    };

    switch (step) {
    case ModuleStep::calendar: {
        if (!on(ModuleID::calendar))
            return never;
        const std::optional<double> since = runs.sinceLastRun(clockNow);
        if (!since)
            return 0;
        // A moment passed since the last read is due now, even when the wake came late.
        double due = never;
        const QDateTime lastRead = current.addMSecs(qint64(-*since * 1000));
        if (const std::optional<QDateTime> next = nextCalendarMoment(*m_calendar->state(), lastRead))
            due = std::max(0.0, secondsFrom(current, *next));
        // Calendar files and the day's turn announce themselves; calendar addresses do not.
        if (readsCalendarAddresses(*m_calendar->state()))
            due = std::min(due, runs.periodDue(clockNow, double(IcsCalendarStore::defaultRefreshInterval.count())));
        return due;
    }
    case ModuleStep::system: {
        // The battery, the devices and the camera tell their changes; free storage and the
        // program's memory change by themselves and are read while their card can be seen, as
        // is a battery no daemon follows (the low-battery banner watches it whatever is shown).
        const bool shown = isExpanded() && (on(ModuleID::storage) || on(ModuleID::memory));
        const bool unfollowed = m_systemSampler && !m_systemSampler->followsBattery();
        return runs.periodDue(clockNow, shown || unfollowed ? moduleLoopPause : never);
    }
    case ModuleStep::weather:
        if (!on(ModuleID::weather))
            return never;
        // With no place at all there is nothing to ask for until one is set.
        if (!m_weather->weatherPlaceKey() && !m_location->state()->useCurrentLocation())
            return never;
        return feed(m_weather->weatherIsFresh(),
                    m_weather->state()->weatherUpdatedAt()
                        ? std::optional(m_weather->state()->weatherUpdatedAt()->addSecs(qint64(WeatherFeature::freshnessSeconds)))
                        : std::nullopt);
    case ModuleStep::prayer: {
        // Prayer times follow the city here, also while the current location is used.
        if (!on(ModuleID::prayer) || m_location->state()->city().isEmpty())
            return never;
        const std::optional<PrayerSchedule> &schedule = m_prayer->state()->prayer();
        return feed(m_prayer->prayerIsFresh(), schedule ? schedule->validUntil : std::nullopt);
    }
    case ModuleStep::football:
        if (!on(ModuleID::leagueTable) && !on(ModuleID::fixtures))
            return never;
        return aged(m_football->state()->footballUpdatedAt(), FootballFeature::freshnessSeconds);
    case ModuleStep::stocks:
        return on(ModuleID::stocks) ? aged(m_markets->state()->stockUpdatedAt(), MarketsFeature::quoteFreshness) : never;
    case ModuleStep::crypto:
        return on(ModuleID::crypto) ? aged(m_markets->state()->cryptoUpdatedAt(), MarketsFeature::quoteFreshness) : never;
    case ModuleStep::currency: {
        if (!on(ModuleID::currency))
            return never;
        const std::optional<QDateTime> at = m_markets->state()->currencyUpdatedAt();
        return feed(m_markets->currencyIsFresh(),
                    at ? std::optional(at->addSecs(qint64(MarketsFeature::currencyFreshness))) : std::nullopt);
    }
    case ModuleStep::delivery:
        return m_delivery->isDeliveryVisible() ? runs.periodDue(clockNow, moduleLoopPause) : never;
    }
    return never;
}

void AppModel::rescheduleModuleLoop()
{
    m_moduleLoopWait.cancel();
}

QCoro::Task<void> AppModel::storeLoop(CancellationToken token)
{
    trace("storeLoop"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        // One after another: a slow service delays the rest of the pass, never overlaps it.
        using Refresh = std::function<QCoro::Task<void>()>;
        const std::pair<ModuleID, Refresh> steps[] = {
            {ModuleID::aiUsage, [this] { return m_aiUsage->refreshAIUsage(); }},
            {ModuleID::googleAnalytics, [this] { return m_analytics->refreshGoogleAnalytics(); }},
            {ModuleID::appstore, [this] { return m_stores->refreshAppStoreConnect(); }},
            {ModuleID::googlePlay, [this] { return m_stores->refreshGooglePlay(); }},
            {ModuleID::huaweiAppGallery, [this] { return m_stores->refreshHuaweiAppGallery(); }},
            {ModuleID::firebaseDistribution, [this] { return m_stores->refreshFirebaseDistribution(); }},
        };
        for (const auto &[module, refresh] : steps) {
            if (!m_moduleCatalogue->isModuleVisible(module))
                continue;
            co_await refresh();
            if (!alive)
                co_return;
        }
        // Every pass: it refreshes each store-operation card that is switched on.
        co_await refreshVisibleStoreOps();
        if (!alive)
            co_return;
        co_await Async::sleep(storeLoopPause, token, m_clock);
    }
}

QCoro::Task<void> AppModel::refreshVisibleStoreOps()
{
    trace("refreshVisibleStoreOps"_L1);
    const LivenessToken alive = m_liveness.token();
    // The pass begins once its caller's turn is over, so a refresh of everything starts the
    // rest of its work first.
    co_await NextTurn();
    if (!alive)
        co_return;
    const ModuleID steps[] = {
        ModuleID::storeReviews, ModuleID::releaseControl, ModuleID::storeVitals, ModuleID::storeAccess,
        ModuleID::polarRevenue, ModuleID::cloudflare,     ModuleID::smartHome,   ModuleID::metaAds,
        ModuleID::uptime,
    };
    // One after another; the enabled set is read again before each card.
    for (const ModuleID module : steps) {
        if (!m_moduleCatalogue->isModuleVisible(module))
            continue;
        switch (module) {
        case ModuleID::storeReviews: co_await m_stores->refreshStoreReviews(); break;
        case ModuleID::releaseControl: co_await m_stores->refreshReleaseControl(); break;
        case ModuleID::storeVitals: co_await m_stores->refreshStoreVitals(); break;
        case ModuleID::storeAccess: co_await m_stores->refreshStoreAccess(); break;
        case ModuleID::polarRevenue: co_await m_revenue->reloadPolar(); break;
        case ModuleID::cloudflare: co_await m_cloudflare->refreshCloudflare(); break;
        case ModuleID::smartHome: co_await m_smartHome->refreshSmartHome(false); break;
        case ModuleID::metaAds: co_await m_revenue->reloadMetaAds(); break;
        case ModuleID::uptime: co_await m_uptime->refreshUptime(); break;
        default: break;
        }
        if (!alive)
            co_return;
    }
}

void AppModel::handleWake()
{
    trace("handleWake"_L1);
    // The position estimate counts on from the wake, not across the sleep.
    m_media->restartPositionClock();
    if (m_location->state()->useCurrentLocation())
        m_location->requestCurrentLocation();
    refreshAll();
}

// The steps.

bool AppModel::isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
{
    if (!date)
        return true;
    // A date after now (the clock was set back) is not stale until now passes it.
    return double(date->msecsTo(now)) / 1000.0 >= interval;
}

void AppModel::pollClipboard()
{
    trace("pollClipboard"_L1);
    ClipboardChangeCounter &clipboard = m_factory->clipboardCounter();
    const qint64 changes = clipboard.changeCount();
    if (changes == m_lastPasteboardChange)
        return;
    m_lastPasteboardChange = changes;
    m_clipboard->recordClipboardChange();
    if (m_moduleCatalogue->isModuleVisible(ModuleID::shortcuts))
        m_linkShortcuts->offerClipboardLink(clipboard.text());
}


