/*
 * Checks the strings and numbers that the information sections display, mostly by feeding values
 * straight into InformationEditorTexts and comparing the result. Small builders make fixtures,
 * league rows and screen time days with fixed figures, and the `_data` functions pair such values
 * with the expected text. For weather, football and dictionary the same texts are also read
 * through an editor model attached to a state object, to show that the model follows later changes
 * of that state. The expected strings depend on the locale and time zone that initTestCase sets
 * before the other tests run.
 */
#include "CorvaneDashboardUI/Editors/Dictionary/DictionaryEditorModel.h"
#include "CorvaneDashboardUI/Editors/Football/FootballEditorModel.h"
#include "CorvaneDashboardUI/Editors/InformationEditorTexts.h"
#include "CorvaneDashboardUI/Editors/Weather/WeatherEditorModel.h"

#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace InformationEditorTextsTest {

namespace {

// Builds a fixture in which only the score, live detail, finished flag and venue vary. The
// optional arguments keep "not given" apart from zero or an empty text.
Fixture match(std::optional<qint64> home, std::optional<qint64> away, std::optional<QString> live, bool finished,
              std::optional<QString> venue = std::nullopt)
{
    Fixture fixture;
    fixture.homeName = u"Arsenal"_s;
    fixture.awayName = u"Chelsea"_s;
    fixture.homeScore = home;
    fixture.awayScore = away;
    fixture.liveDetail = std::move(live);
    fixture.finished = finished;
    fixture.venue = std::move(venue);
    // This date is a Saturday, and the rows for matches to come expect "Sat" with 15:30 or 3:30
    // PM.
    fixture.date = QDateTime(QDate(2026, 12, 19), QTime(15, 30), Qt::UTC);
    return fixture;
}

// Games played and points are fixed at 17 and 31, so the goal difference is the only part of the
// summary that changes between rows.
LeagueRow standing(qint64 difference)
{
    LeagueRow row;
    row.played = 17;
    row.goalDifference = difference;
    row.points = 31;
    return row;
}

// Builds a day from name and seconds pairs, in the order given, with the total as their sum. For
// 7200, 3600 and 5 seconds the total is 10805, which is shown as "3h 0m".
ScreenTimeSnapshot day(const QList<std::pair<QString, double>> &apps, std::optional<QString> foreground = std::nullopt)
{
    ScreenTimeSnapshot snapshot;
    for (const auto &[name, seconds] : apps) {
        ScreenTimeApp app;
        app.name = name;
        // The identifier is derived from the name, so apps need names that differ in more than
        // case to stay distinct.
        app.bundleID = name.toLower();
        app.seconds = seconds;
        snapshot.apps.append(app);
        snapshot.totalSeconds += seconds;
    }
    snapshot.foregroundAppName = std::move(foreground);
    return snapshot;
}

} // namespace

} // namespace InformationEditorTextsTest

// The macro specialises a Qt template and has to stand at global scope, which is why the test
// namespace is closed before it and reopened after it.
Q_DECLARE_METATYPE(ScreenTimeSnapshot)

namespace InformationEditorTextsTest {

// The information sections' texts, as the sections hand their values in.
class tst_InformationEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test function, so the settings hold for all the
    // rows.
    void initTestCase()
    {
        // Fixes the default locale, so that weekday names, AM/PM and digit grouping do not vary
        // with the machine the test runs on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // With UTC as the local zone, a kick-off at 15:30 UTC is also 15:30 local time, whatever
        // zone the machine is set to.
        qputenv("TZ", "UTC");
    }

    void weatherReading_data()
    {
        QTest::addColumn<double>("now");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("low");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("nowText");
        QTest::addColumn<QString>("todayText");
        // 4.5 tells the rounding rules apart: rounding halves to even would give 4, while the
        // expected low is 5.
        QTest::newRow("whole degrees, halves away from zero") << 12.4 << 15.6 << 4.5 << false << u"12°"_s << u"H:16° L:5°"_s;
        // The conversion comes before the rounding. -0.5 °C is 31.1 °F and gives 31; rounding to
        // -1 first would give 30.2 and so 30.
        QTest::newRow("20 °C in Fahrenheit") << 20.0 << 20.0 << -0.5 << true << u"68°"_s << u"H:68° L:31°"_s;
        // For negative values away from zero means downwards: -2.5 becomes -3 and -7.5 becomes -8.
        // Rounding halves up would give -2 and -7.
        QTest::newRow("negative halves") << -2.5 << 0.0 << -7.5 << false << u"-3°"_s << u"H:0° L:-8°"_s;
    }

    void weatherReading()
    {
        QFETCH(double, now);
        QFETCH(double, high);
        QFETCH(double, low);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, nowText);
        QFETCH(QString, todayText);
        WeatherSnapshot weather;
        weather.tempC = now;
        weather.highC = high;
        weather.lowC = low;

        // Only the part up to the separator is compared. The text goes on after it, and this test
        // leaves that remainder open.
        QVERIFY(InformationEditorTexts::weatherNow(weather, fahrenheit).startsWith(nowText + u" · "_s));
        QCOMPARE(InformationEditorTexts::weatherToday(weather, fahrenheit), todayText);
        // Without a snapshot both texts are empty in either unit, so a section can bind to them
        // before any weather has arrived.
        QCOMPARE(InformationEditorTexts::weatherNow(std::nullopt, fahrenheit), QString());
        QCOMPARE(InformationEditorTexts::weatherToday(std::nullopt, fahrenheit), QString());

        // The section's model on the weather state: the reading in the state's unit, the
        // failure while there is none.
        WeatherState state;
        // The unit is set before the model gets its state, so the first reading already has to use
        // a value it saw no change for.
        state.setWeatherUsesFahrenheit(fahrenheit);
        WeatherEditorModel model;
        model.setState(&state);
        // A fresh state has neither a reading nor an error; the absence of weather alone does not
        // count as a failure.
        QVERIFY(!model.hasWeather());
        QCOMPARE(model.now(), QString());
        QVERIFY(!model.hasError());
        state.setWeatherError(u"Weather unavailable"_s);
        QVERIFY(model.hasError());
        QCOMPARE(model.error(), u"Weather unavailable"_s);
        // The state is changed after it was attached, and the model has to show the new reading
        // without a second setState.
        state.setWeather(weather);
        QVERIFY(model.hasWeather());
        QVERIFY(model.now().startsWith(nowText + u" · "_s));
        QCOMPARE(model.today(), todayText);
        // Switching the unit alone must reformat the stored reading. The weather is not set again,
        // so the model has to take the unit from the state each time.
        state.setWeatherUsesFahrenheit(!fahrenheit);
        QCOMPARE(model.today(), InformationEditorTexts::weatherToday(weather, !fahrenheit));
    }

    void football_data()
    {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<InformationEditorTexts::FixtureCase>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("teams");
        QTest::addColumn<QString>("venue");
        // A live match shows its own detail as the status instead of a clock time, and its score
        // between the team names.
        QTest::newRow("live with its detail and score") << match(2, 1, u"67'"_s, false, u"Emirates"_s) << true << InformationEditorTexts::Live
                                                        << u"67'"_s << u"Arsenal 2–1 Chelsea"_s << u"Emirates"_s;
        // A finished match always shows a score here, with missing values counted as 0, while a
        // match to come joins the names with "v".
        QTest::newRow("finished without scores counts 0") << match(std::nullopt, std::nullopt, std::nullopt, true) << true
                                                          << InformationEditorTexts::Finished << u"FT"_s << u"Arsenal 0–0 Chelsea"_s << QString();
        // This row passes a venue that is present but empty, the next one passes none; both must
        // give an empty venue text.
        QTest::newRow("to come, 24-hour clock") << match(std::nullopt, std::nullopt, std::nullopt, false, QString()) << true
                                                << InformationEditorTexts::Upcoming << u"Sat 15:30"_s << u"Arsenal v Chelsea"_s << QString();
        QTest::newRow("to come, 12-hour clock") << match(std::nullopt, std::nullopt, std::nullopt, false) << false
                                                << InformationEditorTexts::Upcoming << u"Sat 3:30 PM"_s << u"Arsenal v Chelsea"_s << QString();
    }

    void football()
    {
        QFETCH(Fixture, fixture);
        QFETCH(bool, use24Hour);
        QFETCH(InformationEditorTexts::FixtureCase, kind);
        QFETCH(QString, status);
        QFETCH(QString, teams);
        QFETCH(QString, venue);
        // The four functions are checked on the same fixture, so the case, the status and the team
        // line cannot disagree about whether a match is live, finished or to come.
        QCOMPARE(InformationEditorTexts::fixtureCase(fixture), kind);
        QCOMPARE(InformationEditorTexts::fixtureStatus(fixture, use24Hour), status);
        QCOMPARE(InformationEditorTexts::fixtureTeams(fixture), teams);
        QCOMPARE(InformationEditorTexts::fixtureVenue(fixture), venue);
    }

    void standings_data()
    {
        QTest::addColumn<qint64>("difference");
        QTest::addColumn<QString>("summary");
        // Zero takes a plus sign as positive values do; a negative value brings its own minus, so
        // no second sign may be added.
        QTest::newRow("zero has its plus sign") << qint64(0) << u"P:17 GD:+0 PTS:31"_s;
        QTest::newRow("positive") << qint64(12) << u"P:17 GD:+12 PTS:31"_s;
        QTest::newRow("negative keeps its own sign") << qint64(-4) << u"P:17 GD:-4 PTS:31"_s;
    }

    void standings()
    {
        QFETCH(qint64, difference);
        QFETCH(QString, summary);
        QCOMPARE(InformationEditorTexts::leagueSummary(standing(difference)), summary);
        // The line for an empty list is the error if there is one and a loading text otherwise.
        QCOMPARE(InformationEditorTexts::footballEmptyLine(std::nullopt), u"Loading…"_s);
        QCOMPARE(InformationEditorTexts::footballEmptyLine(u"League data unavailable"_s), u"League data unavailable"_s);
        // The two lists are parallel: an index into one names the entry at the same place in the
        // other, so an addition to one needs its partner.
        QCOMPARE(InformationEditorTexts::leagues().size(), InformationEditorTexts::leagueNames().size());
    }

    // The football sections' model on the football state: the empty list's line and the
    // followed league's row, whose raw value is the picker's.
    void footballModel()
    {
        FootballState state;
        FootballEditorModel model;
        // Without a state there is no followed league, and -1 is the index for no selection.
        QCOMPARE(model.leagueIndex(), -1);
        model.setState(&state);
        QCOMPARE(model.emptyLine(), u"Loading…"_s);
        state.setFootballError(u"League data unavailable"_s);
        QCOMPARE(model.emptyLine(), u"League data unavailable"_s);
        const QStringList leagues = InformationEditorTexts::leagues();
        // Goes from the state's default league to an index and back to the raw value, so the test
        // need not know which league is the default.
        QCOMPARE(InformationEditorTexts::league(model.leagueIndex()), toRaw(state.footballLeague()));
        // Needs at least three leagues in the list, each raw value being one that fromRaw knows,
        // since the result is dereferenced unchecked.
        state.setFootballLeague(*fromRaw<FootballLeague>(leagues.at(2)));
        QCOMPARE(model.leagueIndex(), 2);
        QCOMPARE(InformationEditorTexts::league(2), leagues.at(2));
        // The size is the first index past the end. It and -1 both give an empty string instead of
        // reading outside the list.
        QCOMPARE(InformationEditorTexts::league(int(leagues.size())), QString());
        QCOMPARE(InformationEditorTexts::league(-1), QString());
    }

    void markets()
    {
        StockQuote first;
        first.symbol = u"AAPL"_s;
        first.price = 1234.5;
        StockQuote second = first;
        // The second quote has the same symbol with another price. The lookup must stop at the
        // first match and give $1234.50, not $1.00.
        second.price = 1;
        QCOMPARE(InformationEditorTexts::stockPrice({first, second}, u"AAPL"_s), u"$1234.50"_s);
        // A symbol without a quote gives an empty text, not a price of zero.
        QCOMPARE(InformationEditorTexts::stockPrice({first}, u"SPY"_s), QString());
        CryptoQuote coin;
        coin.coinID = u"bitcoin"_s;
        coin.priceUSD = 0.125;
        // 0.125 is exact in binary, so this is a true tie, and the expected price is $0.12. The
        // weather texts round such halves away from zero, so the two must not share a rounding
        // helper unexamined.
        QCOMPARE(InformationEditorTexts::cryptoPrice({coin}, u"bitcoin"_s), u"$0.12"_s);
        QCOMPARE(InformationEditorTexts::ticker(u"bitcoin"_s), u"BTC"_s);
        CurrencyRate euro;
        euro.symbol = u"EUR"_s;
        euro.rate = 0.921;
        // Rates keep four decimals, padded with zeros: 0.921 becomes 0.9210.
        QCOMPARE(InformationEditorTexts::rateText(u"USD"_s, euro), u"1 USD = 0.9210"_s);
        const QStringList bases = InformationEditorTexts::baseCurrencies();
        QVERIFY(bases.size() > 1);
        // The index and the currency code must be inverses of each other. Unknown codes give -1,
        // and an index past the end gives an empty string.
        QCOMPARE(InformationEditorTexts::baseCurrency(InformationEditorTexts::baseCurrencyIndex(bases.at(1))), bases.at(1));
        QCOMPARE(InformationEditorTexts::baseCurrencyIndex(u"XXX"_s), -1);
        QCOMPARE(InformationEditorTexts::baseCurrency(int(bases.size())), QString());
    }

    void dictionary()
    {
        StarDictInfo info;
        info.bookName = u"Kamus"_s;
        info.wordCount = 12345;
        info.synWordCount = 678;
        // The word count is grouped as 12,345, and the synonym count follows as the number of
        // forms.
        QCOMPARE(InformationEditorTexts::dictionaryEntries(info), u"12,345 · 678 forms"_s);
        QCOMPARE(InformationEditorTexts::dictionaryEntries(std::nullopt), QString());
        // The line needs an empty result, a query and a false last argument. The three checks
        // after it break one of these conditions at a time, and each must silence the line.
        QCOMPARE(InformationEditorTexts::noEntry(0, u"rumah"_s, false), u"No entry for rumah."_s);
        QCOMPARE(InformationEditorTexts::noEntry(0, u"rumah"_s, true), QString());
        QCOMPARE(InformationEditorTexts::noEntry(2, u"rumah"_s, false), QString());
        QCOMPARE(InformationEditorTexts::noEntry(0, QString(), false), QString());

        // The section's model on the dictionary state.
        DictionaryState state;
        DictionaryEditorModel model;
        model.setState(&state);
        // A dictionary counts as installed once the state has its info; until then the entries and
        // folder texts are empty.
        QVERIFY(!model.installed());
        QCOMPARE(model.entries(), QString());
        QCOMPARE(model.folder(), QString());
        state.setDictionaryInfo(info);
        // The state holds a URL, while the model shows the local path without its scheme.
        state.setDictionaryFolder(QUrl::fromLocalFile(u"/d/Kamus"_s));
        QVERIFY(model.installed());
        QCOMPARE(model.name(), u"Kamus"_s);
        QCOMPARE(model.entries(), u"12,345 · 678 forms"_s);
        QCOMPARE(model.folder(), u"/d/Kamus"_s);
        // Compared with the info's own label, so the wording of that label is not fixed here.
        QCOMPARE(model.forwardLabel(), info.forwardLabel());
        state.setDictionaryQuery(u"rumah"_s);
        QCOMPARE(model.noEntry(), u"No entry for rumah."_s);
        // While the dictionary is being built a missing entry says nothing yet, so the message for
        // the same query has to disappear.
        state.setDictionaryBuilding(true);
        QCOMPARE(model.noEntry(), QString());
    }

    void camera_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("asks");
        // Availability is tested before permission: with no camera there is nothing to ask access
        // for, although `authorized` is false as well.
        QTest::newRow("no camera") << false << false << u"No camera detected"_s << false;
        QTest::newRow("not allowed") << true << false << u"Permission needed"_s << true;
        QTest::newRow("ready") << true << true << u"Ready"_s << false;
    }

    void camera()
    {
        QFETCH(bool, available);
        QFETCH(bool, authorized);
        QFETCH(QString, status);
        QFETCH(bool, asks);
        CameraSnapshot snapshot;
        snapshot.available = available;
        snapshot.authorized = authorized;
        QCOMPARE(InformationEditorTexts::cameraStatus(snapshot), status);
        QCOMPARE(InformationEditorTexts::cameraNeedsAccess(snapshot), asks);
    }

    void screenTime_data()
    {
        QTest::addColumn<ScreenTimeSnapshot>("snapshot");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QList<double>>("bars");
        QTest::newRow("nothing recorded") << day({}) << u"0m"_s << QStringList() << QList<double>();
        // 3540 seconds are 59 minutes. A single app is its own longest one, so its bar takes the
        // full 200.
        QTest::newRow("one app fills its track") << day({{u"Editor"_s, 3540}}) << u"59m"_s << QStringList{u"59m"_s}
                                                 << QList<double>{200};
        // The longest app sets the scale: 3600 of 7200 seconds give half of 200, which is 100.
        // Five seconds would give about 0.14 and are raised to 4, so the bar stays visible. Their
        // time still reads "0m".
        QTest::newRow("a few seconds beside hours is a 4-point dot")
            << day({{u"Editor"_s, 7200}, {u"Mail"_s, 3600}, {u"Clock"_s, 5}}, u"Mail"_s) << u"3h 0m"_s
            << QStringList{u"2h 0m"_s, u"1h 0m"_s, u"0m"_s} << QList<double>{200, 100, 4};
    }

    void screenTime()
    {
        QFETCH(ScreenTimeSnapshot, snapshot);
        QFETCH(QString, today);
        QFETCH(QStringList, times);
        QFETCH(QList<double>, bars);
        QCOMPARE(InformationEditorTexts::screenTimeToday(snapshot), today);
        QCOMPARE(InformationEditorTexts::screenTimeForeground(snapshot), snapshot.foregroundAppName.value_or(QString()));
        const QList<ScreenTimeAppRow> apps = InformationEditorTexts::screenTimeApps(snapshot);
        // Compared before the loop, because the loop indexes the expected times and bars by the
        // position of the app rows.
        QCOMPARE(apps.size(), times.size());
        const double scale = InformationEditorTexts::screenTimeScale(snapshot);
        for (qsizetype i = 0; i < apps.size(); ++i) {
            // Rows keep the order of the snapshot, which the expected lists rely on.
            QCOMPARE(apps.at(i).name, snapshot.apps.at(i).name);
            QCOMPARE(apps.at(i).time, times.at(i));
            QCOMPARE(InformationEditorTexts::usageBarWidth(200, apps.at(i).seconds, scale), bars.at(i));
        }
    }
};

} // namespace InformationEditorTextsTest

QTEST_MAIN(InformationEditorTextsTest::tst_InformationEditorTexts)
#include "tst_InformationEditorTexts.moc"
