// Creation: the settings read while the properties take their initial values, the steps of
// the settings reading in their fixed order, the restore of the caches and the hand-over.
#include "AppModel.h"

#include "AdhanDownloadDelegate.h"
#include "AppModelFactory.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvaneModels/Modules/ModuleSelection.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Agent/ComputerAgentSession.h"
#include "CorvaneServices/Desktop/Haptics.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

void AppModel::readInitialSettings()
{
    const SettingsReader read(defaults());
    initPrayerCalculation(read.decoded<PrayerCalculationOptions>(u"prayerCalculation"_s).value_or(PrayerCalculationOptions()));
    initFootballLeague(read.enumeration(u"footballLeague"_s, FootballLeague::premierLeague));
    initQuranTranslationEdition(read.enumeration(u"quranTranslation"_s, QuranTranslation::english));
    initQuranReciter(read.enumeration(u"quranReciter"_s, QuranReciter::reciterA));
    initQuranBookmarks(read.textList(u"quranBookmarks"_s));
    // Dark unless the stored theme is exactly the parchment one.
    initQuranDarkPage(read.optionalText(u"quranTheme"_s) != u"parchment"_s);
    initQuranError(std::nullopt);
    initHapticsEnabled(Haptics::isEnabled(defaults()));
    initTvRemote(TVRemoteState{.host = read.text(u"tvRemoteHost"_s)});
    initGaPropertyID(read.text(u"gaPropertyID"_s));
}

void AppModel::readSettings()
{
    readPanelGeometry();
    readDisplayAndMotion();
    readLightEffects();
    readPresentation();
    readFocus();
    readLaunchAtLogin();
    readHotKeys();
    clearDeviceReadings();
    readQuickLaunchName();
    readIntegrationsAndStores();
    readQuickLaunch();
    readLocationAndPrayer();
    readLinksAndNotes();
    readModules();
    // After the module order and the enabled set are final.
    loadLayout();
    readLyricsWindow();
    readCompactWave();
    readToolsAndGlances();
    readMarketsBooksTodosAndQuran();
    m_calendar->load(SettingsReader(defaults()));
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

namespace {

/// A stored list of texts without its empty entries; `fallback` when the key holds no list.
QList<QString> nonEmptyTexts(const SettingsReader &read, const QString &key, const QList<QString> &fallback)
{
    const std::optional<QStringList> stored = read.store().stringList(key);
    if (!stored)
        return fallback;
    QList<QString> texts;
    for (const QString &text : *stored) {
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

/// A store family's account list and its selection: a stored UUID wins, whether or not an
/// account has it; otherwise the first account, or none.
template <typename Account>
std::pair<QList<Account>, std::optional<QUuid>> accountsAndSelection(const SettingsReader &read,
                                                                    const QString &listKey,
                                                                    const QString &selectionKey)
{
    QList<Account> accounts = read.decoded<QList<Account>>(listKey).value_or(QList<Account>());
    std::optional<QUuid> selected = read.identifier(selectionKey);
    if (!selected && !accounts.isEmpty())
        selected = accounts.constFirst().id;
    return {std::move(accounts), selected};
}

} // namespace

KeyCombo AppModel::loadKeyCombo(const SettingsStore &defaults, const QString &key, const KeyCombo &fallback)
{
    return SettingsReader(defaults).decoded<KeyCombo>(key).value_or(fallback);
}

void AppModel::readPanelGeometry()
{
    readSettingGroup(SettingsTable::Group::panelGeometry);
}

void AppModel::readDisplayAndMotion()
{
    const SettingsReader read(defaults());
    setSelectedDisplay(read.wholeNumber(u"selectedDisplay"_s, -1));
    // An identifier that no display can have counts as none chosen.
    const qint64 displayID = read.wholeNumber(u"selectedDisplayID"_s, 0);
    setSelectedDisplayID(displayID >= 0 && displayID <= 4294967295LL ? quint32(displayID) : 0);
    readSettingGroup(SettingsTable::Group::motion);

    // "glow" was once an animation style; it is the ambient light now.
    const std::optional<QVariant> style = defaults().value(u"notchAnimationStyle"_s);
    m_glowStyleMigrated = style && style->typeId() == QMetaType::QString && style->toString() == u"glow"_s;
    if (m_glowStyleMigrated) {
        AppModelState::setNotchAnimationStyle(NotchAnimationStyle::smooth);
        defaults().set(u"notchAnimationStyle"_s, toRaw(NotchAnimationStyle::smooth));
        AppModelState::setAmbientLightEnabled(true);
        defaults().set(u"ambientLightEnabled"_s, true);
    } else {
        AppModelState::setNotchAnimationStyle(read.enumeration(u"notchAnimationStyle"_s, NotchAnimationStyle::smooth));
    }
}

void AppModel::readLightEffects()
{
    if (!m_glowStyleMigrated)
        AppModelState::setAmbientLightEnabled(SettingsReader(defaults()).boolean(u"ambientLightEnabled"_s, false));
    readSettingGroup(SettingsTable::Group::lightEffects);
}

void AppModel::readPresentation()
{
    const SettingsReader read(defaults());
    // These setters store their value, so the keys exist after every launch.
    setShowMediaPlatformIcon(read.boolean(u"showMediaPlatformIcon"_s, true));
    setShowOnLockScreen(read.flag(u"showOnLockScreen"_s));
    // Without the storing effect: loading writes none of the seven lock-screen keys.
    initLockScreenPreferences(loadLockScreenPreferences());
    // Stores the key and draws or removes the black band at once.
    setFullBlackMenuBar(read.flag(u"fullBlackMenuBar"_s));
}

void AppModel::readFocus()
{
    const SettingsReader read(defaults());
    setFocusDuration(read.number(u"focusDuration"_s, 1500, 300, 5400));
    AppModelState::setFocusEndsAtPrayer(read.boolean(u"focusEndsAtPrayer"_s, false));
    m_reminder->load(read);
}

void AppModel::readLaunchAtLogin()
{
    setLaunchAtLoginEnabled(m_factory->launchAtLoginEnabled());
    setSettingsMessage(std::nullopt);
}

void AppModel::readHotKeys()
{
    AppModelState::setNotchToggleShortcut(loadKeyCombo(defaults(), u"notchToggleShortcut"_s, KeyCombo::defaultToggle));
    AppModelState::setSearchShortcut(loadKeyCombo(defaults(), u"searchShortcut"_s, KeyCombo::defaultSearch));
}

void AppModel::clearDeviceReadings()
{
    setBattery(std::nullopt);
    setAvailableStorage(std::nullopt);
    setAppMemory(std::nullopt);
    setWorkspaceMessage(std::nullopt);
}

void AppModel::readQuickLaunchName()
{
    setQuickLaunchName(SettingsReader(defaults()).text(u"quickLaunchName"_s, u"Shortcuts"_s));
}

void AppModel::readIntegrationsAndStores()
{
    const SettingsReader read(defaults());
    AppModelState::setJiraWorkspaceURL(read.text(u"jiraWorkspaceURL"_s));
    setDeliveryGitHubRepository(read.text(u"deliveryGitHubRepository"_s));
    setDeliveryGitLabHost(read.text(u"deliveryGitLabHost"_s, u"https://gitlab.com"_s));
    setDeliveryGitLabProjectID(defaults().integer(u"deliveryGitLabProjectID"_s));
    initDeliverySelectedProvider(read.text(u"deliverySelectedProvider"_s, u"gitlab"_s));
    m_clickUp->load(read);

    // Each list before its selection, which falls back to the list's first account.
    auto [asc, ascSelected] = accountsAndSelection<ASCAccount>(read, u"ascAccounts"_s, u"ascSelectedAccount"_s);
    setAscAccounts(asc);
    setSelectedASCAccountID(ascSelected);

    StoreOpsState operations = storeOps();
    operations.accessASCAccountID = read.identifier(u"accessASCAccount"_s);
    operations.accessGPAccountID = read.identifier(u"accessGPAccount"_s);
    operations.playDeveloperID = read.text(u"playDeveloperID"_s);
    setStoreOps(operations);

    CloudflareState cloudflareState = cloudflare();
    cloudflareState.accountID = read.text(u"cloudflareAccountID"_s);
    cloudflareState.project = read.text(u"cloudflareProject"_s);
    cloudflareState.zoneID = read.text(u"cloudflareZoneID"_s);
    setCloudflare(cloudflareState);

    TuyaState tuyaState = tuya();
    tuyaState.region = read.enumeration(u"tuyaRegion"_s, TuyaRegion::singapore);
    tuyaState.pinned = read.textList(u"tuyaPinned"_s);
    setTuya(tuyaState);

    TranscriptState transcriptState = transcript();
    transcriptState.localeID = read.optionalText(u"transcriptLocale"_s).value_or(QLocale::system().name());
    M3UState m3uState = m3u();
    m3uState.source = read.text(u"m3uSource"_s);
    UptimeState uptimeState = uptime();
    uptimeState.sites = read.textList(u"uptimeSites"_s);
    m3uState.currentID = read.optionalText(u"m3uChannel"_s);
    if (defaults().contains(u"transcriptOnDeviceOnly"_s))
        transcriptState.onDeviceOnly = read.flag(u"transcriptOnDeviceOnly"_s);
    setTranscript(transcriptState);
    setM3u(m3uState);
    setUptime(uptimeState);

    if (const std::optional<MetaAdAccount> account = read.decoded<MetaAdAccount>(u"metaAdAccount"_s)) {
        MetaAdsState ads = metaAds();
        ads.accounts = {*account};
        ads.accountID = account->id;
        setMetaAds(ads);
    }
    setSelectedASCAppID(read.optionalText(u"ascSelectedApp"_s));

    auto [gp, gpSelected] = accountsAndSelection<GooglePlayAccount>(read, u"gpAccounts"_s, u"gpSelectedAccount"_s);
    setGpAccounts(gp);
    setSelectedGPAccountID(gpSelected);
    setSelectedGPAppID(read.optionalText(u"gpSelectedApp"_s));
    auto [hw, hwSelected] = accountsAndSelection<HuaweiAccount>(read, u"hwAccounts"_s, u"hwSelectedAccount"_s);
    setHwAccounts(hw);
    setSelectedHWAccountID(hwSelected);
    setSelectedHWAppID(read.optionalText(u"hwSelectedApp"_s));
    auto [fb, fbSelected] = accountsAndSelection<FirebaseAccount>(read, u"fbAccounts"_s, u"fbSelectedAccount"_s);
    setFbAccounts(fb);
    setSelectedFBAccountID(fbSelected);
    setSelectedFBAppID(read.optionalText(u"fbSelectedApp"_s));

    setAscAccountSummaries(loadSummaries<ASCAccountSummary>(defaults(), u"ascAccountSummaries"_s));
    setGpAccountSummaries(loadSummaries<GPAccountSummary>(defaults(), u"gpAccountSummaries"_s));
    setHwAccountSummaries(loadSummaries<HWAccountSummary>(defaults(), u"hwAccountSummaries"_s));
    setFbAccountSummaries(loadSummaries<FBAccountSummary>(defaults(), u"fbAccountSummaries"_s));
}

void AppModel::readQuickLaunch()
{
    const SettingsReader read(defaults());
    setQuickLaunchBundleIdentifier(read.text(u"quickLaunchBundleIdentifier"_s, u"com.apple.shortcuts"_s));
    setQuickLaunchApps(read.decoded<QList<QuickLaunchApp>>(u"quickLaunchApps"_s).value_or(QList<QuickLaunchApp>()));
}

void AppModel::readLocationAndPrayer()
{
    const SettingsReader read(defaults());
    setCity(read.text(u"city"_s));
    setRssFeedURL(read.text(u"rssFeedURL"_s));
    setCountry(read.text(u"country"_s, u"Malaysia"_s));
    setUseCurrentLocation(read.flag(u"useCurrentLocation"_s));
    setCurrentLatitude(read.optionalNumber(u"currentLatitude"_s));
    setCurrentLongitude(read.optionalNumber(u"currentLongitude"_s));
    setLocationPlaceName(read.text(u"locationPlaceName"_s));
    setLocationStatus(std::nullopt);
    setOnboardingCompleted(read.flag(u"onboardingCompleted"_s));
    setLastSeenWhatsNewVersion(read.optionalText(u"lastSeenWhatsNewVersion"_s));
    setAutomationPrompted(read.flag(u"automationPrompted"_s));
    m_weather->load(read);
    // Stores the key.
    setPrayerUses24Hour(read.boolean(u"prayerUses24Hour"_s, false));
    setAdhanEnabled(read.boolean(u"adhanEnabled"_s, false));
    const QList<QString> prayerNames =
        read.textList(u"adhanPrayerNames"_s, {u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s, u"Maghrib"_s, u"Isha"_s});
    setAdhanPrayerNames(QSet<QString>(prayerNames.cbegin(), prayerNames.cend()));
    setSelectedAdhanRecordingID(read.optionalText(u"selectedAdhanRecordingID"_s));
    setAdhanVolume(read.number(u"adhanVolume"_s, 0.8, 0, 1));
    setAdhanSoundURL(read.fileLocation(u"adhanSoundURL"_s));
    setAdhanRemoteURL(read.text(u"adhanRemoteURL"_s));

    // A sound downloaded before its source was recorded came from the address set now. Only
    // audio an installation put in the model's folder is such a download: a file the user chose
    // has no source either, and taking it for a download would let the next one replace it.
    if (const std::optional<QUrl> sound = adhanSoundURL(); sound && !defaults().string(adhanSourceURLKey)
        && !adhanRemoteURL().isEmpty() && AdhanDownloadDelegate::isInstalledAudio(sound->toLocalFile()))
        defaults().set(adhanSourceURLKey, adhanRemoteURL());
}

void AppModel::readLinksAndNotes()
{
    const SettingsReader read(defaults());
    QList<QUrl> links;
    for (const QString &text : read.textList(u"shortcutLinks"_s)) {
        const QUrl link(text, QUrl::StrictMode);
        if (link.isValid() && !link.isEmpty())
            links.append(link);
    }
    setShortcuts(links);
    setLinkPreviews(read.decoded<QMap<QString, LinkPreview>>(u"linkPreviews"_s).value_or(QMap<QString, LinkPreview>()));
    setShortcutTitles(read.textMap(u"shortcutTitles"_s).value_or(QMap<QString, QString>()));
    setShortcutGroups(read.decoded<QList<ShortcutGroup>>(u"shortcutGroups"_s).value_or(QList<ShortcutGroup>()));
    m_notes->load(read);
}

void AppModel::readModules()
{
    SettingsStore &store = defaults();
    // Unknown modules are dropped and a module listed twice counts once, at its first place;
    // the stored list stays as it is until the order is next written.
    QList<ModuleID> order;
    for (const QString &raw : store.stringList(u"moduleOrder"_s).value_or(QStringList())) {
        const std::optional<ModuleID> module = fromRaw<ModuleID>(raw);
        if (module && !order.contains(*module))
            order.append(*module);
    }
    const bool lyricsMigrated = store.contains(u"lyricsExtensionMigrated"_s);
    if (order.isEmpty())
        order = ModuleCatalog::defaultModules();
    if (!lyricsMigrated && !order.contains(ModuleID::lyrics))
        order.prepend(ModuleID::lyrics);

    QSet<ModuleID> enabled;
    if (const std::optional<QStringList> stored = store.stringList(u"enabledModules"_s)) {
        for (const QString &raw : *stored) {
            if (const std::optional<ModuleID> module = fromRaw<ModuleID>(raw))
                enabled.insert(*module);
        }
    } else {
        enabled = QSet<ModuleID>(order.cbegin(), order.cend());
    }
    enabled.removeIf([&order](ModuleID module) { return !order.contains(module); });
    if (!lyricsMigrated)
        enabled.insert(ModuleID::lyrics);
    if (!store.contains(u"cameraOverlayReverted"_s)) {
        enabled.remove(ModuleID::camera);
        store.set(u"cameraOverlayReverted"_s, true);
    }
    store.set(u"lyricsExtensionMigrated"_s, true);
    setModuleOrder(order);
    setEnabledModules(enabled);

    // The retired combined delivery module becomes its three successors, stored at once.
    if (const std::optional<ModuleSelection> migrated = ModuleCatalog::migratingDelivery(order, enabled)) {
        setModuleOrder(migrated->order);
        setEnabledModules(migrated->enabled);
        QStringList orderRaw;
        for (ModuleID module : migrated->order)
            orderRaw.append(toRaw(module));
        QStringList enabledRaw;
        for (ModuleID module : migrated->enabled)
            enabledRaw.append(toRaw(module));
        store.set(u"moduleOrder"_s, orderRaw);
        store.set(u"enabledModules"_s, enabledRaw);
    }
}

void AppModel::readLyricsWindow()
{
    readSettingGroup(SettingsTable::Group::lyricsWindow);
    const SettingsReader read(defaults());
    setFloatingLyricsFontDesign(read.storedText(u"floatingLyricsFontDesign"_s, u"rounded"_s));
    setFloatingLyricsColorChoice(read.storedText(u"floatingLyricsColorChoice"_s, u"accent"_s));
    setFloatingLyricsCustomColorHex(read.storedText(u"floatingLyricsCustomColorHex"_s, u"#D6FF61"_s));
}

void AppModel::readCompactWave()
{
    readSettingGroup(SettingsTable::Group::compactWave);
    // A missing image leaves its path stored, so it counts again once the file is back.
    setCustomWaveGIFURL(SettingsReader(defaults()).fileLocation(u"customWaveGIFPath"_s));
    setWaveSettingsMessage(std::nullopt);
}

void AppModel::readToolsAndGlances()
{
    const SettingsReader read(defaults());
    // A folder that is not there now (an unmounted drive) is not used, but its path stays
    // stored, as the wave image's and the shelf's do.
    setDictionaryFolder(read.fileLocation(u"dictionaryFolder"_s));
    setDictionaryReversed(read.flag(u"dictionaryReversed"_s));
    readSettingGroup(SettingsTable::Group::toolsAndGlances);
    QList<QUrl> shelf;
    for (const QString &path : read.textList(u"shelfItems"_s)) {
        if (const std::optional<QUrl> file = SettingsReader::existingFile(path))
            shelf.append(*file);
    }
    setShelfItems(shelf);
    setAiUsage({});
    setAiUsageHistory(read.decoded<QList<AIUsagePoint>>(u"aiUsageHistory"_s).value_or(QList<AIUsagePoint>()));
}

void AppModel::readMarketsBooksTodosAndQuran()
{
    const SettingsReader read(defaults());
    setStockSymbols(nonEmptyTexts(read, u"stockSymbols"_s, {u"AAPL"_s, u"SPY"_s, u"QQQ"_s}));
    setCryptoIDs(nonEmptyTexts(read, u"cryptoIDs"_s, {u"bitcoin"_s, u"ethereum"_s, u"solana"_s}));
    AppModelState::setCurrencyBase(read.text(u"currencyBase"_s, u"USD"_s));
    setCurrencySymbols(nonEmptyTexts(read, u"currencySymbols"_s, {u"EUR"_s, u"GBP"_s, u"MYR"_s, u"JPY"_s}));
    setCurrencyConverterTarget(read.text(u"currencyConverterTarget"_s, u"MYR"_s));
    m_books->load(read);
    m_todo->load(read);
    setTranslateSource(read.text(u"translateSource"_s, u"auto"_s));
    setTranslateTarget(read.text(u"translateTarget"_s, u"en"_s));
    // Not a stored setting: the languages the translation client offers.
    setTranslateLanguages(TranslationService::supportedLanguages());
    setQuranSurahNumber(read.wholeNumber(u"quranSurahNumber"_s, 1, 1, 114));
    setQuranAyahNumber(read.wholeNumber(u"quranAyahNumber"_s, 1, 1, std::numeric_limits<qint64>::max()));
    setQuranFontSize(read.number(u"quranFontSize"_s, 30, 18, 46));
}

void AppModel::readKnockGestures()
{
    setKnockConfiguration(SettingsReader(defaults())
                              .decoded<KnockConfiguration>(u"knockConfiguration"_s)
                              .value_or(KnockConfiguration::default_));
}

void AppModel::migrateQuickLaunchList()
{
    // Only emptiness counts: a stored empty list is replaced too.
    if (!quickLaunchApps().isEmpty() || quickLaunchBundleIdentifier() == u"com.apple.shortcuts"_s)
        return;
    const QList<QuickLaunchApp> apps{{.name = quickLaunchName(), .bundleID = quickLaunchBundleIdentifier()}};
    setQuickLaunchApps(apps);
    const QByteArray encoded = Json::encodeBytes(apps);
    if (!encoded.isEmpty())
        defaults().set(u"quickLaunchApps"_s, encoded);
}

void AppModel::correctWaveStyle()
{
    // A custom-image wave whose image is gone falls back to the equalizer; the store keeps
    // the choice, so the image can come back.
    if (compactWaveStyle() == CompactWaveStyle::customGIF && !customWaveGIFURL())
        AppModelState::setCompactWaveStyle(CompactWaveStyle::equalizer);
}

void AppModel::syncAgentEnabled()
{
    trace("syncAgentEnabled"_L1);
    agent().setEnabled(enabledModules().contains(ModuleID::computerAgent));
    agentHooks().setEnabled(enabledModules().contains(ModuleID::agentStatus));
}
