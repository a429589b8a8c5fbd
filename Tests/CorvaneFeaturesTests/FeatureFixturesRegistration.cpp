// Gives the views' Quick Tests features on test services, as the singletons of
// Corvane.FeatureFixtures registered below, one <Name>Fixtures maker per fixture (linked as an
// object library, so the registration is not dropped).
#include "AIUsageFeatureFixture.h"
#include "AgentFeatureFixture.h"
#include "AirDropFeatureFixture.h"
#include "AnalyticsFeatureFixture.h"
#include "AudioOutputsFeatureFixture.h"
#include "BluetoothFeatureFixture.h"
#include "BooksFeatureFixture.h"
#include "CalendarFeatureFixture.h"
#include "CameraFeatureFixture.h"
#include "ClipboardFeatureFixture.h"
#include "ClockFeatureFixture.h"
#include "CompactWaveFeatureFixture.h"
#include "ColorPickerFeatureFixture.h"
#include "ClickUpFeatureFixture.h"
#include "CloudflareFeatureFixture.h"
#include "DashboardNavigationFeatureFixture.h"
#include "DeckLayoutFeatureFixture.h"
#include "DeliveryFeatureFixture.h"
#include "FileShelfFeatureFixture.h"
#include "FocusFeatureFixture.h"
#include "FootballFeatureFixture.h"
#include "GeneralSettingsFeatureFixture.h"
#include "HotKeysFeatureFixture.h"
#include "KeepAwakeFeatureFixture.h"
#include "ModuleCatalogueFeatureFixture.h"
#include "NotchAppearanceFeatureFixture.h"
#include "KeyboardLockFeatureFixture.h"
#include "KnockFeatureFixture.h"
#include "LinkShortcutsFeatureFixture.h"
#include "LockScreenFeatureFixture.h"
#include "LocationFeatureFixture.h"
#include "LyricsFeatureFixture.h"
#include "DictionaryFeatureFixture.h"
#include "ImageConverterFeatureFixture.h"
#include "LocationFeatureFixture.h"
#include "M3UFeatureFixture.h"
#include "MediaFeatureFixture.h"
#include "NewsFeedFeatureFixture.h"
#include "FeedbackFeatureFixture.h"
#include "MarketsFeatureFixture.h"
#include "NotesFeatureFixture.h"
#include "OCRFeatureFixture.h"
#include "OnboardingFeatureFixture.h"
#include "PanelBehaviorFeatureFixture.h"
#include "PanelPresentationFeatureFixture.h"
#include "PDFQuickEditFeatureFixture.h"
#include "PrayerFeatureFixture.h"
#include "QuickLaunchFeatureFixture.h"
#include "QuranFeatureFixture.h"
#include "ScreenTimeFeatureFixture.h"
#include "ReminderFeatureFixture.h"
#include "RevenueFeatureFixture.h"
#include "SmartHomeFeatureFixture.h"
#include "SpeedTestFeatureFixture.h"
#include "StoresFeatureFixture.h"
#include "TVRemoteFeatureFixture.h"
#include "TranscriptFeatureFixture.h"
#include "TodoFeatureFixture.h"
#include "UpdatesFeatureFixture.h"
#include "TranslateFeatureFixture.h"
#include "UptimeFeatureFixture.h"
#include "VoiceMemoFeatureFixture.h"
#include "WeatherFeatureFixture.h"
#include "QuickTogglesFeatureFixture.h"
#include "SystemBannersFeatureFixture.h"
#include "SystemStatusFeatureFixture.h"

#include <QtCore/QCoreApplication>
#include <QtQml/qqml.h>

namespace {

/// Registers the singleton `makerName` and the fixture type it makes.
template <typename Maker, typename Fixture>
void registerFixture(const char *makerName, const char *fixtureName)
{
    // The engine calls this function the first time QML uses the singleton, so a maker that no
    // test names is never made. Each engine gets a maker of its own and owns it, which is why `new
    // Maker` needs no parent here. The fixtures a maker hands out are its children, as in `new
    // FocusFeatureFixture(fields, this)`, so they go when the engine deletes the maker. The lambda
    // captures nothing because Qt takes a plain function pointer here; that also means Maker must
    // be constructible without arguments.
    qmlRegisterSingletonType<Maker>("Corvane.FeatureFixtures", 1, 0, makerName,
                                    [](QQmlEngine *, QJSEngine *) -> QObject * { return new Maker; });
    // Gives QML the fixture's type name, for a typed property for instance, while refusing to
    // create one there. Fixtures such as FocusFeatureFixture take their fields and parent in the
    // constructor, so QML could not build them itself, and this form of registration asks for no
    // default constructor. The text is the error QML reports on an attempt: for the maker name
    // "FocusFixtures" it reads "Made by FocusFixtures.".
    qmlRegisterUncreatableType<Fixture>("Corvane.FeatureFixtures", 1, 0, fixtureName,
                                        QStringLiteral("Made by %1.").arg(QLatin1StringView(makerName)));
}

// Makes one call per feature. The calls share no state, so their order is free, but the names must
// differ, as they all land in version 1.0 of one module. A new fixture needs its header included
// above and a line here; without the line everything still compiles, and only a test that names
// the maker fails, when its QML is loaded.
void registerFeatureFixtures()
{
    // The maker's QML name drops the "Feature" of its class, while the fixture keeps its class
    // name. Both strings are written by hand and nothing compares them with the template
    // arguments, so a slip shows up only in QML.
    registerFixture<AIUsageFeatureFixtures, AIUsageFeatureFixture>("AIUsageFixtures", "AIUsageFeatureFixture");
    registerFixture<AgentFeatureFixtures, AgentFeatureFixture>("AgentFixtures", "AgentFeatureFixture");
    registerFixture<AirDropFeatureFixtures, AirDropFeatureFixture>("AirDropFixtures", "AirDropFeatureFixture");
    registerFixture<AnalyticsFeatureFixtures, AnalyticsFeatureFixture>("AnalyticsFixtures", "AnalyticsFeatureFixture");
    registerFixture<AudioOutputsFeatureFixtures, AudioOutputsFeatureFixture>("AudioOutputsFixtures", "AudioOutputsFeatureFixture");
    registerFixture<ClickUpFeatureFixtures, ClickUpFeatureFixture>("ClickUpFixtures", "ClickUpFeatureFixture");
    registerFixture<ClipboardFeatureFixtures, ClipboardFeatureFixture>("ClipboardFixtures", "ClipboardFeatureFixture");
    registerFixture<ClockFeatureFixtures, ClockFeatureFixture>("ClockFixtures", "ClockFeatureFixture");
    registerFixture<CompactWaveFeatureFixtures, CompactWaveFeatureFixture>("CompactWaveFixtures",
                                                                        "CompactWaveFeatureFixture");
    registerFixture<ColorPickerFeatureFixtures, ColorPickerFeatureFixture>("ColorPickerFixtures",
                                                                        "ColorPickerFeatureFixture");
    registerFixture<CloudflareFeatureFixtures, CloudflareFeatureFixture>("CloudflareFixtures", "CloudflareFeatureFixture");
    registerFixture<DashboardNavigationFeatureFixtures, DashboardNavigationFeatureFixture>(
        "DashboardNavigationFixtures", "DashboardNavigationFeatureFixture");
    registerFixture<DeckLayoutFeatureFixtures, DeckLayoutFeatureFixture>("DeckLayoutFixtures", "DeckLayoutFeatureFixture");
    registerFixture<DeliveryFeatureFixtures, DeliveryFeatureFixture>("DeliveryFixtures", "DeliveryFeatureFixture");
    // This fixture tries every list it is assigned as a list of QUrl, whatever the property's
    // name; one entry that does not convert leaves the whole list as it came. copied() reads the
    // application's clipboard, not the fixture, so it also sees what an earlier fixture or test
    // left there.
    registerFixture<FileShelfFeatureFixtures, FileShelfFeatureFixture>("FileShelfFixtures", "FileShelfFeatureFixture");
    // The stored settings are loaded before `fields` is applied, so a given field wins over a
    // loaded value. `nextPrayer` is read each time the feature asks, so a test can change it on a
    // living fixture; a value that is no valid date counts as no prayer.
    registerFixture<FocusFeatureFixtures, FocusFeatureFixture>("FocusFixtures", "FocusFeatureFixture");
    // The service is declared before the feature, so it is built first and outlives it. Its waits
    // end at a fixed point of the clock: a request made at 100 s sleeps 999,999,900 s, up to 1e9.
    // The destructor turns the clock by 2e9 s, which passes that point while the feature is still
    // alive. The "leagueTable" and "fixtures" lists are converted to their element types first, as
    // a script's plain list carries only variants.
    registerFixture<FootballFeatureFixtures, FootballFeatureFixture>("FootballFixtures", "FootballFeatureFixture");
    // The temporary folder must stay declared before the feature, whose constructor is given its
    // path. Autostart is reported as off whatever the feature writes there.
    registerFixture<GeneralSettingsFeatureFixtures, GeneralSettingsFeatureFixture>("GeneralSettingsFixtures",
                                                                                 "GeneralSettingsFeatureFixture");
    // Signals are connected only after the settings are loaded and `fields` applied, so building
    // the fixture reports no "hotKeysChanged" of its own. `beeps` has no change signal, so a test
    // reads it after the act instead of binding to it.
    registerFixture<HotKeysFeatureFixtures, HotKeysFeatureFixture>("HotKeysFixtures", "HotKeysFeatureFixture");
    registerFixture<ModuleCatalogueFeatureFixtures, ModuleCatalogueFeatureFixture>("ModuleCatalogueFixtures",
                                                                                "ModuleCatalogueFeatureFixture");
    registerFixture<NewsFeedFeatureFixtures, NewsFeedFeatureFixture>("NewsFeedFixtures", "NewsFeedFeatureFixture");
    // Has two ways to make a fixture: make() passes an empty variant as the endpoint and
    // makeServed() the given address. The endpoint is copied into the feature's callback, so it
    // stays fixed for that fixture's life. As in the other fixtures that pass `fields` through
    // assign(), a field name the state does not know ends the whole test program through qFatal,
    // not just the one test.
    registerFixture<FeedbackFeatureFixtures, FeedbackFeatureFixture>("FeedbackFixtures", "FeedbackFeatureFixture");
    registerFixture<KeepAwakeFeatureFixtures, KeepAwakeFeatureFixture>("KeepAwakeFixtures", "KeepAwakeFeatureFixture");
    registerFixture<NotchAppearanceFeatureFixtures, NotchAppearanceFeatureFixture>("NotchAppearanceFixtures",
                                                                                 "NotchAppearanceFeatureFixture");
    registerFixture<KeyboardLockFeatureFixtures, KeyboardLockFeatureFixture>("KeyboardLockFixtures",
                                                                          "KeyboardLockFeatureFixture");
    registerFixture<KnockFeatureFixtures, KnockFeatureFixture>("KnockFixtures", "KnockFeatureFixture");
    registerFixture<LinkShortcutsFeatureFixtures, LinkShortcutsFeatureFixture>("LinkShortcutsFixtures",
                                                                            "LinkShortcutsFeatureFixture");
    registerFixture<LocationFeatureFixtures, LocationFeatureFixture>("LocationFixtures", "LocationFeatureFixture");
    registerFixture<LockScreenFeatureFixtures, LockScreenFeatureFixture>("LockScreenFixtures", "LockScreenFeatureFixture");
    registerFixture<LyricsFeatureFixtures, LyricsFeatureFixture>("LyricsFixtures", "LyricsFeatureFixture");
    registerFixture<DictionaryFeatureFixtures, DictionaryFeatureFixture>("DictionaryFixtures", "DictionaryFeatureFixture");
    registerFixture<NotesFeatureFixtures, NotesFeatureFixture>("NotesFixtures", "NotesFeatureFixture");
    registerFixture<OCRFeatureFixtures, OCRFeatureFixture>("OCRFixtures", "OCRFeatureFixture");
    registerFixture<OnboardingFeatureFixtures, OnboardingFeatureFixture>("OnboardingFixtures", "OnboardingFeatureFixture");
    registerFixture<PanelBehaviorFeatureFixtures, PanelBehaviorFeatureFixture>("PanelBehaviorFixtures",
                                                                            "PanelBehaviorFeatureFixture");
    registerFixture<PanelPresentationFeatureFixtures, PanelPresentationFeatureFixture>(
        "PanelPresentationFixtures", "PanelPresentationFeatureFixture");
    registerFixture<M3UFeatureFixtures, M3UFeatureFixture>("M3UFixtures", "M3UFeatureFixture");
    registerFixture<SystemBannersFeatureFixtures, SystemBannersFeatureFixture>("SystemBannersFixtures",
                                                                            "SystemBannersFeatureFixture");
    registerFixture<MediaFeatureFixtures, MediaFeatureFixture>("MediaFixtures", "MediaFeatureFixture");
    // `fields` may be left out, which keeps the feature's own starting state. "decode <address>"
    // is told before the wait begins, so a test sees the request although no image follows. When
    // the fixture is destroyed, the waits are let go and the pending calls finish with no file, no
    // image or false.
    registerFixture<ImageConverterFeatureFixtures, ImageConverterFeatureFixture>("ImageConverterFixtures",
                                                                              "ImageConverterFeatureFixture");
    registerFixture<PDFQuickEditFeatureFixtures, PDFQuickEditFeatureFixture>("PDFQuickEditFixtures",
                                                                          "PDFQuickEditFeatureFixture");
    registerFixture<MarketsFeatureFixtures, MarketsFeatureFixture>("MarketsFixtures", "MarketsFeatureFixture");
    registerFixture<BooksFeatureFixtures, BooksFeatureFixture>("BooksFixtures", "BooksFeatureFixture");
    registerFixture<BluetoothFeatureFixtures, BluetoothFeatureFixture>("BluetoothFixtures", "BluetoothFeatureFixture");
    registerFixture<QuickTogglesFeatureFixtures, QuickTogglesFeatureFixture>("QuickTogglesFixtures",
                                                                          "QuickTogglesFeatureFixture");
    registerFixture<SystemStatusFeatureFixtures, SystemStatusFeatureFixture>("SystemStatusFixtures",
                                                                          "SystemStatusFeatureFixture");
    registerFixture<CameraFeatureFixtures, CameraFeatureFixture>("CameraFixtures", "CameraFeatureFixture");
    registerFixture<CalendarFeatureFixtures, CalendarFeatureFixture>("CalendarFixtures", "CalendarFeatureFixture");
    registerFixture<PrayerFeatureFixtures, PrayerFeatureFixture>("PrayerFixtures", "PrayerFeatureFixture");
    registerFixture<QuickLaunchFeatureFixtures, QuickLaunchFeatureFixture>("QuickLaunchFixtures",
                                                                        "QuickLaunchFeatureFixture");
    registerFixture<QuranFeatureFixtures, QuranFeatureFixture>("QuranFixtures", "QuranFeatureFixture");
    registerFixture<ReminderFeatureFixtures, ReminderFeatureFixture>("ReminderFixtures", "ReminderFeatureFixture");
    registerFixture<RevenueFeatureFixtures, RevenueFeatureFixture>("RevenueFixtures", "RevenueFeatureFixture");
    registerFixture<ScreenTimeFeatureFixtures, ScreenTimeFeatureFixture>("ScreenTimeFixtures", "ScreenTimeFeatureFixture");
    registerFixture<SmartHomeFeatureFixtures, SmartHomeFeatureFixture>("SmartHomeFixtures", "SmartHomeFeatureFixture");
    registerFixture<SpeedTestFeatureFixtures, SpeedTestFeatureFixture>("SpeedTestFixtures", "SpeedTestFeatureFixture");
    registerFixture<StoresFeatureFixtures, StoresFeatureFixture>("StoresFixtures", "StoresFeatureFixture");
    registerFixture<TodoFeatureFixtures, TodoFeatureFixture>("TodoFixtures", "TodoFeatureFixture");
    registerFixture<TranslateFeatureFixtures, TranslateFeatureFixture>("TranslateFixtures", "TranslateFeatureFixture");
    registerFixture<TVRemoteFeatureFixtures, TVRemoteFeatureFixture>("TVRemoteFixtures", "TVRemoteFeatureFixture");
    registerFixture<TranscriptFeatureFixtures, TranscriptFeatureFixture>("TranscriptFixtures", "TranscriptFeatureFixture");
    registerFixture<UpdatesFeatureFixtures, UpdatesFeatureFixture>("UpdatesFixtures", "UpdatesFeatureFixture");
    registerFixture<UptimeFeatureFixtures, UptimeFeatureFixture>("UptimeFixtures", "UptimeFeatureFixture");
    registerFixture<VoiceMemoFeatureFixtures, VoiceMemoFeatureFixture>("VoiceMemoFixtures", "VoiceMemoFeatureFixture");
    registerFixture<WeatherFeatureFixtures, WeatherFeatureFixture>("WeatherFixtures", "WeatherFeatureFixture");
}

} // namespace

// Has Qt run the function while the application object is being constructed, or at once if one
// already exists. The types are thus known before a Quick Test engine resolves its imports, and no
// test's main has to call anything. The macro sets this up through a static object in this
// translation unit, so it works only if the unit is linked in.
Q_COREAPP_STARTUP_FUNCTION(registerFeatureFixtures)
