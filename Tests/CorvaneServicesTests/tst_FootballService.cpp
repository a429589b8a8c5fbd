#include "CorvaneServices/Information/Football/FootballService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FootballServiceTest {

namespace {

const QDateTime now = QDateTime(QDate(2024, 8, 17), QTime(16, 0), Qt::UTC);

QByteArray bytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Standings: one entry per row, its stats given as "name=value" with JSON values.

QJsonObject entry(const QString &stats, const QJsonObject &team = {{u"abbreviation"_s, u"ARS"_s}})
{
    QJsonArray list;
    for (const QString &stat : stats.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = stat.indexOf(u'=');
        QJsonObject object{{u"name"_s, stat.left(equals)}};
        const QString value = stat.mid(equals + 1);
        if (value != u"missing")
            object.insert(u"value"_s, QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().first());
        list.append(object);
    }
    return QJsonObject{{u"team"_s, team}, {u"stats"_s, list}};
}

QByteArray standings(const QJsonArray &entries)
{
    return bytes({{u"children"_s, QJsonArray{QJsonObject{{u"standings"_s, QJsonObject{{u"entries"_s, entries}}}}}}});
}

/// The row read from a standings response of one entry.
std::optional<LeagueRow> onlyRow(const QJsonObject &one)
{
    const QList<LeagueRow> rows = FootballService::parseTable(standings({one}));
    if (rows.size() != 1)
        return std::nullopt;
    return rows.first();
}

// Scoreboard: one event per match.

struct Match {
    QString state = u"pre"_s;
    QDateTime kickOff = now.addSecs(3600);
    QString home = u"ARS"_s;
    QString away = u"CHE"_s;
    std::optional<QString> shortDetail;
    QJsonValue homeScore = QJsonValue::Undefined;
    QJsonValue awayScore = QJsonValue::Undefined;
    QJsonObject homeTeam;
    QJsonObject awayTeam;
};

QJsonObject eventObject(const Match &match)
{
    QJsonObject type{{u"state"_s, match.state}};
    if (match.shortDetail)
        type.insert(u"shortDetail"_s, *match.shortDetail);
    const auto competitor = [](const QString &side, const QString &code, QJsonObject team, const QJsonValue &score) {
        if (team.isEmpty())
            team = QJsonObject{{u"abbreviation"_s, code}, {u"shortDisplayName"_s, code + u" FC"_s}};
        QJsonObject object{{u"homeAway"_s, side}, {u"team"_s, team}};
        if (!score.isUndefined())
            object.insert(u"score"_s, score);
        return object;
    };
    const QJsonObject competition{
        {u"competitors"_s, QJsonArray{competitor(u"away"_s, match.away, match.awayTeam, match.awayScore),
                                   competitor(u"home"_s, match.home, match.homeTeam, match.homeScore)}},
        {u"status"_s, QJsonObject{{u"type"_s, type}}},
        {u"venue"_s, QJsonObject{{u"fullName"_s, u"Emirates Stadium"_s}}}};
    return QJsonObject{{u"date"_s, match.kickOff.toString(u"yyyy-MM-ddTHH:mmZ"_s)},
                       {u"competitions"_s, QJsonArray{competition}}};
}

QByteArray scoreboard(const QList<Match> &matches, const QJsonArray &leagues = {})
{
    QJsonArray events;
    for (const Match &match : matches)
        events.append(eventObject(match));
    QJsonObject response{{u"events"_s, events}};
    if (!leagues.isEmpty())
        response.insert(u"leagues"_s, leagues);
    return bytes(response);
}

QByteArray fixtureFile(const QString &name)
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA_DIR "/football/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList codes(const QList<Fixture> &fixtures)
{
    QStringList described;
    for (const Fixture &fixture : fixtures)
        described.append(fixture.home);
    return described;
}

} // namespace

/// The football client: its two readers with their fallbacks, windows and order, the kick-off
/// reader and text, and its requests against a loopback server.
class tst_FootballService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void statFallbacks_data();
    void statFallbacks();
    void entryWithoutRankIsLeftOutAndRowsSortByPosition();
    void tableCodesAndNames_data();
    void tableCodesAndNames();
    void rowLogoNoteAndMalformedStandings();

    void lookBackWindows_data();
    void lookBackWindows();
    void liveComingAndFinishedAreOrderedAndCut();
    void scoresAndLiveDetail_data();
    void scoresAndLiveDetail();
    void scoreboardCodesAndNames_data();
    void scoreboardCodesAndNames();
    void oneMalformedEventEmptiesTheScoreboard_data();
    void oneMalformedEventEmptiesTheScoreboard();
    void leagueLogoPrefersDark_data();
    void leagueLogoPrefersDark();

    void kickOffTexts_data();
    void kickOffTexts();
    void fixtureTextInEnglish();

    void premierLeagueAsServed();
    void requestsAndReadsBothEndpoints();
    void failingAnswersGiveEmptyResults_data();
    void failingAnswersGiveEmptyResults();
    void destroyedWhileARequestHangs();

private:
    LoopbackHttpServer m_server;
};

void tst_FootballService::initTestCase()
{
    QVERIFY(m_server.listen());
}

void tst_FootballService::init()
{
    m_server.clearRequests();
}

void tst_FootballService::statFallbacks_data()
{
    QTest::addColumn<QString>("stats");
    QTest::addColumn<QString>("row"); // played wins/draws/losses points goalDifference

    QTest::newRow("all given") << u"rank=1 gamesPlayed=3 wins=2 ties=1 losses=0 points=7 pointDifferential=4"_s
                               << u"3 2/1/0 7 4"_s;
    QTest::newRow("ties over draws") << u"rank=1 draws=4 ties=1"_s << u"1 0/1/0 1 0"_s;
    QTest::newRow("draws without ties") << u"rank=1 draws=4"_s << u"4 0/4/0 4 0"_s;
    QTest::newRow("pointDifferential over goalDifferential")
        << u"rank=1 goalDifferential=9 pointDifferential=-3"_s << u"0 0/0/0 0 -3"_s;
    QTest::newRow("goalDifferential alone") << u"rank=1 goalDifferential=9"_s << u"0 0/0/0 0 9"_s;
    QTest::newRow("10/5/3 derive 18 played, 35 points") << u"rank=1 wins=10 ties=5 losses=3"_s
                                                         << u"18 10/5/3 35 0"_s;
    QTest::newRow("2.9 truncates to 2") << u"rank=1 wins=2.9 losses=-2.9"_s << u"0 2/0/-2 6 0"_s;
    QTest::newRow("text value is missing") << u"rank=1 wins=\"7\" points=3"_s << u"0 0/0/0 3 0"_s;
    QTest::newRow("null value is missing") << u"rank=1 wins=null points=3"_s << u"0 0/0/0 3 0"_s;
    QTest::newRow("Boolean value is missing") << u"rank=1 wins=true"_s << u"0 0/0/0 0 0"_s;
    QTest::newRow("no value key is missing") << u"rank=1 wins=missing"_s << u"0 0/0/0 0 0"_s;
    QTest::newRow("first of two wins") << u"rank=1 wins=4 wins=9"_s << u"4 4/0/0 12 0"_s;
    QTest::newRow("first of two wins with a value") << u"rank=1 wins=null wins=9 wins=1"_s << u"9 9/0/0 27 0"_s;
    // Beyond any 64-bit integer: absent, not undefined behaviour.
    QTest::newRow("huge stat reads as absent") << u"rank=1 wins=1e300 points=5"_s << u"0 0/0/0 5 0"_s;
    QTest::newRow("2^63 reads as absent") << u"rank=1 wins=9223372036854775808"_s << u"0 0/0/0 0 0"_s;
    QTest::newRow("huge games played reads as absent, derived instead")
        << u"rank=1 gamesPlayed=-1e19 wins=1"_s << u"1 1/0/0 3 0"_s;
    // Derived sums stay at the 64-bit bounds.
    QTest::newRow("derived played and points saturate")
        << u"rank=1 wins=9223372036854774784 ties=9223372036854774784"_s
        << u"9223372036854775807 9223372036854774784/9223372036854774784/0 9223372036854775807 0"_s;
    QTest::newRow("negative derivations saturate")
        << u"rank=1 wins=-9223372036854774784 losses=-9223372036854774784"_s
        << u"-9223372036854775808 -9223372036854774784/0/-9223372036854774784 -9223372036854775808 0"_s;
}

void tst_FootballService::statFallbacks()
{
    QFETCH(QString, stats);
    QFETCH(QString, row);
    const std::optional<LeagueRow> read = onlyRow(entry(stats));
    QVERIFY(read);
    QVERIFY(read->wins && read->draws && read->losses); // always carried
    QCOMPARE(u"%1 %2/%3/%4 %5 %6"_s.arg(read->played)
                 .arg(*read->wins)
                 .arg(*read->draws)
                 .arg(*read->losses)
                 .arg(read->points)
                 .arg(read->goalDifference),
             row);
}

void tst_FootballService::entryWithoutRankIsLeftOutAndRowsSortByPosition()
{
    const QList<LeagueRow> rows = FootballService::parseTable(standings(
        {entry(u"rank=3"_s, {{u"abbreviation"_s, u"C"_s}}), entry(u"wins=30"_s, {{u"abbreviation"_s, u"NR"_s}}),
         entry(u"rank=1"_s, {{u"abbreviation"_s, u"A1"_s}}), entry(u"rank=2.5"_s, {{u"abbreviation"_s, u"B"_s}}),
         entry(u"rank=1"_s, {{u"abbreviation"_s, u"A2"_s}}), entry(u"rank=\"4\""_s, {{u"abbreviation"_s, u"T"_s}})}));
    QStringList order;
    for (const LeagueRow &row : rows)
        order.append(u"%1:%2"_s.arg(row.position).arg(row.abbr));
    // Stable: equal positions keep the entries' order.
    QCOMPARE(order, (QStringList{u"1:A1"_s, u"1:A2"_s, u"2:B"_s, u"3:C"_s}));
}

void tst_FootballService::tableCodesAndNames_data()
{
    QTest::addColumn<QJsonObject>("team");
    QTest::addColumn<QString>("abbr");
    QTest::addColumn<QString>("name");
    QTest::newRow("all three") << QJsonObject{{u"abbreviation"_s, u"BAR"_s}, {u"shortDisplayName"_s, u"Barça"_s},
                                              {u"displayName"_s, u"FC Barcelona"_s}}
                               << u"BAR"_s << u"Barça"_s;
    QTest::newRow("short name cut to three characters")
        << QJsonObject{{u"shortDisplayName"_s, u"Barcelona"_s}, {u"displayName"_s, u"FC Barcelona"_s}} << u"Bar"_s
        << u"Barcelona"_s;
    QTest::newRow("three user-perceived characters, not code units")
        << QJsonObject{{u"shortDisplayName"_s, u"e\u0301te\u0301 club"_s}} << u"e\u0301te\u0301"_s << u"e\u0301te\u0301 club"_s;
    QTest::newRow("display name never gives the code")
        << QJsonObject{{u"displayName"_s, u"FC Barcelona"_s}} << u"?"_s << u"FC Barcelona"_s;
    QTest::newRow("abbreviation alone names the team") << QJsonObject{{u"abbreviation"_s, u"BAR"_s}} << u"BAR"_s << u"BAR"_s;
    QTest::newRow("nothing") << QJsonObject{} << u"?"_s << u"?"_s;
    QTest::newRow("an empty abbreviation is still one") << QJsonObject{{u"abbreviation"_s, u""_s}, {u"shortDisplayName"_s, u"X"_s}}
                                                        << QString() << u"X"_s;
}

void tst_FootballService::tableCodesAndNames()
{
    QFETCH(QJsonObject, team);
    QFETCH(QString, abbr);
    QFETCH(QString, name);
    const std::optional<LeagueRow> row = onlyRow(entry(u"rank=1"_s, team));
    QVERIFY(row);
    QCOMPARE(row->abbr, abbr);
    QCOMPARE(row->team, name);
}

void tst_FootballService::rowLogoNoteAndMalformedStandings()
{
    QJsonObject withExtras = entry(u"rank=1"_s, {{u"abbreviation"_s, u"ARS"_s},
                                                 {u"logos"_s, QJsonArray{QJsonObject{{u"href"_s, u"https://a.example/ars.png"_s}},
                                                                      QJsonObject{{u"href"_s, u"https://a.example/dark.png"_s}}}}});
    withExtras.insert(u"note"_s, QJsonObject{{u"color"_s, u"#81D6AC"_s}, {u"description"_s, u"Champions League"_s}});
    const std::optional<LeagueRow> row = onlyRow(withExtras);
    QVERIFY(row);
    QCOMPARE(row->logo, QUrl(u"https://a.example/ars.png"_s)); // the first, no variant preferred
    QCOMPARE(row->zoneNote, u"Champions League"_s);
    QCOMPARE(row->zoneColor, u"#81D6AC"_s);

    const std::optional<LeagueRow> plain = onlyRow(entry(u"rank=1"_s, {{u"logos"_s, QJsonArray{QJsonObject{{u"href"_s, u"not a url"_s}}}}}));
    QVERIFY(plain);
    QVERIFY(!plain->logo && !plain->zoneNote && !plain->zoneColor);

    // One entry without "stats", a logo without "href", or a name of the wrong type spoils the table.
    QJsonObject noStats = entry(u"rank=2"_s);
    noStats.remove(u"stats"_s);
    QVERIFY(FootballService::parseTable(standings({entry(u"rank=1"_s), noStats})).isEmpty());
    QVERIFY(onlyRow(entry(u"rank=1"_s, {{u"logos"_s, QJsonArray{QJsonObject{}}}})) == std::nullopt);
    QVERIFY(onlyRow(entry(u"rank=1"_s, {{u"abbreviation"_s, 7}})) == std::nullopt);
    QVERIFY(FootballService::parseTable("{}").isEmpty());
    QVERIFY(FootballService::parseTable(R"({"children":[]})").isEmpty());
    QVERIFY(FootballService::parseTable(R"({"children":[{}]})").isEmpty());
    QVERIFY(FootballService::parseTable("[1]").isEmpty());
}

void tst_FootballService::lookBackWindows_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<bool>("listed");
    QTest::newRow("pre 2 h ago") << u"pre"_s << qint64(2 * 3600) << true;
    QTest::newRow("pre 4 h ago") << u"pre"_s << qint64(4 * 3600) << false;
    QTest::newRow("pre exactly 3 h ago") << u"pre"_s << qint64(3 * 3600) << true;
    QTest::newRow("pre a year ahead") << u"pre"_s << qint64(-365 * 86400) << true;
    QTest::newRow("in 3 h ago") << u"in"_s << qint64(3 * 3600) << true;
    QTest::newRow("in 3 h 1 s ago") << u"in"_s << qint64(3 * 3600 + 1) << false;
    QTest::newRow("post 11 h ago") << u"post"_s << qint64(11 * 3600) << true;
    QTest::newRow("post 13 h ago") << u"post"_s << qint64(13 * 3600) << false;
    QTest::newRow("unknown state") << u"postponed"_s << qint64(0) << false;
    QTest::newRow("state in upper case") << u"PRE"_s << qint64(0) << false;
}

void tst_FootballService::lookBackWindows()
{
    QFETCH(QString, state);
    QFETCH(qint64, secondsAgo);
    QFETCH(bool, listed);
    const QList<Fixture> fixtures =
        FootballService::parseScoreboard(scoreboard({Match{.state = state, .kickOff = now.addSecs(-secondsAgo)}}), 8, now);
    QCOMPARE(fixtures.size(), listed ? 1 : 0);
}

void tst_FootballService::liveComingAndFinishedAreOrderedAndCut()
{
    QList<Match> matches;
    const auto add = [&](const QString &state, const QString &code, qint64 minutesFromNow) {
        matches.append(Match{.state = state, .kickOff = now.addSecs(minutesFromNow * 60), .home = code,
                             .shortDetail = state == u"in" ? std::optional(u"55'"_s) : std::nullopt});
    };
    add(u"pre"_s, u"C3"_s, 300);
    add(u"post"_s, u"F1"_s, -600);
    add(u"pre"_s, u"C1"_s, 60);
    add(u"in"_s, u"L2"_s, -30);
    add(u"post"_s, u"F3"_s, -300);
    add(u"pre"_s, u"C4"_s, 2000);
    add(u"post"_s, u"F2"_s, -400);
    add(u"in"_s, u"L1"_s, -90);
    add(u"pre"_s, u"C2"_s, 120);
    add(u"post"_s, u"F5"_s, -700);
    add(u"post"_s, u"F4"_s, -500);

    const QList<Fixture> fixtures = FootballService::parseScoreboard(scoreboard(matches), 8, now);
    QCOMPARE(codes(fixtures), (QStringList{u"L1"_s, u"L2"_s, u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s, u"F3"_s, u"F2"_s}));
    QCOMPARE(codes(FootballService::parseScoreboard(scoreboard(matches), 3, now)),
             (QStringList{u"L1"_s, u"L2"_s, u"C1"_s}));
    QVERIFY(FootballService::parseScoreboard(scoreboard(matches), 0, now).isEmpty());
    QCOMPARE(FootballService::parseScoreboard(scoreboard(matches), 100, now).size(), 11);

    // Equal kick-offs keep the events' order.
    const QList<Match> tied{Match{.home = u"X"_s}, Match{.home = u"Y"_s}, Match{.home = u"Z"_s}};
    QCOMPARE(codes(FootballService::parseScoreboard(scoreboard(tied), 8, now)),
             (QStringList{u"X"_s, u"Y"_s, u"Z"_s}));
}

void tst_FootballService::scoresAndLiveDetail_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QJsonValue>("score");
    QTest::addColumn<std::optional<QString>>("shortDetail");
    QTest::addColumn<std::optional<qint64>>("homeScore");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("finished");
    const std::optional<QString> none;
    const std::optional<qint64> noScore;
    QTest::newRow("live with detail") << u"in"_s << QJsonValue(u"2"_s) << std::optional(u"55'"_s)
                                      << std::optional<qint64>(2) << true << false;
    QTest::newRow("live without shortDetail") << u"in"_s << QJsonValue(u"1"_s) << none << std::optional<qint64>(1)
                                              << false << false;
    QTest::newRow("live, empty detail is still live") << u"in"_s << QJsonValue(u"0"_s) << std::optional(QString())
                                                      << std::optional<qint64>(0) << true << false;
    QTest::newRow("empty score text") << u"in"_s << QJsonValue(u""_s) << none << noScore << false << false;
    QTest::newRow("score 1.0") << u"in"_s << QJsonValue(u"1.0"_s) << none << noScore << false << false;
    QTest::newRow("score with a sign") << u"post"_s << QJsonValue(u"+3"_s) << none << std::optional<qint64>(3)
                                       << false << true;
    QTest::newRow("score with a space") << u"post"_s << QJsonValue(u" 3"_s) << none << noScore << false << true;
    QTest::newRow("score beyond 64 bits") << u"post"_s << QJsonValue(u"9223372036854775808"_s) << none << noScore
                                          << false << true;
    QTest::newRow("score missing") << u"post"_s << QJsonValue(QJsonValue::Undefined) << none << noScore << false
                                   << true;
    QTest::newRow("finished ignores its detail") << u"post"_s << QJsonValue(u"4"_s) << std::optional(u"FT"_s)
                                                 << std::optional<qint64>(4) << false << true;
    QTest::newRow("scheduled has no score") << u"pre"_s << QJsonValue(u"0"_s) << std::optional(u"Sat"_s) << noScore
                                            << false << false;
}

void tst_FootballService::scoresAndLiveDetail()
{
    QFETCH(QString, state);
    QFETCH(QJsonValue, score);
    QFETCH(std::optional<QString>, shortDetail);
    QFETCH(std::optional<qint64>, homeScore);
    QFETCH(bool, live);
    QFETCH(bool, finished);
    const QList<Fixture> fixtures = FootballService::parseScoreboard(
        scoreboard({Match{.state = state, .kickOff = now.addSecs(-1800), .shortDetail = shortDetail,
                          .homeScore = score, .awayScore = QJsonValue(u"1"_s)}}),
        8, now);
    QCOMPARE(fixtures.size(), 1);
    const Fixture &fixture = fixtures.first();
    QCOMPARE(fixture.homeScore, homeScore);
    QCOMPARE(fixture.awayScore, state == u"pre" ? std::nullopt : std::optional<qint64>(1));
    QCOMPARE(fixture.isLive(), live);
    QCOMPARE(fixture.isFinished(), finished);
    QCOMPARE(fixture.finished, std::optional<bool>(finished)); // always present
    QCOMPARE(fixture.venue, u"Emirates Stadium"_s);
    QCOMPARE(fixture.date, now.addSecs(-1800));
}

void tst_FootballService::scoreboardCodesAndNames_data()
{
    QTest::addColumn<QJsonObject>("team");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QUrl>>("logo");
    QTest::newRow("all") << QJsonObject{{u"abbreviation"_s, u"BAR"_s}, {u"shortDisplayName"_s, u"Barça"_s},
                                        {u"displayName"_s, u"FC Barcelona"_s}, {u"logo"_s, u"https://a.example/bar.png"_s}}
                         << u"BAR"_s << u"Barça"_s << std::optional(QUrl(u"https://a.example/bar.png"_s));
    QTest::newRow("whole short name as the code")
        << QJsonObject{{u"shortDisplayName"_s, u"Barcelona"_s}} << u"Barcelona"_s << u"Barcelona"_s << std::optional<QUrl>();
    QTest::newRow("display name only") << QJsonObject{{u"displayName"_s, u"FC Barcelona"_s}} << u"?"_s << u"FC Barcelona"_s
                                       << std::optional<QUrl>();
    QTest::newRow("nothing") << QJsonObject{{u"logo"_s, u"http://bad host/x.png"_s}} << u"?"_s << u"?"_s
                             << std::optional<QUrl>();
}

void tst_FootballService::scoreboardCodesAndNames()
{
    QFETCH(QJsonObject, team);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(std::optional<QUrl>, logo);
    const QList<Fixture> fixtures =
        FootballService::parseScoreboard(scoreboard({Match{.homeTeam = team}}), 8, now);
    QCOMPARE(fixtures.size(), 1);
    QCOMPARE(fixtures.first().home, code);
    QCOMPARE(fixtures.first().homeName, name);
    QCOMPARE(fixtures.first().homeLogo, logo);
    QCOMPARE(fixtures.first().away, u"CHE"_s);
    QCOMPARE(fixtures.first().awayName, u"CHE FC"_s);
}

void tst_FootballService::oneMalformedEventEmptiesTheScoreboard_data()
{
    QTest::addColumn<QString>("remove"); // a path inside the second event's first competition
    QTest::addColumn<bool>("empty");
    QTest::newRow("event without status") << u"status"_s << true;
    QTest::newRow("event without competitors") << u"competitors"_s << true;
    QTest::newRow("event without venue is fine") << u"venue"_s << false;
}

void tst_FootballService::oneMalformedEventEmptiesTheScoreboard()
{
    QFETCH(QString, remove);
    QFETCH(bool, empty);
    QJsonObject response = QJsonDocument::fromJson(scoreboard({Match{}, Match{.home = u"TOT"_s}})).object();
    QJsonArray events = response.value(u"events"_s).toArray();
    QJsonObject second = events.at(1).toObject();
    QJsonArray competitions = second.value(u"competitions"_s).toArray();
    QJsonObject competition = competitions.first().toObject();
    competition.remove(remove);
    competitions[0] = competition;
    second.insert(u"competitions"_s, competitions);
    events[1] = second;
    response.insert(u"events"_s, events);
    QCOMPARE(FootballService::parseScoreboard(bytes(response), 8, now).isEmpty(), empty);

    // Events skipped one by one leave the rest: no competition, an unreadable date, one side only.
    QJsonObject noCompetition = eventObject(Match{.home = u"NC"_s});
    noCompetition.insert(u"competitions"_s, QJsonArray());
    QJsonObject badDate = eventObject(Match{.home = u"BD"_s});
    badDate.insert(u"date"_s, u"17/08/2024 14:00"_s);
    QJsonObject oneSide = eventObject(Match{.home = u"OS"_s});
    QJsonObject oneSideCompetition = oneSide.value(u"competitions"_s).toArray().first().toObject();
    QJsonArray sides = oneSideCompetition.value(u"competitors"_s).toArray();
    sides.removeLast();
    oneSideCompetition.insert(u"competitors"_s, sides);
    oneSide.insert(u"competitions"_s, QJsonArray{oneSideCompetition});
    const QByteArray mixed = bytes({{u"events"_s, QJsonArray{noCompetition, badDate, oneSide, eventObject(Match{})}}});
    QCOMPARE(codes(FootballService::parseScoreboard(mixed, 8, now)), QStringList{u"ARS"_s});
    QVERIFY(FootballService::parseScoreboard(R"({"leagues":[]})", 8, now).isEmpty());
}

void tst_FootballService::leagueLogoPrefersDark_data()
{
    QTest::addColumn<QByteArray>("leagues");
    QTest::addColumn<std::optional<QUrl>>("logo");
    QTest::newRow("dark variant")
        << QByteArray(R"([{"logos":[{"href":"https://a.example/default.png"},{"href":"https://a.example/Dark.png"}]}])")
        << std::optional(QUrl(u"https://a.example/Dark.png"_s));
    QTest::newRow("no dark variant")
        << QByteArray(R"([{"logos":[{"href":"https://a.example/default.png"},{"href":"https://a.example/light.png"}]}])")
        << std::optional(QUrl(u"https://a.example/default.png"_s));
    QTest::newRow("dark variant that is no URL") << QByteArray(R"([{"logos":[{"href":"x"},{"href":"http://dark host"}]}])")
                                                 << std::optional<QUrl>();
    QTest::newRow("no logos") << QByteArray(R"([{"logos":[]}])") << std::optional<QUrl>();
    QTest::newRow("no leagues") << QByteArray("[]") << std::optional<QUrl>();
    QTest::newRow("logo without href") << QByteArray(R"([{"logos":[{}]}])") << std::optional<QUrl>();
}

void tst_FootballService::leagueLogoPrefersDark()
{
    QFETCH(QByteArray, leagues);
    QFETCH(std::optional<QUrl>, logo);
    const QByteArray body = R"({"events":[],"leagues":)" + leagues + "}";
    QCOMPARE(FootballService::parseLeagueLogo(body), logo);
}

void tst_FootballService::kickOffTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("read");
    const QDateTime two = QDateTime(QDate(2024, 8, 17), QTime(14, 0), Qt::UTC);
    const QDateTime none;
    QTest::newRow("with seconds") << u"2024-08-17T14:00:30Z"_s << two.addSecs(30);
    QTest::newRow("without seconds, Z") << u"2024-08-17T14:00Z"_s << two;
    QTest::newRow("without seconds, +01:00") << u"2024-08-17T15:00+01:00"_s << two;
    QTest::newRow("without seconds, +0100") << u"2024-08-17T15:00+0100"_s << two;
    QTest::newRow("with seconds, -0230") << u"2024-08-17T11:30:00-0230"_s << two;
    QTest::newRow("with seconds, +01:00") << u"2024-08-17T15:00:00+01:00"_s << two;
    QTest::newRow("fraction") << u"2024-08-17T14:00:00.5Z"_s << none;
    QTest::newRow("no zone") << u"2024-08-17T14:00:00"_s << none;
    QTest::newRow("no zone, no seconds") << u"2024-08-17T14:00"_s << none;
    QTest::newRow("date only") << u"2024-08-17"_s << none;
    QTest::newRow("space for T") << u"2024-08-17 14:00Z"_s << none;
    QTest::newRow("hour 24") << u"2024-08-17T24:00Z"_s << none;
    QTest::newRow("31 February") << u"2024-02-31T14:00Z"_s << none;
    QTest::newRow("leading space") << u" 2024-08-17T14:00Z"_s << none;
    QTest::newRow("trailing line break") << u"2024-08-17T14:00:00Z\n"_s << none;
    QTest::newRow("empty") << QString() << none;
}

void tst_FootballService::kickOffTexts()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, read);
    const std::optional<QDateTime> date = FootballService::parseDate(text);
    QCOMPARE(date.has_value(), read.isValid());
    if (date)
        QCOMPARE(*date, read);
}

void tst_FootballService::fixtureTextInEnglish()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 15:00 on Saturday 17 August 2024 in whatever zone the test runs in.
    const QDateTime saturday(QDate(2024, 8, 17), QTime(15, 0), Qt::LocalTime);
    QCOMPARE(FootballService::fixtureText(saturday), u"Sat 15:00"_s);
    QCOMPARE(FootballService::fixtureText(saturday, true), u"Sat 15:00"_s);
    QCOMPARE(FootballService::fixtureText(saturday, false), u"Sat 3:00 PM"_s);
    QCOMPARE(FootballService::fixtureText(saturday.toUTC(), false), u"Sat 3:00 PM"_s); // shown in local time
    QLocale::setDefault(QLocale::c());
}

void tst_FootballService::premierLeagueAsServed()
{
    // Responses in the scores service's full shape, with the many keys nobody reads.
    const QByteArray standingsFile = fixtureFile(u"eng1-standings.json"_s);
    const QByteArray scoreboardFile = fixtureFile(u"eng1-scoreboard.json"_s);
    QVERIFY(!standingsFile.isEmpty() && !scoreboardFile.isEmpty());
    m_server.route("GET", u"/apis/v2/sports/soccer/eng.1/standings"_s, LoopbackResponse{.body = standingsFile});
    m_server.route("GET", u"/apis/site/v2/sports/soccer/eng.1/scoreboard"_s, LoopbackResponse{.body = scoreboardFile});
    FootballService service(m_server.url());

    const QList<LeagueRow> table = QCoro::waitFor(service.table(FootballLeague::premierLeague));
    QStringList rows;
    for (const LeagueRow &row : table)
        rows.append(u"%1 %2 %3 %4 %5 %6"_s.arg(row.position).arg(row.abbr, row.team).arg(row.played).arg(row.goalDifference).arg(row.points));
    QCOMPARE(rows, (QStringList{u"1 ARS Arsenal 3 4 7"_s, u"2 MCI Man City 3 4 7"_s, u"3 CHE Chelsea 3 1 6"_s,
                                u"4 TOT Spurs 3 1 5"_s, u"5 SOU Southampton 3 -7 0"_s}));
    const LeagueRow &first = table.first();
    QCOMPARE(first.wins, 2);
    QCOMPARE(first.draws, 1);
    QCOMPARE(first.losses, 0);
    QCOMPARE(first.logo, QUrl(u"https://a.espncdn.com/i/teamlogos/soccer/500/301.png"_s));
    QCOMPARE(first.zoneNote, u"Champions League"_s);
    QCOMPARE(first.zoneColor, u"#81D6AC"_s);
    QVERIFY(!table.at(3).zoneNote);

    // Those matches lie in the past now: only the logo comes back today.
    const FootballService::Upcoming upcoming = QCoro::waitFor(service.upcoming(FootballLeague::premierLeague));
    QVERIFY(upcoming.fixtures.isEmpty());
    QCOMPARE(upcoming.leagueLogo, QUrl(u"https://a.espncdn.com/i/leaguelogos/soccer/500-dark/23.png"_s));

    // Seen at 17:00 UTC on the day: the live match, the one to come, the one finished today.
    const QDateTime then(QDate(2024, 8, 17), QTime(17, 0), Qt::UTC);
    const QList<Fixture> fixtures = FootballService::parseScoreboard(scoreboardFile, 8, then);
    QStringList ids;
    for (const Fixture &fixture : fixtures)
        ids.append(fixture.id());
    QCOMPARE(ids, (QStringList{u"CHE-MCI-1723912200.0"_s, u"TOT-LEI-1723986000.0"_s, u"ARS-WOL-1723903200.0"_s}));
    QCOMPARE(fixtures.at(0).liveDetail, u"67'"_s);
    QCOMPARE(fixtures.at(0).awayScore, 1);
    QCOMPARE(fixtures.at(1).homeName, u"Spurs"_s);
    QVERIFY(!fixtures.at(1).homeScore);
    QCOMPARE(fixtures.at(2).venue, u"Emirates Stadium"_s);
    QCOMPARE(fixtures.at(2).homeScore, 2);
    QVERIFY(fixtures.at(2).isFinished());
    QCOMPARE(fixtures.at(2).awayLogo, QUrl(u"https://a.espncdn.com/i/teamlogos/soccer/500/380.png"_s));
}

void tst_FootballService::requestsAndReadsBothEndpoints()
{
    const QDateTime kickOff = QDateTime::currentDateTimeUtc().addSecs(3600);
    const QString kickOffText = kickOff.toString(u"yyyy-MM-ddTHH:mmZ"_s);
    m_server.route("GET", u"/espn/apis/v2/sports/soccer/esp.1/standings"_s,
                   LoopbackResponse{.body = standings({entry(u"rank=2 wins=1"_s, {{u"abbreviation"_s, u"RMA"_s}}),
                                                       entry(u"rank=1 wins=2"_s, {{u"abbreviation"_s, u"FCB"_s}})})});
    m_server.route("GET", u"/espn/apis/site/v2/sports/soccer/esp.1/scoreboard"_s,
                   LoopbackResponse{.body = scoreboard({Match{.kickOff = kickOff}},
                                                       QJsonArray{QJsonObject{{u"logos"_s, QJsonArray{QJsonObject{
                                                                      {u"href"_s, u"https://a.example/laliga-dark.png"_s}}}}}})});
    FootballService service(m_server.url(u"/espn"));

    const QList<LeagueRow> table = QCoro::waitFor(service.table(FootballLeague::laLiga));
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.first().abbr, u"FCB"_s);
    const FootballService::Upcoming upcoming = QCoro::waitFor(service.upcoming(FootballLeague::laLiga));
    QCOMPARE(upcoming.fixtures.size(), 1);
    QCOMPARE(upcoming.fixtures.first().id(),
             u"ARS-CHE-"_s + QString::number(FootballService::parseDate(kickOffText)->toSecsSinceEpoch()) + u".0"_s);
    QCOMPARE(upcoming.leagueLogo, QUrl(u"https://a.example/laliga-dark.png"_s));

    const QList<LoopbackRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    for (const LoopbackRequest &request : requests) {
        QCOMPARE(request.method, QByteArrayLiteral("GET"));
        QVERIFY(request.body.isEmpty());
        QCOMPARE(request.header("User-Agent"), QByteArrayLiteral("Corvane/1.1.0 (Linux)")); // the kit's own
        QVERIFY(request.header("Accept").isEmpty() || request.header("Accept") == "*/*");
    }
    QCOMPARE(requests.at(0).path, u"/espn/apis/v2/sports/soccer/esp.1/standings"_s);
    QCOMPARE(requests.at(1).path, u"/espn/apis/site/v2/sports/soccer/esp.1/scoreboard"_s);
}

void tst_FootballService::failingAnswersGiveEmptyResults_data()
{
    FeedAnswers::addFailingRows(m_server);
}

void tst_FootballService::failingAnswersGiveEmptyResults()
{
    QFETCH(LoopbackResponse, answer);
    FeedAnswers::routeHtmlPage(m_server);
    m_server.route("GET", u"/apis/v2/sports/soccer/eng.1/standings"_s, answer);
    m_server.route("GET", u"/apis/site/v2/sports/soccer/eng.1/scoreboard"_s, answer);
    FootballService service(m_server.url());
    QVERIFY(QCoro::waitFor(service.table(FootballLeague::premierLeague)).isEmpty());
    QCOMPARE(QCoro::waitFor(service.upcoming(FootballLeague::premierLeague)), FootballService::Upcoming());
}

void tst_FootballService::destroyedWhileARequestHangs()
{
    m_server.route("GET", u"/apis/v2/sports/soccer/ger.1/standings"_s, FeedAnswers::hanging());
    m_server.route("GET", u"/apis/site/v2/sports/soccer/ger.1/scoreboard"_s, FeedAnswers::hanging());
    auto service = std::make_unique<FootballService>(m_server.url());
    QCoro::Task<QList<LeagueRow>> table = service->table(FootballLeague::bundesliga);
    QCoro::Task<FootballService::Upcoming> upcoming = service->upcoming(FootballLeague::bundesliga);
    QTRY_COMPARE(m_server.requests().size(), 2);
    service.reset();
    QVERIFY(QCoro::waitFor(std::move(table)).isEmpty());
    QCOMPARE(QCoro::waitFor(std::move(upcoming)), FootballService::Upcoming());
}

} // namespace FootballServiceTest

QTEST_GUILESS_MAIN(FootballServiceTest::tst_FootballService)
#include "tst_FootballService.moc"
