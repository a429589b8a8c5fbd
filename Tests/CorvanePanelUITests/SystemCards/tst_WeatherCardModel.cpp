/*
 * Checks WeatherCardModel, which joins a WeatherState, a LocationState and the card's size into
 * what the weather card shows. The tests attach the states with setState and setLocation, set
 * width and height where the layout matters, and read the getters. Later changes to an attached
 * state must reach the getters and raise the changed signal. The static overloads of hours and
 * days take the snapshot, count, unit and locale as arguments, so labels can be checked in a fixed
 * language.
 */
#include "CorvanePanelUI/Cards/Weather/WeatherCardModel.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WeatherCardModelTest {

namespace {

// Holds eight hours and six days, more than any layout here asks for (six and five), so the sizes
// of the lists are set by the layout and not by a lack of data.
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

/// What the weather card shows: the state and layout from the feature and the space, the
/// current block's texts in both units, the hour cells and the day rows with their bars.
class tst_WeatherCardModel : public QObject
{
    Q_OBJECT

private slots:
    // The roomy width decides the hours, four or six, whatever the height. The days depend on the
    // layout: none in Small and Wide, three in Tall, four in Large, and five when Large is also
    // roomy.
    void layouts_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<WeatherCardModel::Layout>("layout");
        QTest::addColumn<bool>("roomy");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days");

        QTest::newRow("199 x 149") << 199.0 << 149.0 << WeatherCardModel::Small << false << 4 << 0;
        QTest::newRow("200 x 149") << 200.0 << 149.0 << WeatherCardModel::Wide << false << 4 << 0;
        QTest::newRow("320 x 149") << 320.0 << 149.0 << WeatherCardModel::Wide << true << 6 << 0;
        QTest::newRow("199 x 150") << 199.0 << 150.0 << WeatherCardModel::Tall << false << 4 << 3;
        QTest::newRow("200 x 150") << 200.0 << 150.0 << WeatherCardModel::Large << false << 4 << 4;
        QTest::newRow("320 x 150") << 320.0 << 150.0 << WeatherCardModel::Large << true << 6 << 5;
    }
    void layouts()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        // The state is declared before the model, so it is destroyed after it and outlives the
        // model that follows it. The other tests keep the same order.
        WeatherState state;
        state.setWeather(weatherFixture());
        WeatherCardModel model;
        model.setState(&state);
        model.setWidth(width);
        model.setHeight(height);
        QTEST(model.layout(), "layout");
        QTEST(model.roomy(), "roomy");
        // The size is converted to int because QTEST compares it with a column of that type, and
        // the two types must match.
        QTEST(int(model.hours().size()), "hours");
        QTEST(int(model.days().size()), "days");
    }

    // One source is enough for a place: a weather city, the general city or the current location.
    // The columns come from two states, the first from WeatherState and the other two from
    // LocationState.
    void places_data()
    {
        QTest::addColumn<QString>("weatherCity");
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("useCurrentLocation");
        QTest::addColumn<bool>("hasPlace");

        QTest::newRow("the prayer city") << QString() << u"Paris"_s << false << true;
        QTest::newRow("a weather city of a space, untrimmed") << u" "_s << QString() << false << true;
        QTest::newRow("the current location") << QString() << QString() << true << true;
        QTest::newRow("none") << QString() << QString() << false << false;
    }
    void places()
    {
        QFETCH(QString, weatherCity);
        QFETCH(QString, city);
        QFETCH(bool, useCurrentLocation);
        WeatherState state;
        state.setWeatherCity(weatherCity);
        LocationState location;
        location.setCity(city);
        location.setUseCurrentLocation(useCurrentLocation);
        WeatherCardModel model;
        model.setState(&state);
        model.setLocation(&location);
        QTEST(model.hasPlace(), "hasPlace");
        // Having a place does not mean having a forecast. No weather has been set, so the number
        // is 0 and the texts and lists are empty in all rows, including those with a place.
        QVERIFY(!model.hasForecast());
        QCOMPARE(model.currentDegrees(), 0);
        QCOMPARE(model.rangeText(), QString());
        QVERIFY(model.hours().isEmpty());
    }

    // The fixture is in Celsius and metres a second. For Fahrenheit the high is 24.4 * 1.8 + 32 =
    // 75.92, shown as 76; rounding to 24 before converting would give 75.
    void currentTexts_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("wind");

        QTest::newRow("Celsius") << false << 20 << u"H 24°  L 17°"_s << u"18 km/h"_s;
        QTest::newRow("Fahrenheit") << true << 68 << u"H 76°  L 62°"_s << u"11 mph"_s;
    }
    void currentTexts()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(int, degrees);
        WeatherState state;
        state.setWeather(weatherFixture());
        state.setWeatherUsesFahrenheit(fahrenheit);
        WeatherCardModel model;
        model.setState(&state);
        QVERIFY(model.hasForecast());
        QCOMPARE(model.currentDegrees(), degrees);
        // Two ways to the same text: degrees() only formats a number already in the shown unit,
        // while temperature() takes Celsius and converts it first. Passing currentDegrees() to
        // temperature() would convert twice.
        QCOMPARE(WeatherCardModel::degrees(model.currentDegrees()), u"%1°"_s.arg(degrees));
        QCOMPARE(WeatherCardModel::temperature(20, fahrenheit), u"%1°"_s.arg(degrees));
        QTEST(model.rangeText(), "range");
        QTEST(model.windText(), "wind");
        QCOMPARE(model.humidityText(), u"65%"_s);
        QCOMPARE(model.city(), u"Lisbon"_s);
        QCOMPARE(model.symbol(), u"sun.max.fill"_s);
        QCOMPARE(model.condition(), u"Clear"_s);
    }

    void followsTheFeatureState()
    {
        WeatherState state;
        WeatherCardModel model;
        model.setState(&state);
        // Created after setState, so attaching the state is not counted.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setWeather(weatherFixture());
        QVERIFY(model.hasForecast());
        QCOMPARE(model.currentDegrees(), 20);
        state.setWeatherUsesFahrenheit(true);
        QCOMPARE(model.currentDegrees(), 68);
        // The hour cells must follow the unit too: the first point of 20 °C turns into 68° without
        // a new forecast.
        QCOMPARE(model.hours().constFirst().temperature, u"68°"_s);
        // One signal for the forecast and one for the unit. Reading the getters in between must
        // not add any.
        QCOMPARE(changed.count(), 2);
    }

    void missingDetails()
    {
        WeatherSnapshot weather = weatherFixture();
        weather.humidity.reset();
        weather.windSpeed.reset();
        weather.daily.reset();
        WeatherState state;
        state.setWeather(weather);
        WeatherCardModel model;
        model.setState(&state);
        // At 320 by 150 the layout has room for five days, so the empty list below comes from the
        // missing daily forecast and not from the size.
        model.setWidth(320);
        model.setHeight(150);
        QCOMPARE(model.humidityText(), QString());
        QCOMPARE(model.windText(), QString());
        QVERIFY(model.days().isEmpty());
        QVERIFY(WeatherCardModel::days(weather, 5, false, 100, QLocale()).isEmpty());
    }

    // The locale is passed in because the hour labels depend on it: 15:00 reads 3 PM in US English
    // but may read otherwise under the locale of the machine.
    void hourCells()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QList<WeatherHourCell> cells = WeatherCardModel::hours(weatherFixture(), 4, false, english);
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells.at(0).label, u"Now"_s);
        QCOMPARE(cells.at(1).label, u"3 PM"_s);
        QCOMPARE(cells.at(3).temperature, u"23°"_s);
        // Fewer points than asked: as many as there are.
        WeatherSnapshot two = weatherFixture();
        two.hourly = two.hourly.mid(0, 2);
        QCOMPARE(WeatherCardModel::hours(two, 6, false, english).size(), 2);
    }

    void dayRows()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // Lows 10…13, highs 20…23 over four days: the scale runs from 10 to 23.
        const QList<WeatherDayRow> rows = WeatherCardModel::days(weatherFixture(), 4, false, 130, english);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).label, u"Today"_s);
        QCOMPARE(rows.at(1).label, u"Tue"_s);
        // Thirteen degrees share a track of 130, so offsets are (low - 10) * 10 and widths (high -
        // low) * 10. Each day spans ten degrees and is 100 wide; only the offset moves, up to 30
        // for the fourth day.
        QCOMPARE(rows.at(0).barOffset, 0.0);
        QCOMPARE(rows.at(0).barWidth, 100.0);
        QCOMPARE(rows.at(3).barOffset, 30.0);
        QCOMPARE(rows.at(3).high, u"23°"_s);
    }

    void dayBarsFillTheTrackTheRowLeaves()
    {
        // 260 wide: 130 for the row's texts and gaps, 130 for the track, as in dayRows().
        WeatherState state;
        state.setWeather(weatherFixture());
        WeatherCardModel model;
        model.setState(&state);
        model.setWidth(260);
        model.setHeight(200);
        // The same bars as in dayRows() must come out when the model works out the track from its
        // own width. The size gives Large without being roomy, hence four days and the same scale
        // of 10 to 23.
        QCOMPARE(model.dayTrackWidth(), 130.0);
        QCOMPARE(model.days().size(), 4);
        QCOMPARE(model.days().at(0).barWidth, 100.0);
        QCOMPARE(model.days().at(3).barOffset, 30.0);
        // Taking 130 from 100 would leave -30, so the track is held at a minimum of 2 and the bars
        // never get a negative width.
        model.setWidth(100);
        QCOMPARE(model.dayTrackWidth(), 2.0);
    }

    void flatDaysUseTheSmallestSpan()
    {
        WeatherSnapshot weather = weatherFixture();
        weather.daily = QList<DayPoint>{{QDateTime(QDate(2026, 6, 1), QTime(0, 0)), 15, 15, 0},
                                        {QDateTime(QDate(2026, 6, 2), QTime(0, 0)), 15, 15, 0}};
        const QList<WeatherDayRow> rows = WeatherCardModel::days(weather, 5, false, 100, QLocale());
        // Five days are asked for and two exist. The size is checked before the loop, which would
        // pass without comparing anything if the list were empty.
        QCOMPARE(rows.size(), 2);
        for (const WeatherDayRow &row : rows) {
            QCOMPARE(row.barOffset, 0.0);
            // Low and high are equal, so the bar's own width would be 0; it is raised to 4 to
            // remain visible.
            QCOMPARE(row.barWidth, 4.0);
        }
    }
};

} // namespace WeatherCardModelTest

QTEST_MAIN(WeatherCardModelTest::tst_WeatherCardModel)
#include "tst_WeatherCardModel.moc"
