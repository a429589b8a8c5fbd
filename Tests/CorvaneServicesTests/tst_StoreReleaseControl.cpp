// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "CorvaneServices/Stores/ASCService.h"
#include "CorvaneServices/Stores/GPService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreReleaseControlTest {

namespace {

const QString releasePackage = u"com.example.app"_s;
// Opening an edit posts to this path; the other edit requests add "/e1" and what follows to it.
const QString releaseEdit = u"/androidpublisher/v3/applications/com.example.app/edits"_s;
const QString releaseToken = u"ya29.release"_s;
const QString releaseJwt = u"jwt.release"_s;
const QString releaseVersions = u"/v1/apps/123/appStoreVersions"_s;

// Takes the releases as raw JSON text, so a row can describe several releases or add members of
// its own.
QByteArray releaseTrack(const QByteArray &releases)
{
    return R"({"track":"production","releases":)" + releases + "}";
}

/// "METHOD path" of each request, path without the applications prefix where it has one.
QStringList releaseExchanges(const QList<LoopbackRequest> &requests)
{
    QStringList lines;
    for (const LoopbackRequest &request : requests) {
        QString path = request.path;
        path.replace(u"/androidpublisher/v3/applications/com.example.app"_s, u""_s);
        lines.append(QString::fromLatin1(request.method) + u' ' + path);
    }
    return lines;
}

// Returns the releases of the first PUT, or an empty array if there was none.
QJsonArray releasePutReleases(const QList<LoopbackRequest> &requests)
{
    for (const LoopbackRequest &request : requests) {
        if (request.method == "PUT")
            return QJsonDocument::fromJson(request.body).object().value(u"releases"_s).toArray();
    }
    return {};
}

// The full exchange of a change that succeeds. The order matters: the track is read inside the
// open edit before it is written, and the commit comes last.
const QStringList releaseCommitted{u"POST /edits"_s, u"GET /edits/e1/tracks/production"_s,
                                   u"PUT /edits/e1/tracks/production"_s, u"POST /edits/e1:commit"_s};
// The exchange when nothing is to be written: the edit is deleted, so it is not left open.
const QStringList releaseDropped{u"POST /edits"_s, u"GET /edits/e1/tracks/production"_s, u"DELETE /edits/e1"_s};

// The id "p1" and version "2.1" are those in releaseVersionsBody(), so a parsed body can be
// compared with this value directly.
ASCPhasedRelease releasePhased(ASCPhasedReleaseState state, qint64 day)
{
    return ASCPhasedRelease{u"p1"_s, u"2.1"_s, state, day};
}

// The version names its phased release by type and id only; state and day stand in the separate
// "included" list. A reader has to join the two through the id "p1".
QByteArray releaseVersionsBody(const QByteArray &state, qint64 day)
{
    return R"({"data":[{"type":"appStoreVersions","id":"v1","attributes":{"versionString":"2.1"},)"
           R"("relationships":{"appStoreVersionPhasedRelease":{"data":{"type":"appStoreVersionPhasedReleases","id":"p1"}}}}],)"
           "\"included\":[{\"type\":\"appStoreVersionPhasedReleases\",\"id\":\"p1\",\"attributes\":{\"phasedReleaseState\":\""
           + state + "\",\"currentDayNumber\":" + QByteArray::number(day) + "}}]}";
}

} // namespace

// Tests the Google Play rollout and the App Store phased release together, because both follow the
// same rule: read the release again and change it only if it is still as the user confirmed it.
class tst_StoreReleaseControl : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    // Each call makes a new service, which is gone at the end of the statement that uses it. A
    // task started on it must therefore be able to run on without it.
    [[nodiscard]] GPService play() const { return GPService(m_server.url(), m_server.url()); }
    [[nodiscard]] ASCService appStore() const { return ASCService(m_server.url()); }

    // The status arguments let a test make the write or the commit fail while the other steps
    // still answer normally.
    void routeEdit(const QByteArray &track, int putStatus = 200, int commitStatus = 200)
    {
        m_server.route("POST", releaseEdit, LoopbackResponse::json(R"({"id":"e1"})"));
        m_server.route("GET", releaseEdit + u"/e1/tracks/production"_s, LoopbackResponse::json(track));
        m_server.route("PUT", releaseEdit + u"/e1/tracks/production"_s, LoopbackResponse::json("{}", putStatus));
        m_server.route("POST", releaseEdit + u"/e1:commit"_s, LoopbackResponse::json("{}", commitStatus));
        m_server.route("DELETE", releaseEdit + u"/e1"_s, LoopbackResponse{.status = 204});
    }

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }

    void init() { m_server.clearRequests(); }

    void readsTheStagedRolloutAndDropsTheEdit()
    {
        routeEdit(releaseTrack(R"([{"status":"completed","versionCodes":["41"]},)"
                               R"({"status":"inProgress","versionCodes":["42"],"userFraction":0.1,"name":"2.1"}])"));
        // Of the two releases, the completed 41 is passed over and the staged 42 is returned.
        const ReleaseRead<PlayRollout> read = QCoro::waitFor(play().productionRollout(releasePackage, releaseToken));
        QCOMPARE(read, ReleaseRead<PlayRollout>::of(PlayRollout{releasePackage, {u"42"_s}, GPReleaseStatus::inProgress, 0.1}));
        QCOMPARE(read.found->percent(), 10);
        // Even a plain read has to open an edit, so it must delete that edit again.
        QCOMPARE(releaseExchanges(m_server.requests()), releaseDropped);
        QCOMPARE(m_server.requests().constFirst().body, "{}"_ba);
    }

    void changesTheRolloutItWasConfirmedOn_data()
    {
        QTest::addColumn<QByteArray>("releases");
        QTest::addColumn<PlayRolloutChange>("change");
        QTest::addColumn<QByteArray>("putReleases");
        // Only the fraction changes; status and version codes are written back as read.
        QTest::newRow("raise 5 % to 10 %")
            << R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.05}])"_ba << PlayRolloutChange::toFraction(0.1)
            << R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.1}])"_ba;
        QTest::newRow("halt keeps the fraction")
            << R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.05}])"_ba << PlayRolloutChange::halting()
            << R"([{"status":"halted","versionCodes":["42"],"userFraction":0.05}])"_ba;
        // The release notes must survive the change, since the PUT sends the list of releases as a
        // whole.
        QTest::newRow("resume a halted rollout")
            << R"([{"status":"halted","versionCodes":["42"],"userFraction":0.05,"releaseNotes":[{"language":"en-US","text":"Fixes"}]}])"_ba
            << PlayRolloutChange::resuming()
            << R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.05,"releaseNotes":[{"language":"en-US","text":"Fixes"}]}])"_ba;
        // Release 42 becomes the completed one and loses its fraction, the earlier completed 41 is
        // removed, and the draft 43 stays as it is.
        QTest::newRow("complete drops the old completed release")
            << R"([{"status":"completed","versionCodes":["41"]},{"status":"inProgress","versionCodes":["42"],"userFraction":0.2},{"status":"draft","versionCodes":["43"]}])"_ba
            << PlayRolloutChange::completing()
            << R"([{"status":"completed","versionCodes":["42"]},{"status":"draft","versionCodes":["43"]}])"_ba;
    }

    void changesTheRolloutItWasConfirmedOn()
    {
        QFETCH(QByteArray, releases);
        QFETCH(PlayRolloutChange, change);
        QFETCH(QByteArray, putReleases);
        const QByteArray track = releaseTrack(releases);
        routeEdit(track);
        // Parsed from the same track that the server will return, so the check against the
        // confirmed rollout finds no difference.
        const PlayRollout confirmed = *GPService::parseRollout(track, releasePackage).found;

        const ReleaseChange done =
            QCoro::waitFor(play().changeProductionRollout(releasePackage, releaseToken, confirmed, change));
        QCOMPARE(done.outcome, ReleaseChange::Outcome::applied);
        QVERIFY(done.sentence().isEmpty());
        QCOMPARE(releaseExchanges(m_server.requests()), releaseCommitted);
        // Both sides are compared as parsed JSON, so the order of members and the spacing do not
        // matter.
        QCOMPARE(releasePutReleases(m_server.requests()), QJsonDocument::fromJson(putReleases).array());
        // The PUT is the third exchange, so index 2. The comparison of the exchanges above has
        // already made sure that it exists.
        const QJsonObject put = QJsonDocument::fromJson(m_server.requests().at(2).body).object();
        QCOMPARE(put.value(u"track"_s).toString(), u"production"_s);
    }

    void trackEditKeepsWhatItDoesNotChange_data()
    {
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<QByteArray>("sent"); // empty: nothing to send
        // QJsonObject writes its keys in sorted order, which is why the expected text has "name",
        // "notes", "status", "userFraction". The members "x" and "notes" must come through
        // unchanged.
        QTest::newRow("unknown members kept")
            << R"({"track":"production","x":1,"releases":[{"status":"completed","name":"1"},{"status":"inProgress","name":"2","userFraction":0.1,"notes":[1]}]})"_ba
            << R"({"releases":[{"name":"1","status":"completed"},{"name":"2","notes":[1],"status":"halted","userFraction":0.1}],"track":"production","x":1})"_ba;
        // The first release is skipped because its status is a number. The second is already
        // halted, so halting it gives the same text and still counts as something to send.
        QTest::newRow("a status that is no text is not staged")
            << R"({"releases":[{"status":1},{"status":"halted"}]})"_ba << R"({"releases":[{"status":1},{"status":"halted"}]})"_ba;
        // One entry that is no object refuses the whole list, even though a staged release stands
        // before it. That way no entry is lost in the PUT.
        QTest::newRow("a release that is no object") << R"({"releases":[{"status":"inProgress"},2]})"_ba << QByteArray();
        QTest::newRow("releases not a list") << R"({"releases":{"status":"inProgress"}})"_ba << QByteArray();
        QTest::newRow("no staged release") << R"({"releases":[{"status":"completed"}]})"_ba << QByteArray();
        QTest::newRow("no releases") << R"({"track":"production"})"_ba << QByteArray();
    }

    void trackEditKeepsWhatItDoesNotChange()
    {
        QFETCH(QByteArray, track);
        QFETCH(QByteArray, sent);
        const std::optional<QJsonObject> changed =
            GPService::applying(PlayRolloutChange::halting(), QJsonDocument::fromJson(track).object());
        // An empty "sent" stands for nullopt. The text is compared only when there is a result,
        // since dereferencing an empty optional is undefined.
        QCOMPARE(changed.has_value(), !sent.isEmpty());
        if (changed)
            QCOMPARE(QJsonDocument(*changed).toJson(QJsonDocument::Compact), sent);
    }

    void refusesWhenTheRolloutChangedAfterConfirming_data()
    {
        QTest::addColumn<QByteArray>("releases");
        // The confirmed rollout is 42, in progress, at 0.05. This row differs in the fraction
        // alone, the next in the status, the third in the version code; the last has no staged
        // rollout any more.
        QTest::newRow("raised meanwhile") << R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.1}])"_ba;
        QTest::newRow("halted meanwhile") << R"([{"status":"halted","versionCodes":["42"],"userFraction":0.05}])"_ba;
        QTest::newRow("a new release") << R"([{"status":"inProgress","versionCodes":["43"],"userFraction":0.05}])"_ba;
        QTest::newRow("completed meanwhile") << R"([{"status":"completed","versionCodes":["42"]}])"_ba;
    }

    void refusesWhenTheRolloutChangedAfterConfirming()
    {
        QFETCH(QByteArray, releases);
        routeEdit(releaseTrack(releases));
        const PlayRollout confirmed{releasePackage, {u"42"_s}, GPReleaseStatus::inProgress, 0.05};

        // Asks for 20 %, a valid step from the confirmed 5 %, so the refusal can come only from
        // the difference in the track.
        const ReleaseChange done = QCoro::waitFor(
            play().changeProductionRollout(releasePackage, releaseToken, confirmed, PlayRolloutChange::toFraction(0.2)));
        QCOMPARE(done.outcome, ReleaseChange::Outcome::releaseChanged);
        QVERIFY2(done.sentence().contains(u"Google Play release changed after you confirmed"_s), qPrintable(done.sentence()));
        QCOMPARE(releaseExchanges(m_server.requests()), releaseDropped);
    }

    void dropsTheEditWhenAChangeFails_data()
    {
        QTest::addColumn<PlayRolloutChange>("change");
        QTest::addColumn<int>("putStatus");
        QTest::addColumn<QStringList>("exchanges");
        // After a refused PUT the edit is deleted and not committed.
        const QStringList putThenDelete{u"POST /edits"_s, u"GET /edits/e1/tracks/production"_s,
                                        u"PUT /edits/e1/tracks/production"_s, u"DELETE /edits/e1"_s};
        // A staged fraction has to lie strictly between 0 and 1. Both ends are refused after the
        // track has been read but before any PUT, so the 200 in these rows is never used.
        QTest::newRow("fraction 1.0 is not sent") << PlayRolloutChange::toFraction(1.0) << 200 << releaseDropped;
        QTest::newRow("fraction 0 is not sent") << PlayRolloutChange::toFraction(0) << 200 << releaseDropped;
        QTest::newRow("PUT answered 400") << PlayRolloutChange::halting() << 400 << putThenDelete;
    }

    void dropsTheEditWhenAChangeFails()
    {
        QFETCH(PlayRolloutChange, change);
        QFETCH(int, putStatus);
        QFETCH(QStringList, exchanges);
        routeEdit(releaseTrack(R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.05}])"), putStatus);
        // This call takes no confirmed rollout and answers with a plain bool, so it tests the
        // edit's clean-up apart from the comparison.
        QVERIFY(!QCoro::waitFor(play().updateProductionRollout(releasePackage, releaseToken, change)));
        QCOMPARE(releaseExchanges(m_server.requests()), exchanges);
    }

    void editWithoutAnIdSendsNothingMore()
    {
        // The answer is valid JSON but has no id, so there is no path for reading, writing or
        // deleting the edit.
        m_server.route("POST", releaseEdit, LoopbackResponse::json(R"({"kind":"edit"})"));
        QVERIFY(QCoro::waitFor(play().productionRollout(releasePackage, releaseToken)).failed);
        QVERIFY(!QCoro::waitFor(play().updateProductionRollout(releasePackage, releaseToken, PlayRolloutChange::halting())));
        // One POST from the read and one from the change, with nothing after either.
        QCOMPARE(releaseExchanges(m_server.requests()), (QStringList{u"POST /edits"_s, u"POST /edits"_s}));
    }

    void twoChangesOpenOneEditAtATime()
    {
        routeEdit(releaseTrack(R"([{"status":"inProgress","versionCodes":["42"],"userFraction":0.05}])"));
        // Both tasks are started before either is awaited, and on two separate service objects, so
        // taking turns must work across services and not just within one.
        QCoro::Task<bool> first = play().updateProductionRollout(releasePackage, releaseToken, PlayRolloutChange::halting());
        QCoro::Task<bool> second = play().updateProductionRollout(releasePackage, releaseToken, PlayRolloutChange::resuming());
        QVERIFY(QCoro::waitFor(std::move(first)));
        QVERIFY(QCoro::waitFor(std::move(second)));
        // The second edit may open only after the first is committed. Interleaved edits would show
        // two "POST /edits" lines next to each other.
        QCOMPARE(releaseExchanges(m_server.requests()), releaseCommitted + releaseCommitted);
    }

    void pausesAndResumesThePhasedRelease_data()
    {
        QTest::addColumn<ASCPhasedRelease>("confirmed");
        QTest::addColumn<ASCPhasedReleaseState>("state");
        QTest::newRow("pause") << releasePhased(ASCPhasedReleaseState::active, 3) << ASCPhasedReleaseState::paused;
        QTest::newRow("resume") << releasePhased(ASCPhasedReleaseState::paused, 3) << ASCPhasedReleaseState::active;
        QTest::newRow("release to all") << releasePhased(ASCPhasedReleaseState::active, 3) << ASCPhasedReleaseState::complete;
    }

    void pausesAndResumesThePhasedRelease()
    {
        QFETCH(ASCPhasedRelease, confirmed);
        QFETCH(ASCPhasedReleaseState, state);
        // The server reports the confirmed state and day 3, so the check before the change passes.
        // toRaw() gives the spelling used in the JSON.
        m_server.route("GET", releaseVersions,
                       LoopbackResponse::json(releaseVersionsBody(toRaw(confirmed.state).toLatin1(), 3)));
        m_server.route("PATCH", u"/v1/appStoreVersionPhasedReleases/p1"_s, LoopbackResponse::json("{}"));

        const ReleaseChange done = QCoro::waitFor(appStore().changePhasedRelease(u"123"_s, confirmed, state, releaseJwt));
        QCOMPARE(done.outcome, ReleaseChange::Outcome::applied);
        // One GET to check the current state, then one PATCH.
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().at(0).path,
                 releaseVersions + u"?filter[appStoreState]=READY_FOR_SALE&limit=5&include=appStoreVersionPhasedRelease"_s);
        const LoopbackRequest patch = m_server.requests().at(1);
        QCOMPARE(patch.method, "PATCH"_ba);
        QCOMPARE(patch.header("Content-Type"), "application/json"_ba);
        // The PATCH declares the type of its body but sends no Accept header.
        QVERIFY(patch.header("Accept").isEmpty());
        // The expected body names the target state as its only attribute. Comparing whole objects
        // also catches any extra member.
        const QJsonObject expected{{u"data"_s, QJsonObject{{u"type"_s, u"appStoreVersionPhasedReleases"_s},
                                                           {u"id"_s, u"p1"_s},
                                                           {u"attributes"_s, QJsonObject{{u"phasedReleaseState"_s, toRaw(state)}}}}}};
        QCOMPARE(QJsonDocument::fromJson(patch.body).object(), expected);
    }

    void refusesAPhasedReleaseThatMovedOn_data()
    {
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<ReleaseChange::Outcome>("outcome");
        // The confirmed release is active on day 3. A new day alone counts as a change, even when
        // the state is still the same.
        QTest::newRow("next day") << releaseVersionsBody("ACTIVE", 4) << ReleaseChange::Outcome::releaseChanged;
        QTest::newRow("paused by someone else") << releaseVersionsBody("PAUSED", 3) << ReleaseChange::Outcome::releaseChanged;
        QTest::newRow("finished") << releaseVersionsBody("COMPLETE", 3) << ReleaseChange::Outcome::releaseChanged;
        // An answer that cannot be read is a failure and not a changed release, because nothing is
        // known about the current state.
        QTest::newRow("unreadable") << R"({"errors":[{"status":"401"}]})"_ba << ReleaseChange::Outcome::failed;
    }

    void refusesAPhasedReleaseThatMovedOn()
    {
        QFETCH(QByteArray, versions);
        QFETCH(ReleaseChange::Outcome, outcome);
        m_server.route("GET", releaseVersions, LoopbackResponse::json(versions));
        const ReleaseChange done = QCoro::waitFor(appStore().changePhasedRelease(
            u"123"_s, releasePhased(ASCPhasedReleaseState::active, 3), ASCPhasedReleaseState::paused, releaseJwt));
        QCOMPARE(done.outcome, outcome);
        // Either outcome needs a sentence for the user; only an applied change has an empty one.
        QVERIFY(!done.sentence().isEmpty());
        QCOMPARE(m_server.requests().size(), 1); // no PATCH
    }

    void phasedReleaseUpdateNeeds200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("updated");
        QTest::newRow("200") << 200 << true;
        // Success is exactly 200, so even a 204, also a success status in HTTP, counts as not
        // updated.
        QTest::newRow("204") << 204 << false;
        QTest::newRow("409") << 409 << false;
    }

    void phasedReleaseUpdateNeeds200()
    {
        QFETCH(int, status);
        QFETCH(bool, updated);
        m_server.route("PATCH", u"/v1/appStoreVersionPhasedReleases/p1"_s, LoopbackResponse::json("{}", status));
        QCOMPARE(QCoro::waitFor(appStore().updatePhasedRelease(u"p1"_s, ASCPhasedReleaseState::paused, releaseJwt)), updated);
    }

    void picksTheRunningPhasedRelease_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ReleaseRead<ASCPhasedRelease>>("expected");
        // An empty list is a proper answer that means no phased release. A document without
        // "data", as in the next row, is a failed read. Callers can tell the two apart.
        QTest::newRow("no versions") << R"({"data":[]})"_ba << ReleaseRead<ASCPhasedRelease>::none();
        QTest::newRow("error document") << R"({"errors":[]})"_ba << ReleaseRead<ASCPhasedRelease>::failure();
        QTest::newRow("active day 3") << releaseVersionsBody("ACTIVE", 3)
                                      << ReleaseRead<ASCPhasedRelease>::of(releasePhased(ASCPhasedReleaseState::active, 3));
        // The state is matched by exact case. An unknown state is treated as no running release
        // and not as a failed read.
        QTest::newRow("lower-case state is unknown") << releaseVersionsBody("active", 3) << ReleaseRead<ASCPhasedRelease>::none();
        // Version 2.0 points to "a", which is complete and is passed over; version 2.1 points to
        // "b", which is paused and is chosen. It carries no day number, so the day is empty and
        // not 0.
        QTest::newRow("complete then paused")
            << R"({"data":[{"attributes":{"versionString":"2.0"},"relationships":{"appStoreVersionPhasedRelease":{"data":{"id":"a"}}}},)"
               R"({"attributes":{"versionString":"2.1"},"relationships":{"appStoreVersionPhasedRelease":{"data":{"id":"b"}}}}],)"
               R"("included":[{"type":"appStoreVersionPhasedReleases","id":"a","attributes":{"phasedReleaseState":"COMPLETE"}},)"
               R"({"type":"appStoreVersionPhasedReleases","id":"b","attributes":{"phasedReleaseState":"PAUSED"}}]})"_ba
            << ReleaseRead<ASCPhasedRelease>::of(ASCPhasedRelease{u"b"_s, u"2.1"_s, ASCPhasedReleaseState::paused, std::nullopt});
        // The id matches, but the included element is a build. Type and id must both fit before
        // its attributes are used.
        QTest::newRow("linkage only of another type")
            << R"({"data":[{"attributes":{"versionString":"2.1"},"relationships":{"appStoreVersionPhasedRelease":{"data":{"id":"a"}}}}],)"
               R"("included":[{"type":"builds","id":"a","attributes":{"phasedReleaseState":"ACTIVE"}}]})"_ba
            << ReleaseRead<ASCPhasedRelease>::none();
        // The missing id makes the whole document unreadable, although "data" is empty and would
        // otherwise give none, as in the first row.
        QTest::newRow("included element without id")
            << R"({"data":[],"included":[{"type":"appStoreVersionPhasedReleases"}]})"_ba << ReleaseRead<ASCPhasedRelease>::failure();
    }

    void picksTheRunningPhasedRelease()
    {
        QFETCH(QByteArray, body);
        QFETCH(ReleaseRead<ASCPhasedRelease>, expected);
        QCOMPARE(ASCService::parsePhasedRelease(body), expected);
    }
};

} // namespace StoreReleaseControlTest

QTEST_GUILESS_MAIN(StoreReleaseControlTest::tst_StoreReleaseControl)
#include "tst_StoreReleaseControl.moc"
