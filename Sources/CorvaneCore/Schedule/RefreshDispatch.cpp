#include "RefreshDispatch.h"

#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Camera/CameraFeature.h"
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvaneServices/Devices/BluetoothService.h"
#include "CorvaneServices/Monitor/SystemSampler.h"

using namespace Qt::StringLiterals;

RefreshDispatch::RefreshDispatch(RefreshFeatures features, Trace trace)
    : m_features(std::move(features))
    , m_trace(std::move(trace))
{
}

RefreshDispatch::~RefreshDispatch()
{
    m_liveness.end();
}

void RefreshDispatch::trace(QLatin1StringView operation) const
{
    if (m_trace)
        m_trace(operation);
}

void RefreshDispatch::refresh(ModuleID module)
{
    trace("refresh"_L1);
    // Whether the module is enabled is the caller's business.
    switch (module) {
    case ModuleID::calendar:
        Async::detach(m_features.calendar.refreshCalendar(false));
        break;
    case ModuleID::prayer:
        m_features.prayer.refreshPrayer();
        break;
    case ModuleID::aiUsage:
        Async::detach(m_features.aiUsage.refreshAIUsage());
        break;
    case ModuleID::workflows:
    case ModuleID::github:
    case ModuleID::gitlab:
    case ModuleID::jira:
        m_features.delivery.refreshDelivery();
        break;
    case ModuleID::weather:
        m_features.weather.refreshWeather();
        break;
    case ModuleID::leagueTable:
    case ModuleID::fixtures:
        m_features.football.refreshFootball();
        break;
    case ModuleID::stocks:
        m_features.markets.refreshStocks();
        break;
    case ModuleID::crypto:
        m_features.markets.refreshCrypto();
        break;
    case ModuleID::currency:
        m_features.markets.refreshCurrency();
        break;
    case ModuleID::qiblah:
        if (m_features.location.isMissingCurrentCoordinate())
            m_features.location.requestCurrentLocation();
        break;
    case ModuleID::audioRecorder:
        m_features.voiceMemo.refreshAudioRecordings();
        break;
    case ModuleID::rss:
        m_features.newsFeed.refreshRSS();
        break;
    case ModuleID::appstore:
        Async::detach(m_features.stores.refreshAppStoreConnect());
        break;
    case ModuleID::googlePlay:
        Async::detach(m_features.stores.refreshGooglePlay());
        break;
    case ModuleID::huaweiAppGallery:
        Async::detach(m_features.stores.refreshHuaweiAppGallery());
        break;
    case ModuleID::firebaseDistribution:
        Async::detach(m_features.stores.refreshFirebaseDistribution());
        break;
    case ModuleID::storeReviews:
        Async::detach(m_features.stores.refreshStoreReviews());
        break;
    case ModuleID::releaseControl:
        Async::detach(m_features.stores.refreshReleaseControl());
        break;
    case ModuleID::storeVitals:
        Async::detach(m_features.stores.refreshStoreVitals());
        break;
    case ModuleID::storeAccess:
        Async::detach(m_features.stores.refreshStoreAccess());
        break;
    case ModuleID::polarRevenue:
        m_features.revenue.refreshPolar();
        break;
    case ModuleID::cloudflare:
        m_features.cloudflare.startCloudflareRefresh();
        break;
    case ModuleID::metaAds:
        m_features.revenue.refreshMetaAds();
        break;
    case ModuleID::m3uPlayer:
        Async::detach(m_features.m3u.loadSavedM3UIfNeeded());
        break;
    case ModuleID::uptime:
        m_features.uptime.refreshUptimeNow();
        break;
    case ModuleID::smartHome:
        Async::detach(m_features.smartHome.refreshSmartHome(false));
        break;
    case ModuleID::tvRemote:
        m_features.tvRemote.startTVRemoteRefresh();
        break;
    // Nothing to fetch: these cards read the model or the system as they draw.
    case ModuleID::focus:
    case ModuleID::reminder:
    case ModuleID::shortcuts:
    case ModuleID::notes:
    case ModuleID::battery:
    case ModuleID::storage:
    case ModuleID::quickLaunch:
    case ModuleID::clock:
    case ModuleID::memory:
    case ModuleID::fileShelf:
    case ModuleID::bluetooth:
    case ModuleID::camera:
    case ModuleID::screenTime:
    case ModuleID::clickUp:
    case ModuleID::dictionary:
    case ModuleID::lyrics:
    case ModuleID::books:
    case ModuleID::todo:
    case ModuleID::devTools:
    case ModuleID::ocr:
    case ModuleID::speedtest:
    case ModuleID::translate:
    case ModuleID::quran:
    case ModuleID::imageConverter:
    case ModuleID::pdfEditor:
    case ModuleID::airdrop:
    case ModuleID::keyboardLock:
    case ModuleID::computerAgent:
    case ModuleID::agentStatus:
    case ModuleID::clipboardHistory:
    case ModuleID::keepAwake:
    case ModuleID::colorPicker:
    case ModuleID::bigCalendar:
    case ModuleID::googleAnalytics:
    case ModuleID::quickToggles:
    case ModuleID::systemMonitor:
    case ModuleID::liveTranscript:
        break;
    }
}

void RefreshDispatch::refreshAll()
{
    trace("refreshAll"_L1);
    const QSet<ModuleID> &enabled = m_features.catalogue.state()->enabledModules();
    const auto on = [&enabled](ModuleID module) { return enabled.contains(module); };

    Async::detach(m_features.media.refreshMedia(true));
    if (on(ModuleID::calendar))
        Async::detach(m_features.calendar.refreshCalendar(false));
    if (on(ModuleID::prayer))
        m_features.prayer.refreshPrayer();
    if (on(ModuleID::qiblah) && m_features.location.isMissingCurrentCoordinate())
        m_features.location.requestCurrentLocation();
    if (on(ModuleID::weather))
        m_features.weather.refreshWeather();
    if (on(ModuleID::leagueTable) || on(ModuleID::fixtures))
        m_features.football.refreshFootball();
    if (on(ModuleID::stocks))
        m_features.markets.refreshStocks();
    if (on(ModuleID::crypto))
        m_features.markets.refreshCrypto();
    if (on(ModuleID::currency))
        m_features.markets.refreshCurrency();
    if (on(ModuleID::rss))
        m_features.newsFeed.refreshRSS();
    m_features.clickUp.refreshIfConnected();
    if (on(ModuleID::appstore))
        Async::detach(m_features.stores.refreshAppStoreConnect());
    if (on(ModuleID::googlePlay))
        Async::detach(m_features.stores.refreshGooglePlay());
    if (on(ModuleID::huaweiAppGallery))
        Async::detach(m_features.stores.refreshHuaweiAppGallery());
    if (on(ModuleID::firebaseDistribution))
        Async::detach(m_features.stores.refreshFirebaseDistribution());
    Async::detach(refreshVisibleStoreOps());
    refreshSystem();
}

QCoro::Task<void> RefreshDispatch::refreshDatedContent()
{
    trace("refreshDatedContent"_L1);
    const LivenessToken alive = m_liveness.token();
    // Each step reads the modules as they are when it runs; no age test applies.
    if (m_features.catalogue.isModuleVisible(ModuleID::calendar)) {
        co_await m_features.calendar.refreshCalendar(false);
        if (!alive)
            co_return;
    }
    const QSet<ModuleID> &enabled = m_features.catalogue.state()->enabledModules();
    if (enabled.contains(ModuleID::prayer))
        m_features.prayer.refreshPrayer();
    if (enabled.contains(ModuleID::leagueTable) || enabled.contains(ModuleID::fixtures))
        m_features.football.refreshFootball();
    if (enabled.contains(ModuleID::stocks))
        m_features.markets.refreshStocks();
    if (enabled.contains(ModuleID::crypto))
        m_features.markets.refreshCrypto();
    if (enabled.contains(ModuleID::currency))
        m_features.markets.refreshCurrency();
}

QCoro::Task<void> RefreshDispatch::refreshVisibleStoreOps()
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
        if (!m_features.catalogue.isModuleVisible(module))
            continue;
        switch (module) {
        case ModuleID::storeReviews: co_await m_features.stores.refreshStoreReviews(); break;
        case ModuleID::releaseControl: co_await m_features.stores.refreshReleaseControl(); break;
        case ModuleID::storeVitals: co_await m_features.stores.refreshStoreVitals(); break;
        case ModuleID::storeAccess: co_await m_features.stores.refreshStoreAccess(); break;
        case ModuleID::polarRevenue: co_await m_features.revenue.reloadPolar(); break;
        case ModuleID::cloudflare: co_await m_features.cloudflare.refreshCloudflare(); break;
        case ModuleID::smartHome: co_await m_features.smartHome.refreshSmartHome(false); break;
        case ModuleID::metaAds: co_await m_features.revenue.reloadMetaAds(); break;
        case ModuleID::uptime: co_await m_features.uptime.refreshUptime(); break;
        default: break;
        }
        if (!alive)
            co_return;
    }
}

void RefreshDispatch::handleWake()
{
    trace("handleWake"_L1);
    // The position estimate counts on from the wake, not across the sleep.
    m_features.media.restartPositionClock();
    if (m_features.location.state()->useCurrentLocation())
        m_features.location.requestCurrentLocation();
    refreshAll();
}

void RefreshDispatch::refreshSystem()
{
    trace("refreshSystem"_L1);
    SystemSampler &sampler = m_features.systemSampler();
    const std::optional<BatterySnapshot> battery = sampler.battery();
    const std::optional<qint64> storage = sampler.availableStorage();
    const std::optional<qint64> memory = sampler.appMemory();
    const QList<BluetoothDevice> devices = sampler.devices(BluetoothService::defaultLimit);
    const CameraSnapshot camera = sampler.camera();

    // Each feature stores and notifies only a changed value; the low-battery banner is asked
    // for on every pass, whether or not the battery card is shown.
    m_features.systemStatus.showReadings(battery, storage, memory);
    m_features.bluetooth.showDevices(devices);
    m_features.camera.showCamera(camera);
}
