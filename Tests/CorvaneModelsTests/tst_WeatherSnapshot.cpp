/*
 * Reads and writes the stored weather snapshot as JSON and checks which differences survive. Each
 * test decodes or encodes real bytes, then compares either the decoded value or the raw JSON
 * object, since a round trip alone would not reveal a wrong key or unit. A shared fragment
 * supplies the required fields, and rows append what they vary.
 */
#include "CorvaneModels/Information/WeatherSnapshot.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WeatherSnapshotTest {

namespace {

// Turns the stored number, seconds since 1 January 2001 UTC, into a date. 738892800.5 becomes
// 738892800500 ms, which is half a second past midnight on 1 June 2024. The cast drops anything
// finer than a millisecond.
QDateTime since2001(double seconds)
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(seconds * 1000));
}

// Has no braces on purpose: rows add the opening one, any further fields and the closing one.
// Humidity, wind speed and daily are left out because they are optional.
const QByteArray required = R"("tempC":-3.5,"highC":1,"lowC":-7.25,"code":71,"city":"Tromsø","hourly":[])";

} // namespace

// The stored weather cache beyond the basic round trip: the day list's three states and
// instants with fractions.
class tst_WeatherSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void dayListStates_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QList<DayPoint>>>("daily");
        // A missing key and a null both mean no list, whereas [] means a list with no days; the
        // two must not be merged.
        QTest::newRow("absent") << QByteArray("{" + required + "}") << std::optional<QList<DayPoint>>();
        QTest::newRow("null") << QByteArray("{" + required + R"(,"daily":null})") << std::optional<QList<DayPoint>>();
        QTest::newRow("empty") << QByteArray("{" + required + R"(,"daily":[]})") << std::optional(QList<DayPoint>());
        QTest::newRow("one day")
            << QByteArray("{" + required + R"(,"daily":[{"date":738892800.5,"highC":2,"lowC":-9,"code":3}]})")
            << std::optional(QList<DayPoint>{{since2001(738892800.5), 2, -9, 3}});
    }

    void dayListStates()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QList<DayPoint>>, daily);
        const Json::Result<WeatherSnapshot> read = Json::decodeBytes<WeatherSnapshot>(json);
        // Must come before the first use of read->: on failure the macro leaves the function, so
        // no missing value is dereferenced.
        QVERIFY(read);
        QCOMPARE(read->daily, daily);
        QVERIFY(!read->humidity);
        QVERIFY(!read->windSpeed);
        // Written back, an absent list stays absent and an empty one stays an empty array.
        const QJsonObject written = QJsonDocument::fromJson(Json::encodeBytes(*read)).object();
        // The key is written exactly when the optional holds a value, so an input of null comes
        // back with no key at all.
        QCOMPARE(written.contains(u"daily"_s), bool(daily));
        QCOMPARE(Json::decodeBytes<WeatherSnapshot>(Json::encodeBytes(*read)).value(), *read);
    }

    void fullRoundTrip()
    {
        WeatherSnapshot snapshot{-3.5, 1, -7.25, 71, u"Tromsø"_s};
        snapshot.hourly = {{since2001(738892800.25), -3.5, 71}, {since2001(738903600), -4, 3}};
        // Zero is a real reading and must not be taken for a missing one.
        snapshot.humidity = 0;
        snapshot.windSpeed = 12.75;
        snapshot.daily = QList<DayPoint>{{since2001(738889200), 1, -7.25, 71}, {since2001(738975600), -2, -11, 0}};
        const QByteArray bytes = Json::encodeBytes(snapshot);
        const QJsonObject written = QJsonDocument::fromJson(bytes).object();
        // The fallback of -1 separates the cases: a missing key would give -1 and not 0.
        QCOMPARE(written.value(u"humidity"_s).toDouble(-1), 0.0); // present though zero
        // Looks at the raw number, so a change of epoch or unit fails even if reading and writing
        // still agree. The fraction .25 is exact in binary, which allows a direct comparison.
        QCOMPARE(written.value(u"hourly"_s).toArray().first().toObject().value(u"time"_s).toDouble(), 738892800.25);
        QCOMPARE(Json::decodeBytes<WeatherSnapshot>(bytes).value(), snapshot);
    }

    void rejects_data()
    {
        QTest::addColumn<QByteArray>("json");
        // An error deep inside one day rejects the whole snapshot, although the list itself is
        // optional.
        QTest::newRow("day without a code")
            << QByteArray("{" + required + R"(,"daily":[{"date":0,"highC":2,"lowC":-9}]})");
        QTest::newRow("daily as an object") << QByteArray("{" + required + R"(,"daily":{}})");
        // This row and the next spell out the full object because they alter fields that the
        // shared fragment already fixes.
        QTest::newRow("hour time as text")
            << QByteArray(R"({"tempC":1,"highC":1,"lowC":1,"code":1,"city":"x","hourly":[{"time":"0","tempC":1,"code":1}]})");
        QTest::newRow("city null") << QByteArray(R"({"tempC":1,"highC":1,"lowC":1,"code":1,"city":null,"hourly":[]})");
    }

    void rejects()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!Json::decodeBytes<WeatherSnapshot>(json));
    }
};

} // namespace WeatherSnapshotTest

QTEST_GUILESS_MAIN(WeatherSnapshotTest::tst_WeatherSnapshot)
#include "tst_WeatherSnapshot.moc"
