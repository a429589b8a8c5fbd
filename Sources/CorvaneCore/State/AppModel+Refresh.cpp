// Refresh dispatch: one module's data, everything enabled modules show, the system readings,
// the agent switches and the stored module lists.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"
#include "CorvaneServices/Monitor/SystemSampler.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Devices/BluetoothService.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

// Starts refreshes on the feature objects the model holds: refresh picks the call for one module,
// and refreshAll makes a fixed series of calls, most of them gated by the enabled set. Calls
// wrapped in Async::detach run on by themselves, so neither method waits for them or hands back a
// result. Both only start work; the outcome shows up later in the feature that was asked.
// refreshAll ends with refreshSystem, which takes its readings from a sampler created on first
// use, and that sampler's change signal leads back into refreshSystem.
void AppModel::refresh(ModuleID module)
{
    trace("refresh"_L1);
    // Whether the module is enabled is the caller's business.
    switch (module) {
    case ModuleID::calendar:
        Async::detach(m_calendar->refreshCalendar(false));
        break;
    case ModuleID::prayer:
        m_prayer->refreshPrayer();
        break;
    case ModuleID::aiUsage:
        Async::detach(m_aiUsage->refreshAIUsage());
        break;
    // Four modules share one call, so asking for github alone runs the same delivery refresh as
    // asking for jira.
    case ModuleID::workflows:
    case ModuleID::github:
    case ModuleID::gitlab:
    case ModuleID::jira:
        m_delivery->refreshDelivery();
        break;
    case ModuleID::weather:
        m_weather->refreshWeather();
        break;
    case ModuleID::leagueTable:
    case ModuleID::fixtures:
        m_football->refreshFootball();
        break;
    case ModuleID::stocks:
        m_markets->refreshStocks();
        break;
    case ModuleID::crypto:
        m_markets->refreshCrypto();
        break;
    case ModuleID::currency:
        m_markets->refreshCurrency();
        break;
    // A position is requested only while none is known; with a coordinate present this case does
    // nothing.
    case ModuleID::qiblah:
        if (m_location->isMissingCurrentCoordinate())
            m_location->requestCurrentLocation();
        break;
    case ModuleID::audioRecorder:
        m_voiceMemo->refreshAudioRecordings();
        break;
    case ModuleID::rss:
        m_newsFeed->refreshRSS();
        break;
    case ModuleID::appstore:
        Async::detach(m_stores->refreshAppStoreConnect());
        break;
    case ModuleID::googlePlay:
        Async::detach(m_stores->refreshGooglePlay());
        break;
    case ModuleID::huaweiAppGallery:
        Async::detach(m_stores->refreshHuaweiAppGallery());
        break;
    case ModuleID::firebaseDistribution:
        Async::detach(m_stores->refreshFirebaseDistribution());
        break;
    case ModuleID::storeReviews:
        Async::detach(m_stores->refreshStoreReviews());
        break;
    case ModuleID::releaseControl:
        Async::detach(m_stores->refreshReleaseControl());
        break;
    case ModuleID::storeVitals:
        Async::detach(m_stores->refreshStoreVitals());
        break;
    case ModuleID::storeAccess:
        Async::detach(m_stores->refreshStoreAccess());
        break;
    case ModuleID::polarRevenue:
        m_revenue->refreshPolar();
        break;
    case ModuleID::cloudflare:
        m_cloudflare->startCloudflareRefresh();
        break;
    case ModuleID::metaAds:
        m_revenue->refreshMetaAds();
        break;
    case ModuleID::m3uPlayer:
        Async::detach(m_m3u->loadSavedM3UIfNeeded());
        break;
    case ModuleID::uptime:
        m_uptime->refreshUptimeNow();
        break;
    case ModuleID::smartHome:
        Async::detach(m_smartHome->refreshSmartHome(false));
        break;
    case ModuleID::tvRemote:
        m_tvRemote->startTVRemoteRefresh();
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
        // The switch has no default on purpose of coverage: a compiler's switch warning can then
        // point at a new ModuleID that is not listed. Until it gets a case, refresh does nothing
        // for it.
        break;
    }
}

// Not a loop over refresh(): modules such as aiUsage, uptime or polarRevenue have a case there but
// no call of their own here. A module that should take part in this pass needs its own line below,
// with its own test of the enabled set.
void AppModel::refreshAll()
{
    trace("refreshAll"_L1);
    const QSet<ModuleID> &enabled = m_moduleCatalogue->state()->enabledModules();
    // The lambda holds a reference to the set and is called only inside this method, so it is
    // never kept longer than the set it reads.
    const auto on = [&enabled](ModuleID module) { return enabled.contains(module); };

    // Runs whatever the enabled set holds, as do the ClickUp, store operations and system calls
    // further down.
    Async::detach(m_media->refreshMedia(true));
    if (on(ModuleID::calendar))
        Async::detach(m_calendar->refreshCalendar(false));
    if (on(ModuleID::prayer))
        m_prayer->refreshPrayer();
    if (on(ModuleID::qiblah) && m_location->isMissingCurrentCoordinate())
        m_location->requestCurrentLocation();
    if (on(ModuleID::weather))
        m_weather->refreshWeather();
    // One test for both cards: with leagueTable and fixtures enabled together, football is still
    // refreshed once, not twice.
    if (on(ModuleID::leagueTable) || on(ModuleID::fixtures))
        m_football->refreshFootball();
    if (on(ModuleID::stocks))
        m_markets->refreshStocks();
    if (on(ModuleID::crypto))
        m_markets->refreshCrypto();
    if (on(ModuleID::currency))
        m_markets->refreshCurrency();
    if (on(ModuleID::rss))
        m_newsFeed->refreshRSS();
    // No test of the enabled set here. refresh() has no call for clickUp, so of the two
    // dispatchers only this one reaches it.
    m_clickUp->refreshIfConnected();
    if (on(ModuleID::appstore))
        Async::detach(m_stores->refreshAppStoreConnect());
    if (on(ModuleID::googlePlay))
        Async::detach(m_stores->refreshGooglePlay());
    if (on(ModuleID::huaweiAppGallery))
        Async::detach(m_stores->refreshHuaweiAppGallery());
    if (on(ModuleID::firebaseDistribution))
        Async::detach(m_stores->refreshFirebaseDistribution());
    Async::detach(refreshVisibleStoreOps());
    refreshSystem();
}

// Creates the sampler on the first call and returns the same one afterwards. The connections
// belong inside the null test: made on every call, they would pile up, and after three calls one
// change would run refreshSystem three times.
SystemSampler &AppModel::systemSampler()
{
    if (!m_systemSampler) {
        m_systemSampler = m_factory->systemSampler();
        // Readings that arrive later are applied as a refresh of their own; whether the battery
        // is followed may change with them, and with it the module loop's pace.
        connect(m_systemSampler.get(), &SystemSampler::changed, this, &AppModel::refreshSystem);
        // Connected second, because Qt runs directly connected slots in the order of their
        // connection: the new readings are applied before the loop's pace is worked out from them.
        connect(m_systemSampler.get(), &SystemSampler::changed, this, &AppModel::rescheduleModuleLoop);
    }
    return *m_systemSampler;
}

// Runs both as the last step of refreshAll and whenever the sampler reports a change. All readings
// are taken before the first is shown, so whatever reacts to one of them cannot alter what this
// pass hands to the other features.
void AppModel::refreshSystem()
{
    trace("refreshSystem"_L1);
    SystemSampler &sampler = systemSampler();
    // An empty optional means there is no reading; it is passed on as it is, and the feature
    // decides what to show for it.
    const std::optional<BatterySnapshot> battery = sampler.battery();
    const std::optional<qint64> storage = sampler.availableStorage();
    const std::optional<qint64> memory = sampler.appMemory();
    const QList<BluetoothDevice> devices = sampler.devices(BluetoothService::defaultLimit);
    const CameraSnapshot camera = sampler.camera();

    // Each feature stores and notifies only a changed value; the low-battery banner is asked
    // for on every pass, whether or not the battery card is shown.
    m_systemStatus->showReadings(battery, storage, memory);
    m_bluetooth->showDevices(devices);
    m_camera->showCamera(camera);
}
