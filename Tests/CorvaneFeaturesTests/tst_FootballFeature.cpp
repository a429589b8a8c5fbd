/*
 * Drives the football feature against a fake service whose answers the test controls, and checks
 * which league is followed, stored and fetched. A call on the feature that needs data reaches
 * HeldFootball::table, which records a Request and either answers at once or suspends until
 * release hands it a table. Results are read from the feature's state and the stored choice from
 * the context's settings. The fetches are coroutines, so pending work is settled before a check
 * that depends on an answer; release does that itself.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Information/Football/FootballService.h"

#include "AsyncTestSupport.h"
#include "ReadOnlyStateCheck.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace FootballFeatureTest {

namespace {

/// One request per league asked, its table and matches answered together: at once with
/// `answer`, or, while `hold` is on, with what the test releases it with.
class HeldFootball final : public FootballService
{
public:
    struct Request {
        FootballLeague league;
        OneShotEvent released;
        QList<LeagueRow> table;
    };

    QCoro::Task<QList<LeagueRow>> table(FootballLeague league) override
    {
        // Shared between the list and the suspended coroutine, so the request stays alive and at
        // the same address when later requests make the list grow.
        auto request = std::make_shared<Request>();
        request->league = league;
        requests.append(request);
        // Read once, when the call arrives: switching `hold` later does not affect a request
        // already waiting.
        if (!hold) {
            QList<LeagueRow> copy = answer;
            co_return copy;
        }
        co_await request->released.wait();
        QList<LeagueRow> released = request->table;
        co_return released;
    }
    QCoro::Task<Upcoming> upcoming(FootballLeague, qsizetype) override { co_return Upcoming(); }

    void release(qsizetype index, const QList<LeagueRow> &table)
    {
        // The table is filled in before the event is set, because the waiting coroutine reads it
        // as soon as it resumes.
        requests.at(index)->table = table;
        requests.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    bool hold = false;
    QList<LeagueRow> answer;
    QList<std::shared_ptr<Request>> requests;
};

LeagueRow club(const QString &team)
{
    return LeagueRow{.position = 1, .team = team, .abbr = team.left(3).toUpper()};
}

// The feature is declared last because it is built from the context and the service; it is also
// destroyed first, while both still exist.
struct FootballFlow {
    FeatureTestContext context;
    HeldFootball service;
    FootballFeature football{context.context(), service};
};

} // namespace

class tst_FootballFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leagueSwitch();
    void chooseLeagueByRawText_data();
    void chooseLeagueByRawText();
    void viewsCannotWriteTheLeague();
};

void tst_FootballFeature::leagueSwitch()
{
    FootballFlow flow;
    FootballFeature &football = flow.football;
    // Set before the refresh, since with `hold` off the answer is copied during the request
    // itself.
    flow.service.answer = {club(u"Arsenal"_s)};
    football.refreshFootball();
    AsyncTestSupport::settle();
    QCOMPARE(flow.service.requests.size(), 1);

    // The league already shown: nothing happens.
    football.setFootballLeague(FootballLeague::premierLeague);
    QCOMPARE(flow.service.requests.size(), 1);
    QCOMPARE(football.state()->leagueTable().size(), 1);

    // Another: stored, emptied at once, then filled by its own fetch; a failed one says so.
    flow.service.hold = true;
    // With the request held, the checks below see the state between the switch and the answer.
    football.setFootballLeague(FootballLeague::laLiga);
    QCOMPARE(flow.context.settings->string(u"footballLeague"_s), std::optional<QString>(u"esp.1"_s));
    QVERIFY(football.state()->leagueTable().isEmpty());
    QCOMPARE(football.state()->footballUpdatedAt(), std::nullopt);
    QCOMPARE(flow.service.requests.last()->league, FootballLeague::laLiga);
    // Index 1 is the La Liga request, as index 0 was the first refresh. An empty table counts as a
    // failed fetch.
    flow.service.release(1, {});
    QCOMPARE(football.state()->footballError(), std::optional<QString>(u"League data unavailable"_s));
}

void tst_FootballFeature::chooseLeagueByRawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<FootballLeague>("followed");
    QTest::addColumn<qsizetype>("fetches");
    QTest::newRow("a league's raw value") << u"ger.1"_s << FootballLeague::bundesliga << qsizetype(1);
    QTest::newRow("the league followed") << u"eng.1"_s << FootballLeague::premierLeague << qsizetype(0);
    // Matching is exact: "GER.1" is not "ger.1", so the league stays the Premier League and
    // nothing is fetched.
    QTest::newRow("raw value in another case") << u"GER.1"_s << FootballLeague::premierLeague << qsizetype(0);
    QTest::newRow("a league's name") << u"Bundesliga"_s << FootballLeague::premierLeague << qsizetype(0);
}

void tst_FootballFeature::chooseLeagueByRawText()
{
    QFETCH(QString, text);
    QFETCH(FootballLeague, followed);
    QFETCH(qsizetype, fetches);
    FootballFlow flow;

    flow.football.chooseFootballLeague(text);
    AsyncTestSupport::settle();

    QCOMPARE(flow.football.state()->footballLeague(), followed);
    QCOMPARE(flow.service.requests.size(), fetches);
    // The key appears just in the row that fetches; choosing the league already followed writes
    // nothing either.
    QCOMPARE(flow.context.settings->contains(u"footballLeague"_s), fetches > 0);
}

void tst_FootballFeature::viewsCannotWriteTheLeague()
{
    FootballFlow flow;
    // The text assigned is the raw value of another league, so a write that got through would show
    // in the state.
    ReadOnlyStateCheck::assignFromView(flow.football.state(), "FootballState", "state.footballLeague = \"esp.1\"");
    QCOMPARE(flow.football.state()->footballLeague(), FootballLeague::premierLeague);
    QVERIFY(flow.service.requests.isEmpty());
}

} // namespace FootballFeatureTest

QTEST_MAIN(FootballFeatureTest::tst_FootballFeature)
#include "tst_FootballFeature.moc"
