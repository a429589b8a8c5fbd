/*
 * Checks how MalaysianPrayerAPI turns a zone service's replies into a PrayerSchedule. The first
 * tests call the static parts directly with hand-written bytes: parseSchedule, matchLocation and
 * acceptedZone. fetchesTheDayAndTheNext() then runs the whole of schedule() against a loopback
 * server: detect the zone, fetch the timetable, and ask for a second one only when the next day
 * falls outside the month and is not yet known. That server is shared by all tests, so its request
 * log is cleared before each run.
 */
#include "CorvaneServices/Prayer/MalaysianPrayerAPI.h"

#include "PrayerLoopback.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MalaysianPrayerAPITest {

namespace {

QByteArray day(const QString &date, const QString &fajr = u"05:58:00"_s)
{
    // Only the date and the Fajr time vary, which is enough for rows that need a different month
    // name or one unreadable time. The other four times are valid, so a refusal can be traced to
    // the changed field.
    return u"{\"date\":\"%1\",\"fajr\":\"%2\",\"dhuhr\":\"13:18:00\",\"asr\":\"16:40:00\",\"maghrib\":\"19:25:00\","
           "\"isha\":\"20:38:00\",\"hijri\":\"1446-09-01\"}"_s.arg(date, fajr).toUtf8();
}

QByteArray timetable(const QList<QByteArray> &days)
{
    return "{\"zone\":\"WLY01\",\"prayerTime\":[" + days.join(',') + "]}";
}

// Malaysia is at UTC+8 all year, so this midnight is 16:00 UTC of the day before. Callers pass it
// as the day wanted, which keeps the result independent of the time zone of the machine.
QDateTime malaysianMidnight(QDate date)
{
    return QDateTime(date, QTime(0, 0), QTimeZone("Asia/Kuala_Lumpur"));
}

} // namespace

class tst_MalaysianPrayerAPI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_loopback.start()); }
    // Runs before every data row, not just before every test function. The paths are compared as a
    // whole and the handler counts requests, so entries left from an earlier row would spoil both.
    void init() { m_loopback.server.clearRequests(); }

    void readsTheDayOutOfATimetable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QDate>("wanted");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("date");

        // The service may write months in Malay or in English; this row and the next ask for the
        // same 1 March under "Mac" and "Mar".
        QTest::newRow("Malay month 01-Mac-2025 for 1 March") << timetable({day(u"01-Mac-2025"_s)}) << QDate(2025, 3, 1)
                                                            << true << u"01-Mac-2025"_s;
        QTest::newRow("English month") << timetable({day(u"28-Feb-2025"_s), day(u"01-Mar-2025"_s)}) << QDate(2025, 3, 1)
                                       << true << u"01-Mar-2025"_s;
        // The wanted day stands last, so the three entries before it must be passed over without
        // ending the search.
        QTest::newRow("each Malay month") << timetable({day(u"10-Mei-2025"_s), day(u"10-Ogos-2025"_s),
                                                        day(u"10-Okt-2025"_s), day(u"10-Dis-2025"_s)})
                                          << QDate(2025, 12, 10) << true << u"10-Dis-2025"_s;
        QTest::newRow("day missing") << timetable({day(u"02-Mac-2025"_s)}) << QDate(2025, 3, 1) << false << QString();
        // "5.58" has no colon. One bad time refuses the whole day, since a schedule with four
        // prayers would look complete to its reader.
        QTest::newRow("one unreadable time") << timetable({day(u"01-Mac-2025"_s, u"5.58"_s)}) << QDate(2025, 3, 1)
                                             << false << QString();
        // Only Fajr is given; the four missing times refuse the day just as an unreadable one
        // does.
        QTest::newRow("time missing") << QByteArray(R"({"prayerTime":[{"date":"01-Mac-2025","fajr":"05:58:00"}]})")
                                      << QDate(2025, 3, 1) << false << QString();
        QTest::newRow("not JSON") << QByteArray("<html>") << QDate(2025, 3, 1) << false << QString();
    }

    void readsTheDayOutOfATimetable()
    {
        QFETCH(QByteArray, body);
        QFETCH(QDate, wanted);
        QFETCH(bool, found);
        QFETCH(QString, date);

        const std::optional<PrayerSchedule> schedule = MalaysianPrayerAPI::parseSchedule(body, malaysianMidnight(wanted));
        QCOMPARE(schedule.has_value(), found);
        // Everything below dereferences the schedule, so rows that expect none end here.
        if (!found)
            return;
        // The date is kept as the service wrote it, for example "01-Mac-2025", and not rewritten
        // in a common form.
        QCOMPARE(schedule->date, date);
        QCOMPARE(schedule->source, u"JAKIM"_s);
        QCOMPARE(schedule->timeZoneIdentifier, u"Asia/Kuala_Lumpur"_s);
        // Compared before the list is indexed, because times[4] needs all five entries.
        QCOMPARE(schedule->times.size(), 5);
        QCOMPARE(schedule->times[0].name, u"Fajr"_s);
        // The seconds of the reply are dropped for display: "05:58:00" becomes "05:58".
        QCOMPARE(schedule->times[0].value, u"05:58"_s);
        // 05:58 in Malaysia is 21:58 UTC of the day before.
        QCOMPARE(schedule->times[0].scheduledAt, QDateTime(wanted.addDays(-1), QTime(21, 58), QTimeZone::utc()));
        QCOMPARE(schedule->times[4].name, u"Isha"_s);
        // The schedule runs out at the next Malaysian midnight, not 24 hours after it was fetched.
        QCOMPARE(schedule->validUntil, malaysianMidnight(wanted.addDays(1)));
        // One timetable entry yields one day only; the next day's times are filled in by
        // schedule(), which the fetching rows check.
        QVERIFY(!schedule->followingDayTimes);
    }

    void matchesACityInTheLocationList_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<std::optional<double>>("latitude");

        QTest::newRow("exact, ignoring case") << u"kuala lumpur"_s << std::optional<double>(3.139);
        QTest::newRow("trimmed") << u"  Kuala Lumpur \n"_s << std::optional<double>(3.139);
        // "kuala" is contained in all three names of the list. The two with 16 characters beat
        // "Kuala Lumpur" with 12, and the first of those two has latitude 5.33.
        QTest::newRow("contained: the longer name wins") << u"kuala"_s << std::optional<double>(5.33);
        QTest::newRow("contained: first of equal length") << u"ala"_s << std::optional<double>(5.33);
        QTest::newRow("no match") << u"Penang"_s << std::optional<double>();
        // A blank city trims to nothing, and an empty text is contained in every name, so it has
        // to be refused before the search by containment.
        QTest::newRow("blank") << u"   "_s << std::optional<double>();
    }

    void matchesACityInTheLocationList()
    {
        QFETCH(QString, city);
        QFETCH(std::optional<double>, latitude);
        // The coordinates are texts, as matchLocation() expects them. The third entry is as long
        // as the second and has latitude 9, so a wrong choice between equals shows in the number.
        const QByteArray list = R"([{"location":"Kuala Lumpur","latitude":"3.139","longitude":"101.6869"},
            {"location":"Kuala Terengganu","latitude":"5.33","longitude":"103.14"},
            {"location":"Kuala Tereng-anu","latitude":"9","longitude":"9"}])";
        const std::optional<std::pair<double, double>> found = MalaysianPrayerAPI::matchLocation(city, list);
        QCOMPARE(found.has_value(), latitude.has_value());
        if (found)
            QCOMPARE(found->first, *latitude);
    }

    void refusesAnUnreadableLocationList()
    {
        // A latitude given as a JSON number is refused, although its value would be usable; the
        // next line refuses a text that is no number.
        QVERIFY(!MalaysianPrayerAPI::matchLocation(u"Ipoh"_s, R"([{"location":"Ipoh","latitude":4.59,"longitude":"101.09"}])"));
        QVERIFY(!MalaysianPrayerAPI::matchLocation(u"Ipoh"_s, R"([{"location":"Ipoh","latitude":"north","longitude":"101.09"}])"));
    }

    // The code becomes part of a request path such as /api/monthly/WLY01/3. A slash, dots, '?' or
    // '#' in it would change which address is asked, hence the narrow rule: one to ten ASCII
    // letters or digits.
    void acceptsOnlyPlainZoneCodes_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("WLY01") << u"WLY01"_s << true;
        QTest::newRow("ten characters") << u"ABCDEFGH12"_s << true;
        QTest::newRow("eleven characters") << u"ABCDEFGH123"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("parent folder") << u"../x"_s << false;
        QTest::newRow("query") << u"WLY01?a=b"_s << false;
        QTest::newRow("fragment") << u"WLY01#x"_s << false;
        // U+0661 is an Arabic-Indic digit. Qt's QChar::isDigit accepts it, so this row fails if
        // the check relies on Unicode classes.
        QTest::newRow("non-ASCII digit") << u"WLY\u0661"_s << false;
    }

    void acceptsOnlyPlainZoneCodes()
    {
        QFETCH(QString, zone);
        QFETCH(bool, accepted);
        QCOMPARE(MalaysianPrayerAPI::acceptedZone(zone).has_value(), accepted);
    }

    // The paths column lists all requests in order, so a row also proves which requests are not
    // made. An empty timetable stands for a 404 reply.
    void fetchesTheDayAndTheNext_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QByteArray>("zoneReply");
        QTest::addColumn<int>("zoneStatus");
        QTest::addColumn<QByteArray>("firstTimetable");
        QTest::addColumn<QByteArray>("secondTimetable");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("following");

        const QString detect = u"/api/detect?latitude=3.139&longitude=101.6869"_s;
        const QByteArray wly = R"({"zone":"WLY01"})";
        QTest::newRow("15 March: one month")
            << QDate(2025, 3, 15) << wly << 200 << timetable({day(u"15-Mac-2025"_s), day(u"16-Mac-2025"_s)})
            << QByteArray() << QStringList{detect, u"/api/monthly/WLY01/3"_s} << true << true;
        // The next day belongs to the month already fetched, so asking again could not help; the
        // schedule is returned without following times.
        QTest::newRow("15 March: 16 March missing, no second request")
            << QDate(2025, 3, 15) << wly << 200 << timetable({day(u"15-Mac-2025"_s)}) << QByteArray()
            << QStringList{detect, u"/api/monthly/WLY01/3"_s} << true << false;
        QTest::newRow("31 January: February asked")
            << QDate(2025, 1, 31) << wly << 200 << timetable({day(u"31-Jan-2025"_s)}) << timetable({day(u"01-Feb-2025"_s)})
            << QStringList{detect, u"/api/monthly/WLY01/1"_s, u"/api/monthly/WLY01/2"_s} << true << true;
        // The reply for January already holds 1 February, so the second request is spared.
        QTest::newRow("31 January: January's reply holds 1 February")
            << QDate(2025, 1, 31) << wly << 200 << timetable({day(u"31-Jan-2025"_s), day(u"01-Feb-2025"_s)})
            << QByteArray() << QStringList{detect, u"/api/monthly/WLY01/1"_s} << true << true;
        // The monthly path carries no year, so January of the next year is asked through the
        // yearly one.
        QTest::newRow("31 December: next year asked")
            << QDate(2025, 12, 31) << wly << 200 << timetable({day(u"31-Dis-2025"_s)}) << timetable({day(u"01-Jan-2026"_s)})
            << QStringList{detect, u"/api/monthly/WLY01/12"_s, u"/api/yearly/WLY01/2026"_s} << true << true;
        // A failed second request costs only the following day; the schedule of the day itself is
        // still returned.
        QTest::newRow("31 January: February's timetable fails")
            << QDate(2025, 1, 31) << wly << 200 << timetable({day(u"31-Jan-2025"_s)}) << QByteArray("nope")
            << QStringList{detect, u"/api/monthly/WLY01/1"_s, u"/api/monthly/WLY01/2"_s} << true << false;
        // The body names a valid zone, but the status 404 alone ends the attempt.
        QTest::newRow("zone detection 404: no timetable asked")
            << QDate(2025, 3, 15) << wly << 404 << QByteArray() << QByteArray() << QStringList{detect} << false << false;
        QTest::newRow("zone ../x refused: no timetable asked")
            << QDate(2025, 3, 15) << QByteArray(R"({"zone":"../x"})") << 200 << QByteArray() << QByteArray()
            << QStringList{detect} << false << false;
        QTest::newRow("day missing from the month")
            << QDate(2025, 3, 15) << wly << 200 << timetable({day(u"14-Mac-2025"_s)}) << QByteArray()
            << QStringList{detect, u"/api/monthly/WLY01/3"_s} << false << false;
    }

    void fetchesTheDayAndTheNext()
    {
        QFETCH(QDate, day);
        QFETCH(QByteArray, zoneReply);
        QFETCH(int, zoneStatus);
        QFETCH(QByteArray, firstTimetable);
        QFETCH(QByteArray, secondTimetable);
        QFETCH(QStringList, paths);
        QFETCH(bool, found);
        QFETCH(bool, following);

        m_loopback.server.setHandler([&](const LoopbackRequest &request) {
            if (request.path.startsWith(u"/api/detect"))
                return LoopbackResponse{.status = zoneStatus, .body = zoneReply};
            // This needs the request being answered to be in the log already: zone detection is
            // the first, the month's timetable the second, and the following one the third.
            const bool first = m_loopback.server.requests().size() <= 2;
            const QByteArray body = first ? firstTimetable : secondTimetable;
            // An empty body becomes a 404, so a timetable request that the row did not plan for
            // fails instead of passing unnoticed.
            return LoopbackResponse{.status = body.isEmpty() ? 404 : 200, .body = body};
        });
        // waitFor() runs an event loop until the coroutine ends, so the test can stay an ordinary
        // function.
        const std::optional<PrayerSchedule> schedule = QCoro::waitFor(
            MalaysianPrayerAPI::schedule(m_loopback.server.url(u"/api/"), 3.139, 101.6869, malaysianMidnight(day)));
        QCOMPARE(m_loopback.paths(), paths);
        QCOMPARE(schedule.has_value(), found);
        if (found) {
            // The first time is Fajr, which at 05:58 in Malaysia is still the previous date in
            // UTC; the dates are therefore compared in the Malaysian zone.
            QCOMPARE(schedule->times.first().scheduledAt->toTimeZone(QTimeZone("Asia/Kuala_Lumpur")).date(), day);
            QCOMPARE(schedule->followingDayTimes.has_value(), following);
            if (following)
                QCOMPARE(schedule->followingDayTimes->first().scheduledAt->toTimeZone(QTimeZone("Asia/Kuala_Lumpur")).date(),
                         day.addDays(1));
        }
        // Holds for zone detection and timetables alike, in rows that find a schedule and in rows
        // that do not.
        for (const LoopbackRequest &request : m_loopback.server.requests()) {
            QCOMPARE(request.method, QByteArray("GET"));
            QVERIFY(request.header("User-Agent").startsWith("Corvane"));
        }
    }

private:
    // Started once in initTestCase() and kept for the whole run. A handler set by one row stays
    // until the next one replaces it.
    PrayerLoopback m_loopback;
};

} // namespace MalaysianPrayerAPITest

QTEST_GUILESS_MAIN(MalaysianPrayerAPITest::tst_MalaysianPrayerAPI)
#include "tst_MalaysianPrayerAPI.moc"
