/*
 * Checks how the chosen store account and app are resolved, switched and stored, and when a
 * signing credential can be made. Tests build a harness whose set-up step writes accounts, keys
 * and settings up front, then drive the model and compare its state with the settings store.
 * Checks made straight after a switch see what it cleared, while the refresh it starts runs later
 * on the event loop, so that part is waited for. Rows that should change nothing confirm that
 * state and settings stay as they were.
 */
#include "StoresFeatureHarness.h"
#include "StoresTestSeam.h"

#include "CorvaneServices/Stores/StoreClients.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreAccountsTest {

namespace {

/// Teams A and B with keys; the stored selection is `selected` (none: no key).
StoresHarness storeAccountsModel(std::optional<QUuid> selected)
{
    // The settings have to be in place when the harness is built, because the fall-back test reads
    // the selection straight after construction, with no refresh in between.
    return StoresHarness([selected](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s), storeFixtureTeam(storeTeamB, u"KEYB"_s)});
        // With no selection the key is left out altogether. That is the nothing-stored case, which
        // the tests tell apart from a stored identifier that matches no team.
        if (selected)
            factory.defaults().set(u"ascSelectedAccount"_s, storeFixtureUUID(*selected));
        // App a1 is on team A's list while team B shows b1, so after a switch to team B this
        // stored value names an app that the shown team does not have.
        factory.defaults().set(u"ascSelectedApp"_s, u"a1"_s);
    });
}

// A well-formed identifier that is not added to the harness as a team, so it can stand for a
// removed team or a bad switch target.
const QUuid storeAccountsUnknown{u"{0F000000-0000-4000-8000-00000000000F}"_s};

} // namespace

/// The App Store families' selection through the model: which account and app are shown,
/// what a switch clears, stores and refreshes, and the credential made for an account.
class tst_StoreAccounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data first to build the table, then runs the slot of the
    // same name once per row. The two names must stay in step.
    void selectedAccountFallsBackToTheFirst_data();
    void selectedAccountFallsBackToTheFirst();
    void accountSwitch_data();
    void accountSwitch();
    void appSwitch_data();
    void appSwitch();
    void galleryAppSwitchClearsNothingButRefreshes();
    void persistWithoutSelectionRemovesItsKey();
    void summariesRoundTrip();
    void credentialNeedsListedAccountAndKey_data();
    void credentialNeedsListedAccountAndKey();
    void countryList_data();
    void countryList();
    void anyStoreTeamCountsFirebase();
};

void tst_StoreAccounts::selectedAccountFallsBackToTheFirst_data()
{
    QTest::addColumn<std::optional<QUuid>>("stored");
    QTest::addColumn<QUuid>("shown");
    QTest::newRow("stored team B is shown") << std::optional(storeTeamB) << storeTeamB;
    QTest::newRow("a removed team falls back to the first") << std::optional(storeAccountsUnknown) << storeTeamA;
    QTest::newRow("nothing stored shows the first") << std::optional<QUuid>() << storeTeamA;
}

// Each row reads the selection through a fresh model and then looks at the settings. With the
// unknown identifier stored, team A is shown while the settings still hold the unknown one, so
// reading the selection has no side effect on them.
void tst_StoreAccounts::selectedAccountFallsBackToTheFirst()
{
    QFETCH(std::optional<QUuid>, stored);
    QFETCH(QUuid, shown);
    const StoresHarness store = storeAccountsModel(stored);
    QCOMPARE(store.stores().appStore()->selectedAccount()->id, shown);
    // The fall-back is not written back.
    QCOMPARE(store.defaults().contains(u"ascSelectedAccount"_s), stored.has_value());
    if (stored)
        QCOMPARE(SettingsReader(store.defaults()).text(u"ascSelectedAccount"_s), storeFixtureUUID(*stored));

    // Without any team there is nothing to fall back to, so the result is an empty optional.
    // Callers have to test it before they dereference it, as the line above does only because two
    // teams exist.
    const StoresHarness empty;
    QCOMPARE(empty.stores().appStore()->selectedAccount(), std::nullopt);
}

void tst_StoreAccounts::accountSwitch_data()
{
    QTest::addColumn<QUuid>("target");
    QTest::addColumn<bool>("switches");
    QTest::newRow("a team not listed changes nothing") << storeAccountsUnknown << false;
    QTest::newRow("the selected team changes nothing") << storeTeamA << false;
    QTest::newRow("another team switches") << storeTeamB << true;
}

void tst_StoreAccounts::accountSwitch()
{
    QFETCH(QUuid, target);
    QFETCH(bool, switches);
    // Team A starts as the stored selection, and the card is filled by hand so that a clearing
    // shows up as a change. Without these values the checks for cleared fields would pass on a
    // model that was empty anyway.
    StoresHarness store = storeAccountsModel(storeTeamA);
    StoresFeature &model = store.stores();
    model.state()->setAscApps({ASCApp{u"a1"_s, u"Alpha"_s, u"com.example.a1"_s}});
    model.state()->setSelectedASCAppID(u"a1"_s);
    model.state()->setAscLatestBuild(ASCBuild{u"7"_s});
    model.state()->setAscReviews(ASCReviewsSummary{4.5, 2});
    model.state()->setAscStatus(u"Updated 09:00"_s);

    model.appStore()->selectAccount(target);
    // These comparisons follow the switch with no turn of the event loop, so they see the state it
    // leaves behind before the refresh can fill in team B's data. Waiting first would let the new
    // app list hide the clearing.
    QCOMPARE(model.state()->selectedASCAccountID(), switches ? target : storeTeamA);
    QCOMPARE(model.state()->ascApps().isEmpty(), switches);
    QCOMPARE(model.state()->selectedASCAppID().has_value(), !switches);
    QCOMPARE(model.state()->ascLatestBuild().has_value(), !switches);
    QCOMPARE(model.state()->ascReviews().has_value(), !switches);
    // The status is the refresh's to change; the stored app is left for it to resolve.
    QCOMPARE(model.state()->ascStatus(), u"Updated 09:00"_s);
    // The stored app is still a1 after a switch to team B, although the app selected in the state
    // has been cleared.
    QCOMPARE(SettingsReader(store.defaults()).text(u"ascSelectedApp"_s), u"a1"_s);
    QCOMPARE(SettingsReader(store.defaults()).text(u"ascSelectedAccount"_s),
             storeFixtureUUID(switches ? target : storeTeamA));
    if (switches) {
        // The switch does not hand back a task to wait on, so the test polls until the refresh has
        // been counted.
        QTRY_COMPARE(store.count(u"refreshAppStoreConnect"_s), 1);
        // Team B's app comes from its own list.
        QTRY_VERIFY(!model.state()->ascApps().isEmpty());
        QCOMPARE(model.state()->ascApps().constFirst().id, u"b1"_s);
    } else {
        // Lets pending work run before counting. A refresh started by mistake would then have had
        // its chance to show up, which gives the zero its meaning.
        AsyncTestSupport::settle();
        QCOMPARE(store.count(u"refreshAppStoreConnect"_s), 0);
    }
}

void tst_StoreAccounts::appSwitch_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("switches");
    QTest::newRow("an app not listed changes nothing") << u"zz"_s << false;
    QTest::newRow("the selected app changes nothing") << u"a1"_s << false;
    QTest::newRow("another listed app switches") << u"a2"_s << true;
}

// An app switch clears less than an account switch. The latest version goes because it belongs to
// the old app, but both apps stay listed because the team is the same. Going from a1 to a2 also
// rewrites the stored app, whereas zz and a1 leave it at a1.
void tst_StoreAccounts::appSwitch()
{
    QFETCH(QString, target);
    QFETCH(bool, switches);
    StoresHarness store = storeAccountsModel(storeTeamA);
    StoresFeature &model = store.stores();
    model.state()->setAscApps({ASCApp{u"a1"_s, u"Alpha"_s, u"com.example.a1"_s}, ASCApp{u"a2"_s, u"Gamma"_s, u"com.example.a2"_s}});
    model.state()->setSelectedASCAppID(u"a1"_s);
    model.state()->setAscLatestVersion(ASCAppVersion{u"1.0"_s, u"READY_FOR_SALE"_s});

    model.appStore()->selectApp(target);
    QCOMPARE(model.state()->selectedASCAppID(), switches ? target : u"a1"_s);
    QCOMPARE(model.state()->ascLatestVersion().has_value(), !switches);
    QCOMPARE(model.state()->ascApps().size(), 2);
    QCOMPARE(SettingsReader(store.defaults()).text(u"ascSelectedApp"_s), switches ? target : u"a1"_s);
    if (switches)
        QTRY_COMPARE(store.count(u"refreshAppStoreConnect"_s), 1);
    else
        QCOMPARE(store.count(u"refreshAppStoreConnect"_s), 0);
}

// AppGallery keeps its per-app data inside the list entries, so picking h2 finds the name Two in
// the list already held. The whole list is compared afterwards to show that the switch leaves it
// untouched, though one refresh still follows.
void tst_StoreAccounts::galleryAppSwitchClearsNothingButRefreshes()
{
    StoresHarness store([](StoreSetUp &factory) { StoresHarness::addGalleryAccount(factory, {u"h1"_s, u"h2"_s}); });
    StoresFeature &model = store.stores();
    const QList<HWApp> apps{HWApp{u"h1"_s, u"One"_s, std::nullopt, u"1.0"_s, u"1.0"_s},
                            HWApp{u"h2"_s, u"Two"_s, std::nullopt, u"2.0"_s, std::nullopt}};
    model.state()->setHwApps(apps);
    model.state()->setSelectedHWAppID(u"h1"_s);
    model.appGallery()->selectApp(u"h2"_s);
    QCOMPARE(model.state()->selectedHWAppID(), u"h2"_s);
    QCOMPARE(model.appGallery()->selectedApp()->name, u"Two"_s);
    QCOMPARE(model.state()->hwApps(), apps);
    QTRY_COMPARE(store.count(u"refreshHuaweiAppGallery"_s), 1);
}

// Saving with no selection must remove the old key, or the next start would bring team B back as
// the choice. The account list is written separately and keeps both teams in their order.
void tst_StoreAccounts::persistWithoutSelectionRemovesItsKey()
{
    StoresHarness store = storeAccountsModel(storeTeamB);
    StoresFeature &model = store.stores();
    model.state()->setSelectedASCAccountID(std::nullopt);
    StoresTestSeam::persistAccounts(*model.appStore());
    QVERIFY(!store.defaults().contains(u"ascSelectedAccount"_s));
    const auto stored = Json::decodeBytes<QList<ASCAccount>>(*store.defaults().data(u"ascAccounts"_s));
    QVERIFY(stored);
    QCOMPARE(stored->size(), 2);
    QCOMPARE(stored->at(1).id, storeTeamB);
}

void tst_StoreAccounts::summariesRoundTrip()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    });
    StoresFeature &model = store.stores();
    // Just the builds request gets an answer of its own here, which is why the expected summary
    // has an app name, build and processing label but no version or rating.
    store.server.route("GET", u"/v1/builds"_s,
                       LoopbackResponse::json(storeFixtureList(
                           R"({"type":"builds","id":"b","attributes":{"version":"42","processingState":"VALID","expired":false,"uploadedDate":"2024-05-02T10:20:30Z"}})")));
    QCoro::waitFor(model.refreshAppStoreConnect());
    const ASCAccountSummary expected{u"Alpha"_s, u"42"_s, label(ASCBuildProcessingState::valid), std::nullopt,
                                     std::nullopt, std::nullopt};
    QCOMPARE(model.state()->ascAccountSummaries().value(storeTeamA), expected);
    // What was stored reads back the same.
    QCOMPARE((StoreAccountFlows::loadSummaries(store.defaults(), SettingKeys::ascAccountSummaries)),
             (QMap<QUuid, ASCAccountSummary>{{storeTeamA, expected}}));
    // A JSON array of numbers is valid JSON but not a summary map. Loading it has to give an empty
    // map, so a damaged setting costs the summaries and nothing else.
    store.defaults().set(u"ascAccountSummaries"_s, QByteArray("[1,2]"));
    QVERIFY((StoreAccountFlows::loadSummaries(store.defaults(), SettingKeys::ascAccountSummaries)).isEmpty());
}

void tst_StoreAccounts::credentialNeedsListedAccountAndKey_data()
{
    QTest::addColumn<QUuid>("account");
    QTest::addColumn<bool>("signs");
    QTest::newRow("listed team with its key") << storeTeamA << true;
    QTest::newRow("listed team whose key is missing") << storeTeamB << false;
    QTest::newRow("a team not listed") << storeAccountsUnknown << false;
}

void tst_StoreAccounts::credentialNeedsListedAccountAndKey()
{
    QFETCH(QUuid, account);
    QFETCH(bool, signs);
    // The last argument names the teams whose key is left out. Team B is therefore listed but
    // cannot sign, which separates a missing key from a missing account.
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s), storeFixtureTeam(storeTeamB, u"KEYB"_s)},
                             {storeTeamB});
    });
    const std::optional<QString> first = QCoro::waitFor(store.stores().appStore()->jwt(account));
    QCOMPARE(first.has_value(), signs);
    if (signs) {
        // Each call signs anew; nothing is kept.
        const std::optional<QString> second = QCoro::waitFor(store.stores().appStore()->jwt(account));
        QVERIFY(second && *second != *first);
    }
    // The credential is made from the local key, so making it must not send a request.
    QVERIFY(store.server.requests().isEmpty());
}

// Input is split at commas, semicolons, spaces and hyphens, and just the runs of exactly two
// letters are kept, in upper case. For "us,de; fr gbr x" the runs are us, de, fr, gbr and x, and
// the last two are dropped for their length.
void tst_StoreAccounts::countryList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("mixed separators, long and short runs") << u"us,de; fr gbr x"_s << u"US,DE,FR"_s;
    QTest::newRow("a code twice stays twice") << u"MY my"_s << u"MY,MY"_s;
    QTest::newRow("separators only") << u" ,;- "_s << QString();
    QTest::newRow("runs of one and three letters") << u"a bcd"_s << QString();
}

void tst_StoreAccounts::countryList()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    StoresHarness store;
    QCOMPARE(store.stores().appGallery()->setReviewCountries(typed), stored);
    QCOMPARE(store.stores().appGallery()->reviewCountries(), stored);
    // The key is present even when no code was kept, so an emptied list is stored as such and can
    // be told from a list that was not set.
    QVERIFY(store.defaults().contains(u"hwReviewCountries"_s));
}

// A Firebase project alone is enough for the answer to be true, although Firebase is not one of
// the app stores.
void tst_StoreAccounts::anyStoreTeamCountsFirebase()
{
    const StoresHarness none;
    QVERIFY(!none.stores().hasAnyStoreTeam());
    const StoresHarness firebase([](StoreSetUp &factory) { StoresHarness::addFirebaseProject(factory); });
    QVERIFY(firebase.stores().hasAnyStoreTeam());
}

} // namespace StoreAccountsTest

QTEST_GUILESS_MAIN(StoreAccountsTest::tst_StoreAccounts)
#include "tst_StoreAccounts.moc"
