// The store summary cards' texts and pages, and the account carousel's selection rule.
#include "CorvanePanelUI/Cards/Stores/StoreSummaryFigures.h"
#include "StoresFeatureFixture.h"
#include "CorvanePanelUI/Cards/Stores/TeamCarouselPosition.h"
#include "CorvaneSharedUI/Colors/Appearance.h"


#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreSummaryFiguresTest {

namespace {

// Fixed IDs, so that accounts, selections and summary keys can be matched by value across the
// tests.
const QUuid summaryTeamA{u"{00000000-0000-0000-0000-00000000000a}"_s};
const QUuid summaryTeamB{u"{00000000-0000-0000-0000-00000000000b}"_s};
const QUuid summaryTeamC{u"{00000000-0000-0000-0000-00000000000c}"_s};

// The figures give out and accept account IDs as text without braces, so expected values must be
// written the same way.
QString idOf(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

// The index must be within the page list. The tests call this again after a state change instead
// of keeping a reference across it, since the pages may have been rebuilt.
const StoreSummaryFigures::Page &pageOf(const StoreSummaryFigures &figures, int index)
{
    return figures.pageList().at(index);
}

} // namespace

// Most tests share one pattern: fill the fixture's state, hand its feature to the figures, then
// read the pages. The fixture is declared before the figures, so it is destroyed after them. Later
// changes to the state must reach the figures without another setStores call. The carousel tests
// need no fixture and drive TeamCarouselPosition directly.
class tst_StoreSummaryFigures : public QObject
{
    Q_OBJECT

private slots:
    // Three groups have a colour of their own: ready is green, refused or invalid is red, and
    // waiting, in review or processing is orange. Other states get the neutral "secondary", as a
    // release held for the developer does.
    void versionColor_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("color");
        QTest::newRow("ready") << u"READY_FOR_SALE"_s << u"green"_s;
        QTest::newRow("rejected") << u"REJECTED"_s << u"red"_s;
        QTest::newRow("developer rejected") << u"DEVELOPER_REJECTED"_s << u"red"_s;
        QTest::newRow("metadata rejected") << u"METADATA_REJECTED"_s << u"red"_s;
        QTest::newRow("invalid binary") << u"INVALID_BINARY"_s << u"red"_s;
        QTest::newRow("in review") << u"IN_REVIEW"_s << u"orange"_s;
        QTest::newRow("waiting") << u"WAITING_FOR_REVIEW"_s << u"orange"_s;
        QTest::newRow("processing") << u"PROCESSING_FOR_APP_STORE"_s << u"orange"_s;
        QTest::newRow("pending release") << u"PENDING_DEVELOPER_RELEASE"_s << u"secondary"_s;
        // States are matched with their exact capitals; the lower-case form of a green state falls
        // through to "secondary".
        QTest::newRow("lower case") << u"ready_for_sale"_s << u"secondary"_s;
    }
    void versionColor()
    {
        QFETCH(QString, state);
        QFETCH(QString, color);
        QCOMPARE(StoreSummaryFigures::versionColor(state), color);
    }

    // Lines carry colour names, which are turned into real colours on reading. An empty name gives
    // the same white at 0.55 opacity as "secondary", while "faint" drops to 0.35.
    void lineColors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("none: the secondary text colour") << QString() << QColor::fromRgbF(1, 1, 1, 0.55f);
        QTest::newRow("secondary") << u"secondary"_s << QColor::fromRgbF(1, 1, 1, 0.55f);
        QTest::newRow("faint") << u"faint"_s << QColor::fromRgbF(1, 1, 1, 0.35f);
        QTest::newRow("a system colour") << u"green"_s << Appearance::systemColor(u"green"_s, true);
    }
    void lineColors()
    {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        // One name fills both the dot and the text colour, so each data row checks both lookups.
        const StoreSummaryLine line{u"Text"_s, name, name};
        QCOMPARE(line.dotColor(), color);
        QCOMPARE(line.textColor(), color);
        // An empty name still yields a usable dot colour, so hasDot() and not the colour decides
        // whether a dot is drawn.
        QCOMPARE(line.hasDot(), !name.isEmpty());
        QCOMPARE(line.faint(), name == u"faint"_s);
    }

    // Web addresses, http or https, reach the page as they are. File, resource and data URLs are
    // dropped and leave the icon address empty, just as when there is no build.
    void iconSources_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("https") << u"https://example.com/icon.png"_s << true;
        QTest::newRow("http") << u"http://example.com/icon.png"_s << true;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("qrc") << u"qrc:/icon.png"_s << false;
        QTest::newRow("data") << u"data:image/png;base64,AAAA"_s << false;
    }
    void iconSources()
    {
        QFETCH(QString, url);
        QFETCH(bool, loaded);
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        state.setAscAccounts({ASCAccount::make(u"Main"_s, u"i"_s, u"k"_s, summaryTeamA)});
        state.setSelectedASCAccountID(summaryTeamA);
        state.setAscApps({ASCApp{u"1"_s, u"Notch"_s, u"b"_s}});
        ASCBuild build;
        build.version = u"42"_s;
        // The icon comes with the build, so a build must be set for the live page to have one at
        // all.
        build.iconURL = QUrl(url);
        state.setAscLatestBuild(build);
        StoreSummaryFigures figures;
        figures.setStores(fixture.feature());
        QCOMPARE(pageOf(figures, 0).live->iconURL, loaded ? url : QString());
    }

    void appStoreLiveView()
    {
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        state.setAscAccounts({ASCAccount::make(u"Main"_s, u"i"_s, u"k"_s, summaryTeamA)});
        state.setSelectedASCAccountID(summaryTeamA);
        state.setAscStatus(u"No builds yet."_s);
        state.setAscApps({ASCApp{u"1"_s, u"Notch"_s, u"b"_s}, ASCApp{u"2"_s, u"Dock"_s, u"c"_s}});
        // Choosing the second app shows that the page title follows the selection and not the
        // first app in the list.
        state.setSelectedASCAppID(u"2"_s);
        StoreSummaryFigures figures;
        figures.setStores(fixture.feature());
        QCOMPARE(figures.title(), u"APP STORE"_s);
        QCOMPARE(figures.apps(), (QList<StoreSummaryApp>{{u"1"_s, u"Notch"_s}, {u"2"_s, u"Dock"_s}}));
        QCOMPARE(pageOf(figures, 0).kind, StoreSummaryPageKind::live);
        // Without a build the status sentence stands in the build line, and the icon is the symbol.
        QCOMPARE(pageOf(figures, 0).live->title, u"Dock"_s);
        QCOMPARE(pageOf(figures, 0).live->upper->text, u"No builds yet."_s);
        QCOMPARE(pageOf(figures, 0).live->iconURL, QString());
        // The footer holds the version line, so it stays unset until a latest version arrives
        // further down.
        QVERIFY(!pageOf(figures, 0).live->footer);

        ASCBuild build;
        build.version = u"42"_s;
        build.processingState = ASCBuildProcessingState::processing;
        // From here the build line must replace the status sentence, though the status itself is
        // still set.
        state.setAscLatestBuild(build);
        state.setAscLatestVersion(ASCAppVersion{u"2.1"_s, u"WAITING_FOR_REVIEW"_s});
        state.setAscReviews(ASCReviewsSummary{4.57, 3, {}, {}});
        // The reference is taken after the last state change, so it points at the current page
        // during the checks below.
        const auto &live = *pageOf(figures, 0).live;
        QCOMPARE(live.upper->text, u"Build 42 · Processing"_s);
        QCOMPARE(live.upper->dot, u"orange"_s);
        QCOMPARE(live.footer->text, u"v2.1 · Waiting for review"_s);
        QCOMPARE(live.footer->color, u"orange"_s);
        // Ratings are rounded to one decimal: 4.57 becomes "4.6".
        QCOMPARE(live.rating, u"4.6"_s);
    }

    // The pages the card draws: a live page's absent lines say so beside empty lines, a cached
    // page carries its summary, and the first page stands alone for the one-account card.
    void shownPages()
    {
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        state.setAscAccounts({ASCAccount::make(u"A"_s, u"i"_s, u"k"_s, summaryTeamA),
                              ASCAccount::make(u"B"_s, u"i"_s, u"k"_s, summaryTeamB)});
        // The selected account is the second one. Pages keep the order of the accounts, so the
        // live page is at index 1 and the first page is a cached one.
        state.setSelectedASCAccountID(summaryTeamB);
        // The version fields are left blank, so only the build line can be made from this summary.
        // Its rating of 4.04 rounds to "4.0".
        state.setAscAccountSummaries({{summaryTeamA, ASCAccountSummary{u"Old"_s, u"42"_s, u"Ready"_s, {}, {}, 4.04}}});
        state.setAscApps({ASCApp{u"1"_s, u"Dock"_s, u"com.dock"_s}});
        state.setSelectedASCAppID(u"1"_s);
        StoreSummaryFigures figures;
        // Before any stores are set there are no pages, and firstPage() must then give a default
        // page instead of reading past an empty list.
        QCOMPARE(figures.firstPage(), StoreSummaryPage{});
        figures.setStores(fixture.feature());

        const QList<StoreSummaryPage> pages = figures.pages();
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).kind, StoreSummaryPageKind::cached);
        QCOMPARE(pages.at(0).id, idOf(summaryTeamA));
        QCOMPARE(pages.at(0).primary, u"Build 42 · Ready"_s);
        QCOMPARE(pages.at(0).rating, u"4.0"_s);
        QCOMPARE(pages.at(1).kind, StoreSummaryPageKind::live);
        QCOMPARE(pages.at(1).title, u"Dock"_s);
        // There is an app but no build, and the upper line is present all the same; only the
        // footer is missing.
        QVERIFY(pages.at(1).hasUpper);
        QCOMPARE(pages.at(1).upper, pageOf(figures, 1).live->upper.value());
        QVERIFY(!pages.at(1).hasFooter);
        // The flat page has no optional lines. An absent one is a default line, and the matching
        // flag tells it apart from a real one.
        QCOMPARE(pages.at(1).footer, StoreSummaryLine{});
        QCOMPARE(figures.firstPage(), pages.at(0));
        // The expected count is formatted with the default locale, so the check holds on machines
        // with other digits.
        QCOMPARE(figures.appCountText(), QLocale().toString(1));

        state.setAscLatestVersion(ASCAppVersion{u"2.1"_s, u"WAITING_FOR_REVIEW"_s});
        // The pages are fetched again because the list above is a copy made before the version was
        // set.
        const StoreSummaryPage live = figures.pages().at(1);
        QVERIFY(live.hasFooter);
        QCOMPARE(live.footer.text, u"v2.1 · Waiting for review"_s);
        QCOMPARE(live.footer.color, u"orange"_s);
    }

    // Which page each account gets: live, status, cached summary or placeholder.
    void pageKinds()
    {
        // Three accounts cover the cases: A has a summary and is cached, B is selected but has no
        // apps and shows the status, and C has neither and gets a placeholder.
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        state.setAscAccounts({ASCAccount::make(u"A"_s, u"i"_s, u"k"_s, summaryTeamA),
                              ASCAccount::make(u"B"_s, u"i"_s, u"k"_s, summaryTeamB),
                              ASCAccount::make(u"C"_s, u"i"_s, u"k"_s, summaryTeamC)});
        state.setSelectedASCAccountID(summaryTeamB);
        state.setAscAccountSummaries({{summaryTeamA, ASCAccountSummary{u"Old"_s, u"42"_s, u"Ready"_s, {}, {}, 4.04}}});
        StoreSummaryFigures figures;
        figures.setStores(fixture.feature());
        QCOMPARE(figures.selectedAccountID(), idOf(summaryTeamB));
        QCOMPARE(pageOf(figures, 0).kind, StoreSummaryPageKind::cached);
        QCOMPARE(pageOf(figures, 0).cached->primary, u"Build 42 · Ready"_s);
        // The summary has no version or version state, so the second line is empty and holds no
        // stray separator.
        QCOMPARE(pageOf(figures, 0).cached->secondary, QString());
        QCOMPARE(pageOf(figures, 0).cached->rating, u"4.0"_s);
        QCOMPARE(pageOf(figures, 1).kind, StoreSummaryPageKind::status);
        QCOMPARE(pageOf(figures, 2).kind, StoreSummaryPageKind::placeholder);
        QCOMPARE(pageOf(figures, 2).name, u"C"_s);

        // One account that is not the selected one is not shown live.
        state.setAscAccounts({ASCAccount::make(u"C"_s, u"i"_s, u"k"_s, summaryTeamC)});
        // The selection still names B, which is no longer in the list. Apps are now loaded, but
        // they are not C's, so C must not turn live just because it is the only account.
        state.setAscApps({ASCApp{u"1"_s, u"Notch"_s, u"b"_s}});
        QCOMPARE(pageOf(figures, 0).kind, StoreSummaryPageKind::placeholder);
    }

    void googlePlay()
    {
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        GooglePlayAccount a = GooglePlayAccount::make(u"A"_s, {}, summaryTeamA);
        GooglePlayAccount b = GooglePlayAccount::make(u"B"_s, {}, summaryTeamB);
        state.setGpAccounts({a, b});
        state.setSelectedGPAccountID(summaryTeamA);
        state.setGpStatus(u"Couldn't reach Google Play."_s);
        // No app is selected explicitly, so the title checked below falls back to the first app,
        // Alpha.
        state.setGpApps({GPApp{u"com.a"_s, u"Alpha"_s}});
        // The track is stored in lower case and shown as "Production". The rating of 3.96 rounds
        // up to "4.0", with the decimal kept.
        state.setGpAccountSummaries({{summaryTeamB, GPAccountSummary{u"Beta"_s, u"production"_s, u"Live"_s, {}, 3.96}}});
        state.setGpReviews(GPReviewsSummary{4.0, 2});
        StoreSummaryFigures figures;
        // The store is chosen before the feature is handed over; tests that skip this call get the
        // App Store, as their titles and pages show.
        figures.setStore(u"gp"_s);
        figures.setStores(fixture.feature());
        QCOMPARE(figures.title(), u"PLAY CONSOLE"_s);
        QCOMPARE(pageOf(figures, 0).live->title, u"Alpha"_s);
        // As with the App Store, the status sentence takes the upper line while there is no
        // release, and the build footer stays away.
        QCOMPARE(pageOf(figures, 0).live->upper->text, u"Couldn't reach Google Play."_s);
        QVERIFY(!pageOf(figures, 0).live->footer);
        QCOMPARE(pageOf(figures, 0).live->rating, u"4.0"_s);
        QCOMPARE(pageOf(figures, 1).cached->primary, u"Production · Live"_s);
        QCOMPARE(pageOf(figures, 1).cached->secondary, QString());
        QCOMPARE(pageOf(figures, 1).cached->rating, u"4.0"_s);

        // Each word of the track gets a capital, so "closed beta" becomes "Closed Beta". A rollout
        // in progress has an orange dot.
        state.setGpLatestRelease(GPRelease{u"120"_s, GPReleaseStatus::inProgress, u"closed beta"_s});
        QCOMPARE(pageOf(figures, 0).live->upper->text, u"Closed Beta · Rolling out"_s);
        QCOMPARE(pageOf(figures, 0).live->upper->dot, u"orange"_s);
        QCOMPARE(pageOf(figures, 0).live->footer->text, u"Build 120"_s);
        // The same release is set with two more statuses: halted turns the dot neutral, and
        // completed turns it green and reads as live.
        state.setGpLatestRelease(GPRelease{u"120"_s, GPReleaseStatus::halted, u"production"_s});
        QCOMPARE(pageOf(figures, 0).live->upper->dot, u"secondary"_s);
        state.setGpLatestRelease(GPRelease{u"120"_s, GPReleaseStatus::completed, u"production"_s});
        QCOMPARE(pageOf(figures, 0).live->upper->text, u"Production · Live"_s);
        QCOMPARE(pageOf(figures, 0).live->upper->dot, u"green"_s);
    }

    void appGallery()
    {
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        HuaweiAccount a;
        a.id = summaryTeamA;
        a.name = u"A"_s;
        HuaweiAccount b;
        b.id = summaryTeamB;
        b.name = u"B"_s;
        state.setHwAccounts({a, b});
        state.setSelectedHWAccountID(summaryTeamA);
        // The latest version 2.0 differs from the live 1.9, so the page reads "Pending release"
        // with an orange dot.
        HWApp app{u"1"_s, u"Notch"_s, std::nullopt, u"2.0"_s, u"1.9"_s};
        state.setHwApps({app});
        // A summary keeps no second version to compare; its flag alone decides, and true gives
        // "v3.0 · Live".
        state.setHwAccountSummaries({{summaryTeamB, HWAccountSummary{u"Dock"_s, u"3.0"_s, true}}});
        StoreSummaryFigures figures;
        figures.setStore(u"hw"_s);
        figures.setStores(fixture.feature());
        QCOMPARE(figures.noAccountHint(), u"Add a client ID/secret in Settings."_s);
        // AppGallery puts its version text in the list of lower lines and not in the upper line or
        // footer.
        QCOMPARE(pageOf(figures, 0).live->lower.at(0).text, u"v2.0 · Pending release"_s);
        QCOMPARE(pageOf(figures, 0).live->lower.at(0).dot, u"orange"_s);
        QCOMPARE(pageOf(figures, 1).cached->primary, u"v3.0 · Live"_s);
        app.liveVersionNumber = u"2.0"_s;
        // The state holds its own copy of the app, so the edited one must be set again. Latest and
        // live are now both 2.0, which reads as live.
        state.setHwApps({app});
        QCOMPARE(pageOf(figures, 0).live->lower.at(0).text, u"v2.0 · Live"_s);
        QCOMPARE(pageOf(figures, 0).live->lower.at(0).dot, u"green"_s);
    }

    void firebase()
    {
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        FirebaseAccount a;
        a.id = summaryTeamA;
        a.name = u"A"_s;
        FirebaseAccount b;
        b.id = summaryTeamB;
        b.name = u"B"_s;
        state.setFbAccounts({a, b});
        state.setSelectedFBAccountID(summaryTeamA);
        state.setFbStatus(u"No releases yet."_s);
        // Both apps are called Notch, so the platform is added to the name to keep them apart in
        // the menu and the title.
        state.setFbApps({FBApp{u"1:1:android"_s, u"Notch"_s, u"Android"_s}, FBApp{u"1:1:ios"_s, u"Notch"_s, u"iOS"_s}});
        // The build number and date are missing, so the cached text is "v1.2" without empty
        // brackets, and the second line is empty.
        state.setFbAccountSummaries({{summaryTeamB, FBAccountSummary{u"Dock"_s, u"iOS"_s, u"1.2"_s, {}, {}}}});
        StoreSummaryFigures figures;
        figures.setStore(u"fb"_s);
        figures.setStores(fixture.feature());
        QCOMPARE(figures.noAccountTitle(), u"No project connected"_s);
        QCOMPARE(figures.apps(), (QList<StoreSummaryApp>{{u"1:1:android"_s, u"Notch · Android"_s},
                                                         {u"1:1:ios"_s, u"Notch · iOS"_s}}));
        QCOMPARE(pageOf(figures, 0).live->title, u"Notch · Android"_s);
        // Without a release there is a single lower line, the status. A release replaces it with
        // two: version with build number, then the distribution date.
        QCOMPARE(pageOf(figures, 0).live->lower.size(), 1);
        QCOMPARE(pageOf(figures, 0).live->lower.at(0).text, u"No releases yet."_s);
        QCOMPARE(pageOf(figures, 1).cached->appName, u"Dock · iOS"_s);
        QCOMPARE(pageOf(figures, 1).cached->primary, u"v1.2"_s);
        QCOMPARE(pageOf(figures, 1).cached->secondary, QString());

        // A fixed clock is given to the figures, and the release is dated one day before it, so
        // the age doesn't depend on when the test runs.
        const QDateTime now(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
        figures.setNow(now);
        state.setFbLatestRelease(FBRelease{u"1.3"_s, u"57"_s, now.addDays(-1)});
        QCOMPARE(pageOf(figures, 0).live->lower.at(0).text, u"v1.3 (57)"_s);
        // Only the start is compared, which leaves the wording of the date open.
        QVERIFY(pageOf(figures, 0).live->lower.at(1).text.startsWith(u"Distributed "_s));
    }

    // The app menu's choice and the carousel's selection go to the feature, which stores them.
    void switchesReachTheFeature()
    {
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        state.setAscAccounts({ASCAccount::make(u"A"_s, u"i"_s, u"k"_s, summaryTeamA),
                              ASCAccount::make(u"B"_s, u"i"_s, u"k"_s, summaryTeamB)});
        state.setSelectedASCAccountID(summaryTeamA);
        state.setAscApps({ASCApp{u"1"_s, u"Notch"_s, u"b"_s}, ASCApp{u"2"_s, u"Dock"_s, u"c"_s}});
        StoreSummaryFigures figures;
        figures.setStores(fixture.feature());
        // The choice must arrive in two places: the live state and the stored setting, under the
        // key "ascSelectedApp".
        figures.selectApp(u"2"_s);
        QCOMPARE(state.selectedASCAppID(), std::optional<QString>(u"2"_s));
        QCOMPARE(fixture.settings().value(u"ascSelectedApp"_s), std::optional<QVariant>(u"2"_s));
        // The ID goes in as text without braces and must come back as the same QUuid in the state.
        figures.selectAccount(idOf(summaryTeamB));
        QCOMPARE(state.selectedASCAccountID(), std::optional<QUuid>(summaryTeamB));
        QCOMPARE(figures.selectedAccountID(), idOf(summaryTeamB));
    }

    // The index is the selected account's place, 0 when nothing is selected, and -1 when there are
    // no accounts, so that no page is pointed at.
    void carouselStart_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("index");
        QTest::newRow("selected") << QStringList{u"a"_s, u"b"_s, u"c"_s} << u"b"_s << 1;
        QTest::newRow("no selection") << QStringList{u"a"_s, u"b"_s} << QString() << 0;
        QTest::newRow("no accounts") << QStringList{} << QString() << -1;
    }
    void carouselStart()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, selected);
        QFETCH(int, index);
        TeamCarouselPosition position;
        // The spy is attached before the setters run, so a request sent during set-up would be
        // counted too.
        QSignalSpy select(&position, &TeamCarouselPosition::selectRequested);
        // The selection arrives before the accounts here, the reverse of the other carousel tests.
        // The index must be right once both are known, without asking for a selection that already
        // stands.
        position.setSelectedID(selected);
        position.setAccountIDs(ids);
        QCOMPARE(position.index(), index);
        QCOMPARE(select.size(), 0);
    }

    void carouselSelects()
    {
        TeamCarouselPosition position;
        QSignalSpy select(&position, &TeamCarouselPosition::selectRequested);
        position.setAccountIDs({u"a"_s, u"b"_s, u"c"_s});
        // The selection stays "a" for the whole test, because nothing answers the requests. The
        // counts below therefore depend on what the position itself remembers.
        position.setSelectedID(u"a"_s);
        // A swipe to another page selects it once.
        position.pageSettled(1);
        QCOMPARE(select.size(), 1);
        QCOMPARE(select.at(0).at(0).toString(), u"b"_s);
        // Settling on the same page again is silent even though the selection hasn't caught up
        // with the first request.
        position.pageSettled(1);
        QCOMPARE(select.size(), 1);
        // Back to the selected account: nothing to tell.
        position.pageSettled(0);
        QCOMPARE(select.size(), 1);
        // A tap on the dot in view still selects, once.
        position.dotTapped(0);
        QCOMPARE(select.size(), 2);
        QCOMPARE(select.at(1).at(0).toString(), u"a"_s);
        position.dotTapped(2);
        QCOMPARE(select.size(), 3);
        // A tapped dot moves the index at once, without waiting for the selection to change.
        QCOMPARE(position.index(), 2);
        // Labels count from one, so index 1 of three accounts reads "Account 2 of 3".
        QCOMPARE(position.dotLabel(1), u"Account 2 of 3"_s);
    }

    // A selection made elsewhere brings its page into view.
    void carouselFollowsTheSelection()
    {
        TeamCarouselPosition position;
        QSignalSpy select(&position, &TeamCarouselPosition::selectRequested);
        position.setAccountIDs({u"a"_s, u"b"_s, u"c"_s});
        position.setSelectedID(u"a"_s);
        // The index goes from 0 to 2 without a request. Sending one would hand the selection
        // straight back to where it came from.
        position.setSelectedID(u"c"_s);
        QCOMPARE(position.index(), 2);
        QCOMPARE(select.size(), 0);
    }
};

} // namespace StoreSummaryFiguresTest

// Generates the main function for this test class; the moc include must follow because the class
// is defined in this source file.
QTEST_MAIN(StoreSummaryFiguresTest::tst_StoreSummaryFigures)
#include "tst_StoreSummaryFigures.moc"
