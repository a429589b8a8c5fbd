/*
 * Checks how WeatherService turns forecast bytes into current conditions, details, hour points and
 * day points, and how readSnapshot joins them. Small answers are built from Entry values, each
 * holding a time, a temperature, the next hour's symbol and the next six hours' symbol. Current
 * conditions take the first entry whatever its time, while hours and days leave out entries
 * without a usable one. A recorded answer then ties the separate readers to the combined snapshot.
 */
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include "WeatherForecastFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace WeatherForecastFixture;
namespace WeatherForecastReadersTest {

using Current = WeatherService::Current;
using Details = WeatherService::CurrentDetails;

namespace {

const QDateTime noon(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
const QTimeZone oslo("Europe/Oslo");

/// Entries at `offsets` seconds from `base`, one hour's symbol "clearsky_day".
QByteArray entriesAt(const QDateTime &base, const QList<qint64> &offsets)
{
    QList<Entry> entries;
    for (qint64 offset : offsets)
        entries.append(Entry{at(base.addSecs(offset)), double(offset) / 3600, u"clearsky_day"_s, {}});
    return answer(entries);
}

// Turns points back into seconds from base, in the order returned, so a window test can compare
// plain numbers with the offsets given to entriesAt.
QList<qint64> offsetsOf(const QList<HourPoint> &points, const QDateTime &base)
{
    QList<qint64> offsets;
    for (const HourPoint &point : points)
        offsets.append(base.secsTo(point.time));
    return offsets;
}

QDateTime osloTime(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), oslo);
}

} // namespace

class tst_WeatherForecastReaders : public QObject
{
    Q_OBJECT

private slots:
    // Expected values run temperature, code, high, low. In the first row the entry three days
    // ahead supplies 4 and code 1 for fair, and the second entry only lifts the high to 9.
    void currentConditions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<Current>>("expected");
        const QString t0 = at(noon);
        QTest::newRow("first entry is now, whatever its time")
            << answer({{at(noon.addDays(3)), 4, u"fair_day"_s, {}}, {t0, 9, u"rain"_s, {}}})
            << std::optional(Current{4, 1, 9, 4});
        QTest::newRow("first entry with an unreadable time")
            << answer({{u"2024-06-01"_s, -3, u"snow"_s, {}}, {t0, 2, u"rain"_s, {}}})
            << std::optional(Current{-3, 71, 2, -3});
        QTest::newRow("first entry without a time")
            << answer({{{}, 7.5, {}, u"fog"_s}}) << std::optional(Current{7.5, 45, 7.5, 7.5});
        QTest::newRow("the hour's summary before the six hours'")
            << answer({{t0, 10, u"lightrainshowers_day"_s, u"clearsky_day"_s}}) << std::optional(Current{10, 80, 10, 10});
        QTest::newRow("no period is cloudy") << answer({{t0, 10, {}, {}}}) << std::optional(Current{10, 3, 10, 10});

        QList<Entry> day;
        for (int hour = 0; hour < 25; ++hour)
            day.append(Entry{at(noon.addSecs(hour * 3600)), double(hour), u"cloudy"_s, {}});
        day[24].temp = 99; // the 25th entry lies outside the high and low
        // Inside the first 24 entries, so the low drops to -4, while the high stays 23 from entry
        // 23 and ignores the 99.
        day[5].temp = -4;
        QTest::newRow("high and low over the first 24 entries") << answer(day) << std::optional(Current{0, 3, 23, -4});
        QTest::newRow("fewer than 24 entries: over all of them")
            << answer(day.mid(0, 3)) << std::optional(Current{0, 3, 2, 0});

        QTest::newRow("empty series") << answer({}) << std::optional<Current>();
    }

    void currentConditions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<Current>, expected);
        QCOMPARE(WeatherService::parseForecast(bytes), expected);
    }

    // One wrong member anywhere makes the whole answer unreadable; unknown members do not.
    void unreadableAnswers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A valid entry for the last row, which puts the wrong member behind it: the series is
        // decoded as a whole, so a wrong type in a member the current conditions do not use still
        // spoils the answer.
        const QByteArray entry = R"({"time":"2024-06-01T12:00:00Z","data":{"instant":{"details":{"air_temperature":1}}}})";
        QTest::newRow("not JSON") << QByteArray("<html>");
        QTest::newRow("no properties") << QByteArray(R"({"type":"Feature"})");
        QTest::newRow("no timeseries") << QByteArray(R"({"properties":{}})");
        QTest::newRow("timeseries null") << QByteArray(R"({"properties":{"timeseries":null}})");
        QTest::newRow("no air temperature")
            << QByteArray(R"({"properties":{"timeseries":[{"data":{"instant":{"details":{}}}}]}})");
        QTest::newRow("air temperature null")
            << QByteArray(R"({"properties":{"timeseries":[{"data":{"instant":{"details":{"air_temperature":null}}}}]}})");
        QTest::newRow("air temperature as text")
            << QByteArray(R"({"properties":{"timeseries":[{"data":{"instant":{"details":{"air_temperature":"1"}}}}]}})");
        QTest::newRow("period without summary")
            << QByteArray(R"({"properties":{"timeseries":[{"data":{"instant":{"details":{"air_temperature":1}},"next_1_hours":{}}}]}})");
        QTest::newRow("time as a number")
            << QByteArray(R"({"properties":{"timeseries":[{"time":0,"data":{"instant":{"details":{"air_temperature":1}}}}]}})");
        QTest::newRow("humidity as text in a later entry")
            << QByteArray(R"({"properties":{"timeseries":[)" + entry
                          + R"(,{"data":{"instant":{"details":{"air_temperature":1,"relative_humidity":"80"}}}}]}})");
    }

    // Each reader reports an unreadable answer in its own way: no value for the conditions, an
    // empty Details, and empty lists for hours and days.
    void unreadableAnswers()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!WeatherService::parseForecast(bytes));
        QCOMPARE(WeatherService::parseCurrentDetails(bytes), Details{});
        QVERIFY(WeatherService::parseHourly(bytes, noon).isEmpty());
        QVERIFY(WeatherService::parseDaily(bytes, oslo, noon).isEmpty());
    }

    void nullOptionalMembersCountAsMissing()
    {
        // Null counts as absent for time, humidity and the hour's period, so the symbol comes from
        // the six hours and rain gives 63; a null air temperature, by contrast, makes the answer
        // unreadable.
        const QByteArray bytes = R"({"properties":{"timeseries":[{"time":null,"data":{
            "instant":{"details":{"air_temperature":5,"relative_humidity":null,"wind_speed":3.5,"extra":"x"}},
            "next_1_hours":null,"next_6_hours":{"summary":{"symbol_code":"rain"}}}}]}})";
        QCOMPARE(WeatherService::parseForecast(bytes), std::optional(Current{5, 63, 5, 5}));
        QCOMPARE(WeatherService::parseCurrentDetails(bytes), (Details{std::nullopt, 3.5}));
    }

    void currentDetails()
    {
        // Details come from the first entry alone: the 20 and 9 of the second are ignored, and a
        // wind speed of 0 is a value, distinct from a missing one.
        const QByteArray both = R"({"properties":{"timeseries":[
            {"data":{"instant":{"details":{"air_temperature":5,"relative_humidity":81.5,"wind_speed":0}}}},
            {"data":{"instant":{"details":{"air_temperature":5,"relative_humidity":20,"wind_speed":9}}}}]}})";
        QCOMPARE(WeatherService::parseCurrentDetails(both), (Details{81.5, 0.0}));
        QCOMPARE(WeatherService::parseCurrentDetails(answer({{at(noon), 1, {}, {}}})), Details{});
        QCOMPARE(WeatherService::parseCurrentDetails(answer({})), Details{});
    }

    // Offsets in seconds from noon; the defaults take a point, then none for 3 hours less a minute.
    void hourWindows_data()
    {
        QTest::addColumn<QList<qint64>>("entries");
        QTest::addColumn<QList<qint64>>("taken");
        // The window includes both ends, from 3600 seconds back to 86400 ahead of now.
        QTest::newRow("a day ahead is taken") << QList<qint64>{86'400} << QList<qint64>{86'400};
        QTest::newRow("a second more is not") << QList<qint64>{86'401} << QList<qint64>{};
        QTest::newRow("an hour back is taken") << QList<qint64>{-3600} << QList<qint64>{-3600};
        QTest::newRow("a second more back is not") << QList<qint64>{-3601} << QList<qint64>{};
        // The gap asked for is 3 * 3600 - 60 = 10740 seconds, so 14:59 just reaches it and 14:58,
        // at 10680, falls short.
        QTest::newRow("after 12:00, 14:59 is taken") << QList<qint64>{0, 10'740} << QList<qint64>{0, 10'740};
        QTest::newRow("after 12:00, 14:58 is not") << QList<qint64>{0, 10'680} << QList<qint64>{0};
        // After 7200 is taken, 0 lies behind it and is skipped; 18000 is 10800 later and
        // qualifies. Sorting first would have given 0 and 18000.
        QTest::newRow("series order, not sorted") << QList<qint64>{7200, 0, 18'000} << QList<qint64>{7200, 18'000};
        // Hours -2 to 30: -2 is outside the window, so -1 comes first and every third hour
        // follows. Hour 23 would still lie within the day, but the limit of eight points ends the
        // list at 20.
        QList<qint64> hourly;
        for (int hour = -2; hour <= 30; ++hour)
            hourly.append(hour * 3600);
        QTest::newRow("hourly entries: every third hour, eight points")
            << hourly << QList<qint64>{-3600, 2 * 3600, 5 * 3600, 8 * 3600, 11 * 3600, 14 * 3600, 17 * 3600, 20 * 3600};
    }

    void hourWindows()
    {
        QFETCH(QList<qint64>, entries);
        QFETCH(QList<qint64>, taken);
        QCOMPARE(offsetsOf(WeatherService::parseHourly(entriesAt(noon, entries), noon), noon), taken);
    }

    // Shows what a kept point is made of. The hour's symbol goes first, so rain showers give 80
    // despite the clear six hours; 17:30 at +02:00 is 15:30 UTC, 12600 seconds after noon, and
    // takes its 71 from the six hours; the last entry has no symbol and falls back to 3.
    void hourPointValues()
    {
        const QByteArray bytes = answer({{{}, 30, u"fair_day"_s, {}},                        // no time: left out
                                         {u"2024-06-01T12:00:00"_s, 30, u"fair_day"_s, {}}, // no zone: left out
                                         {at(noon), 14.5, u"rainshowers_day"_s, u"clearsky_day"_s},
                                         {u"2024-06-01T17:30:00.000+02:00"_s, 12, {}, u"heavysnow"_s},
                                         {at(noon.addSecs(7 * 3600)), 11, {}, {}}});
        const QList<HourPoint> points = WeatherService::parseHourly(bytes, noon);
        const QList<HourPoint> expected{{noon, 14.5, 80}, {noon.addSecs(12'600), 12, 71},
                                        {noon.addSecs(7 * 3600), 11, 3}};
        QCOMPARE(points.size(), 3);
        QCOMPARE(points, expected);
        // A shorter step and fewer points when asked.
        QCOMPARE(WeatherService::parseHourly(bytes, noon, 1, 2).size(), 2);
        QVERIFY(WeatherService::parseHourly(bytes, noon, 3, 0).isEmpty());
    }

    // Days prefer the six hours' symbol, the reverse of the current conditions and hours, and take
    // it from the entry nearest midday. On 1 June 11:00 and 13:00 are equally near, so the first
    // wins and its rain gives 63, not the 0 of its clear hour.
    void dayPoints()
    {
        // Now is 12:20 in Oslo on 1 June; the series starts the evening before.
        const QDateTime now = osloTime(6, 1, 12, 20);
        const QByteArray bytes = answer({
            {at(osloTime(5, 31, 23)), 30, {}, u"fog"_s},                // yesterday: left out
            {at(osloTime(6, 1, 0)), 10, u"fair_day"_s, u"cloudy"_s},     // today from midnight
            {at(osloTime(6, 1, 11)), 16, u"clearsky_day"_s, u"rain"_s},  // 11:00 and 13:00 tie:
            {at(osloTime(6, 1, 13)), 18, u"clearsky_day"_s, u"snow"_s},  // the earlier decides
            {at(osloTime(6, 2, 13)), 20, u"cloudy"_s, {}},               // no six hours: the hour's
            {at(osloTime(6, 2, 11)), 21, u"fog"_s, {}},                  // a tie, earlier in series order
            {at(osloTime(6, 3, 12)), 9, {}, {}},                         // no period: cloudy
            {{}, 50, u"fog"_s, u"fog"_s},                                // no time: left out
        });
        const QList<DayPoint> days = WeatherService::parseDaily(bytes, oslo, now);
        // Each day holds its local midnight, high, low and code. The first has temperatures 10, 16
        // and 18, with midnight counted although now is 12:20; the second takes cloudy, 3, from
        // its 13:00 entry because that one stands first in the series.
        const QList<DayPoint> expected{{osloTime(6, 1, 0), 18, 10, 63},
                                       {osloTime(6, 2, 0), 21, 20, 3},
                                       {osloTime(6, 3, 0), 9, 9, 3}};
        QCOMPARE(days, expected);
        QCOMPARE(days.first().date.toMSecsSinceEpoch(), QDateTime(QDate(2024, 5, 31), QTime(22, 0), Qt::UTC).toMSecsSinceEpoch());
    }

    void dayPointsSortedAndLimited()
    {
        const QDateTime now = osloTime(6, 1, 8);
        QList<Entry> entries;
        for (int day : {7, 3, 1, 6, 2, 5, 4})
            entries.append(Entry{at(osloTime(6, day, 12)), double(day), {}, u"fair_day"_s});
        const QList<DayPoint> days = WeatherService::parseDaily(answer(entries), oslo, now);
        QCOMPARE(days.size(), 5);
        // Dates must run from 1 to 5 although the series starts with 7: days are sorted before the
        // limit cuts, otherwise 6 and 7 would take the places of 4 and 5.
        for (int index = 0; index < 5; ++index)
            QCOMPARE(days.at(index).date, osloTime(6, index + 1, 0));
        QCOMPARE(WeatherService::parseDaily(answer(entries), oslo, now, 2).size(), 2);
        QVERIFY(WeatherService::parseDaily(answer(entries), oslo, now, 0).isEmpty());
    }

    // On 31 March 2024 Oslo's clocks go from 02:00 to 03:00: the day is 23 hours long and its
    // midday target, twelve elapsed hours after midnight, is 13:00 on the clock.
    void dayPointsOnADaylightSavingDay()
    {
        const QDateTime now(QDate(2024, 3, 31), QTime(9, 0), oslo);
        const QByteArray bytes = answer({
            {u"2024-03-30T22:59:59Z"_s, -9, {}, u"fog"_s},        // 23:59:59 on the 30th
            {u"2024-03-30T23:00:00Z"_s, 1, {}, u"cloudy"_s},      // 00:00 on the 31st
            {u"2024-03-31T10:00:00Z"_s, 5, {}, u"clearsky_day"_s}, // 12:00 on the clock
            {u"2024-03-31T11:00:00Z"_s, 6, {}, u"rain"_s},        // 13:00: twelve hours after midnight
            {u"2024-03-31T21:59:00Z"_s, 2, {}, u"cloudy"_s},      // 23:59
            {u"2024-03-31T22:00:00Z"_s, 0, {}, u"snow"_s},        // 00:00 on 1 April
        });
        const QList<DayPoint> days = WeatherService::parseDaily(bytes, oslo, now);
        // The first day's rain at 11:00 UTC gives 63; aiming at 12:00 on the clock would pick the
        // clear sky and 0. The day ends at 22:00 UTC, so the last entry opens 1 April and forms a
        // day of its own, with 0 as both high and low.
        const QList<DayPoint> expected{{QDateTime(QDate(2024, 3, 30), QTime(23, 0), Qt::UTC), 6, 1, 63},
                                       {QDateTime(QDate(2024, 3, 31), QTime(22, 0), Qt::UTC), 0, 0, 71}};
        QCOMPARE(days, expected);
    }

    void recordedAnswer()
    {
        const QByteArray bytes = recordedOslo();
        const QDateTime now(QDate(2024, 6, 1), QTime(10, 20), Qt::UTC);
        // The low of 8.8 covers the first 24 entries, which reach beyond 1 June in Oslo, so it
        // differs from that day's own low of 15.2 checked below.
        QCOMPARE(WeatherService::parseForecast(bytes), std::optional(Current{15.6, 0, 21.6, 8.8}));
        QCOMPARE(WeatherService::parseCurrentDetails(bytes), (Details{55.0, 1.5}));

        const QList<HourPoint> hours = WeatherService::parseHourly(bytes, now);
        QCOMPARE(hours.size(), 8);
        QCOMPARE(hours.first(), (HourPoint{QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC), 15.6, 0}));
        QCOMPARE(hours.last(), (HourPoint{QDateTime(QDate(2024, 6, 2), QTime(7, 0), Qt::UTC), 11.0, 71}));
        QList<qint64> codes;
        for (const HourPoint &hour : hours)
            codes.append(hour.code);
        QCOMPARE(codes, (QList<qint64>{0, 3, 63, 95, 2, 2, 63, 71}));

        const QList<DayPoint> days = WeatherService::parseDaily(bytes, oslo, now);
        QCOMPARE(days.size(), 5);
        QCOMPARE(days.first(), (DayPoint{osloTime(6, 1, 0), 21.6, 15.2, 1}));
        QCOMPARE(days.at(3), (DayPoint{osloTime(6, 4, 0), 21.8, 9.2, 0}));
        QCOMPARE(days.last(), (DayPoint{osloTime(6, 5, 0), 20.9, 8.3, 1}));

        // The snapshot a fetch builds from the one reading.
        const std::optional<WeatherSnapshot> snapshot =
            WeatherService::readSnapshot(*ForecastResponse::read(bytes), u"Oslo"_s, oslo, now);
        QVERIFY(snapshot);
        WeatherSnapshot expected{15.6, 21.6, 8.8, 0, u"Oslo"_s};
        // Both lists come from the separate readers, so the comparison fails if the combined
        // reading ever departs from them.
        expected.hourly = hours;
        expected.humidity = 55;
        expected.windSpeed = 1.5;
        expected.daily = days;
        QCOMPARE(*snapshot, expected);
    }

    void snapshotOfAnAnswerWithoutDaysHasAnEmptyDayList()
    {
        // Entries far in the past: conditions, but neither hours nor days.
        const QByteArray bytes = answer({{u"2001-01-01T00:00:00Z"_s, 3, u"fog"_s, {}}});
        const std::optional<WeatherSnapshot> snapshot =
            WeatherService::readSnapshot(*ForecastResponse::read(bytes), u"Here"_s, oslo, noon);
        QVERIFY(snapshot);
        QVERIFY(snapshot->hourly.isEmpty());
        // The optional is set and holds an empty list, which differs from having no value.
        QCOMPARE(snapshot->daily, std::optional(QList<DayPoint>()));
        // With no entry there are no current conditions, and without them no snapshot at all.
        QVERIFY(!WeatherService::readSnapshot(*ForecastResponse::read(answer({})), u"Here"_s, oslo, noon));
    }
};

} // namespace WeatherForecastReadersTest

QTEST_GUILESS_MAIN(WeatherForecastReadersTest::tst_WeatherForecastReaders)
#include "tst_WeatherForecastReaders.moc"
