/*
 * Checks the static functions of WeatherCardLogic, which take a forecast wrapped in a QVariant and
 * return the weather card's layout name, texts, hour cells and day rows. No object keeps state
 * between calls: unit, count, track width and locale are passed in each time. Most tests start
 * from one fixture and change only the part they are about. An invalid QVariant stands for no
 * forecast, and unset details give empty results.
 */
#include "CorvanePanelUI/Cards/Weather/WeatherCardLogic.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WeatherCardLogicTest {

namespace {

// Values are picked to show rounding and unit changes: 16.5 and 64.5 lie on a half, and 5 is
// metres a second. The hours rise by one degree from 20 at 14:00; the days rise by one from a low
// of 10 and a high of 20, so a result tells which entry it came from.
WeatherSnapshot weatherFixture()
{
    WeatherSnapshot weather;
    weather.tempC = 20;
    weather.highC = 24.4;
    weather.lowC = 16.5;
    weather.city = u"Lisbon"_s;
    weather.humidity = 64.5;
    weather.windSpeed = 5;
    const QDateTime start(QDate(2026, 6, 1), QTime(14, 0));
    for (int i = 0; i < 8; ++i)
        weather.hourly.append({start.addSecs(3600 * i), 20.0 + i, 0});
    QList<DayPoint> days;
    for (int i = 0; i < 6; ++i)
        days.append({QDateTime(QDate(2026, 6, 1).addDays(i), QTime(0, 0)), 20.0 + i, 10.0 + i, 0});
    weather.daily = days;
    return weather;
}

} // namespace

/// What the weather card shows: the state and layout from the model and the space, the
/// current block's texts in both units, the hour cells and the day rows with their bars.
class tst_WeatherCardLogic : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on both sides of each limit: wide from 200, high from 150, roomy from 320. The
    // limits themselves belong to the larger layout, and roomy depends on the width alone.
    void layouts_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("roomy");

        QTest::newRow("199 x 149") << 199.0 << 149.0 << u"small"_s << false;
        QTest::newRow("200 x 149") << 200.0 << 149.0 << u"wide"_s << false;
        QTest::newRow("320 x 149") << 320.0 << 149.0 << u"wide"_s << true;
        QTest::newRow("199 x 150") << 199.0 << 150.0 << u"tall"_s << false;
        QTest::newRow("200 x 150") << 200.0 << 150.0 << u"large"_s << false;
        QTest::newRow("320 x 150") << 320.0 << 150.0 << u"large"_s << true;
    }
    void layouts()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QTEST(WeatherCardLogic::layout(width, height), "layout");
        QTEST(WeatherCardLogic::isRoomy(width), "roomy");
    }

    void places()
    {
        QVERIFY(WeatherCardLogic::hasPlace(QString(), u"Paris"_s, false));
        // A single space counts as a place, because the text is not trimmed before it is tested
        // for being empty.
        QVERIFY(WeatherCardLogic::hasPlace(u" "_s, QString(), false));
        QVERIFY(WeatherCardLogic::hasPlace(QString(), QString(), true));
        QVERIFY(!WeatherCardLogic::hasPlace(QString(), QString(), false));
        QVERIFY(!WeatherCardLogic::hasForecast(QVariant()));
        QVERIFY(WeatherCardLogic::hasForecast(QVariant::fromValue(weatherFixture())));
    }

    void currentTexts_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("wind");

        QTest::newRow("Celsius") << false << u"20°"_s << u"H 24°  L 17°"_s << u"18 km/h"_s;
        // Temperatures are converted first and rounded last: 16.5 °C is 61.7 °F, shown as 62,
        // while rounding to 17 °C first would give 63. The wind of 5 m/s is 18 km/h or about 11.2
        // mph.
        QTest::newRow("Fahrenheit") << true << u"68°"_s << u"H 76°  L 62°"_s << u"11 mph"_s;
    }
    void currentTexts()
    {
        QFETCH(bool, fahrenheit);
        const QVariant weather = QVariant::fromValue(weatherFixture());
        QTEST(WeatherCardLogic::currentTemperature(weather, fahrenheit), "temperature");
        QTEST(WeatherCardLogic::rangeText(weather, fahrenheit), "range");
        QTEST(WeatherCardLogic::windText(weather, fahrenheit), "wind");
        QCOMPARE(WeatherCardLogic::humidityText(weather), u"65%"_s);
        QCOMPARE(WeatherCardLogic::city(weather), u"Lisbon"_s);
    }

    // These three fields are optional in the snapshot. A missing one must leave its text or list
    // empty, not show a zero as if it had been measured.
    void missingDetails()
    {
        WeatherSnapshot weather = weatherFixture();
        weather.humidity.reset();
        weather.windSpeed.reset();
        weather.daily.reset();
        const QVariant held = QVariant::fromValue(weather);
        QCOMPARE(WeatherCardLogic::humidityText(held), QString());
        QCOMPARE(WeatherCardLogic::windText(held, false), QString());
        QVERIFY(WeatherCardLogic::days(held, 5, false, 100).isEmpty());
    }

    void hourCells()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QList<WeatherHourCell> cells = WeatherCardLogic::hours(QVariant::fromValue(weatherFixture()), 4, false, english);
        QCOMPARE(cells.size(), 4);
        // The first cell is labelled Now by its position: the fixture's date is fixed, so the
        // label cannot depend on when the test runs. The next cell is 14:00 plus one hour, hence 3
        // PM.
        QCOMPARE(cells.at(0).label, u"Now"_s);
        QCOMPARE(cells.at(1).label, u"3 PM"_s);
        QCOMPARE(cells.at(3).temperature, u"23°"_s);
        // Fewer points than asked: as many as there are.
        WeatherSnapshot two = weatherFixture();
        two.hourly = two.hourly.mid(0, 2);
        QCOMPARE(WeatherCardLogic::hours(QVariant::fromValue(two), 6, false, english).size(), 2);
    }

    void dayRows()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // Lows 10…13, highs 20…23 over four days: the scale runs from 10 to 23.
        const QList<WeatherDayRow> rows = WeatherCardLogic::days(QVariant::fromValue(weatherFixture()), 4, false, 130, english);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).label, u"Today"_s);
        QCOMPARE(rows.at(1).label, u"Tue"_s);
        // The scale spans 23 - 10 = 13 degrees over a track of 130, so one degree is 10 wide. The
        // first day, 10 to 20, starts at 0 and is 100 wide; the fourth, 13 to 23, starts at 30 and
        // ends at 130.
        QCOMPARE(rows.at(0).barOffset, 0.0);
        QCOMPARE(rows.at(0).barWidth, 100.0);
        QCOMPARE(rows.at(3).barOffset, 30.0);
        QCOMPARE(rows.at(3).high, u"23°"_s);
    }

    // Both days have 15 as low and high, so the scale has no span of its own to divide by. The
    // bars must still have a finite place and stay visible, at offset 0 and width 4.
    void flatDaysUseTheSmallestSpan()
    {
        WeatherSnapshot weather = weatherFixture();
        weather.daily = QList<DayPoint>{{QDateTime(QDate(2026, 6, 1), QTime(0, 0)), 15, 15, 0},
                                        {QDateTime(QDate(2026, 6, 2), QTime(0, 0)), 15, 15, 0}};
        const QList<WeatherDayRow> rows = WeatherCardLogic::days(QVariant::fromValue(weather), 5, false, 100);
        for (const WeatherDayRow &row : rows) {
            QCOMPARE(row.barOffset, 0.0);
            QCOMPARE(row.barWidth, 4.0);
        }
    }
};

} // namespace WeatherCardLogicTest

QTEST_MAIN(WeatherCardLogicTest::tst_WeatherCardLogic)
#include "tst_WeatherCardLogic.moc"
