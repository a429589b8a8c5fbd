// Creation: the settings read while the properties take their initial values, the steps of
// the settings reading in their fixed order, the restore of the caches and the hand-over.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <limits>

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
    readPanelGeometry();
    readDisplayAndMotion();
    readPresentation();
    readFocus();
    readLaunchAtLogin();
    m_hotKeys->load(SettingsReader(defaults()));
    setWorkspaceMessage(std::nullopt);
    readIntegrationsAndStores();
    m_quickLaunch->load(SettingsReader(defaults()));
    readLocationAndPrayer();
    readLinksAndNotes();
    m_moduleCatalogue->loadModules();
    // After the module order and the enabled set are final.
    m_deckLayout->loadLayout();
    m_lyrics->load(SettingsReader(defaults()));
    m_compactWave->load(SettingsReader(defaults()));
    readToolsAndGlances();
    readMarketsBooksTodosAndQuran();
    m_calendar->load(SettingsReader(defaults()));
    m_knock->load(SettingsReader(defaults()));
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

void AppModel::readPanelGeometry()
{
    // The geometry, the expand animation and the light effects.
    m_notchAppearance->load(SettingsReader(defaults()));
}

void AppModel::readDisplayAndMotion()
{
    m_panelBehavior->load(SettingsReader(defaults()));
}

void AppModel::readPresentation()
{
    const SettingsReader read(defaults());
    // These setters store their value, so the keys exist after every launch.
    m_compactWave->setShowMediaPlatformIcon(read.value(SettingKeys::showMediaPlatformIcon));
    // Writes "showOnLockScreen" back, and none of the seven section keys.
    m_lockScreen->load(read);
    // Stores the key and draws or removes the black band at once.
    m_generalSettings->loadBlackBand(read);
}

void AppModel::readFocus()
{
    const SettingsReader read(defaults());
    m_focusTimer->load(read);
    m_reminder->load(read);
}

void AppModel::readLaunchAtLogin()
{
    m_generalSettings->loadLaunchAtLogin();
}

void AppModel::readIntegrationsAndStores()
{
    const SettingsReader read(defaults());
    m_delivery->load(read);
    m_clickUp->load(read);

    m_stores->load(read);

    m_cloudflare->load(read);

    m_smartHome->load(read);

    m_transcript->load(read);
    m_m3u->load(read);
    m_uptime->load(read);

    m_revenue->load(read);
}

void AppModel::readLocationAndPrayer()
{
    const SettingsReader read(defaults());
    m_location->load(read);
    m_newsFeed->load(read);
    m_onboarding->load(read);
    m_weather->load(read);
    m_prayer->load(read);
}

void AppModel::readLinksAndNotes()
{
    const SettingsReader read(defaults());
    m_linkShortcuts->load(read);
    m_notes->load(read);
}

void AppModel::readToolsAndGlances()
{
    const SettingsReader read(defaults());
    // A folder that is not there now (an unmounted drive) is not used, but its path stays
    // stored, as the wave image's and the shelf's do.
    m_dictionary->load(read);
    m_clockSettings->load(read);
    m_systemStatus->load(read);
    m_keyboardLock->load(read);
    m_fileShelf->load(read);
    m_aiUsage->load(read);
}

void AppModel::readMarketsBooksTodosAndQuran()
{
    const SettingsReader read(defaults());
    m_markets->load(read);
    m_books->load(read);
    m_todo->load(read);
    m_translate->load(read);
    m_quran->load(read);
}

void AppModel::syncAgentEnabled()
{
    trace("syncAgentEnabled"_L1);
    m_agent->setEnabled(m_moduleCatalogue->isModuleVisible(ModuleID::computerAgent));
    m_aiUsage->setHooksEnabled(m_moduleCatalogue->isModuleVisible(ModuleID::agentStatus));
}
