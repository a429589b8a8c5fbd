/*
 * Runs StoreEditorFigures without QML or a window: a test names a module, attaches a StoresState
 * where the result depends on one, and reads the derived texts and lists back. The shared fill
 * gives every store two accounts and two apps, so falling back to the first entry and following a
 * stored choice lead to different answers. The state is attached by address and may be changed
 * afterwards, and the figures are expected to answer from what it holds at the moment of reading.
 * Expected values sit in the data functions, and the test bodies only build the state and compare.
 */
#include "CorvaneDashboardUI/Editors/Stores/StoreEditorFigures.h"

#include <QtCore/QUuid>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreEditorFiguresTest {

namespace {

// The same two ids serve all four stores, so a wrong store shows up through the account's name and
// not through its id. They have to stay different from each other, because a selection is made by
// id.
const QUuid storeEditorFirst(u"{11111111-1111-1111-1111-111111111111}"_s);
const QUuid storeEditorSecond(u"{22222222-2222-2222-2222-222222222222}"_s);

/// Two accounts and two apps in every store; `selects` marks the second account and app as
/// the stored choices, else nothing is stored.
void storeEditorFill(StoresState &state, bool selects)
{
    // List order matters here and below. With nothing stored the summary expects the first entry
    // ("Main"), with a stored choice the second ("Admin"), so the two may not share a name.
    state.setAscAccounts({ASCAccount::make(u"Main"_s, u"i1"_s, u"K1"_s, storeEditorFirst),
                          ASCAccount::make(u"Admin"_s, u"i2"_s, u"K2"_s, storeEditorSecond)});
    state.setGpAccounts({GooglePlayAccount::make(u"Play"_s, {}, storeEditorFirst),
                         GooglePlayAccount::make(u"Play ops"_s, {}, storeEditorSecond)});
    state.setHwAccounts({HuaweiAccount::make(u"AGC"_s, u"c1"_s, {}, storeEditorFirst),
                         HuaweiAccount::make(u"AGC two"_s, u"c2"_s, {}, storeEditorSecond)});
    state.setFbAccounts({FirebaseAccount::make(u"Proj"_s, u"p1"_s, storeEditorFirst),
                         FirebaseAccount::make(u"Proj two"_s, u"p2"_s, storeEditorSecond)});
    state.setAscApps({{u"a1"_s, u"Alpha"_s, u"com.a"_s}, {u"a2"_s, u"Beta"_s, u"com.b"_s}});
    state.setGpApps({{u"com.one"_s, u"One"_s}, {u"com.two"_s, u"Two"_s}});
    state.setHwApps({{u"101"_s, u"Hua one"_s, {}, {}, {}}, {u"102"_s, u"Hua two"_s, {}, {}, {}}});
    // Both Firebase apps are called "Fire" on purpose. Only the platform tells them apart, which
    // makes the app titles need it ("Fire · iOS"), while the ids keep the values distinct.
    state.setFbApps({{u"1:9:android:a"_s, u"Fire"_s, u"Android"_s}, {u"1:9:ios:b"_s, u"Fire"_s, u"iOS"_s}});
    // Each choice points at the second entry. Choosing the first would prove nothing, since the
    // fallback gives that one anyway.
    if (selects) {
        state.setSelectedASCAccountID(storeEditorSecond);
        state.setSelectedGPAccountID(storeEditorSecond);
        state.setSelectedHWAccountID(storeEditorSecond);
        state.setSelectedFBAccountID(storeEditorSecond);
        state.setSelectedASCAppID(u"a2"_s);
        state.setSelectedGPAppID(u"com.two"_s);
        state.setSelectedHWAppID(u"102"_s);
        state.setSelectedFBAppID(u"1:9:ios:b"_s);
    }
}

} // namespace

/// The store modules' editor sections: each module's texts, the account count and the
/// followed account, the tracked-app choice, the refresh button, the sources rows and the
/// team-access choices, from the state the model gives the sections.
class tst_StoreEditorFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Four modules belong to one store and four span the stores, which expect an empty store name.
    // The sources rows can't be derived from that empty name alone: storeAccess has no store
    // either, yet expects showsSources to be false.
    void moduleTexts_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("selectedLabel");
        QTest::addColumn<QString>("manageTitle");
        QTest::addColumn<bool>("showsSources");
        QTest::addColumn<QString>("descriptionStart");

        QTest::newRow("appstore") << u"appstore"_s << u"asc"_s << u"Teams"_s << u"Selected team"_s << u"Manage teams"_s
                                  << false << u"Live builds, TestFlight processing state"_s;
        QTest::newRow("googlePlay") << u"googlePlay"_s << u"gp"_s << u"Teams"_s << u"Selected team"_s
                                    << u"Manage teams"_s << false << u"Release track status and ratings"_s;
        QTest::newRow("huaweiAppGallery") << u"huaweiAppGallery"_s << u"hw"_s << u"Teams"_s << u"Selected team"_s
                                          << u"Manage teams"_s << false << u"Release status for the App IDs"_s;
        // The one row with its own wording: Firebase counts projects where the other modules count
        // teams, so all three labels change together.
        QTest::newRow("firebaseDistribution") << u"firebaseDistribution"_s << u"fb"_s << u"Projects"_s
                                              << u"Selected project"_s << u"Manage projects"_s << false
                                              << u"The latest build distributed to testers"_s;
        QTest::newRow("storeReviews") << u"storeReviews"_s << QString() << u"Teams"_s << u"Selected team"_s
                                      << u"Manage teams"_s << true << u"The newest reviews for the app"_s;
        QTest::newRow("releaseControl") << u"releaseControl"_s << QString() << u"Teams"_s << u"Selected team"_s
                                        << u"Manage teams"_s << true << u"Google Play's production staged rollout"_s;
        QTest::newRow("storeVitals") << u"storeVitals"_s << QString() << u"Teams"_s << u"Selected team"_s
                                     << u"Manage teams"_s << true << u"Yesterday's user-perceived crash"_s;
        QTest::newRow("storeAccess") << u"storeAccess"_s << QString() << u"Teams"_s << u"Selected team"_s
                                     << u"Manage teams"_s << false << u"Read-only list of who has access"_s;
    }

    // No state is attached, so these texts have to come from the module name alone and must not
    // need an editor.
    void moduleTexts()
    {
        QFETCH(QString, module);
        StoreEditorFigures figures;
        figures.setModule(module);
        QTEST(figures.store(), "store");
        QTEST(figures.countLabel(), "countLabel");
        QTEST(figures.selectedLabel(), "selectedLabel");
        QTEST(figures.manageTitle(), "manageTitle");
        QTEST(figures.showsSources(), "showsSources");
        QFETCH(QString, descriptionStart);
        // Only the opening words are fixed, which leaves the rest of a description free to be
        // reworded. The whole text is printed when the start doesn't match.
        QVERIFY2(figures.description().startsWith(descriptionStart), qPrintable(figures.description()));
        // Secrets live in the system keyring here, whatever the first wording said.
        QVERIFY(!figures.description().contains(u"macOS"_s));
    }

    // `filled` false leaves a StoresState with no accounts or apps, and `selects` matters only
    // when `filled` is true.
    void summary_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("selects");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("selectedName");
        QTest::addColumn<QStringList>("appTitles");
        QTest::addColumn<QString>("chosenApp");

        QTest::newRow("no team") << u"appstore"_s << false << false << u"0"_s << u"\u2014"_s << QStringList()
                                 << QString();
        QTest::newRow("nothing stored: the first team and app")
            << u"appstore"_s << true << false << u"2"_s << u"Main"_s << QStringList{u"Alpha"_s, u"Beta"_s} << u"a1"_s;
        QTest::newRow("the stored team and app") << u"appstore"_s << true << true << u"2"_s << u"Admin"_s
                                                 << QStringList{u"Alpha"_s, u"Beta"_s} << u"a2"_s;
        QTest::newRow("Play titles") << u"googlePlay"_s << true << true << u"2"_s << u"Play ops"_s
                                     << QStringList{u"One"_s, u"Two"_s} << u"com.two"_s;
        // The title is the app's name while the chosen value is its App ID, so the fallback to the
        // first app gives "101" and not "Hua one".
        QTest::newRow("AppGallery by App ID") << u"huaweiAppGallery"_s << true << false << u"2"_s << u"AGC"_s
                                              << QStringList{u"Hua one"_s, u"Hua two"_s} << u"101"_s;
        QTest::newRow("Firebase name and platform")
            << u"firebaseDistribution"_s << true << true << u"2"_s << u"Proj two"_s
            << QStringList{u"Fire \u00B7 Android"_s, u"Fire \u00B7 iOS"_s} << u"1:9:ios:b"_s;
    }

    void summary()
    {
        QFETCH(QString, module);
        QFETCH(bool, filled);
        QFETCH(bool, selects);
        StoresState state;
        if (filled)
            storeEditorFill(state, selects);
        StoreEditorFigures figures;
        // The editor is set before the module here, and after it in sourcesAndAccess, so the
        // figures have to come out right in either order.
        figures.setEditor(&state);
        figures.setModule(module);
        QTEST(figures.countText(), "count");
        QTEST(figures.selectedName(), "selectedName");
        QTEST(figures.appTitles(), "appTitles");
        QTEST(figures.chosenApp(), "chosenApp");
        // Titles and values are parallel lists, one value behind each title, so their lengths must
        // agree, also in the row without a team, where no title is expected.
        QCOMPARE(figures.appValues().size(), figures.appTitles().size());
    }

    // The two kinds of module follow different rules. A summary module such as googlePlay enables
    // the button only with an account and while idle; storeVitals needs no account and is held
    // back only by a running refresh.
    void refreshButton_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("summary without accounts") << u"googlePlay"_s << false << false << u"Refresh now"_s << false;
        QTest::newRow("summary with accounts") << u"googlePlay"_s << true << false << u"Refresh now"_s << true;
        QTest::newRow("summary refreshing") << u"googlePlay"_s << true << true << u"Refreshing\u2026"_s << false;
        QTest::newRow("operations without accounts") << u"storeVitals"_s << false << false << u"Refresh now"_s << true;
        QTest::newRow("operations refreshing") << u"storeVitals"_s << false << true << u"Refreshing\u2026"_s << false;
    }

    void refreshButton()
    {
        QFETCH(QString, module);
        QFETCH(bool, filled);
        QFETCH(bool, busy);
        StoresState state;
        if (filled)
            storeEditorFill(state, false);
        // The row's `busy` goes into the Play flag and the vitals flag alike, so one body serves
        // both modules without choosing the flag by module.
        state.setGpBusy(busy);
        StoreOpsState ops;
        ops.vitalsBusy = busy;
        state.setStoreOps(ops);
        StoreEditorFigures figures;
        figures.setEditor(&state);
        figures.setModule(module);
        QTEST(figures.refreshTitle(), "title");
        QTEST(figures.refreshEnabled(), "enabled");
    }

    void sourcesAndAccess()
    {
        StoreEditorFigures figures;
        figures.setModule(u"storeReviews"_s);
        StoresState state;
        figures.setEditor(&state);
        const QString none = u"Not connected"_s;
        QCOMPARE(figures.sourceLabels(), (QStringList{u"App Store"_s, u"Google Play"_s, u"AppGallery"_s, u"Firebase"_s}));
        QCOMPARE(figures.sourceValues(), (QStringList{none, none, none, none}));
        QCOMPARE(figures.ascAccessTitles(), QStringList{u"Same as the App Store card"_s});
        // A list with one empty string, not an empty list: the "same as the card" entry is offered
        // even without accounts, and its value is the empty string.
        QCOMPARE(figures.gpAccessValues(), QStringList{QString()});

        // The state is filled after it was attached and setEditor isn't called again, so rows
        // remembered from the empty state would fail the next comparison.
        storeEditorFill(state, true);
        // Firebase's row names the app without its platform.
        QCOMPARE(figures.sourceValues(), (QStringList{u"Beta"_s, u"Two"_s, u"Hua two"_s, u"Fire"_s}));
        // Only a Play access account is set. The App Store side stays unset, so one pass covers
        // both a default choice and an explicit one.
        StoreOpsState ops;
        ops.accessGPAccountID = storeEditorSecond;
        ops.playDeveloperID = u"123456"_s;
        state.setStoreOps(ops);
        QCOMPARE(figures.ascAccessTitles(), (QStringList{u"Same as the App Store card"_s, u"Main"_s, u"Admin"_s}));
        // Empty means the first entry, "Same as the App Store card". The card's own selection is
        // "Admin" at this point, and it must not appear here as an explicit access choice.
        QCOMPARE(figures.ascAccessChosen(), QString());
        // Account ids become values without the braces they were built with. gpAccessChosen has to
        // use the same form, or the chosen value would match no entry in this list.
        QCOMPARE(figures.gpAccessValues(), (QStringList{QString(), u"11111111-1111-1111-1111-111111111111"_s,
                                                        u"22222222-2222-2222-2222-222222222222"_s}));
        QCOMPARE(figures.gpAccessChosen(), u"22222222-2222-2222-2222-222222222222"_s);
        QCOMPARE(figures.playDeveloperID(), u"123456"_s);
    }
};

} // namespace StoreEditorFiguresTest

// Nothing here opens a window or loads QML, so a core application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(StoreEditorFiguresTest::tst_StoreEditorFigures)
#include "tst_StoreEditorFigures.moc"
