#pragma once

#include "CorvanePlatform/Settings/SettingKey.h"

#include <QtCore/QMap>

#include <array>

// Value types and enumerations named by the table's rows; the reading code includes them.
struct AIUsagePoint;
struct ASCAccount;
struct ASCAccountSummary;
struct CachedFootball;
struct CryptoQuote;
struct CurrencyRate;
struct FBAccountSummary;
struct FirebaseAccount;
struct GPAccountSummary;
struct GooglePlayAccount;
struct HWAccountSummary;
struct HuaweiAccount;
struct KeyCombo;
struct KnockConfiguration;
struct LinkPreview;
struct MetaAdAccount;
struct NotchLayout;
struct OriginalWallpaper;
struct PrayerCalculationOptions;
struct PrayerSchedule;
struct QuickLaunchApp;
struct ReadingBook;
struct ShortcutGroup;
struct StockQuote;
struct TodoItem;
struct TodoList;
struct WeatherSnapshot;
enum class CompactWaveStyle;
enum class CompactWaveTint;
enum class FootballLeague;
enum class GlowPalette;
enum class HoverBeamAnimation;
enum class HoverBeamGradient;
enum class NotchAnimationStyle;
enum class QuranReciter;
enum class QuranTranslation;
enum class TuyaRegion;

/// Every key the application keeps in its settings file, one row each: the key's text, the
/// kind of value stored, the default a reading falls back to, the range a number is limited to
/// and, in a comment, any older form read once. Code names a key only through these rows
/// (a check fails on a key's text anywhere else); the feature that reads and writes a row owns
/// it, and rows are grouped by owner.
namespace SettingKeys {

using namespace Qt::StringLiterals;

// Panel geometry, in points (the model's table says what a change sets off).
inline constexpr NumberSetting compactWidth{"compactWidth"_L1, 280, 180, 420};
inline constexpr NumberSetting expandedWidth{"expandedWidth"_L1, 520, 340, 620};
inline constexpr NumberSetting expandedHeightPadding{"expandedHeightPadding"_L1, -6, -24, 80};
inline constexpr NumberSetting cornerRadius{"cornerRadius"_L1, 28, 12, 38};
inline constexpr NumberSetting expandedTopLeadingRadius{"expandedTopLeadingRadius"_L1, 18, 0, 60};
inline constexpr NumberSetting expandedTopTrailingRadius{"expandedTopTrailingRadius"_L1, 18, 0, 60};
inline constexpr NumberSetting expandedBottomLeadingRadius{"expandedBottomLeadingRadius"_L1, 28, 0, 60};
inline constexpr NumberSetting expandedBottomTrailingRadius{"expandedBottomTrailingRadius"_L1, 28, 0, 60};
inline constexpr NumberSetting shoulderWidth{"shoulderWidth"_L1, 10, 0, 48};
inline constexpr NumberSetting shoulderHeight{"shoulderHeight"_L1, 4, 0, 24};
inline constexpr NumberSetting shoulderRadius{"shoulderRadius"_L1, 6, 0, 12};
inline constexpr NumberSetting shoulderInset{"shoulderInset"_L1, 0, 0, 24};

// Display and motion. The animation style "glow" is an older form of the ambient light: read
// once, it becomes "smooth" with the light on.
inline constexpr WholeNumberSetting selectedDisplay{"selectedDisplay"_L1, -1};
/// An identifier no display can have (outside 0…2³²−1) counts as none chosen.
inline constexpr WholeNumberSetting selectedDisplayID{"selectedDisplayID"_L1, 0};
inline constexpr ChoiceSetting<NotchAnimationStyle> notchAnimationStyle{"notchAnimationStyle"_L1, "smooth"_L1};
inline constexpr FlagSetting expandOnHover{"expandOnHover"_L1, true};
/// Seconds.
inline constexpr NumberSetting collapseDelay{"collapseDelay"_L1, 0.65, 0.15, 2};

// Ambient glow and hover beam.
inline constexpr FlagSetting ambientLightEnabled{"ambientLightEnabled"_L1, false};
inline constexpr NumberSetting glowSpread{"glowSpread"_L1, 26, 8, 48};
inline constexpr NumberSetting glowBrightness{"glowBrightness"_L1, 0.42, 0.1, 1};
inline constexpr NumberSetting glowPulseSpeed{"glowPulseSpeed"_L1, 1, 0.4, 2};
inline constexpr ChoiceSetting<GlowPalette> glowPalette{"glowPalette"_L1, "aurora"_L1};
inline constexpr FlagSetting glowInCompactView{"glowInCompactView"_L1, false};
inline constexpr FlagSetting ambientLightInExpanded{"ambientLightInExpanded"_L1, true};
inline constexpr FlagSetting hoverBeamEnabled{"hoverBeamEnabled"_L1, true};
inline constexpr FlagSetting hoverBeamInCompact{"hoverBeamInCompact"_L1, true};
inline constexpr FlagSetting hoverBeamInExpanded{"hoverBeamInExpanded"_L1, true};
inline constexpr ChoiceSetting<HoverBeamGradient> hoverBeamGradient{"hoverBeamGradient"_L1, "accent"_L1};
inline constexpr ChoiceSetting<HoverBeamAnimation> hoverBeamAnimation{"hoverBeamAnimation"_L1, "comet"_L1};
inline constexpr NumberSetting hoverBeamSpeed{"hoverBeamSpeed"_L1, 1, 0.4, 2};
inline constexpr NumberSetting hoverBeamSpread{"hoverBeamSpread"_L1, 5, 0, 24};
inline constexpr NumberSetting hoverBeamBrightness{"hoverBeamBrightness"_L1, 0.85, 0.1, 1.5};
inline constexpr NumberSetting hoverBeamWidth{"hoverBeamWidth"_L1, 2, 1, 5};

// Presentation and the lock screen. The seven lock-screen switches count only as stored
// Booleans; their defaults are the lock screen's own.
inline constexpr FlagSetting showMediaPlatformIcon{"showMediaPlatformIcon"_L1, true};
inline constexpr FlagSetting showOnLockScreen{"showOnLockScreen"_L1, false};
inline constexpr FlagSetting fullBlackMenuBar{"fullBlackMenuBar"_L1, false};
inline constexpr FlagSetting lockScreenShowsMedia{"lockScreenShowsMedia"_L1};
inline constexpr FlagSetting lockScreenShowsPrayer{"lockScreenShowsPrayer"_L1};
inline constexpr FlagSetting lockScreenShowsGlance{"lockScreenShowsGlance"_L1};
inline constexpr FlagSetting lockScreenShowsCalendar{"lockScreenShowsCalendar"_L1};
inline constexpr FlagSetting lockScreenShowsPrayerCard{"lockScreenShowsPrayerCard"_L1};
inline constexpr FlagSetting lockScreenShowsMediaCard{"lockScreenShowsMediaCard"_L1};
inline constexpr FlagSetting lockScreenShowsLyrics{"lockScreenShowsLyrics"_L1};

// Focus (seconds) and hot keys. The focus length keeps the shortest the card offers, one minute.
inline constexpr NumberSetting focusDuration{"focusDuration"_L1, 1500, 60, 5400};
inline constexpr FlagSetting focusEndsAtPrayer{"focusEndsAtPrayer"_L1, false};
inline constexpr DataSetting<KeyCombo> notchToggleShortcut{"notchToggleShortcut"_L1};
inline constexpr DataSetting<KeyCombo> searchShortcut{"searchShortcut"_L1};

// Modules and the deck. Without "lyricsExtensionMigrated" the lyrics module is added once;
// without "cameraOverlayReverted" the camera is switched off once; a stored "delivery" module
// becomes its three successors.
inline constexpr TextListSetting moduleOrder{"moduleOrder"_L1};
inline constexpr TextListSetting enabledModules{"enabledModules"_L1};
inline constexpr FlagSetting lyricsExtensionMigrated{"lyricsExtensionMigrated"_L1};
inline constexpr FlagSetting cameraOverlayReverted{"cameraOverlayReverted"_L1};
inline constexpr DataSetting<NotchLayout> notchLayout{"notchLayout"_L1};

// Quick launch. A single stored app (name and bundle identifier, the older form) becomes the
// first entry of the list once.
inline constexpr TextSetting quickLaunchName{"quickLaunchName"_L1, "Shortcuts"_L1};
inline constexpr TextSetting quickLaunchBundleIdentifier{"quickLaunchBundleIdentifier"_L1, "com.apple.shortcuts"_L1};
inline constexpr DataSetting<QList<QuickLaunchApp>> quickLaunchApps{"quickLaunchApps"_L1};

// Integrations: delivery, analytics, Cloudflare, smart home, TV, transcript, M3U, uptime.
inline constexpr TextSetting jiraWorkspaceURL{"jiraWorkspaceURL"_L1};
inline constexpr TextSetting deliveryGitHubRepository{"deliveryGitHubRepository"_L1};
inline constexpr TextSetting deliveryGitLabHost{"deliveryGitLabHost"_L1, "https://gitlab.com"_L1};
inline constexpr WholeNumberSetting deliveryGitLabProjectID{"deliveryGitLabProjectID"_L1};
inline constexpr TextSetting deliverySelectedProvider{"deliverySelectedProvider"_L1, "gitlab"_L1};
inline constexpr TextSetting gaPropertyID{"gaPropertyID"_L1};
inline constexpr TextSetting cloudflareAccountID{"cloudflareAccountID"_L1};
inline constexpr TextSetting cloudflareProject{"cloudflareProject"_L1};
inline constexpr TextSetting cloudflareZoneID{"cloudflareZoneID"_L1};
inline constexpr ChoiceSetting<TuyaRegion> tuyaRegion{"tuyaRegion"_L1, "sg"_L1};
inline constexpr TextListSetting tuyaPinned{"tuyaPinned"_L1};
inline constexpr TextSetting tvRemoteHost{"tvRemoteHost"_L1};
/// Absent: the system's locale.
inline constexpr TextSetting transcriptLocale{"transcriptLocale"_L1};
/// Absent: the transcript's own default.
inline constexpr FlagSetting transcriptOnDeviceOnly{"transcriptOnDeviceOnly"_L1};
inline constexpr TextSetting m3uSource{"m3uSource"_L1};
inline constexpr TextSetting m3uChannel{"m3uChannel"_L1};
inline constexpr TextListSetting uptimeSites{"uptimeSites"_L1};
inline constexpr DataSetting<MetaAdAccount> metaAdAccount{"metaAdAccount"_L1};

// App stores: each family's accounts, its selection (an account's UUID text) and its app.
inline constexpr DataSetting<QList<ASCAccount>> ascAccounts{"ascAccounts"_L1};
inline constexpr TextSetting ascSelectedAccount{"ascSelectedAccount"_L1};
inline constexpr TextSetting ascSelectedApp{"ascSelectedApp"_L1};
inline constexpr DataSetting<QList<GooglePlayAccount>> gpAccounts{"gpAccounts"_L1};
inline constexpr TextSetting gpSelectedAccount{"gpSelectedAccount"_L1};
inline constexpr TextSetting gpSelectedApp{"gpSelectedApp"_L1};
inline constexpr DataSetting<QList<HuaweiAccount>> hwAccounts{"hwAccounts"_L1};
inline constexpr TextSetting hwSelectedAccount{"hwSelectedAccount"_L1};
inline constexpr TextSetting hwSelectedApp{"hwSelectedApp"_L1};
inline constexpr DataSetting<QList<FirebaseAccount>> fbAccounts{"fbAccounts"_L1};
inline constexpr TextSetting fbSelectedAccount{"fbSelectedAccount"_L1};
inline constexpr TextSetting fbSelectedApp{"fbSelectedApp"_L1};
inline constexpr DataSetting<QMap<QString, ASCAccountSummary>> ascAccountSummaries{"ascAccountSummaries"_L1};
inline constexpr DataSetting<QMap<QString, GPAccountSummary>> gpAccountSummaries{"gpAccountSummaries"_L1};
inline constexpr DataSetting<QMap<QString, HWAccountSummary>> hwAccountSummaries{"hwAccountSummaries"_L1};
inline constexpr DataSetting<QMap<QString, FBAccountSummary>> fbAccountSummaries{"fbAccountSummaries"_L1};
inline constexpr TextSetting accessASCAccount{"accessASCAccount"_L1};
inline constexpr TextSetting accessGPAccount{"accessGPAccount"_L1};
inline constexpr TextSetting playDeveloperID{"playDeveloperID"_L1};
inline constexpr TextSetting lastBetaGroupID{"lastBetaGroupID"_L1};
inline constexpr TextSetting hwReviewCountries{"hwReviewCountries"_L1};

// Location, onboarding and prayer. A downloaded adhan sound stored before its source was
// recorded gets the remote address as its source once.
inline constexpr TextSetting city{"city"_L1};
inline constexpr TextSetting country{"country"_L1, "Malaysia"_L1};
inline constexpr TextSetting rssFeedURL{"rssFeedURL"_L1};
inline constexpr FlagSetting useCurrentLocation{"useCurrentLocation"_L1};
inline constexpr NumberSetting currentLatitude{"currentLatitude"_L1};
inline constexpr NumberSetting currentLongitude{"currentLongitude"_L1};
inline constexpr TextSetting locationPlaceName{"locationPlaceName"_L1};
inline constexpr FlagSetting onboardingCompleted{"onboardingCompleted"_L1};
inline constexpr TextSetting lastSeenWhatsNewVersion{"lastSeenWhatsNewVersion"_L1};
inline constexpr FlagSetting automationPrompted{"automationPrompted"_L1};
inline constexpr DataSetting<PrayerCalculationOptions> prayerCalculation{"prayerCalculation"_L1};
inline constexpr FlagSetting prayerUses24Hour{"prayerUses24Hour"_L1, false};
inline constexpr FlagSetting adhanEnabled{"adhanEnabled"_L1, false};
inline constexpr std::array adhanPrayerNamesDefault{"Fajr"_L1, "Dhuhr"_L1, "Asr"_L1, "Maghrib"_L1, "Isha"_L1};
inline constexpr TextListSetting adhanPrayerNames{"adhanPrayerNames"_L1, adhanPrayerNamesDefault};
inline constexpr TextSetting selectedAdhanRecordingID{"selectedAdhanRecordingID"_L1};
inline constexpr NumberSetting adhanVolume{"adhanVolume"_L1, 0.8, 0, 1};
/// A path or file URL text.
inline constexpr TextSetting adhanSoundURL{"adhanSoundURL"_L1};
inline constexpr TextSetting adhanRemoteURL{"adhanRemoteURL"_L1};
/// Where the installed adhan sound was downloaded from; absent for a file the user chose.
inline constexpr TextSetting adhanDownloadedSourceURL{"adhanDownloadedSourceURL"_L1};

// Links and shortcuts.
inline constexpr TextListSetting shortcutLinks{"shortcutLinks"_L1};
inline constexpr DataSetting<QMap<QString, LinkPreview>> linkPreviews{"linkPreviews"_L1};
inline constexpr MapSetting shortcutTitles{"shortcutTitles"_L1};
inline constexpr DataSetting<QList<ShortcutGroup>> shortcutGroups{"shortcutGroups"_L1};

// The floating lyrics window and the top-bar lyric (the model's table says what a change sets
// off). The window's frame is its own key.
inline constexpr FlagSetting floatingLyricsEnabled{"floatingLyricsEnabled"_L1, true};
inline constexpr FlagSetting menuBarLyricsEnabled{"menuBarLyricsEnabled"_L1, false};
inline constexpr FlagSetting floatingLyricsLocked{"floatingLyricsLocked"_L1, false};
inline constexpr FlagSetting hideFloatingLyricsWhenPaused{"hideFloatingLyricsWhenPaused"_L1, false};
inline constexpr FlagSetting floatingLyricsHideUntilHover{"floatingLyricsHideUntilHover"_L1, false};
/// Seconds.
inline constexpr NumberSetting lyricsOffset{"lyricsOffset"_L1, 0, -10, 10};
inline constexpr NumberSetting floatingLyricsFontSize{"floatingLyricsFontSize"_L1, 28, 18, 52};
inline constexpr NumberSetting floatingLyricsOpacity{"floatingLyricsOpacity"_L1, 0.92, 0, 1};
inline constexpr FlagSetting floatingLyricsShowsArtwork{"floatingLyricsShowsArtwork"_L1, true};
inline constexpr FlagSetting floatingLyricsShowsTitle{"floatingLyricsShowsTitle"_L1, true};
inline constexpr FlagSetting floatingLyricsShowsArtist{"floatingLyricsShowsArtist"_L1, true};
inline constexpr FlagSetting floatingLyricsShowsOffset{"floatingLyricsShowsOffset"_L1, true};
inline constexpr FlagSetting floatingLyricsHighlightsCurrentLine{"floatingLyricsHighlightsCurrentLine"_L1, true};
inline constexpr FlagSetting floatingLyricsShowsUpcomingLine{"floatingLyricsShowsUpcomingLine"_L1, true};
inline constexpr FlagSetting floatingLyricsKaraoke{"floatingLyricsKaraoke"_L1, true};
inline constexpr TextSetting floatingLyricsFontDesign{"floatingLyricsFontDesign"_L1, "rounded"_L1};
inline constexpr TextSetting floatingLyricsColorChoice{"floatingLyricsColorChoice"_L1, "accent"_L1};
inline constexpr TextSetting floatingLyricsCustomColorHex{"floatingLyricsCustomColorHex"_L1, "#D6FF61"_L1};
/// The floating lyrics window's frame: x, y, width and height.
inline constexpr MapSetting floatingLyricsFrame{"CorvaneFloatingLyrics"_L1};

// The compact wave. A custom image that is gone shows the equalizer; its path stays stored.
inline constexpr ChoiceSetting<CompactWaveStyle> compactWaveStyle{"compactWaveStyle"_L1, "equalizer"_L1};
inline constexpr ChoiceSetting<CompactWaveTint> compactWaveTint{"compactWaveTint"_L1, "lime"_L1};
inline constexpr NumberSetting compactWaveSpeed{"compactWaveSpeed"_L1, 1, 0.4, 2};
inline constexpr NumberSetting compactWaveIntensity{"compactWaveIntensity"_L1, 0.8, 0.3, 1};
inline constexpr FlagSetting pcmReactiveEnabled{"pcmReactiveEnabled"_L1, true};
inline constexpr TextSetting customWaveGIFPath{"customWaveGIFPath"_L1};

// Tools and glances: clock, memory, keyboard lock (seconds), shelf (files), dictionary,
// colours, AI usage, haptics.
inline constexpr FlagSetting clockUses24Hour{"clockUses24Hour"_L1, true};
inline constexpr FlagSetting clockUsesUTC{"clockUsesUTC"_L1, false};
inline constexpr FlagSetting clockShowsSeconds{"clockShowsSeconds"_L1, false};
inline constexpr NumberSetting keyboardLockDuration{"keyboardLockDuration"_L1, 60, 5, 1800};
inline constexpr FlagSetting memoryAsPercent{"memoryAsPercent"_L1, false};
inline constexpr WholeNumberSetting shelfLimit{"shelfLimit"_L1, 8, 3, 20};
inline constexpr TextListSetting shelfItems{"shelfItems"_L1};
inline constexpr TextSetting dictionaryFolder{"dictionaryFolder"_L1};
inline constexpr FlagSetting dictionaryReversed{"dictionaryReversed"_L1};
inline constexpr TextListSetting pickedColors{"pickedColors"_L1};
inline constexpr DataSetting<QList<AIUsagePoint>> aiUsageHistory{"aiUsageHistory"_L1};
/// A missing or odd value counts as on.
inline constexpr FlagSetting hapticsEnabled{"hapticsEnabled"_L1, true};
inline constexpr DataSetting<KnockConfiguration> knockConfiguration{"knockConfiguration"_L1};

// Markets, translation and the Quran reader.
inline constexpr std::array stockSymbolsDefault{"AAPL"_L1, "SPY"_L1, "QQQ"_L1};
inline constexpr TextListSetting stockSymbols{"stockSymbols"_L1, stockSymbolsDefault};
inline constexpr std::array cryptoIDsDefault{"bitcoin"_L1, "ethereum"_L1, "solana"_L1};
inline constexpr TextListSetting cryptoIDs{"cryptoIDs"_L1, cryptoIDsDefault};
inline constexpr TextSetting currencyBase{"currencyBase"_L1, "USD"_L1};
inline constexpr std::array currencySymbolsDefault{"EUR"_L1, "GBP"_L1, "MYR"_L1, "JPY"_L1};
inline constexpr TextListSetting currencySymbols{"currencySymbols"_L1, currencySymbolsDefault};
inline constexpr TextSetting currencyConverterTarget{"currencyConverterTarget"_L1, "MYR"_L1};
inline constexpr TextSetting translateSource{"translateSource"_L1, "auto"_L1};
inline constexpr TextSetting translateTarget{"translateTarget"_L1, "en"_L1};
inline constexpr ChoiceSetting<FootballLeague> footballLeague{"footballLeague"_L1, "eng.1"_L1};
inline constexpr ChoiceSetting<QuranTranslation> quranTranslation{"quranTranslation"_L1, "en.asad"_L1};
inline constexpr ChoiceSetting<QuranReciter> quranReciter{"quranReciter"_L1, "ar.alafasy"_L1};
inline constexpr TextListSetting quranBookmarks{"quranBookmarks"_L1};
/// "parchment" is the light page; anything else is dark.
inline constexpr TextSetting quranTheme{"quranTheme"_L1};
inline constexpr WholeNumberSetting quranSurahNumber{"quranSurahNumber"_L1, 1, 1, 114};
inline constexpr WholeNumberSetting quranAyahNumber{"quranAyahNumber"_L1, 1, 1};
inline constexpr NumberSetting quranFontSize{"quranFontSize"_L1, 30, 18, 46};

// The feeds' caches, each with the time it was fetched (seconds since 1970).
inline constexpr DataSetting<QList<StockQuote>> stockCache{"stockCache"_L1};
inline constexpr NumberSetting stockCacheFetchedAt{"stockCacheFetchedAt"_L1};
inline constexpr DataSetting<QList<CryptoQuote>> cryptoCache{"cryptoCache"_L1};
inline constexpr NumberSetting cryptoCacheFetchedAt{"cryptoCacheFetchedAt"_L1};
inline constexpr DataSetting<CachedFootball> footballCache{"footballCache"_L1};
inline constexpr NumberSetting footballCacheFetchedAt{"footballCacheFetchedAt"_L1};
inline constexpr DataSetting<PrayerSchedule> prayerCache{"prayerCache"_L1};
inline constexpr NumberSetting prayerCacheFetchedAt{"prayerCacheFetchedAt"_L1};
/// The request the cached schedule answers; only a stored text counts.
inline constexpr TextSetting prayerCacheKey{"prayerCacheKey"_L1};
inline constexpr DataSetting<QList<CurrencyRate>> currencyCache{"currencyCache"_L1};
inline constexpr TextSetting currencyCacheBase{"currencyCacheBase"_L1};
inline constexpr NumberSetting currencyCacheFetchedAt{"currencyCacheFetchedAt"_L1};

// Weather.
inline constexpr TextSetting weatherCity{"weatherCity"_L1};
inline constexpr TextSetting weatherCountry{"weatherCountry"_L1};
inline constexpr FlagSetting weatherUsesFahrenheit{"weatherUsesFahrenheit"_L1};
inline constexpr DataSetting<WeatherSnapshot> weatherCache{"weatherCache"_L1};
inline constexpr NumberSetting weatherCacheFetchedAt{"weatherCacheFetchedAt"_L1};

// Notes, books, to-dos, reminder, ClickUp, calendar.
inline constexpr TextListSetting notes{"notes"_L1};
inline constexpr DataSetting<QList<ReadingBook>> readingBooks{"readingBooks"_L1};
inline constexpr TextSetting activeBookID{"activeBookID"_L1};
inline constexpr DataSetting<QList<TodoList>> todoLists{"todoLists"_L1};
inline constexpr DataSetting<QList<TodoItem>> todoItems{"todoItems"_L1};
inline constexpr TextSetting activeTodoListID{"activeTodoListID"_L1};
inline constexpr TextSetting reminderTitle{"reminderTitle"_L1, "Reminder"_L1};
inline constexpr DateSetting reminderTime{"reminderTime"_L1};
inline constexpr DateSetting reminderDate{"reminderDate"_L1};
inline constexpr TextSetting clickUpViewID{"clickUpViewID"_L1};
/// Absent: every element shows.
inline constexpr TextListSetting clickUpVisibleElements{"clickUpVisibleElements"_L1};
/// Calendar files and http(s)/webcal addresses; absent: the desktop's local calendars.
inline constexpr TextListSetting calendarSources{"calendarSources"_L1};

// Services: the agent, screen time, the installation identity, wallpapers, the Dashboard.
inline constexpr TextSetting agentGeminiModel{"agentGeminiModel"_L1, "gemini-3.8-flash"_L1};
inline constexpr TextSetting agentCuaPath{"agentCuaPath"_L1};
inline constexpr DateSetting screenTimeDay{"screenTimeDay"_L1};
/// Seconds by application.
inline constexpr MapSetting screenTimeTotals{"screenTimeTotals"_L1};
/// Names by application.
inline constexpr MapSetting screenTimeNames{"screenTimeNames"_L1};
inline constexpr TextSetting firebaseInstallationID{"corvane.fis.fid"_L1};
inline constexpr DateSetting firebaseTokenExpiry{"corvane.fis.tokenExpiry"_L1};
/// Older versions kept the installation's tokens here; read once into the secret store.
inline constexpr TextSetting firebaseRefreshTokenOld{"corvane.fis.refreshToken"_L1};
inline constexpr TextSetting firebaseTokenOld{"corvane.fis.token"_L1};
/// The desktop's own picture for each screen, while the menu-bar picture is shown.
inline constexpr MapSetting menuBarWallpaperOriginals{"corvane.menuBarWallpaper.originals"_L1};
inline constexpr DataSetting<OriginalWallpaper> lockWallpaperOriginal{"lockWallpaperOriginal"_L1};
/// The Dashboard window's frame, as its own text.
inline constexpr TextSetting dashboardFrame{"CorvaneDashboard"_L1};

// The desktop widgets' own file (widgets.json): each widget's chosen size, as the size's raw
// text, under this prefix and the widget's name.
inline constexpr QLatin1StringView widgetFamilyPrefix{"widgetFamily."};

} // namespace SettingKeys
