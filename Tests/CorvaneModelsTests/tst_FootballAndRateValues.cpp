// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneModels/Information/Fixture.h"
#include "CorvaneModels/Information/FootballLeague.h"
#include "CorvaneModels/Information/LeagueRow.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FootballAndRateValuesTest {

/// What the football cards and the currency card read from the values beyond their stored
/// members: league texts and addresses, a fixture's identity and state, a rate's display text.
class tst_FootballAndRateValues : public QObject
{
    Q_OBJECT

private slots:
    void leagueCatalogue();
    void leagueAddressesJoinTheConfiguredBase_data();
    void leagueAddressesJoinTheConfiguredBase();
    void fixtureIdentity_data();
    void fixtureIdentity();
    void fixtureState();
    void rowsShareIdentityByPosition();
    void rateDisplayValue_data();
    void rateDisplayValue();
};

void tst_FootballAndRateValues::leagueCatalogue()
{
    // One line per league puts the raw value, the name and the short name into a single
    // comparison, which also fixes the order in which allCases returns the leagues.
    QStringList described;
    for (FootballLeague league : allCases<FootballLeague>())
        described.append(toRaw(league) + u'|' + FootballLeagues::name(league) + u'|' + FootballLeagues::shortName(league));
    QCOMPARE(described, (QStringList{u"eng.1|Premier League|PL"_s, u"uefa.champions|Champions League|UCL"_s,
                                     u"esp.1|LaLiga|LALIGA"_s, u"ita.1|Serie A|SERIE A"_s,
                                     u"ger.1|Bundesliga|BUNDESLIGA"_s, u"fra.1|Ligue 1|LIGUE 1"_s}));
    // The lookup is exact: another letter case or a trailing space finds no league.
    QCOMPARE(fromRaw<FootballLeague>(u"ENG.1"), std::nullopt);
    QCOMPARE(fromRaw<FootballLeague>(u"eng.1 "), std::nullopt);
}

void tst_FootballAndRateValues::leagueAddressesJoinTheConfiguredBase_data()
{
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("standings");
    QTest::addColumn<QString>("scoreboard");
    // The two paths differ in more than their last part: standings sit below apis/v2, the
    // scoreboard below apis/site/v2.
    QTest::newRow("public site API")
        << FootballLeagues::defaultBaseAddress()
        << u"https://site.api.espn.com/apis/v2/sports/soccer/eng.1/standings"_s
        << u"https://site.api.espn.com/apis/site/v2/sports/soccer/eng.1/scoreboard"_s;
    // The base keeps its port and its own path, the trailing slash isn't doubled, and the query
    // and the fragment are dropped before the league path is added.
    QTest::newRow("loopback with a path, a slash and a query")
        << QUrl(u"http://127.0.0.1:8080/espn/?key=1#top"_s)
        << u"http://127.0.0.1:8080/espn/apis/v2/sports/soccer/eng.1/standings"_s
        << u"http://127.0.0.1:8080/espn/apis/site/v2/sports/soccer/eng.1/scoreboard"_s;
}

void tst_FootballAndRateValues::leagueAddressesJoinTheConfiguredBase()
{
    QFETCH(QUrl, base);
    QFETCH(QString, standings);
    QFETCH(QString, scoreboard);
    QCOMPARE(FootballLeagues::standingsURL(FootballLeague::premierLeague, base).toString(), standings);
    QCOMPARE(FootballLeagues::scoreboardURL(FootballLeague::premierLeague, base).toString(), scoreboard);
    // Called without a base, so the default argument is used; only the path is compared, and it
    // shows that the league's raw value ends up in the address.
    QCOMPARE(FootballLeagues::scoreboardURL(FootballLeague::championsLeague).path(),
             u"/apis/site/v2/sports/soccer/uefa.champions/scoreboard"_s);
}

void tst_FootballAndRateValues::fixtureIdentity_data()
{
    QTest::addColumn<qint64>("msecsSince1970");
    QTest::addColumn<QString>("id");
    // The identity is home, away and the start in seconds since 1970, joined by hyphens:
    // 1723903200000 ms become 1723903200.0. The ".0" of a whole second is part of the text.
    QTest::newRow("whole second ends in .0") << qint64(1723903200000) << u"ARS-CHE-1723903200.0"_s;
    QTest::newRow("fraction kept, shortest") << qint64(1723903200500) << u"ARS-CHE-1723903200.5"_s;
    // A single millisecond must survive the conversion to seconds, or two starts that close
    // together would share an identity.
    QTest::newRow("millisecond") << qint64(1723903200001) << u"ARS-CHE-1723903200.001"_s;
    // The minus sign follows the separating hyphen, hence two in a row: -1500 ms are -1.5 seconds.
    QTest::newRow("before 1970") << qint64(-1500) << u"ARS-CHE--1.5"_s;
    QTest::newRow("the epoch") << qint64(0) << u"ARS-CHE-0.0"_s;
}

void tst_FootballAndRateValues::fixtureIdentity()
{
    QFETCH(qint64, msecsSince1970);
    QFETCH(QString, id);
    // Designated initializers must follow the order in which Fixture declares its members; those
    // left out keep their defaults.
    const Fixture fixture{.date = QDateTime::fromMSecsSinceEpoch(msecsSince1970, Qt::UTC), .home = u"ARS"_s,
                          .away = u"CHE"_s, .homeName = u"Arsenal"_s, .awayName = u"Chelsea"_s};
    QCOMPARE(fixture.id(), id);
}

void tst_FootballAndRateValues::fixtureState()
{
    // Neither liveDetail nor finished is given, which is the state of a match with no report yet.
    Fixture fixture{.date = QDateTime::fromSecsSinceEpoch(0, Qt::UTC), .home = u"A"_s, .away = u"B"_s};
    QVERIFY(!fixture.isLive());
    QVERIFY(!fixture.isFinished()); // absent is not finished
    fixture.liveDetail = QString();
    QVERIFY(fixture.isLive()); // an empty status text still means under way
    // An explicit false must read like an absent value; only true means finished.
    fixture.finished = false;
    QVERIFY(!fixture.isFinished());
    fixture.finished = true;
    QVERIFY(fixture.isFinished());
}

void tst_FootballAndRateValues::rowsShareIdentityByPosition()
{
    const LeagueRow arsenal{.position = 1, .team = u"Arsenal"_s, .abbr = u"ARS"_s};
    const LeagueRow chelsea{.position = 1, .team = u"Chelsea"_s, .abbr = u"CHE"_s};
    // The identity comes from the position alone, while equality also sees the team. Two rows at
    // position 1 therefore share an identity and still compare as different.
    QCOMPARE(arsenal.id(), chelsea.id());
    QVERIFY(arsenal != chelsea);
}

void tst_FootballAndRateValues::rateDisplayValue_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("10: two decimals") << 10.0 << u"10.00"_s;
    // The number of decimals is chosen from the rate before rounding: 9.9999 is below 10, so it
    // gets three decimals and becomes 10.000, not 10.00.
    QTest::newRow("9.9999: three decimals, rounded up to ten") << 9.9999 << u"10.000"_s;
    QTest::newRow("1: three decimals") << 1.0 << u"1.000"_s;
    QTest::newRow("0.5: four decimals") << 0.5 << u"0.5000"_s;
    QTest::newRow("0: four decimals") << 0.0 << u"0.0000"_s;
    // The sign isn't stripped before the choice: -2.5 is below 1 and gets four decimals, though
    // 2.5 would get three.
    QTest::newRow("negative: four decimals") << -2.5 << u"-2.5000"_s;
    // The last decimal is rounded, not cut: 15234.567 gives 15234.57.
    QTest::newRow("large: no grouping") << 15234.567 << u"15234.57"_s;
}

void tst_FootballAndRateValues::rateDisplayValue()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    // The user's locale never changes the decimal point or adds grouping.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With German as the default locale, formatting through it would write 15234.567 as 15.234,57,
    // so a dependence on the default shows up here.
    QCOMPARE((CurrencyRate{u"MYR"_s, rate}).displayValue(), text);
    // The default locale belongs to the whole process, so it is put back for the code that runs
    // next.
    QLocale::setDefault(QLocale::c());
}

} // namespace FootballAndRateValuesTest

QTEST_GUILESS_MAIN(FootballAndRateValuesTest::tst_FootballAndRateValues)
#include "tst_FootballAndRateValues.moc"
