/*
 * Checks how prayer times are asked for and read: the query built from a place and its options,
 * the strict parsing of a reply, and the fetch that joins today's timings with tomorrow's.
 * Requests go to the server in `m_loopback`, started once, whose request log is cleared before
 * each test row so that a test can tell which paths were asked. `reply` describes one valid day by
 * default, 30 March 2025 in Paris, and bad replies are mostly that day with one detail changed.
 */
#include "CorvaneServices/Prayer/InternationalPrayerAPI.h"

#include "PrayerLoopback.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;
namespace InternationalPrayerAPITest {

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;

namespace {

// Kept as text so that a test can put in a malformed value. Paris moves to summer time early on
// this day, so the five times carry +02:00 although the day began at +01:00.
struct Timings {
    QString fajr = u"2025-03-30T05:45:00+02:00"_s;
    QString dhuhr = u"2025-03-30T13:58:00+02:00"_s;
    QString asr = u"2025-03-30T17:32:00+02:00"_s;
    QString maghrib = u"2025-03-30T20:28:00+02:00"_s;
    QString isha = u"2025-03-30T21:55:00+02:00"_s;
};

// Builds the body of a reply. `code` is the number inside the JSON, separate from the HTTP status,
// which the tests set on the server's response.
QByteArray reply(const Timings &t = {}, int code = 200, const QString &zone = u"Europe/Paris"_s,
                 const QString &readable = u"30 Mar 2025"_s)
{
    // The Sunrise value is no time at all, so a parser that tried to read it would refuse even the
    // good reply.
    QString timings = u"\"Fajr\":\"%1\",\"Sunrise\":\"x\",\"Dhuhr\":\"%2\",\"Asr\":\"%3\",\"Maghrib\":\"%4\""_s.arg(
        t.fajr, t.dhuhr, t.asr, t.maghrib);
    // An empty Isha leaves the key out altogether, which makes the entry missing and not merely
    // blank.
    if (!t.isha.isEmpty())
        timings += u",\"Isha\":\"%1\""_s.arg(t.isha);
    // The first `arg` fills %1; the next fills the remaining markers in number order, so its
    // arguments must stay in the order timings, readable date, zone.
    return uR"({"code":%1,"status":"OK","data":{"timings":{%2},"date":{"readable":"%3","timestamp":"1"},
        "meta":{"latitude":48.85,"timezone":"%4","method":{"id":12,"name":"Union des Organisations Islamiques de France"}}}})"_s
        .arg(code)
        .arg(timings, readable, zone)
        .toUtf8();
}

// Moves the date and leaves clock time and offset alone: one day on, Fajr reads
// 2025-03-31T05:45:00+02:00. That fits Paris as long as no clock change lies between the two days.
Timings shifted(int days)
{
    Timings t;
    const QString date = QDate(2025, 3, 30).addDays(days).toString(Qt::ISODate);
    // Pointers let the loop edit the fields of `t` itself.
    for (QString *value : {&t.fajr, &t.dhuhr, &t.asr, &t.maghrib, &t.isha})
        value->replace(u"2025-03-30"_s, date);
    return t;
}

} // namespace

class tst_InternationalPrayerAPI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_loopback.start()); }
    // Runs before each row, so a check on the request log is about that row, apart from a
    // cancelled request that arrives late.
    void init() { m_loopback.server.clearRequests(); }

    void buildsTheQueryInOrder_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<PrayerCalculationOptions>("options");
        QTest::addColumn<QString>("query");

        // The whole query is compared as text, so item order and number format count: a whole
        // number keeps its decimal part, as in 3.0. With default options the method item is
        // absent, not sent empty.
        QTest::newRow("automatic: five items, no method")
            << 3.0 << 101.6869 << PrayerCalculationOptions{}
            << u"latitude=3.0&longitude=101.6869&iso8601=true&school=0&latitudeAdjustmentMethod=3"_s;
        // Small values switch to an exponent, 1e-05, while 0.0001 in the next row is still written
        // out.
        QTest::newRow("jordan sends 23 last")
            << 1e-05 << -0.5 << PrayerCalculationOptions{.method = Method::jordan}
            << u"latitude=1e-05&longitude=-0.5&iso8601=true&school=0&latitudeAdjustmentMethod=3&method=23"_s;
        QTest::newRow("tehran sends 7") << 0.0001 << 90.0 << PrayerCalculationOptions{.method = Method::tehran}
                                        << u"latitude=0.0001&longitude=90.0&iso8601=true&school=0&latitudeAdjustmentMethod=3&method=7"_s;
        QTest::newRow("hanafi, middle of night")
            << 48.8566 << 2.3522
            << PrayerCalculationOptions{.school = School::hanafi, .highLatitude = HighLatitude::middleOfNight}
            << u"latitude=48.8566&longitude=2.3522&iso8601=true&school=1&latitudeAdjustmentMethod=1"_s;
        // The limits themselves are valid. Method 0 must be sent too, and not be mistaken for no
        // method.
        QTest::newRow("edges included: 90 and -180")
            << 90.0 << -180.0 << PrayerCalculationOptions{.method = Method::jafari}
            << u"latitude=90.0&longitude=-180.0&iso8601=true&school=0&latitudeAdjustmentMethod=3&method=0"_s;
    }

    void buildsTheQueryInOrder()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(PrayerCalculationOptions, options);
        QFETCH(QString, query);
        // Only builds the address; nothing is sent to this host. The date goes into the path, day
        // first.
        const std::optional<QUrl> url =
            InternationalPrayerAPI::url(QUrl(u"https://example.org"_s), latitude, longitude, u"30-03-2025", options);
        QVERIFY(url);
        QCOMPARE(url->path(), u"/v1/timings/30-03-2025"_s);
        QCOMPARE(url->query(), query);
    }

    void refusesCoordinatesOutOfRange_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // `nextafter` gives the closest double above 90, so even the smallest overshoot has to be
        // refused.
        QTest::newRow("latitude just above 90") << std::nextafter(90.0, 91.0) << 0.0;
        QTest::newRow("longitude below -180") << 0.0 << -180.0001;
        // NaN is neither below nor above a limit, so a test for "too small or too large" alone
        // would accept it.
        QTest::newRow("not a number") << 0.0 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
    }

    void refusesCoordinatesOutOfRange()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QVERIFY(!InternationalPrayerAPI::url(m_loopback.server.url(), latitude, longitude, u"30-03-2025", {}));
        const std::optional<PrayerSchedule> schedule = QCoro::waitFor(InternationalPrayerAPI::schedule(
            m_loopback.server.url(), latitude, longitude, QTimeZone("Europe/Paris"), {},
            QDateTime(QDate(2025, 3, 30), QTime(12, 0), QTimeZone::utc())));
        QVERIFY(!schedule);
        // The empty log shows that `schedule` gives up before it sends anything.
        QVERIFY(m_loopback.server.requests().isEmpty());
    }

    void parsesAReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("found");

        Timings noIsha;
        noIsha.isha.clear();
        Timings clockOnly;
        clockOnly.asr = u"17:32"_s;
        Timings sameAsr;
        // The times have to rise strictly; two equal ones make the reply invalid.
        sameAsr.asr = sameAsr.dhuhr;
        // This and the next two rows each name a real moment or clock time, but not in the one
        // accepted form: date, time with seconds and no fraction, then an offset.
        Timings fraction;
        fraction.fajr = u"2025-03-30T05:45:00.000+02:00"_s;
        Timings noZone;
        noZone.fajr = u"2025-03-30T05:45:00"_s;
        Timings noSeconds;
        noSeconds.fajr = u"2025-03-30T05:45+02:00"_s;

        QTest::newRow("all five") << reply() << true;
        QTest::newRow("Isha missing") << reply(noIsha) << false;
        QTest::newRow("plain HH:mm") << reply(clockOnly) << false;
        QTest::newRow("Asr equal to Dhuhr") << reply(sameAsr) << false;
        QTest::newRow("fractional seconds") << reply(fraction) << false;
        QTest::newRow("no zone") << reply(noZone) << false;
        QTest::newRow("no seconds") << reply(noSeconds) << false;
        // The number inside the body is enough to refuse a reply whose timings are fine.
        QTest::newRow("inner code 400") << reply({}, 400) << false;
        QTest::newRow("unknown zone") << reply({}, 200, u"Mars/Olympus"_s) << false;
        // The method name is the last part of the `source` text, so a reply without it is refused.
        // The text occurs once in the body, so nothing else changes.
        QTest::newRow("method name missing")
            << QByteArray(reply()).replace("\"name\":", "\"title\":") << false;
        QTest::newRow("not JSON") << QByteArray("{") << false;
    }

    void parsesAReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, found);
        const std::optional<PrayerSchedule> schedule = InternationalPrayerAPI::parse(body);
        QCOMPARE(schedule.has_value(), found);
        if (!found)
            return;
        QCOMPARE(schedule->date, u"30 Mar 2025"_s);
        QCOMPARE(schedule->timeZoneIdentifier, u"Europe/Paris"_s);
        QCOMPARE(schedule->source,
                 u"AlAdhan · calculated, not an official timetable · Union des Organisations Islamiques de France"_s);
        // Sunrise is in the reply but must not appear among the five times.
        const QStringList names{u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s, u"Maghrib"_s, u"Isha"_s};
        const QStringList values{u"05:45"_s, u"13:58"_s, u"17:32"_s, u"20:28"_s, u"21:55"_s};
        for (int index = 0; index < 5; ++index) {
            QCOMPARE(schedule->times[index].name, names[index]);
            QCOMPARE(schedule->times[index].value, values[index]);
        }
        // 05:45 at +02:00 is 03:45 UTC. The displayed values above keep the local clock time.
        QCOMPARE(schedule->times[0].scheduledAt, QDateTime(QDate(2025, 3, 30), QTime(3, 45), QTimeZone::utc()));
        // 30 March 2025 in Paris has 23 hours: the day ends at 22:00 UTC.
        QCOMPARE(schedule->validUntil, QDateTime(QDate(2025, 3, 30), QTime(22, 0), QTimeZone::utc()));
        // One reply covers one day; the following day is added by `schedule`, which fetches both.
        QVERIFY(!schedule->followingDayTimes);
    }

    void fetchesTodayAndTomorrow_data()
    {
        QTest::addColumn<int>("todayStatus");
        QTest::addColumn<QByteArray>("todayBody");
        QTest::addColumn<int>("tomorrowStatus");
        QTest::addColumn<QString>("placeZone");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("following");

        QTest::newRow("both") << 200 << reply() << 200 << u"Europe/Paris"_s << true << true;
        // Tomorrow is optional: its failure costs only the following day's times. Today is
        // required, as the next row shows.
        QTest::newRow("tomorrow fails") << 200 << reply() << 500 << u"Europe/Paris"_s << true << false;
        QTest::newRow("today fails") << 500 << reply() << 200 << u"Europe/Paris"_s << false << false;
        // The HTTP status counts even when the body itself reports success.
        QTest::newRow("HTTP 404 with code 200 inside") << 404 << reply() << 200 << u"Europe/Paris"_s << false << false;
        // Fajr at 03:45 UTC is 20:45 on 29 March in Los Angeles, while `now`, 10:00 UTC, is
        // already 30 March there. The times belong to another day, so the schedule is refused.
        QTest::newRow("Fajr on another day in the place's zone")
            << 200 << reply() << 200 << u"America/Los_Angeles"_s << false << false;
    }

    void fetchesTodayAndTomorrow()
    {
        QFETCH(int, todayStatus);
        QFETCH(QByteArray, todayBody);
        QFETCH(int, tomorrowStatus);
        QFETCH(QString, placeZone);
        QFETCH(bool, found);
        QFETCH(bool, following);

        const QTimeZone zone(placeZone.toUtf8());
        const QDateTime now(QDate(2025, 3, 30), QTime(10, 0), QTimeZone::utc());
        // The day is taken in the place's zone, not in UTC. The C locale keeps the digits and
        // separators the same on every system.
        const QString today = QLocale::c().toString(now.toTimeZone(zone), u"dd-MM-yyyy");
        const QString tomorrow = QLocale::c().toString(now.toTimeZone(zone).addDays(1), u"dd-MM-yyyy");
        m_loopback.server.route("GET", u"/v1/timings/"_s + today, LoopbackResponse{.status = todayStatus, .body = todayBody});
        // Tomorrow's body carries tomorrow's date, so that its times belong to the day that was
        // asked for.
        m_loopback.server.route("GET", u"/v1/timings/"_s + tomorrow,
                                LoopbackResponse{.status = tomorrowStatus, .body = reply(shifted(1))});

        const std::optional<PrayerSchedule> schedule = QCoro::waitFor(InternationalPrayerAPI::schedule(
            m_loopback.server.url(), 48.8566, 2.3522, zone, PrayerCalculationOptions{.method = Method::france}, now));
        QCOMPARE(schedule.has_value(), found);
        if (found) {
            QCOMPARE(schedule->followingDayTimes.has_value(), following);
            if (following)
                QCOMPARE(schedule->followingDayTimes->first().scheduledAt,
                         QDateTime(QDate(2025, 3, 31), QTime(3, 45), QTimeZone::utc()));
        }
        QStringList paths = m_loopback.paths();
        paths.sort();
        const QString query = u"?latitude=48.8566&longitude=2.3522&iso8601=true&school=0&latitudeAdjustmentMethod=3&method=12"_s;
        QVERIFY(paths.contains(u"/v1/timings/"_s + today + query));
        // A failed today cancels tomorrow's request, which the server may not have seen yet.
        if (found || paths.size() == 2)
            QVERIFY(paths.contains(u"/v1/timings/"_s + tomorrow + query));
        // Nothing but today and tomorrow is asked (a cancelled request of an earlier row may
        // still arrive late, so repeats do not count).
        for (const QString &path : std::as_const(paths))
            QVERIFY2(path == u"/v1/timings/"_s + today + query || path == u"/v1/timings/"_s + tomorrow + query,
                     qPrintable(path));
    }

    // The proof is that the call returns: if it waited for the hanging request after today's
    // failure, `waitFor` would not finish.
    void leavesNothingRunningWhenTodayFails()
    {
        // Tomorrow's answer never comes; today's failure cancels it and the call still ends.
        const QDateTime now(QDate(2025, 3, 30), QTime(10, 0), QTimeZone::utc());
        m_loopback.server.route("GET", u"/v1/timings/30-03-2025"_s, LoopbackResponse{.status = 500});
        m_loopback.server.route("GET", u"/v1/timings/31-03-2025"_s,
                                LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
        const std::optional<PrayerSchedule> schedule = QCoro::waitFor(InternationalPrayerAPI::schedule(
            m_loopback.server.url(), 48.8566, 2.3522, QTimeZone("Europe/Paris"), {}, now));
        QVERIFY(!schedule);
    }

private:
    // One server for all tests; `initTestCase` has to start it before its address is used.
    PrayerLoopback m_loopback;
};

} // namespace InternationalPrayerAPITest

// A core application suffices, since the tests need an event loop for the network but no window
// system.
QTEST_GUILESS_MAIN(InternationalPrayerAPITest::tst_InternationalPrayerAPI)
#include "tst_InternationalPrayerAPI.moc"
