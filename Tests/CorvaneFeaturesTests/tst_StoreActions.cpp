/*
 * Checks review replies and staged-release changes from the model's call down to the HTTP requests
 * that reach a loopback server. Tests put the review or release the user is looking at into the
 * shared store-operations state, fix what the server will answer, and run the action. A release
 * change first reads the release again and goes ahead only if it still matches what was shown.
 * Afterwards the release is read once more, so the sentence about the outcome may be replaced
 * quickly, and the tests record the sentences as they pass. A busy flag in the same state keeps a
 * second change out while one runs.
 */
#include "StoresFeatureHarness.h"

#include "CorvaneServices/Stores/StoreClients.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreActionsTest {

namespace {

// The path prefix shared by the Play edit and review requests for the package that the test
// account tracks.
const QString storeActionsPlay = u"/androidpublisher/v3/applications/com.example.app"_s;

// The fraction is pasted in as a bare JSON number, so the caller passes text such as "0.1".
// Package version 42 and the inProgress status match the shown rollout below, which leaves the
// fraction as the one thing a row can make differ.
QByteArray storeActionsTrack(const QByteArray &fraction)
{
    return R"({"track":"production","releases":[{"status":"inProgress","versionCodes":["42"],"userFraction":)" + fraction
        + "}]}";
}

// What the user is taken to have confirmed: version 42 at a tenth of users. The guard compares the
// server's answer with this.
const PlayRollout storeActionsShownRollout{u"com.example.app"_s, {u"42"_s}, GPReleaseStatus::inProgress, 0.1};

// The version carries a reference to phased release p1, and the details of p1 sit in the included
// list. Both identifiers must be equal, or the state and day could not be matched to version 2.1.
QByteArray storeActionsVersions(const QByteArray &state, qint64 day)
{
    return R"({"data":[{"type":"appStoreVersions","id":"v1","attributes":{"versionString":"2.1"},)"
           R"("relationships":{"appStoreVersionPhasedRelease":{"data":{"type":"appStoreVersionPhasedReleases","id":"p1"}}}}],)"
           "\"included\":[{\"type\":\"appStoreVersionPhasedReleases\",\"id\":\"p1\",\"attributes\":{\"phasedReleaseState\":\""
        + state + "\",\"currentDayNumber\":" + QByteArray::number(day) + "}}]}";
}

// The review starts without a reply, so a later true value of hasReply can only come from the
// action under test.
StoreReview storeActionsReview(StoreKind store, const QString &id, const QString &app)
{
    return StoreReview{store, id, app, u"Example"_s, 2, std::nullopt, u"Slow"_s, std::nullopt,
                       utc("2024-03-05T10:15:30Z"), false, std::nullopt};
}

/// A team with app "a1" and a Play account of "com.example.app", each with its key.
StoresHarness storeActionsModel(bool playKey = true)
{
    // Leaving out the Play key keeps the account listed but makes signing in impossible, which the
    // sign-in test relies on.
    return StoresHarness([playKey](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        StoresHarness::addPlayAccount(factory, {u"com.example.app"_s}, playKey);
    });
}

} // namespace

/// Replies and release changes through the model with real clients on a loopback server:
/// which account replies, what a reply marks, and every release change going through the
/// guard that refuses a release changed since the user confirmed it.
class tst_StoreActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Touching the shared keys here creates them before the first test. If that fails, Qt Test
    // skips the remaining test functions, which is clearer than a row of sign-in failures.
    void initTestCase() { QVERIFY(!StoreFixtureKeys::shared().googleKeyFile.isEmpty()); }
    void reply_data();
    void reply();
    void replyToAReviewNoLongerShown();
    void replyTheStoreCannotTakeIsNotSent_data();
    void replyTheStoreCannotTakeIsNotSent();
    void rolloutChange_data();
    void rolloutChange();
    void nothingShownChangesNothing();
    void secondActionWhileOneRunsDoesNothing();
    void rolloutWithoutTokenSaysSignIn();
    void phasedReleaseChange_data();
    void phasedReleaseChange();
};

void tst_StoreActions::reply_data()
{
    QTest::addColumn<StoreKind>("store");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("taken");
    QTest::newRow("App Store takes the reply") << StoreKind::appStore << u"POST /v1/customerReviewResponses"_s << 201 << true;
    QTest::newRow("App Store refuses the reply") << StoreKind::appStore << u"POST /v1/customerReviewResponses"_s << 500
                                                 << false;
    // The Play account tracks com.example.app, but this review belongs to com.other.app. The
    // expected path shows that the package is taken from the review and not from the account's
    // list.
    QTest::newRow("Google Play replies on the review's own package")
        << StoreKind::googlePlay << u"POST /androidpublisher/v3/applications/com.other.app/reviews/r7:reply"_s << 200 << true;
}

void tst_StoreActions::reply()
{
    QFETCH(StoreKind, store);
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(bool, taken);
    // The trailing underscore keeps the harness apart from the fetched column, which already uses
    // the name store.
    StoresHarness store_ = storeActionsModel();
    // The target holds the verb and the path with one space between them. The split gives the
    // route its two parts, and the whole text is used again below to look for the request.
    store_.server.route(target.section(u' ', 0, 0).toLatin1(), target.section(u' ', 1), LoopbackResponse::json("{}", status));
    StoresFeature &model = store_.stores();
    const StoreReview review = storeActionsReview(store, u"r7"_s, store == StoreKind::appStore ? u"a1"_s : u"com.other.app"_s);
    StoreOpsState shown = model.state()->storeOps();
    shown.reviews = {review};
    model.state()->setStoreOps(shown);

    QCOMPARE(QCoro::waitFor(model.operations()->replyToReview(review, u"Thanks!"_s)), taken);
    // The mark follows the store's answer. With status 500 the request has gone out, but the
    // review stays without a reply so that the user can try again.
    QCOMPARE(model.state()->storeOps().reviews.constFirst().hasReply, taken);
    QVERIFY(store_.targets().contains(target));
}

void tst_StoreActions::replyToAReviewNoLongerShown()
{
    StoresHarness store = storeActionsModel();
    store.server.route("POST", u"/v1/customerReviewResponses"_s, LoopbackResponse::json("{}", 201));
    StoresFeature &model = store.stores();
    const StoreOpsState before = model.state()->storeOps();
    // The store takes the reply, so the result is true even though no shown review has this
    // identifier. The state must come out equal as a whole: nothing is marked and no review is
    // added.
    QVERIFY(QCoro::waitFor(model.operations()->replyToReview(storeActionsReview(StoreKind::appStore, u"gone"_s, u"a1"_s), u"Hi"_s)));
    QCOMPARE(model.state()->storeOps(), before);
}

void tst_StoreActions::replyTheStoreCannotTakeIsNotSent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    QTest::newRow("blank") << u"  \n"_s << false;
    QTest::newRow("one character over Google Play's 350") << QString(351, u'x') << false;
    QTest::newRow("Google Play's 350 exactly") << QString(350, u'x') << true;
    // This emoji takes two UTF-16 code units, so the text has a QString size of 700 but 350
    // visible characters. A limit checked with size() would turn it down.
    QTest::newRow("350 characters as the user sees them, of two code units each") << u"\U0001F600"_s.repeated(350) << true;
}

void tst_StoreActions::replyTheStoreCannotTakeIsNotSent()
{
    QFETCH(QString, text);
    QFETCH(bool, sent);
    StoresHarness store = storeActionsModel();
    const QString reply = storeActionsPlay + u"/reviews/g1:reply"_s;
    store.server.route("POST", reply, LoopbackResponse::json(R"({"result":{}})"));
    StoresFeature &model = store.stores();
    const StoreReview review = storeActionsReview(StoreKind::googlePlay, u"g1"_s, u"com.example.app"_s);
    StoreOpsState shown = model.state()->storeOps();
    shown.reviews = {review};
    model.state()->setStoreOps(shown);

    // One expected value serves for both the result and the mark. A text that is refused locally
    // must also leave the server without a single request, not even one for signing in.
    QCOMPARE(QCoro::waitFor(model.operations()->replyToReview(review, text)), sent);
    QCOMPARE(model.state()->storeOps().reviews.constFirst().hasReply, sent);
    if (sent)
        QVERIFY(store.targets().contains(u"POST "_s + reply));
    else
        QVERIFY(store.server.requests().isEmpty());
}

void tst_StoreActions::rolloutChange_data()
{
    QTest::addColumn<QByteArray>("fractionNow");
    QTest::addColumn<int>("commitStatus");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("sentenceStays");
    // The first and last rows show 0.1 and read 0.1, so the change is sent. In the middle row the
    // server already says 0.2, the very value being asked for, and the change is still refused
    // because it is not what the user confirmed.
    QTest::newRow("applied to the confirmed rollout") << "0.1"_ba << 200 << u"Rollout updated."_s << true << false;
    QTest::newRow("refused: the rollout moved since it was confirmed")
        << "0.2"_ba << 200
        << u"The Google Play release changed after you confirmed, so nothing was sent. Check it and try again."_s << false
        << true;
    QTest::newRow("Google Play refuses the commit")
        << "0.1"_ba << 500 << u"Google Play rejected the change. Check the service account can manage releases."_s << true
        << false;
}

void tst_StoreActions::rolloutChange()
{
    QFETCH(QByteArray, fractionNow);
    QFETCH(int, commitStatus);
    QFETCH(QString, sentence);
    QFETCH(bool, sent);
    QFETCH(bool, sentenceStays);
    StoresHarness store = storeActionsModel();
    // The routes follow a Play edit through its life: open it, read the track, write the track,
    // commit. The DELETE route is there for an edit that is dropped without a commit.
    store.server.route("POST", storeActionsPlay + u"/edits"_s, LoopbackResponse::json(R"({"id":"e1"})"));
    store.server.route("GET", storeActionsPlay + u"/edits/e1/tracks/production"_s,
                       LoopbackResponse::json(storeActionsTrack(fractionNow)));
    store.server.route("PUT", storeActionsPlay + u"/edits/e1/tracks/production"_s, LoopbackResponse::json("{}"));
    store.server.route("POST", storeActionsPlay + u"/edits/e1:commit"_s, LoopbackResponse::json("{}", commitStatus));
    store.server.route("DELETE", storeActionsPlay + u"/edits/e1"_s, LoopbackResponse{.status = 204});
    // Reading the release again also asks the App Store side. An empty list is a successful answer
    // with no phased release, so it does not disturb the status under test.
    store.answer = [](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        if (request.path.startsWith(u"/v1/apps/a1/appStoreVersions?filter"_s))
            return LoopbackResponse::json(R"({"data":[]})");
        return std::nullopt;
    };
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    shown.playRollout = storeActionsShownRollout;
    model.state()->setStoreOps(shown);
    // The outcome sentence can be overwritten by the re-read before waitFor returns, so the final
    // state is not enough to check it. The list is declared before the context object, which is
    // therefore destroyed first and cuts the connection while the list still exists.
    QStringList statuses;
    QObject context;
    QObject::connect(model.state(), &StoresState::storeOpsChanged, &context, [&] {
        // The signal also fires when other fields change, so a status equal to the last one
        // recorded is skipped.
        if (statuses.isEmpty() || statuses.constLast() != model.state()->storeOps().releaseStatus)
            statuses.append(model.state()->storeOps().releaseStatus);
    });

    // Asks to go from 0.1 to 0.2 and waits for the whole run, including the read that follows the
    // change.
    QCoro::waitFor(model.operations()->setPlayRollout(0.2));
    QVERIFY2(statuses.contains(sentence), qPrintable(statuses.join(u" | "_s)));
    QCOMPARE(store.targets().contains(u"PUT "_s + storeActionsPlay + u"/edits/e1/tracks/production"_s), sent);
    // The release was read again afterwards, whatever happened.
    QCOMPARE(model.state()->storeOps().playRollout->userFraction, fractionNow.toDouble());
    // A refusal has to stay readable, so the re-read leaves its sentence alone. After an applied
    // or rejected change the usual "Updated" text takes over, and the rejection is then found only
    // in the recorded list.
    if (sentenceStays)
        QCOMPARE(model.state()->storeOps().releaseStatus, sentence);
    else
        QVERIFY2(model.state()->storeOps().releaseStatus.startsWith(u"Updated "_s), qPrintable(model.state()->storeOps().releaseStatus));
    QVERIFY(!model.state()->storeOps().releaseMutating);
}

// Release actions work on the release in the state. With none there they return without changing a
// field, signing in or sending a request, so there is no need to guard the calls.
void tst_StoreActions::nothingShownChangesNothing()
{
    StoresHarness store = storeActionsModel();
    StoresFeature &model = store.stores();
    const StoreOpsState before = model.state()->storeOps();
    QCoro::waitFor(model.operations()->haltPlayRollout());
    QCoro::waitFor(model.operations()->completePlayRollout());
    QCoro::waitFor(model.operations()->setPhasedRelease(ASCPhasedReleaseState::paused));
    QCOMPARE(model.state()->storeOps(), before);
    QVERIFY(store.server.requests().isEmpty());
}

void tst_StoreActions::secondActionWhileOneRunsDoesNothing()
{
    StoresHarness store = storeActionsModel();
    store.server.route("POST", storeActionsPlay + u"/edits"_s, LoopbackResponse::json(R"({"id":"e1"})"));
    store.server.route("GET", storeActionsPlay + u"/edits/e1/tracks/production"_s,
                       LoopbackResponse::json(storeActionsTrack("0.1")));
    store.server.route("PUT", storeActionsPlay + u"/edits/e1/tracks/production"_s, LoopbackResponse::json("{}"));
    store.server.route("POST", storeActionsPlay + u"/edits/e1:commit"_s, LoopbackResponse::json("{}"));
    store.server.route("DELETE", storeActionsPlay + u"/edits/e1"_s, LoopbackResponse{.status = 204});
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    shown.playRollout = storeActionsShownRollout;
    model.state()->setStoreOps(shown);

    // A QCoro task starts running at the call and returns at its first suspension. The busy flag
    // must be set before that point, which is why it can be checked here without waiting.
    QCoro::Task<void> first = model.operations()->haltPlayRollout();
    QVERIFY(model.state()->storeOps().releaseMutating);
    // This call finds the flag set and ends without doing anything. The first task is awaited
    // after it, and the single PUT counted below belongs to that first one.
    QCoro::waitFor(model.operations()->completePlayRollout());
    QCoro::waitFor(std::move(first));
    QCOMPARE(store.targets().count(u"PUT "_s + storeActionsPlay + u"/edits/e1/tracks/production"_s), 1);
    QVERIFY(!model.state()->storeOps().releaseMutating);
}

void tst_StoreActions::rolloutWithoutTokenSaysSignIn()
{
    StoresHarness store = storeActionsModel(false);
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    shown.playRollout = storeActionsShownRollout;
    shown.releaseStatus = u"Updated 09:00"_s;
    model.state()->setStoreOps(shown);
    // Without a token the change stops before any request. The old status gives way to the sign-in
    // sentence, the shown rollout stays as it was, and the busy flag has to be released on this
    // early way out too.
    QCoro::waitFor(model.operations()->resumePlayRollout());
    QCOMPARE(model.state()->storeOps().releaseStatus, u"Couldn't sign in to Google Play."_s);
    QCOMPARE(model.state()->storeOps().playRollout, storeActionsShownRollout);
    QVERIFY(!model.state()->storeOps().releaseMutating);
    QVERIFY(store.server.requests().isEmpty());
}

void tst_StoreActions::phasedReleaseChange_data()
{
    QTest::addColumn<QByteArray>("stateNow");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("sent");
    QTest::newRow("applied to the confirmed phased release") << "ACTIVE"_ba << u"Phased release updated."_s << true;
    // The user asks for a pause and the release is already paused, so the wish matches the server.
    // It is refused all the same, since the confirmed state was active.
    QTest::newRow("refused: paused by someone else meanwhile")
        << "PAUSED"_ba
        << u"The App Store release changed after you confirmed, so nothing was sent. Check it and try again."_s << false;
}

void tst_StoreActions::phasedReleaseChange()
{
    QFETCH(QByteArray, stateNow);
    QFETCH(QString, sentence);
    QFETCH(bool, sent);
    StoresHarness store = storeActionsModel();
    store.server.route("PATCH", u"/v1/appStoreVersionPhasedReleases/p1"_s, LoopbackResponse::json("{}"));
    // The same answer serves the guard's read and the read after the change. It keeps day 3, equal
    // to the shown release, so that the state alone decides whether the change goes out.
    store.answer = [stateNow](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        if (request.path.startsWith(u"/v1/apps/a1/appStoreVersions?filter"_s))
            return LoopbackResponse::json(storeActionsVersions(stateNow, 3));
        return std::nullopt;
    };
    StoresFeature &model = store.stores();
    StoreOpsState shown = model.state()->storeOps();
    shown.phasedRelease = ASCPhasedRelease{u"p1"_s, u"2.1"_s, ASCPhasedReleaseState::active, 3};
    model.state()->setStoreOps(shown);
    QStringList statuses;
    QObject context;
    QObject::connect(model.state(), &StoresState::storeOpsChanged, &context, [&] {
        if (statuses.isEmpty() || statuses.constLast() != model.state()->storeOps().releaseStatus)
            statuses.append(model.state()->storeOps().releaseStatus);
    });

    QCoro::waitFor(model.operations()->setPhasedRelease(ASCPhasedReleaseState::paused));
    QVERIFY2(statuses.contains(sentence), qPrintable(statuses.join(u" | "_s)));
    QCOMPARE(store.targets().contains(u"PATCH /v1/appStoreVersionPhasedReleases/p1"_s), sent);
    // The release stays on the card in both rows, whether the change was sent or refused.
    QCOMPARE(model.state()->storeOps().phasedRelease->id, u"p1"_s);
    QVERIFY(!model.state()->storeOps().releaseMutating);
}

} // namespace StoreActionsTest

QTEST_GUILESS_MAIN(StoreActionsTest::tst_StoreActions)
#include "tst_StoreActions.moc"
