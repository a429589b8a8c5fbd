/*
 * Checks the table that decides how each module's deck cell looks and what a click on it does. One
 * large data table states the expected presentation, card view, accent and action per module, and
 * everyModule compares it with ModuleCards, ModuleNames and ModuleCardModel. Further tests run the
 * actions on real feature objects over fake services, count the table's totals, and try numbers
 * outside the enumeration. The last one gets ModuleCards through a QML engine and builds each card
 * view the table names.
 */
#include "CorvanePanelUI/Cards/ModuleCardModel.h"
#include "CorvanePanelUI/Deck/ModuleCardTable.h"
#include "CorvanePanelUI/Deck/ModuleCards.h"
#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneServices/Information/Feeds/NullRSSService.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneSharedUI/Colors/DeckAccent.h"

#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "SilentVoiceMemoBackend.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ModuleCardTableTest {

namespace {

/// A keyboard that can always be taken, on no display.
class TakenKeyboardGrab final : public KeyboardGrab
{
public:
    // Together with grab, this lets the lock feature take its normal path on a machine with no
    // display.
    [[nodiscard]] bool isSupported() const override { return true; }
    // Succeeds at once and ignores the duration, so nothing is really held and release has nothing
    // to undo.
    bool grab(Duration) override { return true; }
    void release() override { }
};

} // namespace

/// The one table behind every deck cell: how each of the 68 modules is presented, which card
/// view fills it, its accent and what a click on the whole card does.
class tst_ModuleCardTable : public QObject
{
    Q_OBJECT

private slots:
    // Holds the expected values as plain text, apart from the code under test, so a changed entry
    // in the real table shows up as a failing row named after its module. For example, the clock
    // row reads: a button filled by ClockCard, mint, which opens the dashboard at Studio. A new
    // module needs a row here and new totals in waysAreCounted.
    void everyModule_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("action");

        // Raw values: `shortcuts` is stored as "clipboard", `devTools` as "devtools".
        // way, card view (or "" for the face and the empty cell), accent ("deck" for the deck
        // accent), action ("method" or "openDashboard:section").
        const QList<std::array<const char *, 5>> rows{{
            {"calendar", "chrome", "CalendarCard", "blue", ""},
            {"focus", "chrome", "FocusCard", "orange", ""},
            {"reminder", "chrome", "ReminderCard", "red", ""},
            {"clipboard", "face", "", "purple", "openDashboard:Studio"},
            {"notes", "chrome", "NotesCard", "yellow", ""},
            {"prayer", "button", "PrayerCard", "deck", "openDashboard:Integrations"},
            {"battery", "face", "", "green", "openBatterySettings"},
            {"storage", "face", "", "cyan", "openStorage"},
            {"quickLaunch", "chrome", "QuickLaunchCard", "pink", ""},
            {"clock", "button", "ClockCard", "mint", "openDashboard:Studio"},
            {"memory", "face", "", "indigo", "openDashboard:Studio"},
            {"fileShelf", "chrome", "ShelfCard", "teal", ""},
            {"aiUsage", "face", "", "purple", "openDashboard:Studio"},
            {"bluetooth", "chrome", "BluetoothCard", "blue", ""},
            {"camera", "bare", "CameraCard", "purple", ""},
            {"screenTime", "chrome", "ScreenTimeCard", "purple", ""},
            {"workflows", "empty", "", "indigo", ""},
            {"clickUp", "empty", "", "pink", ""},
            {"dictionary", "face", "", "teal", "openDashboard:Studio"},
            {"lyrics", "face", "", "deck", "openDashboard:Settings"},
            {"weather", "chrome", "WeatherCard", "cyan", ""},
            {"leagueTable", "chrome", "LeagueTableCard", "green", ""},
            {"fixtures", "chrome", "FixturesCard", "orange", ""},
            {"stocks", "chrome", "StockCard", "green", ""},
            {"crypto", "chrome", "CryptoCard", "orange", ""},
            {"currency", "chrome", "CurrencyCard", "indigo", ""},
            {"books", "chrome", "BooksCard", "brown", ""},
            {"todo", "chrome", "TodoCard", "teal", ""},
            {"devtools", "face", "", "orange", "openDashboard:Studio"},
            {"ocr", "face", "", "indigo", "openDashboard:Extensions"},
            {"speedtest", "face", "", "cyan", "openDashboard:Extensions"},
            {"translate", "face", "", "mint", "openDashboard:Extensions"},
            {"quran", "bare", "QuranCard", "teal", ""},
            {"imageConverter", "face", "", "orange", "openDashboard:Extensions"},
            {"pdfEditor", "empty", "", "red", ""},
            {"qiblah", "tap", "QiblaCard", "green", "openDashboard:Extensions"},
            {"audioRecorder", "face", "", "red", "toggleAudioRecording"},
            {"airdrop", "face", "", "blue", "openAirDropPicker"},
            {"rss", "face", "", "orange", "refreshRSS"},
            {"keyboardLock", "face", "", "gray", "toggleKeyboardLock"},
            {"appstore", "tap", "AppStoreCard", "blue", "openDashboard:Integrations"},
            {"googlePlay", "tap", "GooglePlayCard", "green", "openDashboard:Integrations"},
            {"huaweiAppGallery", "tap", "HuaweiAppGalleryCard", "red", "openDashboard:Integrations"},
            {"firebaseDistribution", "tap", "FirebaseDistributionCard", "orange", "openDashboard:Integrations"},
            {"computerAgent", "face", "", "deck", "openDashboard:Extensions"},
            {"agentStatus", "face", "", "deck", "openDashboard:Extensions"},
            {"clipboardHistory", "chrome", "ClipboardCard", "indigo", ""},
            {"keepAwake", "chrome", "KeepAwakeCard", "brown", ""},
            {"colorPicker", "chrome", "ColorPickerCard", "pink", ""},
            {"bigCalendar", "face", "", "red", "openDashboard:Extensions"},
            {"googleAnalytics", "face", "", "orange", "openDashboard:Extensions"},
            {"quickToggles", "chrome", "QuickTogglesCard", "teal", ""},
            {"systemMonitor", "chrome", "SystemMonitorCard", "green", ""},
            {"storeReviews", "chrome", "StoreReviewsCard", "yellow", ""},
            {"releaseControl", "chrome", "ReleaseControlCard", "blue", ""},
            {"storeVitals", "chrome", "StoreVitalsCard", "red", ""},
            {"storeAccess", "chrome", "StoreAccessCard", "purple", ""},
            {"polarRevenue", "chrome", "PolarRevenueCard", "mint", ""},
            {"cloudflare", "chrome", "CloudflareCard", "orange", ""},
            {"metaAds", "chrome", "MetaAdsCard", "blue", ""},
            {"liveTranscript", "chrome", "TranscriptCard", "red", ""},
            {"m3uPlayer", "chrome", "M3UPlayerCard", "indigo", ""},
            {"github", "chrome", "DeliveryProviderCard", "indigo", ""},
            {"gitlab", "chrome", "DeliveryProviderCard", "orange", ""},
            {"jira", "chrome", "DeliveryProviderCard", "pink", ""},
            {"uptime", "chrome", "UptimeCard", "green", ""},
            {"smartHome", "empty", "", "yellow", ""},
            {"tvRemote", "chrome", "TVRemoteCard", "cyan", ""},
        }};
        // Each row is tested alone, so a module left out of the list would go unnoticed without
        // this count.
        QCOMPARE(rows.size(), 68);
        for (const auto &[module, way, component, accent, action] : rows)
            QTest::newRow(module) << QString::fromLatin1(module) << QString::fromLatin1(way)
                                  << QString::fromLatin1(component) << QString::fromLatin1(accent)
                                  << QString::fromLatin1(action);
    }
    void everyModule()
    {
        QFETCH(QString, module);
        QFETCH(QString, way);
        QFETCH(QString, component);
        QFETCH(QString, accent);
        QFETCH(QString, action);

        // Every row names a module of the catalogue.
        const std::optional<ModuleID> known = fromRaw<ModuleID>(module);
        // QVERIFY leaves the function on failure, so the optional is not dereferenced below when
        // the name is unknown.
        QVERIFY(known.has_value());
        const Module::ID id = Module::of(*known);
        QCOMPARE(ModuleCards::way(id), way);
        // The name must survive the round trip from raw text to ModuleID to Module::ID and back.
        QCOMPARE(ModuleNames::raw(id), module);
        // The card's view model tells the same way as an enumeration.
        ModuleCardModel card;
        card.setModule(id);
        // The enumeration's key is turned into text and lowered, so Empty compares equal to the
        // table's "empty".
        QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<ModuleCardModel::Way>().valueToKey(card.way())).toLower(), way);
        // This flag and the next single out the two "bare" modules; each must be true for its own
        // module and false for the rest.
        QCOMPARE(card.camera(), module == u"camera"_s);
        QCOMPARE(card.quran(), module == u"quran"_s);
        QCOMPARE(ModuleCards::componentName(id), component);
        const QString section = ModuleCards::actionSection(id);
        // Joins method and section in the form the table uses. The clipboard gives "openDashboard"
        // and "Studio", so "openDashboard:Studio"; the battery has no section and gives just
        // "openBatterySettings"; the calendar has neither and gives an empty string.
        QCOMPARE(section.isEmpty() ? ModuleCards::actionMethod(id) : ModuleCards::actionMethod(id) + u':' + section,
                 action);
        // Accents are looked up per colour scheme, so a colour that is right in dark alone would
        // still fail.
        for (const bool dark : {true, false}) {
            const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
            // "deck" is handled first because it stands for the deck accent and not for a system
            // colour; only the other names go to fromName, whose result is dereferenced.
            const QColor expected = accent == u"deck"_s ? deckAccent(scheme)
                                                        : SystemColors::color(*SystemColors::fromName(accent), scheme);
            QCOMPARE(ModuleCards::accent(id, dark), expected);
        }
        // Only the delivery cards take a provider, their own module's.
        QCOMPARE(ModuleCards::provider(id), component == u"DeliveryProviderCard"_s ? module : QString());
        // A card is clickable as a whole exactly when it is a button, a face or a tap card.
        QCOMPARE(action.isEmpty(), way != u"button"_s && way != u"face"_s && way != u"tap"_s);
    }

    // Follows a click on the RSS face from the table to the feature: the action runs, its name is
    // traced, and the feed's status changes once the refresh has ended.
    void feedCardRefreshesTheFeed()
    {
        FeatureTestContext context;
        NullRSSService reader;
        // The return type is spelled out because a lambda would otherwise return the reader by
        // value. The reader is declared before the feed, so it is destroyed after it.
        NewsFeedFeature feed(context.context(), [&reader]() -> RSSService & { return reader; });
        // A deck with no visible modules and no lyrics focus is enough, as the action is run
        // directly and not through a cell.
        DeckLayoutFeature deck(context.context(), DeckLayoutInputs{.visibleModules = [] { return QList<ModuleID>(); },
                                                                   .lyricsFocus = [] { return false; }});
        QVERIFY(ModuleCards::runAction(Module::ID::Rss, &deck, &feed, nullptr, nullptr, nullptr));
        // The trace is read before settling, so the operation must be recorded during runAction
        // itself.
        QCOMPARE(context.traced, QStringList{u"refreshRSS"_s});
        // The refresh finishes asynchronously; its status can be read only after this.
        AsyncTestSupport::settle();
        // NullRSSService yields no feed, so the failure text proves that the refresh got as far as
        // the service.
        QCOMPARE(feed.state()->rssStatus(), u"Couldn't load that feed."_s);
        // Without the feature the card does nothing.
        QVERIFY(!ModuleCards::runAction(Module::ID::Rss, &deck, nullptr, nullptr, nullptr, nullptr));
    }

    // The voice memo, AirDrop and keyboard lock faces run their features' operations, as the
    // deck's click does.
    void featureFacesRunTheirFeature_data()
    {
        QTest::addColumn<Module::ID>("module");
        QTest::addColumn<QString>("operation");
        QTest::newRow("voice memo") << Module::ID::AudioRecorder << u"toggleAudioRecording"_s;
        QTest::newRow("AirDrop") << Module::ID::Airdrop << u"openAirDropPicker"_s;
        QTest::newRow("keyboard lock") << Module::ID::KeyboardLock << u"toggleKeyboardLock"_s;
    }

    // Builds all three features for each row and lets the module alone pick the one to run. A
    // wrong choice shows up as a missing operation name in the trace.
    void featureFacesRunTheirFeature()
    {
        QFETCH(Module::ID, module);
        QFETCH(QString, operation);
        FeatureTestContext context;
        // The services come before the features that use them, since locals are destroyed in
        // reverse order.
        AudioRecorderService recorder(std::make_unique<SilentVoiceMemoBackend>(), QString());
        VoiceMemoFeature voiceMemo(context.context(), VoiceMemoServices{.recorder = recorder, .reveal = {}});
        // The file picker is a coroutine that ends at once with no file. It captures nothing, so
        // its frame does not depend on the lambda object staying alive.
        AirDropFeature airDrop(context.context(), [](FilePanel) -> QCoro::Task<std::optional<QUrl>> {
            co_return std::nullopt;
        });
        // With TakenKeyboardGrab the lock always succeeds, and the time comes from the test
        // context's clock.
        KeyboardLockService lockService(std::make_unique<TakenKeyboardGrab>(), context.clock);
        KeyboardLockFeature keyboardLock(context.context(), lockService);
        DeckLayoutFeature deck(context.context(), DeckLayoutInputs{.visibleModules = [] { return QList<ModuleID>(); },
                                                                   .lyricsFocus = [] { return false; }});
        // The feed is null here, which must not matter to these three modules.
        QVERIFY(ModuleCards::runAction(module, &deck, nullptr, &voiceMemo, &airDrop, &keyboardLock));
        // Looks for the name anywhere in the trace, as an operation may record more than its own
        // name; the feed test compares the whole list.
        QVERIFY(context.traced.contains(operation));
        // Lets work the action started come to rest while the features and services are still
        // alive.
        AsyncTestSupport::settle();
        // Without its feature the face does nothing.
        QVERIFY(!ModuleCards::runAction(module, &deck, nullptr, nullptr, nullptr, nullptr));
    }

    // Guards the totals of the table, read straight from ModuleCardTable and not through
    // ModuleCards.
    void waysAreCounted()
    {
        QMap<QString, int> counts;
        // The map's operator[] adds a missing way with a count of 0, so the first module of each
        // way brings it to 1.
        for (const ModuleID module : ModuleCatalog::allCases())
            ++counts[ModuleCardTable::wayName(ModuleCardTable::row(module).way)];
        // The numbers add up to 68, one way per module. Button, face and tap together make 27
        // cards that are clickable as a whole; the other 41 have no action.
        const QMap<QString, int> expected{{u"chrome"_s, 35}, {u"tap"_s, 5}, {u"button"_s, 2},
                                          {u"face"_s, 20}, {u"bare"_s, 2}, {u"empty"_s, 4}};
        // Comparing whole maps also fails on a way that is not expected at all, not just on a
        // wrong count.
        QCOMPARE(counts, expected);
        // 64 named colours; the four that follow the deck accent have none.
        QCOMPARE(ModuleCardTable::accents().size(), 64);
        // A module has a named colour or follows the deck accent, never both and never neither.
        // The four without a name are prayer, lyrics, computerAgent and agentStatus, and 68 - 4 =
        // 64.
        for (const ModuleID module : ModuleCatalog::allCases())
            QCOMPARE(ModuleCardTable::accents().contains(module), !ModuleCardTable::usesDeckAccent(module));
    }

    // A view can hand any number; one that is no module is an empty, gray cell.
    void numbersThatAreNoModuleAreEmptyAndGray_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("below") << -1;
        // Modules are numbered from 0, so the count itself is the first number past the last
        // module.
        QTest::newRow("past the last") << int(EnumTable<ModuleID>::count);
    }
    void numbersThatAreNoModuleAreEmptyAndGray()
    {
        QFETCH(int, number);
        // The cast does no range check, so each function called below has to cope with the number
        // by itself.
        const auto noModule = static_cast<Module::ID>(number);
        QCOMPARE(ModuleCards::way(noModule), u"empty"_s);
        ModuleCardModel card;
        card.setModule(noModule);
        QCOMPARE(card.way(), ModuleCardModel::Empty);
        QVERIFY(!card.camera());
        QCOMPARE(ModuleCards::componentName(noModule), QString());
        QCOMPARE(ModuleCards::actionMethod(noModule), QString());
        QCOMPARE(ModuleNames::raw(noModule), QString());
        // With no module there are no properties to hand to a card, and the result is an invalid
        // QVariant.
        QCOMPARE(ModuleCards::initialProperties(noModule, nullptr), QVariant());
        // The fallback is the system gray and not the deck accent, so such a cell can't be taken
        // for one that follows the deck.
        QCOMPARE(ModuleCards::accent(noModule, true), SystemColors::color(SystemColor::gray, ColorScheme::dark));
    }

    // Looks card views up by type name, as strings are all the table stores: a misspelt name would
    // compile and fail only when its cell is shown.
    void cardViewsAreFoundByName()
    {
        // Declared first so that it outlives the component and the object made from it.
        QQmlEngine engine;
        QQmlComponent probe(&engine);
        // ModuleCards is reached through a QML property, which gives the instance that belongs to
        // this engine.
        probe.setData("import Corvane.PanelUI\nimport QtQml\nQtObject { property var cards: ModuleCards }", QUrl());
        // An object from create() belongs to the caller, hence the unique_ptr. A null result means
        // the import or the type failed, and the next check prints why.
        std::unique_ptr<QObject> holder(probe.create());
        QVERIFY2(holder, qPrintable(probe.errorString()));
        // The cast gives null when the property holds another type. The pointer is borrowed and is
        // not deleted here.
        auto *cards = qvariant_cast<ModuleCards *>(holder->property("cards"));
        QVERIFY(cards);
        // The focus card is built with the deck; a name that no card view has gives none.
        QQmlComponent *focus = cards->cardComponent(u"FocusCard"_s);
        QVERIFY(focus);
        // A second lookup must return the same component, so callers share it and it is not
        // compiled again for each cell.
        QCOMPARE(cards->cardComponent(u"FocusCard"_s), focus);
        // An unknown name gives null and not a component in an error state, so callers can test
        // the pointer alone.
        QCOMPARE(cards->cardComponent(u"NoSuchCard"_s), nullptr);
        // Only a plain type name is looked up.
        QCOMPARE(cards->cardComponent(u"FocusCard {} Item"_s), nullptr);
        // Face and empty modules have an empty component name, so this input is an ordinary one.
        QCOMPARE(cards->cardComponent(QString()), nullptr);
        // Every card view the table names is built and builds: no cell falls back.
        for (const ModuleID module : ModuleCatalog::allCases()) {
            // 44 modules name a view; the 20 faces and 4 empty cells are skipped. GitHub, GitLab
            // and Jira share DeliveryProviderCard, which leaves 42 different views to build.
            const QString name = ModuleCards::componentName(Module::of(module));
            if (!name.isEmpty())
                QVERIFY2(cards->cardComponent(name), qPrintable(name));
        }
    }
};

} // namespace ModuleCardTableTest

QTEST_MAIN(ModuleCardTableTest::tst_ModuleCardTable)
#include "tst_ModuleCardTable.moc"
