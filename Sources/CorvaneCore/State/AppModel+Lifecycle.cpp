// Start-up: the process-wide resources, the event sources and their callbacks, and the
// loops; banners, the widget snapshot and the panel requests. The operations the later
// life-cycle work fills report their name to the operation trace.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "MediaKeySource.h"

#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

using namespace Qt::StringLiterals;

void AppModel::start()
{
    if (m_pollTask)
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

    m_pollTask = TaskHandle::start([this](CancellationToken token) { return systemLoop(token); });
    m_calendarTask = TaskHandle::start([this](CancellationToken token) { return moduleLoop(token); });
    if (m_moduleCatalogue->isModuleVisible(ModuleID::prayer) && !m_location->state()->city().isEmpty())
        m_prayer->refreshPrayer();
    m_aiUsageTask = TaskHandle::start([this](CancellationToken token) { return storeLoop(token); });
}

void AppModel::installEventCallbacks()
{
    trace("installEventCallbacks"_L1);
    // Every connection has the model as its context, so none outlives it.
    m_media->followMediaPlayers();
    SystemEventService &feed = systemEventService();
    connect(&feed, &SystemEventService::calendarChange, this, [this] { static_cast<void>(refreshDatedContent()); });
    connect(&feed, &SystemEventService::wake, this, [this] { handleWake(); });
    connect(&feed, &SystemEventService::reconnect, this, [this] { refreshAll(); });
}

QCoro::Task<void> AppModel::refreshDatedContent()
{
    trace("refreshDatedContent"_L1);
    const LivenessToken alive = m_liveness.token();
    // Each step reads the modules as they are when it runs; no age test applies.
    if (m_moduleCatalogue->isModuleVisible(ModuleID::calendar)) {
        co_await m_calendar->refreshCalendar(false);
        if (!alive)
            co_return;
    }
    const QSet<ModuleID> &enabled = m_moduleCatalogue->state()->enabledModules();
    if (enabled.contains(ModuleID::prayer))
        m_prayer->refreshPrayer();
    if (enabled.contains(ModuleID::leagueTable) || enabled.contains(ModuleID::fixtures))
        m_football->refreshFootball();
    if (enabled.contains(ModuleID::stocks))
        m_markets->refreshStocks();
    if (enabled.contains(ModuleID::crypto))
        m_markets->refreshCrypto();
    if (enabled.contains(ModuleID::currency))
        m_markets->refreshCurrency();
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
