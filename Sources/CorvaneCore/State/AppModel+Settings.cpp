// Creation: the settings read while the properties take their initial values, the steps of
// the settings reading in their fixed order, the restore of the caches and the hand-over.
#include "AppModel.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Agent/ComputerAgentSession.h"
#include "CorvaneServices/Desktop/Haptics.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"

using namespace Qt::StringLiterals;

namespace {

/// The case whose raw value is stored under `key`; `fallback` when the key is absent or names none.
template <typename E>
E storedCase(const SettingsStore &defaults, const QString &key, E fallback)
{
    if (const std::optional<QString> raw = defaults.string(key)) {
        if (const std::optional<E> value = fromRaw<E>(*raw))
            return *value;
    }
    return fallback;
}

} // namespace

void AppModel::readInitialSettings()
{
    const SettingsStore &store = defaults();
    PrayerCalculationOptions calculation;
    if (const std::optional<QByteArray> data = store.data(u"prayerCalculation"_s)) {
        if (Json::Result<PrayerCalculationOptions> decoded = Json::decodeBytes<PrayerCalculationOptions>(*data))
            calculation = std::move(decoded).value();
    }
    initPrayerCalculation(calculation);
    initFootballLeague(storedCase(store, u"footballLeague"_s, FootballLeague::premierLeague));
    initQuranTranslationEdition(storedCase(store, u"quranTranslation"_s, QuranTranslation::english));
    initQuranReciter(storedCase(store, u"quranReciter"_s, QuranReciter::reciterA));
    initQuranBookmarks(store.stringList(u"quranBookmarks"_s).value_or(QStringList()));
    // Dark unless the stored theme is exactly the parchment one.
    const std::optional<QString> theme = store.string(u"quranTheme"_s);
    initQuranDarkPage(!theme || *theme != u"parchment"_s);
    initHapticsEnabled(Haptics::isEnabled(store));
    initTvRemote(TVRemoteState{.host = store.string(u"tvRemoteHost"_s).value_or(QString())});
    initGaPropertyID(store.string(u"gaPropertyID"_s).value_or(QString()));
}

void AppModel::readSettings()
{
    readPanelGeometry();
    readDisplayAndMotion();
    readLightEffects();
    readPresentation();
    readFocusAndReminder();
    readLaunchAtLogin();
    readHotKeys();
    clearDeviceReadings();
    readQuickLaunchName();
    readIntegrationsAndStores();
    readQuickLaunch();
    readLocationWeatherAndPrayer();
    readLinksAndNotes();
    readModules();
    // After the module order and the enabled set are final.
    loadLayout();
    readLyricsWindow();
    readCompactWave();
    readToolsAndGlances();
    readMarketsBooksTodosAndQuran();
    readKnockGestures();
}

void AppModel::restoreAndCorrect()
{
    restoreExtensionCaches();
    migrateQuickLaunchList();
    correctWaveStyle();
}

void AppModel::handOver()
{
    syncAgentEnabled();
    loadSecretsInBackground();
}

// The reading steps below are filled with the settings they read; until then each keeps the
// initial values.

void AppModel::readPanelGeometry() { }
void AppModel::readDisplayAndMotion() { }
void AppModel::readLightEffects() { }
void AppModel::readPresentation() { }
void AppModel::readFocusAndReminder() { }
void AppModel::readLaunchAtLogin() { }
void AppModel::readHotKeys() { }

void AppModel::clearDeviceReadings()
{
    setBattery(std::nullopt);
    setAvailableStorage(std::nullopt);
    setAppMemory(std::nullopt);
    setWorkspaceMessage(std::nullopt);
}

void AppModel::readQuickLaunchName() { }
void AppModel::readIntegrationsAndStores() { }
void AppModel::readQuickLaunch() { }
void AppModel::readLocationWeatherAndPrayer() { }
void AppModel::readLinksAndNotes() { }
void AppModel::readModules() { }
void AppModel::readLyricsWindow() { }
void AppModel::readCompactWave() { }
void AppModel::readToolsAndGlances() { }
void AppModel::readMarketsBooksTodosAndQuran() { }
void AppModel::readKnockGestures() { }
void AppModel::loadLayout() { }
void AppModel::restoreExtensionCaches() { }
void AppModel::migrateQuickLaunchList() { }

void AppModel::correctWaveStyle()
{
    // A custom-image wave whose image is gone falls back to the equalizer; the store keeps
    // the choice, so the image can come back.
    if (compactWaveStyle() == CompactWaveStyle::customGIF && !customWaveGIFURL())
        setCompactWaveStyle(CompactWaveStyle::equalizer);
}

void AppModel::syncAgentEnabled()
{
    trace("syncAgentEnabled"_L1);
    agent().setEnabled(enabledModules().contains(ModuleID::computerAgent));
    agentHooks().setEnabled(enabledModules().contains(ModuleID::agentStatus));
}

void AppModel::loadSecretsInBackground()
{
    trace("loadSecretsInBackground"_L1);
}
