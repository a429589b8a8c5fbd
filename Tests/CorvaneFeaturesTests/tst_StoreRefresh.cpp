/*
 * Runs the store refreshes through the model against a loopback server and checks what the cards
 * show, say and store. A test sets up accounts, gives the server fixed routes or a function that
 * picks an answer per request, waits for the refresh, and reads the model's state. The answer
 * function can also act in the middle of a run, such as switching the team while a request is
 * under way. What arrives late must then stay off the new team's card. Failed reads leave earlier
 * values standing and mark them stale. The log test shares a global pointer with its message
 * handler, so it has to be set and cleared around the run.
 */
#include "StoresFeatureHarness.h"

#include "CorvaneServices/Stores/StoreClients.h"

#include <QtCore/QLoggingCategory>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace StoreRefreshTest {

namespace {

using StoreRefreshConfigure = std::function<void(StoreSetUp &)>;
using StoreRefreshAnswer = std::function<std::optional<LoopbackResponse>(const LoopbackRequest &)>;

/// Answers `response` to every request whose target starts with one of `prefixes`.
StoreRefreshAnswer storeRefreshAnswering(const QStringList &prefixes, const LoopbackResponse &response)
{
    // The prefixes and the response are copied into the function, because it is called long after
    // this helper has returned.
    return [prefixes, response](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        for (const QString &prefix : prefixes) {
            if (request.path.startsWith(prefix))
                return response;
        }
        // An empty result means no special answer, and the request then goes on to the server's
        // routes. Tests can therefore mix both ways of answering.
        return std::nullopt;
    };
}

const QString storeRefreshPlay = u"/androidpublisher/v3/applications/com.example.app"_s;

// A valid, unexpired build in which just the version number varies, so a test can tell by that
// number whose build reached the card.
QByteArray storeRefreshBuild(const QByteArray &version)
{
    return storeFixtureList(R"({"type":"builds","id":"b","attributes":{"version":")" + version
                            + R"(","processingState":"VALID","expired":false,"uploadedDate":"2024-05-02T10:20:30Z"}})");
}

/// The build of whichever app a builds request names: `builds` by app identifier.
StoreRefreshAnswer storeRefreshBuilds(const QHash<QString, QByteArray> &builds)
{
    return [builds](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        if (!request.path.startsWith(u"/v1/builds?"_s))
            return std::nullopt;
        for (auto it = builds.cbegin(); it != builds.cend(); ++it) {
            // The ampersand after the identifier ends the match, so a key of a1 does not also
            // catch a request for a10. It requires that another query parameter follows the
            // filter.
            if (request.path.contains(u"filter[app]="_s + it.key() + u'&'))
                return LoopbackResponse::json(storeRefreshBuild(it.value()));
        }
        return std::nullopt;
    };
}

// The date is a parameter because the reviews of the stores are merged and sorted by it.
StoreReview storeRefreshReview(StoreKind store, const QString &id, const QString &app, const QDateTime &date)
{
    return StoreReview{store, id, app, u"Example"_s, 4, std::nullopt, u"Fine"_s, std::nullopt, date, false, std::nullopt};
}

// Compares reviews by identifier and order alone. The identifier includes the store, as in
// "appStore:old", so equal numbers from two stores stay distinct.
QStringList storeRefreshReviewIDs(const QList<StoreReview> &reviews)
{
    QStringList ids;
    for (const StoreReview &review : reviews)
        ids.append(review.id());
    return ids;
}

// A Qt message handler is a plain function and cannot capture a local list, so the running test
// lends its list through this pointer. It must be null whenever that list does not exist.
QStringList *storeRefreshLog = nullptr;

void storeRefreshCapture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (storeRefreshLog)
        storeRefreshLog->append(message);
}

} // namespace

} // namespace StoreRefreshTest

// Test tables keep their cells as Qt metatypes, so function types used as columns have to be
// declared as such. The macro specialises a Qt template and must stand outside the test's
// namespace, which is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(StoreRefreshTest::StoreRefreshConfigure)

Q_DECLARE_METATYPE(StoreRefreshTest::StoreRefreshAnswer)

namespace StoreRefreshTest {

/// The store cards' refreshes through the model and real clients on a loopback server: what
/// each family shows and says, a run overtaken by another choice, the three store-operation
/// cards, and the store loop.
class tst_StoreRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Creates the shared keys up front. A failure here makes Qt Test skip the other tests instead
    // of letting them fail one by one on signing in.
    void initTestCase() { QVERIFY(!StoreFixtureKeys::shared().appStorePEM.isEmpty()); }
    void appStoreRefreshFillsTheCard();
    void familyStatus_data();
    void familyStatus();
    void firebaseRefreshFallsBackToTheFirstApp();
    void overtakenRefreshShowsOnlyTheNewTeam();
    void overtakenReviewsShowOnlyTheNewTeam();
    void featureGoneWhileReviewsAreReadEndsQuietly();
    void connectTexts();
    void reviewsKeepWhatAFailedStoreShowed();
    void releaseStatus_data();
    void releaseStatus();
    void vitalsKeepTheirValuesWhenAllFail();
    void secretsAreNeverLogged();
};

// Follows one full refresh: the app list gives a1, a1 gives the build, version and reviews, and
// these fill both the card and the team's summary. Ratings of 4 and 5 make the average 4.5, which
// must appear in both places and in the stored summary.
void tst_StoreRefresh::appStoreRefreshFillsTheCard()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    });
    store.answer = storeRefreshBuilds({{u"a1"_s, "42"}});
    store.server.route("GET", u"/v1/apps/a1/appStoreVersions"_s,
                       LoopbackResponse::json(storeFixtureList(
                           R"({"id":"v2","attributes":{"versionString":"2.0","appStoreState":"IN_REVIEW"}})")));
    store.server.route("GET", u"/v1/apps/a1/customerReviews"_s,
                       LoopbackResponse::json(storeFixtureList(
                           R"({"type":"customerReviews","id":"r1","attributes":{"rating":4}},{"type":"customerReviews","id":"r2","attributes":{"rating":5}})")));
    StoresFeature &model = store.stores();
    QCoro::waitFor(model.refreshAppStoreConnect());

    // The expected list is wrapped in parentheses because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    QCOMPARE(model.state()->ascApps(), (QList<ASCApp>{{u"a1"_s, u"Alpha"_s, u"com.example.a1"_s}}));
    QCOMPARE(model.state()->selectedASCAppID(), u"a1"_s);
    QCOMPARE(model.state()->ascLatestBuild()->version, u"42"_s);
    QCOMPARE(model.state()->ascLatestVersion()->versionString, u"2.0"_s);
    QCOMPARE(model.state()->ascReviews()->averageRating, 4.5);
    QVERIFY2(model.state()->ascStatus().startsWith(u"Updated "_s), qPrintable(model.state()->ascStatus()));
    QVERIFY(!model.state()->ascBusy());
    const ASCAccountSummary summary = model.state()->ascAccountSummaries().value(storeTeamA);
    QCOMPARE(summary.appName, u"Alpha"_s);
    QCOMPARE(summary.versionString, u"2.0"_s);
    QCOMPARE(summary.rating, 4.5);
    QCOMPARE(StoreAccountFlows::loadSummaries(store.defaults(), SettingKeys::ascAccountSummaries).value(storeTeamA),
             summary);
    // The apps are asked for only while none are known.
    store.server.clearRequests();
    // The second run starts with an app list already in the state. The question mark in the
    // searched text matters: paths below /v1/apps/a1 are still requested and must not count as a
    // request for the list.
    QCoro::waitFor(model.refreshAppStoreConnect());
    QVERIFY(!store.targets().join(u'\n').contains(u"GET /v1/apps?"_s));
}

void tst_StoreRefresh::familyStatus_data()
{
    QTest::addColumn<StoreRefreshConfigure>("configure");
    QTest::addColumn<StoreRefreshAnswer>("answer");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("status");

    // An empty function sets no special answer, so requests get whatever the harness's server
    // replies by itself.
    const StoreRefreshAnswer none;
    const StoreRefreshConfigure nothing = [](StoreSetUp &) {};
    const StoreRefreshConfigure team = [](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    };
    const QString signIn = u"Couldn't sign in — check this team's key."_s;

    QTest::newRow("App Store without a team") << nothing << none << u"asc"_s << u"Add a team to see builds and reviews."_s;
    // The rows for a family go roughly in the order in which a refresh can stop: no account, no
    // key, no list of apps, an empty list, then no details. The status names the first obstacle
    // met, so a missing key is reported as such and not as a store that can't be reached.
    QTest::newRow("App Store team without its key")
        << StoreRefreshConfigure([](StoreSetUp &factory) {
               StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)}, {storeTeamA});
           })
        << none << u"asc"_s << signIn;
    QTest::newRow("App Store apps unreachable") << team
                                                << storeRefreshAnswering({u"/v1/apps?"_s}, LoopbackResponse::json("{}", 500))
                                                << u"asc"_s << u"Couldn't reach App Store Connect."_s;
    // The same request as in the row before, but answered successfully with an empty list. A
    // failure and an empty result must lead to different sentences, since only one of them is
    // worth trying again.
    QTest::newRow("App Store team without apps")
        << team << storeRefreshAnswering({u"/v1/apps?"_s}, LoopbackResponse::json(storeFixtureList({})))
        << u"asc"_s << u"No apps found for this team."_s;
    // Here the app list is read and the requests after it fail. The sentence is the same as for an
    // unreachable list.
    QTest::newRow("App Store build and version unreachable")
        << team << none << u"asc"_s << u"Couldn't reach App Store Connect."_s;
    QTest::newRow("Google Play without an account") << nothing << none << u"gp"_s << u"Add a team to see release status."_s;
    QTest::newRow("Google Play account without its key")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addPlayAccount(factory, {u"p"_s}, false); })
        << none << u"gp"_s << signIn;
    // The account has its key but no package. Play packages are entered by the user, so the text
    // asks for one; AppGallery's row below does the same for App IDs.
    QTest::newRow("Google Play account without packages")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addPlayAccount(factory, {}); }) << none
        << u"gp"_s << u"Add a package name to track."_s;
    QTest::newRow("Google Play details unreachable")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addPlayAccount(factory, {u"com.example.app"_s}); })
        << none << u"gp"_s << u"Couldn't reach Google Play."_s;
    QTest::newRow("AppGallery account without app IDs")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addGalleryAccount(factory, {}); }) << none
        << u"hw"_s << u"Add an App ID to track."_s;
    QTest::newRow("AppGallery apps unreachable")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addGalleryAccount(factory, {u"h1"_s}); })
        << none << u"hw"_s << u"Couldn't reach AppGallery Connect."_s;
    QTest::newRow("Firebase without a project") << nothing << none << u"fb"_s
                                                << u"Add a project to see the latest distributed build."_s;
    QTest::newRow("Firebase project without its key")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addFirebaseProject(factory, false); })
        << none << u"fb"_s << u"Couldn't sign in — check this project's key."_s;
    QTest::newRow("Firebase apps unreachable")
        << StoreRefreshConfigure([](StoreSetUp &factory) { StoresHarness::addFirebaseProject(factory); }) << none
        << u"fb"_s << u"Couldn't reach Firebase."_s;
}

void tst_StoreRefresh::familyStatus()
{
    QFETCH(StoreRefreshConfigure, configure);
    QFETCH(StoreRefreshAnswer, answer);
    QFETCH(QString, family);
    QFETCH(QString, status);
    // The set-up runs while the harness is being built, and the answer function is put in place
    // before the first refresh sends a request.
    StoresHarness store(configure);
    store.answer = answer;
    StoresFeature &model = store.stores();
    // Each family has its own refresh, status and busy flag. The flag is checked on the failing
    // paths because an early return that forgot to clear it would leave the card busy.
    if (family == u"asc"_s) {
        QCoro::waitFor(model.refreshAppStoreConnect());
        QCOMPARE(model.state()->ascStatus(), status);
        QVERIFY(!model.state()->ascBusy());
    } else if (family == u"gp"_s) {
        QCoro::waitFor(model.refreshGooglePlay());
        QCOMPARE(model.state()->gpStatus(), status);
        QVERIFY(!model.state()->gpBusy());
    } else if (family == u"hw"_s) {
        QCoro::waitFor(model.refreshHuaweiAppGallery());
        QCOMPARE(model.state()->hwStatus(), status);
        QVERIFY(!model.state()->hwBusy());
    } else {
        // Any family text other than the three above ends up here, so a new family needs its own
        // branch before rows can use it.
        QCoro::waitFor(model.refreshFirebaseDistribution());
        QCOMPARE(model.state()->fbStatus(), status);
        QVERIFY(!model.state()->fbBusy());
    }
}

void tst_StoreRefresh::firebaseRefreshFallsBackToTheFirstApp()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addFirebaseProject(factory);
        // The stored choice names an app that the project does not list. The refresh should pick
        // the first listed app instead of showing an empty card.
        factory.defaults().set(u"fbSelectedApp"_s, u"1:42:android:gone"_s);
    });
    store.server.route("GET", u"/v1beta1/projects/proj-1/androidApps"_s,
                       LoopbackResponse::json(R"({"apps":[{"appId":"1:42:android:a","displayName":"Shop"}]})"));
    // Android and iOS apps are listed by separate requests. An empty object is a successful answer
    // without apps, so the Android app remains the only candidate.
    store.server.route("GET", u"/v1beta1/projects/proj-1/iosApps"_s, LoopbackResponse::json("{}"));
    // The releases path uses the project number, which is the second part of the app identifier:
    // "1:42:android:a" gives projects/42. The list requests above use the project name proj-1
    // instead.
    store.server.route("GET", u"/v1/projects/42/apps/1:42:android:a/releases"_s,
                       LoopbackResponse::json(R"({"releases":[{"displayVersion":"2.1","buildVersion":"77","createTime":"2024-05-01T10:20:30Z"}]})"));
    StoresFeature &model = store.stores();
    QCoro::waitFor(model.refreshFirebaseDistribution());
    QCOMPARE(model.state()->selectedFBAppID(), u"1:42:android:a"_s);
    QCOMPARE(model.state()->fbLatestRelease()->buildVersion, u"77"_s);
    QVERIFY2(model.state()->fbStatus().startsWith(u"Updated "_s), qPrintable(model.state()->fbStatus()));
    // The project's summary combines the app list, which gives the name and platform, with the
    // latest release, which gives both version texts and the date. It is checked in the state and
    // again as read back from the settings.
    const FBAccountSummary expected{u"Shop"_s, u"Android"_s, u"2.1"_s, u"77"_s, utc("2024-05-01T10:20:30Z")};
    QCOMPARE(model.state()->fbAccountSummaries().value(storeFirebaseAccount), expected);
    QCOMPARE(StoreAccountFlows::loadSummaries(store.defaults(), SettingKeys::fbAccountSummaries).value(storeFirebaseAccount),
             expected);
}

void tst_StoreRefresh::overtakenRefreshShowsOnlyTheNewTeam()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s), storeFixtureTeam(storeTeamB, u"KEYB"_s)});
    });
    StoresFeature &model = store.stores();
    const StoreRefreshAnswer builds = storeRefreshBuilds({{u"a1"_s, "41"}, {u"b1"_s, "99"}});
    // The user picks team B while team A's build is on its way.
    store.answer = [&](const LoopbackRequest &request) {
        if (request.path.contains(u"filter[app]=a1&"_s))
            model.appStore()->selectAccount(storeTeamB);
        return builds(request);
    };
    QCoro::waitFor(model.refreshAppStoreConnect());
    // The awaited task belongs to the overtaken run, and team B's data may come from work that
    // goes on after it. Both conditions are needed: the flag alone could be read before the new
    // build has been shown.
    QTRY_VERIFY(!model.state()->ascBusy() && model.state()->ascLatestBuild());

    QCOMPARE(model.state()->selectedASCAccountID(), storeTeamB);
    QCOMPARE(model.state()->ascApps(), (QList<ASCApp>{{u"b1"_s, u"Beta"_s, u"com.example.b1"_s}}));
    QCOMPARE(model.state()->ascLatestBuild()->version, u"99"_s);
    // Each team's summary is its own.
    QCOMPARE(model.state()->ascAccountSummaries().value(storeTeamA).buildVersion, u"41"_s);
    // Build 41 arrived after the switch, yet it is correct for team A and goes into that team's
    // summary. Build 99 goes to team B's. Storing a late result under the currently selected team
    // would mix the two.
    QCOMPARE(model.state()->ascAccountSummaries().value(storeTeamA).appName, u"Alpha"_s);
    QCOMPARE(model.state()->ascAccountSummaries().value(storeTeamB).buildVersion, u"99"_s);
    QCOMPARE(model.state()->ascAccountSummaries().value(storeTeamB).appName, u"Beta"_s);
}

void tst_StoreRefresh::overtakenReviewsShowOnlyTheNewTeam()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s), storeFixtureTeam(storeTeamB, u"KEYB"_s)});
    });
    StoresFeature &model = store.stores();
    const auto review = [](const char *id) {
        return LoopbackResponse::json(storeFixtureList(R"({"type":"customerReviews","id":")"_ba + id
                                                       + R"(","attributes":{"rating":3,"createdDate":"2024-03-05T10:15:30Z"}})"));
    };
    // The return type is spelled out because the branches return a response and an empty optional,
    // from which the compiler could not deduce one common type.
    store.answer = [&](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        if (request.path.startsWith(u"/v1/apps/a1/customerReviews"_s)) {
            // Switches while team A's reviews are under way and then delivers them all the same.
            // Only the review from team B may be left in the end, so the late one must be dropped
            // and not merged.
            model.appStore()->selectAccount(storeTeamB);
            return review("fromA");
        }
        if (request.path.startsWith(u"/v1/apps/b1/customerReviews"_s))
            return review("fromB");
        return std::nullopt;
    };
    QCoro::waitFor(model.refreshStoreReviews());
    // Waits for the reviews card's own flag, since reading for team B can outlast the task awaited
    // above.
    QTRY_VERIFY(!model.state()->storeOps().reviewsBusy);
    QCOMPARE(storeRefreshReviewIDs(model.state()->storeOps().reviews), QStringList{u"appStore:fromB"_s});
}

void tst_StoreRefresh::featureGoneWhileReviewsAreReadEndsQuietly()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    });
    LoopbackResponse slow = LoopbackResponse::json(storeFixtureList(
        R"({"type":"customerReviews","id":"late","attributes":{"rating":3,"createdDate":"2024-03-05T10:15:30Z"}})"));
    // The delay keeps the answer back, so the request has been counted but not answered when the
    // feature is destroyed.
    slow.delay = std::chrono::milliseconds(200);
    store.answer = storeRefreshAnswering({u"/v1/apps/a1/customerReviews"_s}, slow);
    const auto reviewsAsked = [&store] {
        const QStringList targets = store.targets();
        return std::count_if(targets.cbegin(), targets.cend(),
                             [](const QString &target) { return target.startsWith(u"GET /v1/apps/a1/customerReviews"_s); });
    };
    QCoro::Task<void> refresh = store.stores().refreshStoreReviews();
    QTRY_COMPARE(reviewsAsked(), 1);
    // Destroys the model in the middle of its own refresh. The task is held by this test and so
    // outlives the model; resuming must not touch the destroyed object.
    store.feature.reset();
    QCoro::waitFor(std::move(refresh));
    // Still one request, so the run ended without asking for the reviews again after the model was
    // gone.
    QCOMPARE(reviewsAsked(), 1);
}

// With no account in any family, the four cards say what can be connected, and the texts differ
// because the cards draw on different stores. Having nothing to read is not a failure: no update
// time is set, the reviews are not stale, and no request is sent.
void tst_StoreRefresh::connectTexts()
{
    StoresHarness store;
    StoresFeature &model = store.stores();
    QCoro::waitFor(model.refreshStoreReviews());
    QCoro::waitFor(model.refreshReleaseControl());
    QCoro::waitFor(model.refreshStoreVitals());
    QCoro::waitFor(model.refreshStoreAccess());
    const StoreOpsState &state = model.state()->storeOps();
    QCOMPARE(state.reviewsStatus, u"Connect App Store, Google Play or AppGallery in Settings."_s);
    QCOMPARE(state.releaseStatus, u"Connect App Store or Google Play in Settings."_s);
    QCOMPARE(state.vitalsStatus, u"Connect Google Play, App Store or Firebase in Settings."_s);
    QCOMPARE(state.accessStatus, u"Connect App Store or Google Play in Settings."_s);
    QVERIFY(!state.reviewsBusy && !state.releaseBusy && !state.vitalsBusy && !state.accessBusy);
    QVERIFY(!state.reviewsUpdatedAt && !state.reviewsStale);
    QVERIFY(store.server.requests().isEmpty());
}

void tst_StoreRefresh::reviewsKeepWhatAFailedStoreShowed()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        StoresHarness::addPlayAccount(factory, {u"com.example.app"_s});
    });
    // The App Store side fails while Google Play succeeds, so one run has to handle both outcomes.
    store.answer = storeRefreshAnswering({u"/v1/apps/a1/customerReviews"_s}, LoopbackResponse::json("{}", 500));
    store.server.route("GET", storeRefreshPlay + u"/reviews"_s, LoopbackResponse::json(R"({"reviews":[
        {"reviewId":"g9","comments":[{"userComment":{"text":"New","starRating":5,"lastModified":{"seconds":"1700000000"}}}]}]})"));
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    shown.reviews = {storeRefreshReview(StoreKind::appStore, u"old"_s, u"a1"_s, utc("2023-01-01T00:00:00Z")),
                     storeRefreshReview(StoreKind::googlePlay, u"g1"_s, u"com.example.app"_s, utc("2023-01-02T00:00:00Z"))};
    model.state()->setStoreOps(shown);

    QCoro::waitFor(model.refreshStoreReviews());
    const StoreOpsState &state = model.state()->storeOps();
    // Results replace the shown reviews store by store. Google Play answered, so g9 takes the
    // place of g1; the App Store failed, so its old review stays. The order is newest first: g9 is
    // from November 2023 and the old one from January.
    QCOMPARE(storeRefreshReviewIDs(state.reviews), (QStringList{u"googlePlay:g9"_s, u"appStore:old"_s}));
    QCOMPARE(state.reviewsStatus, u"Some stores couldn't refresh."_s);
    QVERIFY(state.reviewsStale);
    // One successful store is enough for a new update time, even though the card is marked stale.
    // The equality needs the context's clock to give the same time here as during the refresh.
    QCOMPARE(state.reviewsUpdatedAt, store.context->now());
    QVERIFY(!state.reviewsBusy);
}

void tst_StoreRefresh::releaseStatus_data()
{
    QTest::addColumn<bool>("playFails");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("rolloutKept");
    // The answer from Play is a completed release, which is no longer staged, so the rollout shown
    // before has to disappear. In the other row Play could not be asked, and clearing the rollout
    // would wrongly suggest that it had ended.
    QTest::newRow("neither store has a staged release") << false << u"No staged rollout right now."_s << false;
    QTest::newRow("Play fails: the shown rollout stays")
        << true << u"Couldn't refresh. Showing the last known state."_s << true;
}

void tst_StoreRefresh::releaseStatus()
{
    QFETCH(bool, playFails);
    QFETCH(QString, status);
    QFETCH(bool, rolloutKept);
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        StoresHarness::addPlayAccount(factory, {u"com.example.app"_s});
    });
    // Play's track is read through an edit, so failing the request that opens it is enough to make
    // the whole Play side fail.
    store.server.route("POST", storeRefreshPlay + u"/edits"_s,
                       playFails ? LoopbackResponse::json("{}", 500) : LoopbackResponse::json(R"({"id":"e1"})"));
    store.server.route("GET", storeRefreshPlay + u"/edits/e1/tracks/production"_s,
                       LoopbackResponse::json(R"({"track":"production","releases":[{"status":"completed","versionCodes":["41"]}]})"));
    store.server.route("DELETE", storeRefreshPlay + u"/edits/e1"_s, LoopbackResponse{.status = 204});
    store.answer = storeRefreshAnswering({u"/v1/apps/a1/appStoreVersions?filter"_s}, LoopbackResponse::json(R"({"data":[]})"));
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    shown.playRollout = PlayRollout{u"com.example.app"_s, {u"42"_s}, GPReleaseStatus::inProgress, 0.1};
    model.state()->setStoreOps(shown);

    QCoro::waitFor(model.refreshReleaseControl());
    const StoreOpsState &state = model.state()->storeOps();
    QCOMPARE(state.releaseStatus, status);
    QCOMPARE(state.playRollout.has_value(), rolloutKept);
    QCOMPARE(state.releaseStale, playFails);
    // The update time is set in both rows, because the App Store side answers in both. The stale
    // flag is what tells them apart.
    QCOMPARE(state.releaseUpdatedAt, store.context->now());
    QVERIFY(!state.releaseBusy);
}

void tst_StoreRefresh::vitalsKeepTheirValuesWhenAllFail()
{
    StoresHarness store([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        StoresHarness::addFirebaseProject(factory);
    });
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    // An empty feedback value is not the same as none. Seeding it lets the test see whether a
    // failed refresh resets the field.
    shown.testFlightFeedback = BetaFeedback{};
    model.state()->setStoreOps(shown);
    QCoro::waitFor(model.refreshStoreVitals());
    const StoreOpsState &state = model.state()->storeOps();
    QCOMPARE(state.vitalsStatus, u"Couldn't load vitals. Check the store keys in Settings."_s);
    QCOMPARE(state.testFlightFeedback, BetaFeedback{});
    QVERIFY(state.vitalsStale);
    // No source answered, so there is no update time at all, unlike the cards above where one
    // store got through. The stale flag is set nevertheless.
    QVERIFY(!state.vitalsUpdatedAt);
}

void tst_StoreRefresh::secretsAreNeverLogged()
{
    QStringList log;
    storeRefreshLog = &log;
    // Turns on debug output for all categories, so that messages which are normally silent are
    // searched as well.
    QLoggingCategory::setFilterRules(u"*.debug=true"_s);
    const QtMessageHandler previous = qInstallMessageHandler(storeRefreshCapture);
    {
        // The inner block ends the harness while the handler is still installed, so messages
        // written during its destruction are captured too.
        StoresHarness store([](StoreSetUp &factory) {
            StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
            StoresHarness::addPlayAccount(factory, {u"com.example.app"_s});
            StoresHarness::addGalleryAccount(factory, {u"h1"_s});
        });
        StoresFeature &model = store.stores();
        QCoro::waitFor(model.refreshAppStoreConnect());
        QCoro::waitFor(model.refreshGooglePlay());
        QCoro::waitFor(model.refreshHuaweiAppGallery());
        QCoro::waitFor(model.refreshStoreReviews());
    }
    // The previous handler goes back before the pointer is cleared and the local list is
    // destroyed. The checks come last, so a failing one cannot leave the capture installed for
    // later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    storeRefreshLog = nullptr;
    const QString all = log.join(u'\n');
    // Takes the second line of the PEM text. The first is the BEGIN marker, so this is key
    // material that would appear if the key were logged.
    const QString pemLine = StoreFixtureKeys::shared().appStorePEM.section(u'\n', 1, 1);
    for (const QString &secret : {pemLine, u"ya29.fixture"_s, u"hw.fixture"_s, u"client-secret"_s, u"PRIVATE KEY"_s})
        QVERIFY2(!all.contains(secret), qPrintable(secret));
}

} // namespace StoreRefreshTest

// This macro picks the application class from the Qt modules that are linked in, whereas the other
// two test programs use the variant that creates a plain QCoreApplication.
QTEST_MAIN(StoreRefreshTest::tst_StoreRefresh)
#include "tst_StoreRefresh.moc"
