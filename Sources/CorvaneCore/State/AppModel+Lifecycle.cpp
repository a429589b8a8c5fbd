// Start-up: the process-wide resources, the event sources and their callbacks, and the
// loops with what reschedules them; banners, the widget snapshot and the panel requests. The
// operations the later life-cycle work fills report their name to the operation trace.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "MediaKeySource.h"
#include "CorvaneCore/Schedule/ClipboardPoll.h"
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Events/FocusAuthorization.h"
#include "CorvaneServices/Monitor/SystemSampler.h"
#include "CorvaneServices/Networking/NetworkReachability.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

using namespace Qt::StringLiterals;

void AppModel::start()
{
    if (m_systemLoop)
        return;
    trace("start"_L1);

    trace("registerQuranFont"_L1);
    QuranFont::registerFont();
    applyBlackBand();
    m_panelBehavior->refreshConnectedDisplays();
    installEventCallbacks();
    m_knock->start();
    trace("startSystemEvents"_L1);
    systemEventService().start();
    m_audioSpectrum->start(m_compactWave->state()->pcmReactiveEnabled());
    setupRemoteCommands();
    if (m_location->state()->useCurrentLocation())
        m_location->requestCurrentLocation();
    m_updates->startUpdateChecks();
    m_reminder->start();

    startLoops();
}

void AppModel::startLoops()
{
    const auto traceTo = [this](QLatin1StringView operation) { trace(operation); };
    // Whether the deck is open decides which cards on it can be seen, and so what is read.
    const auto deckOpen = [this] { return m_panelPresentation->state()->isExpanded(); };
    m_systemLoop = std::make_unique<SystemLoop>(SystemLoopSources{
        .catalogue = *m_moduleCatalogue,
        .media = *m_media,
        .keepAwake = *m_keepAwake,
        .prayer = *m_prayer,
        .systemStatus = *m_systemStatus,
        .screenTime = *m_screenTime,
        .deckOpen = deckOpen,
        .pollFocusStatus = [this] { systemEventService().pollFocusStatus(); },
        .focusAuthorized = [this] {
            return systemEventService().focusAuthorization() == FocusAuthorization::authorized;
        },
        .pollClipboard = [this] { m_clipboardPoll->poll(); },
        .now = [this] { return now(); },
    }, m_clock, traceTo);
    m_reachability = m_factory->networkReachability();
    m_moduleLoop = std::make_unique<ModuleLoop>(ModuleLoopSources{
        .catalogue = *m_moduleCatalogue,
        .calendar = *m_calendar,
        .weather = *m_weather,
        .location = *m_location,
        .prayer = *m_prayer,
        .football = *m_football,
        .markets = *m_markets,
        .delivery = *m_delivery,
        .deckOpen = deckOpen,
        .refreshSystem = [this] { m_refresh->refreshSystem(); },
        .batteryUnfollowed = [this] { return m_systemSampler && !m_systemSampler->followsBattery(); },
        .now = [this] { return now(); },
        .offline = [this] { return m_reachability->isOffline(); },
        .jitter = [this] { return m_factory->retryJitter(); },
    }, m_clock, traceTo);
    // Feeds that failed offline are fetched when the network returns, not on a timer.
    connect(m_reachability.get(), &NetworkReachability::stateChanged, this, [this] {
        if (m_reachability->isOffline())
            m_moduleLoop->reschedule();
        else
            m_moduleLoop->networkReturned();
    });
    m_storeLoop = std::make_unique<StoreLoop>(StoreLoopSources{
        .catalogue = *m_moduleCatalogue,
        .aiUsage = *m_aiUsage,
        .analytics = *m_analytics,
        .stores = *m_stores,
        .refreshVisibleStoreOps = [this] { return m_refresh->refreshVisibleStoreOps(); },
    }, m_clock, traceTo);

    m_systemLoop->start();
    followForSystemLoop();
    // The deck opening or closing changes what both loops read.
    connect(m_panelPresentation->state(), &PanelPresentationState::isExpandedChanged, this, [this] {
        m_systemLoop->reschedule();
        m_moduleLoop->reschedule();
    });
    m_moduleLoop->start();
    followForModuleLoop();
    if (m_moduleCatalogue->isModuleVisible(ModuleID::prayer) && !m_location->state()->city().isEmpty())
        m_prayer->refreshPrayer();
    m_storeLoop->start();
}

void AppModel::followForSystemLoop()
{
    SystemLoop *loop = m_systemLoop.get();
    const auto reschedule = [loop] { loop->reschedule(); };
    // What the next wake depends on: a change of any of it works the wait out again.
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, reschedule);
    connect(m_media->state(), &MediaState::mediaChanged, this, reschedule);
    connect(m_keepAwake->state(), &KeepAwakeState::keepAwakeUntilChanged, this, reschedule);
    for (auto input : {&PrayerState::prayerChanged, &PrayerState::adhanEnabledChanged,
                       &PrayerState::adhanPrayerNamesChanged})
        connect(m_prayer->state(), input, this, reschedule);
    // A new time zone or a clock set anew moves the prayer times on the wall clock.
    connect(&systemEventService(), &SystemEventService::calendarChange, this, reschedule);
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
    // A copy is handled when it is made, on the next turn, outside the clipboard's own signal.
    connect(&m_factory->clipboardCounter(), &ClipboardChangeCounter::changed, this, [this] {
        if (m_systemLoop->readsClipboard())
            m_clipboardPoll->poll();
    }, Qt::QueuedConnection);
    // Turned on: what was copied meanwhile counts, as a pass would have found it.
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, [this] {
        if (m_systemLoop->readsClipboard())
            m_clipboardPoll->poll();
    });
}

void AppModel::followForModuleLoop()
{
    ModuleLoop *loop = m_moduleLoop.get();
    const auto reschedule = [loop] { loop->reschedule(); };
    // What the steps' due times depend on: a change of any of it works the wait out again.
    connect(m_moduleCatalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, reschedule);
    connect(m_football->state(), &FootballState::footballUpdatedAtChanged, this, reschedule);
    for (auto input : {&LocationState::cityChanged, &LocationState::countryChanged,
                       &LocationState::useCurrentLocationChanged, &LocationState::currentLatitudeChanged,
                       &LocationState::currentLongitudeChanged})
        connect(m_location->state(), input, this, reschedule);
    for (auto input : {&WeatherState::weatherUpdatedAtChanged, &WeatherState::weatherCityChanged,
                       &WeatherState::weatherCountryChanged})
        connect(m_weather->state(), input, this, reschedule);
    connect(m_prayer->state(), &PrayerState::prayerChanged, this, reschedule);
    for (auto input : {&MarketsState::stockUpdatedAtChanged, &MarketsState::cryptoUpdatedAtChanged,
                       &MarketsState::currencyUpdatedAtChanged, &MarketsState::currencyBaseChanged,
                       &MarketsState::currencySymbolsChanged})
        connect(m_markets->state(), input, this, reschedule);
    for (auto input : {&CalendarFeatureState::calendarChanged, &CalendarFeatureState::calendarTimelineChanged,
                       &CalendarFeatureState::calendarSourcesChanged})
        connect(m_calendar->state(), input, this, reschedule);
    // A clock set anew or a new time zone moves every moment measured on the wall clock.
    connect(&systemEventService(), &SystemEventService::calendarChange, this, reschedule);
    connect(&systemEventService(), &SystemEventService::systemDidWake, this, reschedule);
}

void AppModel::installEventCallbacks()
{
    trace("installEventCallbacks"_L1);
    // Every connection has the model as its context, so none outlives it.
    m_media->followMediaPlayers();
    SystemEventService &feed = systemEventService();
    connect(&feed, &SystemEventService::calendarChange, this, [this] { static_cast<void>(m_refresh->refreshDatedContent()); });
    connect(&feed, &SystemEventService::wake, this, [this] { m_refresh->handleWake(); });
    connect(&feed, &SystemEventService::reconnect, this, [this] { m_refresh->refreshAll(); });
}

void AppModel::setupRemoteCommands()
{
    if (m_remoteCommandsConfigured)
        return;
    m_remoteCommandsConfigured = true;
    trace("setupRemoteCommands"_L1);
    m_mediaKeySource = m_factory->mediaKeySource();
    // The press is answered at once; the command goes out on the next turn.
    connect(m_mediaKeySource.get(), &MediaKeySource::pressed, m_media, &MediaFeature::mediaKeyPressed);
    m_mediaKeySource->listen();
}

void AppModel::applyBlackBand()
{
    trace("applyBlackBand"_L1);
    // The desktop answers later; the band's own service keeps what it needs to put the user's
    // picture back, so the model need not wait.
    m_blackBandTask = TaskHandle::start([&service = menuBarWallpaperService(), enabled = m_generalSettings->state()->fullBlackMenuBar()](CancellationToken) -> QCoro::Task<void> {
        co_await service.applyBlackBand(enabled);
    });
}
