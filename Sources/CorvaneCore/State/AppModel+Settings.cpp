// Creation: the settings read while the properties take their initial values, the steps of
// the settings reading in their fixed order, the restore of the caches and the hand-over.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"

using namespace Qt::StringLiterals;

void AppModel::readInitialSettings()
{
    const SettingsReader read(defaults());
    m_football->load(read);
    m_generalSettings->loadHaptics();
    m_tvRemote->load(read);
    m_analytics->load(read);
}

void AppModel::readSettings()
{
    // One reader for the whole pass; each feature reads its own keys, in this fixed order.
    const SettingsReader read(defaults());
    // The geometry, the expand animation and the light effects, then the display and motion.
    m_notchAppearance->load(read);
    m_panelBehavior->load(read);
    // These setters store their value, so the keys exist after every launch.
    m_compactWave->setShowMediaPlatformIcon(read.value(SettingKeys::showMediaPlatformIcon));
    // Writes "showOnLockScreen" back, and none of the seven section keys.
    m_lockScreen->load(read);
    // Stores the key and draws or removes the black band at once.
    m_generalSettings->loadBlackBand(read);
    m_focusTimer->load(read);
    m_reminder->load(read);
    m_generalSettings->loadLaunchAtLogin();
    m_hotKeys->load(read);
    m_dashboardNavigation->showWorkspaceMessage(std::nullopt);
    // Integrations and stores.
    m_delivery->load(read);
    m_clickUp->load(read);
    m_stores->load(read);
    m_cloudflare->load(read);
    m_smartHome->load(read);
    m_transcript->load(read);
    m_m3u->load(read);
    m_uptime->load(read);
    m_revenue->load(read);
    m_quickLaunch->load(read);
    // The place before what is worked out from it.
    m_location->load(read);
    m_newsFeed->load(read);
    m_onboarding->load(read);
    m_weather->load(read);
    m_prayer->load(read);
    m_linkShortcuts->load(read);
    m_notes->load(read);
    m_moduleCatalogue->loadModules();
    // After the module order and the enabled set are final.
    m_deckLayout->loadLayout();
    m_lyrics->load(read);
    m_compactWave->load(read);
    // A folder that is not there now (an unmounted drive) is not used, but its path stays
    // stored, as the wave image's and the shelf's do.
    m_dictionary->load(read);
    m_clockSettings->load(read);
    m_systemStatus->load(read);
    m_keyboardLock->load(read);
    m_fileShelf->load(read);
    m_aiUsage->load(read);
    m_markets->load(read);
    m_books->load(read);
    m_todo->load(read);
    m_translate->load(read);
    m_quran->load(read);
    m_calendar->load(read);
    m_knock->load(read);
}

void AppModel::restoreAndCorrect()
{
    restoreExtensionCaches();
    m_quickLaunch->migrateQuickLaunchList();
    m_compactWave->correctWaveStyle();
}

void AppModel::handOver()
{
    syncAgentEnabled();
    loadSecretsInBackground();
}

void AppModel::syncAgentEnabled()
{
    trace("syncAgentEnabled"_L1);
    m_agent->setEnabled(m_moduleCatalogue->isModuleVisible(ModuleID::computerAgent));
    m_aiUsage->setHooksEnabled(m_moduleCatalogue->isModuleVisible(ModuleID::agentStatus));
}
