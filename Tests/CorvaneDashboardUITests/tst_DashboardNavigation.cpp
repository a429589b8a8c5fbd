/*
 * Checks the object behind the Dashboard's frame: which page and Studio sub-page it shows, what
 * its search finds, and how it stays in step with the model's features. A page can be turned from
 * the navigation, from the model or by opening a search hit, and the tests compare both sides
 * after each. Moving to another page ends a search, while choosing the page already shown keeps
 * it. One test runs the navigation with no features set, to show that search works without a
 * model.
 */
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneDashboardUI/Search/DashboardSearchHits.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "ModelUnderTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DashboardNavigationTest {

namespace {

/// The Dashboard's navigation over a model on fakes with the weather and clock modules
/// installed, showing `section` with `query` typed.
struct NavigationOverModel {
    // Declared before `navigation`, so it is destroyed after it: the features handed to the
    // navigation outlive it.
    ModelUnderTest test{[](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"weather"_s, u"clock"_s}); }};
    DashboardNavigation navigation;

    NavigationOverModel(const QString &section, const QString &query)
    {
        // The order matters. The features come first so that the section reaches the model, and
        // the query comes last because turning to another page clears it.
        navigation.setFeatures(test.model->features());
        navigation.setSection(section);
        navigation.setQuery(query);
    }
};

} // namespace

} // namespace DashboardNavigationTest

// The macro specialises a template in the global namespace, so the test's namespace is closed
// before it and opened again after it. It must precede the first use of the type as a test data
// column.
Q_DECLARE_METATYPE(DashboardSearchDestination)

namespace DashboardNavigationTest {

class tst_DashboardNavigation : public QObject
{
    Q_OBJECT

private slots:
    void openingAHit_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<DashboardSearchDestination>("destination");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("studio");
        QTest::addColumn<Module::ID>("pending");

        using namespace DashboardSearchTarget;
        // With the using directive above, a bare `Module` could mean the search target or the
        // global type, so the rows spell out which one they mean.
        QTest::newRow("Studio hit from another page")
            << u"Overview"_s << DashboardSearchDestination(Studio{WorkspaceSection::appearance}) << u"Studio"_s
            << u"appearance"_s << ::Module::ID::None;
        QTest::newRow("Studio hit on the Studio page")
            << u"Studio"_s << DashboardSearchDestination(Studio{WorkspaceSection::behavior}) << u"Studio"_s
            << u"behavior"_s << ::Module::ID::None;
        // A hit that names no Studio sub-page leaves that at "layout", as this row and the ones
        // after it expect.
        QTest::newRow("installed module: its editor is asked for")
            << u"Overview"_s << DashboardSearchDestination(DashboardSearchTarget::Module{ModuleID::weather}) << u"Extensions"_s << u"layout"_s
            << ::Module::ID::Weather;
        // NavigationOverModel installs weather and clock only, so this module has no editor to ask
        // for and the pending one stays None.
        QTest::newRow("module not installed: the page only")
            << u"Overview"_s << DashboardSearchDestination(DashboardSearchTarget::Module{ModuleID::quran}) << u"Extensions"_s << u"layout"_s
            << ::Module::ID::None;
        // Opening a hit ends the search even when the page does not change, unlike setSection()
        // with the page already shown, which pageChanges() expects to keep the results.
        QTest::newRow("page already shown")
            << u"Settings"_s << DashboardSearchDestination(Page{DashboardSection::settings}) << u"Settings"_s
            << u"layout"_s << ::Module::ID::None;
        // The empty string leaves the navigation without a page, so opening the hit makes the
        // first choice.
        QTest::newRow("no page chosen yet")
            << QString() << DashboardSearchDestination(Page{DashboardSection::integrations}) << u"Integrations"_s
            << u"layout"_s << ::Module::ID::None;
    }

    void openingAHit()
    {
        QFETCH(QString, shown);
        QFETCH(DashboardSearchDestination, destination);
        QFETCH(QString, section);
        QFETCH(QString, studio);
        QFETCH(Module::ID, pending);
        // Any text that is not blank will do here: the hit is passed in directly and need not be
        // among the results of this query.
        NavigationOverModel under(shown, u"some query"_s);
        QVERIFY(under.navigation.searching());

        under.navigation.openSearchResult(destination);

        QCOMPARE(under.navigation.section(), section);
        QCOMPARE(under.test.model->dashboardNavigation()->state()->dashboardSection(), fromRaw<DashboardSection>(section));
        QCOMPARE(under.navigation.studioSection(), studio);
        QCOMPARE(under.navigation.pendingModuleEditor(), pending);
        // The same request is held in two forms: the navigation uses None for no editor, the deck
        // layout's state an empty optional. For weather they are Weather and a value, for the
        // module not installed None and no value.
        QCOMPARE(under.test.model->deckLayout()->state()->pendingModuleEditor().has_value(), pending != Module::ID::None);
        QCOMPARE(under.navigation.query(), QString());
        QVERIFY(!under.navigation.searching());
        QCOMPARE(under.navigation.hits()->count(), 0);
    }

    void theStudioSubPageIsRemembered()
    {
        // The first hit for this text lies on a sub-page other than "layout", so a return to the
        // default would be noticed below.
        NavigationOverModel under(u"Overview"_s, u"ambient"_s);
        QVERIFY(under.navigation.openFirstResult());
        QCOMPARE(under.navigation.section(), u"Studio"_s);
        QCOMPARE(under.navigation.studioSection(), u"appearance"_s);
        under.navigation.setSection(u"Extensions"_s);
        // Only the page is named here, so the sub-page has to come from what the navigation kept
        // while Extensions was shown.
        under.navigation.setSection(u"Studio"_s);
        QCOMPARE(under.navigation.studioSection(), u"appearance"_s);
    }

    void pageChanges_data()
    {
        QTest::addColumn<bool>("fromModel");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("query");

        QTest::newRow("sidebar, another page: results give way") << false << u"Settings"_s << QString();
        QTest::newRow("sidebar, the page shown: results stay") << false << u"Overview"_s << u"glow"_s;
        QTest::newRow("model, another page: results give way") << true << u"Extensions"_s << QString();
        QTest::newRow("model, the page shown: results stay") << true << u"Overview"_s << u"glow"_s;
    }

    void pageChanges()
    {
        QFETCH(bool, fromModel);
        QFETCH(QString, target);
        QFETCH(QString, query);
        NavigationOverModel under(u"Overview"_s, u"glow"_s);
        // Attached after the constructor has set Overview, so that first change is not counted.
        QSignalSpy sectionChanges(&under.navigation, &DashboardNavigation::sectionChanged);
        // Without hits to begin with, the rows where results stay would prove little.
        QVERIFY(under.navigation.hits()->count() > 0);

        // The optional is dereferenced unchecked, so each row's target must be the raw value of an
        // existing section.
        if (fromModel)
            under.test.model->dashboardNavigation()->openDashboard(*fromRaw<DashboardSection>(target));
        else
            under.navigation.setSection(target);

        QCOMPARE(under.navigation.section(), target);
        QCOMPARE(under.test.model->dashboardNavigation()->state()->dashboardSection(), fromRaw<DashboardSection>(target));
        QCOMPARE(under.navigation.query(), query);
        QCOMPARE(under.navigation.searching(), !query.isEmpty());
        // Navigation and model both end up on the new page, yet the change may be announced only
        // once, whichever side began it.
        QCOMPARE(sectionChanges.size(), target == u"Overview"_s ? 0 : 1);
    }

    void searchFollowsTheQuery()
    {
        DashboardNavigation navigation;
        QSignalSpy searching(&navigation, &DashboardNavigation::searchingChanged);
        // Spaces and a tab count as no query, so neither a search nor a signal starts here.
        navigation.setQuery(u"  \t"_s);
        QVERIFY(!navigation.searching());
        QCOMPARE(navigation.hits()->count(), 0);
        navigation.setQuery(u"compact"_s);
        QVERIFY(navigation.searching());
        const QModelIndex first = navigation.hits()->index(0);
        QCOMPARE(first.data(DashboardSearchHits::TitleRole).toString(), u"Compact view"_s);
        QCOMPARE(first.data(DashboardSearchHits::LocationRole).toString(), u"Studio \u203A Layout"_s);
        // Every module of the catalogue is searched, installed or not.
        navigation.setQuery(u"qibla"_s);
        QCOMPARE(navigation.hits()->index(0).data(DashboardSearchHits::TitleRole).toString(), u"Qibla"_s);
        // The signal marks the switch, not each query: the blank text gives none, "compact" turns
        // searching on, and "qibla" finds it on already, which makes one.
        QCOMPARE(searching.size(), 1);
        QVERIFY(navigation.openFirstResult());
        QCOMPARE(navigation.section(), u"Extensions"_s);
        // With no features set no module counts as installed, so the hit leads to the page and
        // asks for no editor.
        QCOMPARE(navigation.pendingModuleEditor(), Module::ID::None);
        navigation.setQuery(u"nothing matches this"_s);
        QVERIFY(navigation.searching());
        // A search without hits is still a search. With nothing to open, openFirstResult() returns
        // false and leaves the query in place.
        QVERIFY(!navigation.openFirstResult());
        QCOMPARE(navigation.query(), u"nothing matches this"_s);
    }

    void mediaStatusFollowsTheModel()
    {
        NavigationOverModel under(u"Overview"_s, QString());
        QVERIFY(!under.navigation.mediaAvailable());
        QSignalSpy changes(&under.navigation, &DashboardNavigation::mediaAvailableChanged);
        MediaSnapshot media;
        media.source = PlayerSource::spotify;
        media.title = u"A track"_s;
        // The snapshot is written straight into the media feature's state, and the navigation must
        // have followed by the time the call returns, since nothing is awaited before the checks.
        under.test.model->media()->state()->setMedia(media);
        QVERIFY(under.navigation.mediaAvailable());
        QCOMPARE(changes.size(), 1);
        // The modules are listed as plain integers, in the order in which they were enabled.
        QCOMPARE(under.navigation.installedModules(),
                 (QList<int>{int(Module::ID::Weather), int(Module::ID::Clock)}));
    }
};

} // namespace DashboardNavigationTest

QTEST_MAIN(DashboardNavigationTest::tst_DashboardNavigation)
#include "tst_DashboardNavigation.moc"
