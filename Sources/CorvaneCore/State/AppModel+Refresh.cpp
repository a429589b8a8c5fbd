// Refresh dispatch: one module's data, everything enabled modules show, the system readings,
// the agent switches and the stored module lists.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "SystemSampler.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Devices/BluetoothService.h"
#include "CorvaneServices/Events/ContextRuleService.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

/// Lets a refresh run on by itself: nothing waits for it or cancels it.
void detach(QCoro::Task<void> task)
{
    static_cast<void>(std::move(task));
}

QStringList rawValues(const auto &modules)
{
    QStringList raw;
    raw.reserve(modules.size());
    for (const ModuleID module : modules)
        raw.append(toRaw(module));
    return raw;
}

} // namespace

bool AppModel::isMissingCurrentCoordinate() const
{
    return useCurrentLocation() && (!currentLatitude() || !currentLongitude());
}

void AppModel::refresh(ModuleID module)
{
    trace("refresh"_L1);
    // Whether the module is enabled is the caller's business.
    switch (module) {
    case ModuleID::calendar:
        detach(refreshCalendar(false));
        break;
    case ModuleID::prayer:
        refreshPrayer();
        break;
    case ModuleID::aiUsage:
        detach(refreshAIUsage());
        break;
    case ModuleID::workflows:
    case ModuleID::github:
    case ModuleID::gitlab:
    case ModuleID::jira:
        refreshDelivery();
        break;
    case ModuleID::weather:
        refreshWeather();
        break;
    case ModuleID::leagueTable:
    case ModuleID::fixtures:
        refreshFootball();
        break;
    case ModuleID::stocks:
        refreshStocks();
        break;
    case ModuleID::crypto:
        refreshCrypto();
        break;
    case ModuleID::currency:
        refreshCurrency();
        break;
    case ModuleID::qiblah:
        if (isMissingCurrentCoordinate())
            requestCurrentLocation();
        break;
    case ModuleID::audioRecorder:
        refreshAudioRecordings();
        break;
    case ModuleID::rss:
        refreshRSS();
        break;
    case ModuleID::appstore:
        detach(refreshAppStoreConnect());
        break;
    case ModuleID::googlePlay:
        detach(refreshGooglePlay());
        break;
    case ModuleID::huaweiAppGallery:
        detach(refreshHuaweiAppGallery());
        break;
    case ModuleID::firebaseDistribution:
        detach(refreshFirebaseDistribution());
        break;
    case ModuleID::storeReviews:
        detach(refreshStoreReviews());
        break;
    case ModuleID::releaseControl:
        detach(refreshReleaseControl());
        break;
    case ModuleID::storeVitals:
        detach(refreshStoreVitals());
        break;
    case ModuleID::storeAccess:
        detach(refreshStoreAccess());
        break;
    case ModuleID::polarRevenue:
        detach(refreshPolar());
        break;
    case ModuleID::cloudflare:
        detach(refreshCloudflare());
        break;
    case ModuleID::metaAds:
        detach(refreshMetaAds());
        break;
    case ModuleID::m3uPlayer:
        detach(loadSavedM3UIfNeeded());
        break;
    case ModuleID::uptime:
        detach(refreshUptime());
        break;
    case ModuleID::smartHome:
        detach(refreshSmartHome(false));
        break;
    case ModuleID::tvRemote:
        detach(refreshTVRemote());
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

void AppModel::refreshAll()
{
    trace("refreshAll"_L1);
    const QSet<ModuleID> &enabled = enabledModules();
    const auto on = [&enabled](ModuleID module) { return enabled.contains(module); };

    detach(refreshMedia(true));
    if (on(ModuleID::calendar))
        detach(refreshCalendar(false));
    if (on(ModuleID::prayer))
        refreshPrayer();
    if (on(ModuleID::qiblah) && isMissingCurrentCoordinate())
        requestCurrentLocation();
    if (on(ModuleID::weather))
        refreshWeather();
    if (on(ModuleID::leagueTable) || on(ModuleID::fixtures))
        refreshFootball();
    if (on(ModuleID::stocks))
        refreshStocks();
    if (on(ModuleID::crypto))
        refreshCrypto();
    if (on(ModuleID::currency))
        refreshCurrency();
    if (on(ModuleID::rss))
        refreshRSS();
    // A stored token is enough: ClickUp's tasks also show outside its own card.
    if (!clickUpToken().isEmpty())
        refreshClickUp();
    if (on(ModuleID::appstore))
        detach(refreshAppStoreConnect());
    if (on(ModuleID::googlePlay))
        detach(refreshGooglePlay());
    if (on(ModuleID::huaweiAppGallery))
        detach(refreshHuaweiAppGallery());
    if (on(ModuleID::firebaseDistribution))
        detach(refreshFirebaseDistribution());
    detach(refreshVisibleStoreOps());
    refreshSystem();
}

SystemSampler &AppModel::systemSampler()
{
    if (!m_systemSampler) {
        m_systemSampler = m_factory->systemSampler();
        // Readings that arrive later are applied as a refresh of their own.
        connect(m_systemSampler.get(), &SystemSampler::changed, this, &AppModel::refreshSystem);
    }
    return *m_systemSampler;
}

void AppModel::refreshSystem()
{
    trace("refreshSystem"_L1);
    SystemSampler &sampler = systemSampler();
    const std::optional<BatterySnapshot> battery = sampler.battery();
    const std::optional<qint64> storage = sampler.availableStorage();
    const std::optional<qint64> memory = sampler.appMemory();
    const QList<BluetoothDevice> devices = sampler.devices(BluetoothService::defaultLimit);
    const CameraSnapshot camera = sampler.camera();

    // Each setter stores and notifies only a changed value.
    setBattery(battery);
    // Asked on every pass, whether or not the battery card is shown.
    if (const std::optional<SystemEvent> event = ContextRuleService::lowBatteryEvent(previousBattery, battery))
        showSystemEvent(*event);
    previousBattery = battery;
    setAvailableStorage(storage);
    setAppMemory(memory);
    setBluetoothDevices(devices);
    setCamera(camera);
}

void AppModel::persistModules()
{
    trace("persistModules"_L1);
    defaults().set(u"moduleOrder"_s, rawValues(moduleOrder()));
    // A set: the stored order means nothing to its readers.
    defaults().set(u"enabledModules"_s, rawValues(enabledModules()));
    reconcileLayout();
}
