/*
 * Checks the table that links a module to the section its editor sheet opens: the component, the
 * feature states it needs, an optional provider, and the texts and form height around it. The
 * dispatch test walks one row per module, from raw name to ModuleID to Module::ID, and compares
 * what the lookups return with the expected columns. The second test covers the catalogue as a
 * whole and the empty module. The last one builds a real model and checks that initialProperties
 * hands a section the objects that model owns, under the names used in the states column.
 */
#include "CorvaneDashboardUI/Editors/ModuleEditorSections.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "ModelUnderTest.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModuleEditorSectionsTest {

// The module editor's dispatch: every module opens exactly one section, and the sections that
// are built are found by the sheet.
class tst_ModuleEditorSections : public QObject
{
    Q_OBJECT

    static void row(const QString &module, const QString &component, const QString &states, const QString &provider,
                    bool built)
    {
        // The values are streamed in the order and with the exact types of the addColumn calls in
        // dispatch_data; a different order or type stops the test at run time, not at compile
        // time. newRow copies the name, so the temporary behind qPrintable may go at the end of
        // the statement.
        QTest::newRow(qPrintable(module)) << module << component << states << provider << built;
    }

private slots:
    // Holds 68 rows, the same number everyModuleHasARow expects of the catalogue. A new module
    // therefore needs a row here as well as a new count there, since neither test notices a row
    // missing from this list.
    void dispatch_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<bool>("built");
        // The states column is one string, with the names joined by a comma and no space. It is
        // compared as a whole, so the order counts too: "calendar,dashboardNavigation" would fail.
        row(u"calendar"_s, u"CalendarEditorSection"_s, u"dashboardNavigation,calendar"_s, u""_s, true);
        row(u"focus"_s, u"FocusEditorSection"_s, u"focusTimer,prayer"_s, u""_s, true);
        row(u"reminder"_s, u"ReminderEditorSection"_s, u"reminder"_s, u""_s, true);
        // The raw name "clipboard" goes with the linkShortcuts state. The state called "clipboard"
        // belongs to the clipboardHistory row further down, so the two are easy to mix up.
        row(u"clipboard"_s, u"ShortcutsEditorSection"_s, u"linkShortcuts"_s, u""_s, true);
        row(u"notes"_s, u"NotesEditorSection"_s, u"notes"_s, u""_s, true);
        row(u"prayer"_s, u"PrayerEditorSection"_s, u"prayer,location"_s, u""_s, true);
        row(u"battery"_s, u"BatteryEditorSection"_s, u"systemStatus"_s, u""_s, true);
        row(u"storage"_s, u"StorageEditorSection"_s, u"systemStatus"_s, u""_s, true);
        row(u"quickLaunch"_s, u"QuickLaunchEditorSection"_s, u"quickLaunch"_s, u""_s, true);
        row(u"clock"_s, u"ClockEditorSection"_s, u"clockSettings"_s, u""_s, true);
        row(u"memory"_s, u"MemoryEditorSection"_s, u"systemStatus"_s, u""_s, true);
        row(u"fileShelf"_s, u"FileShelfEditorSection"_s, u"fileShelf"_s, u""_s, true);
        row(u"aiUsage"_s, u"AIUsageEditorSection"_s, u"aiUsage"_s, u""_s, true);
        row(u"bluetooth"_s, u"BluetoothEditorSection"_s, u"bluetooth"_s, u""_s, true);
        row(u"camera"_s, u"CameraEditorSection"_s, u"camera"_s, u""_s, true);
        row(u"screenTime"_s, u"ScreenTimeEditorSection"_s, u"screenTime"_s, u""_s, true);
        row(u"workflows"_s, u"WorkflowsEditorSection"_s, u"delivery"_s, u""_s, true);
        row(u"clickUp"_s, u"ClickUpEditorSection"_s, u"clickUp,moduleCatalogue"_s, u""_s, true);
        row(u"dictionary"_s, u"DictionaryEditorSection"_s, u"dictionary"_s, u""_s, true);
        row(u"lyrics"_s, u"LyricsEditorSection"_s, u"lyrics"_s, u""_s, true);
        // Location comes first here but second in the prayer row. Both orders are fixed by the
        // string comparison.
        row(u"weather"_s, u"WeatherEditorSection"_s, u"location,weather"_s, u""_s, true);
        row(u"leagueTable"_s, u"LeagueTableEditorSection"_s, u"football"_s, u""_s, true);
        row(u"fixtures"_s, u"FixturesEditorSection"_s, u"football,prayer"_s, u""_s, true);
        row(u"stocks"_s, u"StocksEditorSection"_s, u"markets"_s, u""_s, true);
        row(u"crypto"_s, u"CryptoEditorSection"_s, u"markets"_s, u""_s, true);
        row(u"currency"_s, u"CurrencyEditorSection"_s, u"markets"_s, u""_s, true);
        row(u"books"_s, u"BooksEditorSection"_s, u"books"_s, u""_s, true);
        row(u"todo"_s, u"TodoEditorSection"_s, u"todo"_s, u""_s, true);
        // This component needs no feature state and is shared with systemMonitor. For the
        // developer tools it gets its words through a "text" property, which
        // sectionsAreHandedTheModelsStates checks.
        row(u"devtools"_s, u"ExplanationEditorSection"_s, u""_s, u""_s, true);
        row(u"ocr"_s, u"OCREditorSection"_s, u"ocr"_s, u""_s, true);
        row(u"speedtest"_s, u"SpeedtestEditorSection"_s, u"speedTest"_s, u""_s, true);
        row(u"translate"_s, u"TranslateEditorSection"_s, u"translate"_s, u""_s, true);
        row(u"quran"_s, u"QuranEditorSection"_s, u"quran"_s, u""_s, true);
        row(u"imageConverter"_s, u"ImageConverterEditorSection"_s, u"imageConverter"_s, u""_s, true);
        row(u"pdfEditor"_s, u"PDFEditorEditorSection"_s, u""_s, u""_s, true);
        row(u"qiblah"_s, u"QiblahEditorSection"_s, u"location"_s, u""_s, true);
        row(u"audioRecorder"_s, u"AudioRecorderEditorSection"_s, u"voiceMemo"_s, u""_s, true);
        row(u"airdrop"_s, u"AirDropEditorSection"_s, u"airDrop"_s, u""_s, true);
        row(u"rss"_s, u"RSSEditorSection"_s, u"newsFeed"_s, u""_s, true);
        row(u"keyboardLock"_s, u"KeyboardLockEditorSection"_s, u"keyboardLock"_s, u""_s, true);
        // Four modules share this component and the same state, so the provider is what tells them
        // apart. It repeats the module's raw name.
        row(u"appstore"_s, u"StoreSummaryEditorSection"_s, u"stores"_s, u"appstore"_s, true);
        row(u"googlePlay"_s, u"StoreSummaryEditorSection"_s, u"stores"_s, u"googlePlay"_s, true);
        row(u"huaweiAppGallery"_s, u"StoreSummaryEditorSection"_s, u"stores"_s, u"huaweiAppGallery"_s, true);
        row(u"firebaseDistribution"_s, u"StoreSummaryEditorSection"_s, u"stores"_s, u"firebaseDistribution"_s, true);
        row(u"computerAgent"_s, u"ComputerAgentEditorSection"_s, u"agent"_s, u""_s, true);
        // Takes its figures from aiUsage, like the aiUsage module itself, and not from the agent
        // state that computerAgent uses.
        row(u"agentStatus"_s, u"AgentStatusEditorSection"_s, u"aiUsage"_s, u""_s, true);
        row(u"clipboardHistory"_s, u"ClipboardHistoryEditorSection"_s, u"clipboard"_s, u""_s, true);
        row(u"keepAwake"_s, u"KeepAwakeEditorSection"_s, u"keepAwake"_s, u""_s, true);
        row(u"colorPicker"_s, u"ColorPickerEditorSection"_s, u"colorPicker"_s, u""_s, true);
        // Needs the calendar state alone, while the calendar row also asks for
        // dashboardNavigation.
        row(u"bigCalendar"_s, u"BigCalendarEditorSection"_s, u"calendar"_s, u""_s, true);
        row(u"googleAnalytics"_s, u"GoogleAnalyticsEditorSection"_s, u"analytics"_s, u""_s, true);
        row(u"quickToggles"_s, u"QuickTogglesEditorSection"_s, u""_s, u""_s, true);
        row(u"systemMonitor"_s, u"ExplanationEditorSection"_s, u""_s, u""_s, true);
        // The same pattern as the store summaries: one component and one state for four modules,
        // with the raw name as provider.
        row(u"storeReviews"_s, u"StoreOpsEditorSection"_s, u"stores"_s, u"storeReviews"_s, true);
        row(u"releaseControl"_s, u"StoreOpsEditorSection"_s, u"stores"_s, u"releaseControl"_s, true);
        row(u"storeVitals"_s, u"StoreOpsEditorSection"_s, u"stores"_s, u"storeVitals"_s, true);
        row(u"storeAccess"_s, u"StoreOpsEditorSection"_s, u"stores"_s, u"storeAccess"_s, true);
        row(u"polarRevenue"_s, u"PolarRevenueEditorSection"_s, u"revenue"_s, u""_s, true);
        row(u"cloudflare"_s, u"CloudflareEditorSection"_s, u"cloudflare"_s, u""_s, true);
        row(u"metaAds"_s, u"MetaAdsEditorSection"_s, u"revenue"_s, u""_s, true);
        row(u"liveTranscript"_s, u"LiveTranscriptEditorSection"_s, u"transcript"_s, u""_s, true);
        row(u"m3uPlayer"_s, u"M3UPlayerEditorSection"_s, u"m3u"_s, u""_s, true);
        // GitHub, GitLab and Jira share a component and are split by provider. The workflows
        // module reads the same delivery state but has its own component and an empty provider.
        row(u"github"_s, u"DeliveryEditorSection"_s, u"delivery"_s, u"github"_s, true);
        row(u"gitlab"_s, u"DeliveryEditorSection"_s, u"delivery"_s, u"gitlab"_s, true);
        row(u"jira"_s, u"DeliveryEditorSection"_s, u"delivery"_s, u"jira"_s, true);
        row(u"uptime"_s, u"UptimeEditorSection"_s, u"uptime"_s, u""_s, true);
        row(u"smartHome"_s, u"SmartHomeEditorSection"_s, u"smartHome"_s, u""_s, true);
        row(u"tvRemote"_s, u"TVRemoteEditorSection"_s, u"tvRemote"_s, u""_s, true);
    }

    // Two kinds of identifier are in play: row() is asked with the ModuleID, while the component,
    // source, heading and height are asked with the Module::ID made from it.
    void dispatch()
    {
        QFETCH(QString, module);
        QFETCH(QString, component);
        QFETCH(QString, states);
        QFETCH(QString, provider);
        QFETCH(bool, built);
        const std::optional<ModuleID> id = fromRaw<ModuleID>(module);
        // QVERIFY returns from the function when it fails, so an unknown raw name ends the row
        // here and the optional is not dereferenced while empty.
        QVERIFY(id);
        const Module::ID shown = Module::of(*id);
        QCOMPARE(ModuleEditorSections::componentName(shown), component);
        // The table's text is turned into a QString so that both sides have the type QCOMPARE
        // needs. A null and an empty QString compare equal, so a module without states passes in
        // either form.
        QCOMPARE(QString::fromLatin1(ModuleEditorSections::row(*id).states), states);
        QCOMPARE(QString::fromLatin1(ModuleEditorSections::row(*id).provider), provider);
        // A section still to come leaves the sheet with its header and "Done" alone.
        QCOMPARE(!ModuleEditorSections::source(shown).isEmpty(), built);
        // Title, symbol and description are expected from the catalogue and not written out, so a
        // reworded module needs no change here. Only the "Edit " in front is fixed by this test.
        QCOMPARE(ModuleEditorSections::heading(shown), u"Edit "_s + ModuleCatalog::title(*id));
        QCOMPARE(ModuleEditorSections::symbol(shown), ModuleCatalog::symbol(*id));
        QCOMPARE(ModuleEditorSections::description(shown), ModuleCatalog::description(*id));
        const double expectedHeight = module == u"prayer"_s ? 260.0 : (module == u"books"_s || module == u"todo"_s ? 420.0 : 0.0);
        QCOMPARE(ModuleEditorSections::formMaxHeight(shown), expectedHeight);
    }

    void everyModuleHasARow()
    {
        // A fixed count, so that adding or removing a module fails here until the tests are looked
        // at again.
        QCOMPARE(ModuleCatalog::allCases().size(), 68);
        // The row must name the module it was asked for. A lookup that fell back to some other row
        // would still return something usable, and this comparison is what shows the mix-up.
        for (const ModuleID module : ModuleCatalog::allCases())
            QCOMPARE(ModuleEditorSections::row(module).module, module);
        // The empty module has no row, and the lookups answer with empty values. That also holds
        // for initialProperties when it gets null for both the features and the drafts.
        QVERIFY(ModuleEditorSections::componentName(Module::ID::None).isEmpty());
        QVERIFY(ModuleEditorSections::source(Module::ID::None).isEmpty());
        QVERIFY(ModuleEditorSections::heading(Module::ID::None).isEmpty());
        QVERIFY(ModuleEditorSections::initialProperties(Module::ID::None, nullptr, nullptr).isEmpty());
    }

    void sectionsAreHandedTheModelsStates()
    {
        // The model under test lives on the stack for the whole function, so the registry and the
        // state pointers taken from it stay valid until the last check.
        ModelUnderTest test;
        QObject drafts;
        FeatureRegistry *features = test.model->features();
        const QVariantMap focus = ModuleEditorSections::initialProperties(Module::ID::Focus, features, &drafts);
        // These compare addresses, not contents: the section must get the very object the model
        // holds, or its edits would go to a state nobody else reads. The keys are the names from
        // the module's states column.
        QCOMPARE(focus.value(u"focusTimer"_s).value<QObject *>(), test.model->focusTimer());
        QCOMPARE(focus.value(u"prayer"_s).value<QObject *>(), test.model->prayer());
        // The drafts object is not part of the states column; it is passed through from the caller
        // under its own key.
        QCOMPARE(focus.value(u"drafts"_s).value<QObject *>(), &drafts);
        const QVariantMap links = ModuleEditorSections::initialProperties(Module::ID::Shortcuts, features, &drafts);
        QCOMPARE(links.value(u"linkShortcuts"_s).value<QObject *>(), test.model->linkShortcuts());
        // The provider column reaches the section as a plain string property beside the states.
        QCOMPARE(ModuleEditorSections::initialProperties(Module::ID::Gitlab, features, &drafts).value(u"provider"_s).toString(),
                 u"gitlab"_s);
        // Only the beginning of the explanation is fixed, so the rest of the text can change
        // freely.
        QVERIFY(ModuleEditorSections::initialProperties(Module::ID::DevTools, features, &drafts)
                    .value(u"text"_s).toString().startsWith(u"Timestamp, UUID, JSON, and Base64 converters"_s));
        // A feature with a controller of its own is handed over as the model made it.
        const QVariantMap weather = ModuleEditorSections::initialProperties(Module::ID::Weather, features, &drafts);
        QCOMPARE(weather.value(u"weather"_s).value<QObject *>(), test.model->weather());
        QCOMPARE(weather.value(u"location"_s).value<QObject *>(), test.model->location());
        // Without the feature states a section is not made half-wired.
        QVERIFY(ModuleEditorSections::initialProperties(Module::ID::Focus, nullptr, &drafts).isEmpty());
    }
};

} // namespace ModuleEditorSectionsTest

// Expands to a main() function, so this test is a program of its own. The class is declared in a
// source file and has Q_OBJECT, which is why its moc output is included right after.
QTEST_MAIN(ModuleEditorSectionsTest::tst_ModuleEditorSections)
#include "tst_ModuleEditorSections.moc"
