/*
 * Checks team access by driving the Stores model against canned HTTP answers and then reading the
 * StoreOpsState it leaves behind. Tests that need a model build their own StoresHarness, with
 * accounts and defaults put in through its set-up callback, so no test depends on another's state.
 * Calls return coroutines or start work in the background, so results are either awaited or polled
 * before they are compared. The recorded request targets and refresh counts show what was not sent
 * or not repeated, which the state alone cannot tell.
 */
#include "StoresFeatureHarness.h"

#include "CorvaneServices/Stores/StoreClients.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreTeamAccessTest {

namespace {

const QByteArray teamAccessUsers =
    R"({"data":[{"type":"users","id":"1","attributes":{"username":"zed@example.com","firstName":"Zed","roles":["ADMIN"]}}]})";
// One internal and one external group, so a test can see that the internal one is left out of the
// state.
const QByteArray teamAccessGroups =
    R"({"data":[{"type":"betaGroups","id":"g1","attributes":{"name":"Team","isInternalGroup":true}},)"
    R"({"id":"g2","attributes":{"name":"Public","isInternalGroup":false}}]})";
const QByteArray teamAccessPlayUsers =
    R"({"users":[{"email":"zoe@example.com","accessState":"ACCESS_GRANTED","developerAccountPermissions":["CAN_MANAGE_PERMISSIONS_GLOBAL"]}]})";

/// What the server answers for team access.
struct TeamAccessServer {
    // A false flag turns the matching roster request into a 403; the groups request is answered
    // either way.
    bool appStoreRoster = true;
    bool playRoster = true;
};

} // namespace

} // namespace StoreTeamAccessTest

// The macro specialises a template of Qt's and has to stand at global scope, which is why the
// namespace closes above and opens again below. It must also come before the type is used as a
// test column.
Q_DECLARE_METATYPE(StoreTeamAccessTest::TeamAccessServer)

namespace StoreTeamAccessTest {

/// Team access through the model with real clients on a loopback server: which credentials
/// it uses, the problem lines and the status they make, the setters and the invitation.
class tst_StoreTeamAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip every other test, so a missing signing key shows up once
    // instead of as a string of odd request failures.
    void initTestCase() { QVERIFY(!StoreFixtureKeys::shared().appStorePEM.isEmpty()); }
    void workflow_data();
    void workflow();
    void removedAccessKeyFallsBackToTheSelectedTeam();
    void developerIDKeepsDigitsOnly();
    void plausibleEmail_data();
    void plausibleEmail();
    void invitation_data();
    void invitation();
};

// The status column holds the expected start of the status text, not all of it.
void tst_StoreTeamAccess::workflow_data()
{
    QTest::addColumn<bool>("appStoreTeam");
    QTest::addColumn<bool>("playAccount");
    QTest::addColumn<QString>("developerID");
    QTest::addColumn<TeamAccessServer>("server");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("groupsShown");

    QTest::newRow("only Play, developer ID set, roster loads")
        << false << true << u"123"_s << TeamAccessServer{} << u"Updated"_s << false;
    // Both stores fail here for different reasons, one after a 403 and one before sending, and the
    // status has to name both in this order. The groups still show, because a refused roster does
    // not stop them from loading.
    QTest::newRow("App Store key refused, Play without developer ID")
        << true << true << QString() << TeamAccessServer{.appStoreRoster = false}
        << u"App Store: Needs an Admin key. Google Play: Add developer account ID."_s << true;
    QTest::newRow("Play service account refused")
        << false << true << u"123"_s << TeamAccessServer{.playRoster = false}
        << u"Google Play: Needs an Admin service account."_s << false;
    QTest::newRow("App Store roster and external groups load")
        << true << false << QString() << TeamAccessServer{} << u"Updated"_s << true;
}

void tst_StoreTeamAccess::workflow()
{
    QFETCH(bool, appStoreTeam);
    QFETCH(bool, playAccount);
    QFETCH(QString, developerID);
    QFETCH(TeamAccessServer, server);
    QFETCH(QString, status);
    QFETCH(bool, groupsShown);
    StoresHarness store([&](StoreSetUp &factory) {
        if (appStoreTeam)
            StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        if (playAccount)
            StoresHarness::addPlayAccount(factory, {u"com.example.app"_s});
        if (!developerID.isEmpty())
            factory.defaults().set(u"playDeveloperID"_s, developerID);
    });
    // The row's server is captured by value, so the stored callback does not lean on this
    // function's locals. Order of the checks does not matter, as the prefixes do not overlap.
    store.answer = [server](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        if (request.path.startsWith(u"/v1/users?"_s))
            return server.appStoreRoster ? LoopbackResponse::json(teamAccessUsers)
                                         : LoopbackResponse::json(R"({"errors":[{"status":"403"}]})", 403);
        if (request.path.startsWith(u"/v1/apps/a1/betaGroups"_s))
            return LoopbackResponse::json(teamAccessGroups);
        // The ID in the path is the one the rows set as developer ID, so this answer also proves
        // that the saved ID reaches the request.
        if (request.path.startsWith(u"/androidpublisher/v3/developers/123/users"_s))
            return server.playRoster ? LoopbackResponse::json(teamAccessPlayUsers) : LoopbackResponse::json("{}", 403);
        return std::nullopt;
    };
    StoresFeature &model = store.stores();
    // Seeded before the refresh so that a failed load which wiped the roster could be told from
    // one that left it alone.
    const TeamRoster earlier(QList<TeamMember>{TeamMember{u"Old"_s, u"old@example.com"_s, {}, false, false}});
    // The state is replaced as a whole: copy it, change one field, set it back. The other fields
    // keep their values that way.
    StoreOpsState shown = model.state()->storeOps();
    shown.ascRoster = earlier;
    model.state()->setStoreOps(shown);

    QCoro::waitFor(model.refreshStoreAccess());
    const StoreOpsState &state = model.state()->storeOps();
    QVERIFY2(state.accessStatus.startsWith(status), qPrintable(state.accessStatus));
    // Checked on the failing rows too, since a refresh that ends in a 403 must also clear the busy
    // flag.
    QVERIFY(!state.accessBusy);
    // A roster that did not load stays as it was.
    if (appStoreTeam && server.appStoreRoster)
        QCOMPARE(state.ascRoster->members().constFirst().email, u"zed@example.com"_s);
    else
        QCOMPARE(state.ascRoster, earlier);
    // No Play roster is seeded, so having a value means this refresh loaded one. With an account
    // but an empty developer ID the expected result is false.
    QCOMPARE(state.playRoster.has_value(), playAccount && !developerID.isEmpty() && server.playRoster);
    // One loaded roster is enough for a time stamp. In the row where App Store is refused and Play
    // lacks its ID there is none, although the groups did load.
    QCOMPARE(state.accessUpdatedAt.has_value(), (appStoreTeam && server.appStoreRoster) || state.playRoster.has_value());
    if (groupsShown) {
        // Of g1 and g2 only g2 remains, because g1 is marked internal.
        QCOMPARE(state.betaGroups, (QList<BetaGroup>{BetaGroup{u"g2"_s, u"Public"_s, false}}));
        QCOMPARE(state.betaAppName, u"Alpha"_s);
    } else {
        QVERIFY(state.betaGroups.isEmpty());
    }
    // Without a developer ID no Play request goes out.
    if (developerID.isEmpty())
        QVERIFY(!store.targets().join(u'\n').contains(u"/developers/"_s));
}

void tst_StoreTeamAccess::removedAccessKeyFallsBackToTheSelectedTeam()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s), storeFixtureTeam(storeTeamB, u"KEYB"_s)});
        factory.defaults().set(u"ascSelectedAccount"_s, storeFixtureUUID(storeTeamA));
        factory.defaults().set(u"accessASCAccount"_s, storeFixtureUUID(storeTeamB));
    });
    StoresFeature &model = store.stores();
    // Both teams exist and A is the selected one, so getting B shows that the access choice wins
    // over the selection.
    QCOMPARE(model.access()->appStoreAccount()->id, storeTeamB);
    model.state()->setAscAccounts({storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    QCOMPARE(model.access()->appStoreAccount()->id, storeTeamA);
    // The fallback is worked out on reading and not written back: the stored choice is still B
    // while the account in use is A.
    QCOMPARE(model.state()->storeOps().accessASCAccountID, storeTeamB);

    model.access()->chooseAppStoreAccount(std::nullopt);
    QVERIFY(!store.defaults().contains(u"accessASCAccount"_s));
    // The refresh runs in the background, so the count is polled.
    QTRY_COMPARE(store.count(u"refreshStoreAccess"_s), 1);
    model.access()->chooseAppStoreAccount(std::nullopt);
    // Gives a wrongly started second refresh time to be counted; without the wait the next check
    // could pass too early.
    AsyncTestSupport::settle();
    QCOMPARE(store.count(u"refreshStoreAccess"_s), 1);
}

void tst_StoreTeamAccess::developerIDKeepsDigitsOnly()
{
    StoresHarness store;
    StoresFeature &model = store.stores();
    // Spaces and the hyphen are dropped, and the setter returns the cleaned text, which must match
    // both the state and the stored default.
    QCOMPARE(model.access()->setPlayDeveloperID(u" 12-34 56 "_s), u"123456"_s);
    QCOMPARE(model.state()->storeOps().playDeveloperID, u"123456"_s);
    QCOMPARE(SettingsReader(store.defaults()).text(u"playDeveloperID"_s), u"123456"_s);
    QTRY_COMPARE(store.count(u"refreshStoreAccess"_s), 1);
    // The same digits again change nothing and refresh nothing.
    QCOMPARE(model.access()->setPlayDeveloperID(u"123 456"_s), u"123456"_s);
    AsyncTestSupport::settle();
    QCOMPARE(store.count(u"refreshStoreAccess"_s), 1);
}

void tst_StoreTeamAccess::plausibleEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plausible");
    QTest::newRow("one at sign and an inner dot") << u"ana@example.com"_s << true;
    // The part after the last at sign would pass by itself, so the row fails only if at signs are
    // counted.
    QTest::newRow("two at signs") << u"ana@b@example.com"_s << false;
    QTest::newRow("domain starts with a dot") << u"ana@.example.com"_s << false;
    QTest::newRow("domain ends with a dot") << u"ana@example."_s << false;
    QTest::newRow("domain without a dot") << u"ana@localhost"_s << false;
    QTest::newRow("empty local part") << u"@example.com"_s << false;
    // Outer white space is refused rather than trimmed, so a caller has to trim before asking.
    QTest::newRow("leading space") << u" ana@example.com"_s << false;
    QTest::newRow("trailing tab") << u"ana@example.com\t"_s << false;
}

void tst_StoreTeamAccess::plausibleEmail()
{
    QFETCH(QString, text);
    QFETCH(bool, plausible);
    QCOMPARE(StoreTeamAccess::isPlausibleEmail(text), plausible);
}

void tst_StoreTeamAccess::invitation_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("created");
    QTest::addColumn<bool>("invited");
    QTest::addColumn<bool>("sent");
    QTest::newRow("accepted") << u"new@example.com"_s << 201 << true << true;
    QTest::newRow("refused by App Store Connect") << u"new@example.com"_s << 422 << false << true;
    // The server would answer 201 here, so a false result can come only from the address check
    // made before sending.
    QTest::newRow("implausible address sends nothing") << u"new@example"_s << 201 << false << false;
}

void tst_StoreTeamAccess::invitation()
{
    QFETCH(QString, email);
    QFETCH(int, created);
    QFETCH(bool, invited);
    QFETCH(bool, sent);
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    });
    store.server.route("POST", u"/v1/betaTesters"_s, LoopbackResponse::json("{}", created));
    // A copy, not a reference; a reference would follow later changes and make the last comparison
    // pass for nothing.
    const StoreOpsState before = store.state().storeOps();
    QCOMPARE(QCoro::waitFor(store.stores().access()->addTestFlightTester(email, u"New"_s, u"Tester"_s, u"g2"_s)), invited);
    // Looks for a whole entry, method and path together. A 422 still counts as sent, which
    // separates a refusal by the server from one made locally.
    QCOMPARE(store.targets().contains(u"POST /v1/betaTesters"_s), sent);
    // The invitation changes nothing the card shows and refreshes nothing.
    QCOMPARE(store.state().storeOps(), before);
}

} // namespace StoreTeamAccessTest

QTEST_GUILESS_MAIN(StoreTeamAccessTest::tst_StoreTeamAccess)
#include "tst_StoreTeamAccess.moc"
