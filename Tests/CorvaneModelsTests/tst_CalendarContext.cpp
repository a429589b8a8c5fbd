/*
 * Checks how a calendar context turns wall clock times into instants and back, with the stress on
 * days when clocks change. A context is built from a zone name for each check, and its results are
 * compared with UTC instants written out by hand. Times skipped in spring, times repeated in
 * autumn, a midnight that does not exist and invalid input each have their rows. The zone check in
 * initTestCase has to pass first, since Qt Test skips the test functions when it fails.
 */
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "TestValues.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarContextTest {

namespace {

// An unknown name gives an invalid QTimeZone, which one row below relies on. The week start is
// fixed to Monday and plays no part in these results.
CalendarContext in(const QByteArray &zone)
{
    return {QTimeZone(zone), Qt::Monday};
}

} // namespace

class tst_CalendarContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An unknown zone reads as UTC, so on a system without zone data the later tests would
        // fail with puzzling offsets; this names the zone that is absent.
        for (const char *zone : {"Asia/Kuala_Lumpur", "America/New_York", "Europe/London", "America/Santiago"})
            QVERIFY2(QTimeZone(zone).isValid(), zone);
    }

    // An invalid QDateTime in the last column stands for "no result", which spares a second column
    // for that case.
    void wallClockTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("expected"); // invalid: no instant

        QTest::newRow("Kuala Lumpur, no daylight saving")
            << "Asia/Kuala_Lumpur"_ba << QDate(2024, 3, 10) << QTime(5, 30) << utc("2024-03-09T21:30:00Z");
        QTest::newRow("New York, the minute before the gap")
            << "America/New_York"_ba << QDate(2024, 3, 10) << QTime(1, 59) << utc("2024-03-10T06:59:00Z");
        // Clocks in New York jump from 02:00 to 03:00 at 07:00 UTC. 02:00, 02:30 and 03:00
        // therefore share one instant; moving 02:30 on by the length of the gap would give 07:30
        // UTC instead.
        QTest::newRow("New York, gap start is the gap's end")
            << "America/New_York"_ba << QDate(2024, 3, 10) << QTime(2, 0) << utc("2024-03-10T07:00:00Z");
        QTest::newRow("New York, inside the gap is the gap's end (03:00, not 03:30)")
            << "America/New_York"_ba << QDate(2024, 3, 10) << QTime(2, 30) << utc("2024-03-10T07:00:00Z");
        QTest::newRow("New York, first time after the gap")
            << "America/New_York"_ba << QDate(2024, 3, 10) << QTime(3, 0) << utc("2024-03-10T07:00:00Z");
        // 01:30 occurs twice that day, at 05:30 UTC in summer time and at 06:30 UTC in standard
        // time; the earlier one is expected.
        QTest::newRow("New York, a repeated time is the first of the two")
            << "America/New_York"_ba << QDate(2024, 11, 3) << QTime(1, 30) << utc("2024-11-03T05:30:00Z");
        QTest::newRow("New York, after the repeated hour")
            << "America/New_York"_ba << QDate(2024, 11, 3) << QTime(2, 0) << utc("2024-11-03T07:00:00Z");
        QTest::newRow("London, inside the spring gap")
            << "Europe/London"_ba << QDate(2024, 3, 31) << QTime(1, 30) << utc("2024-03-31T01:00:00Z");
        QTest::newRow("London, repeated autumn hour")
            << "Europe/London"_ba << QDate(2024, 10, 27) << QTime(1, 30) << utc("2024-10-27T00:30:00Z");
        // The clocks go from 00:00 straight to 01:00 here, so the day begins at 01:00 local, which
        // is 04:00 UTC.
        QTest::newRow("Santiago, midnight swallowed by the gap")
            << "America/Santiago"_ba << QDate(2023, 9, 3) << QTime(0, 0) << utc("2023-09-03T04:00:00Z");
        QTest::newRow("unknown zone reads as UTC")
            << "Nowhere/Atlantis"_ba << QDate(2024, 3, 10) << QTime(5, 30) << utc("2024-03-10T05:30:00Z");
        QTest::newRow("invalid day") << "Europe/London"_ba << QDate() << QTime(5, 30) << QDateTime();
        QTest::newRow("invalid time") << "Europe/London"_ba << QDate(2024, 1, 1) << QTime() << QDateTime();
    }

    void wallClockTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(QDateTime, expected);

        const std::optional<QDateTime> result = in(zone).instant(day, time);
        // Presence is compared first, so the result is read only when there is one.
        QCOMPARE(result.has_value(), expected.isValid());
        if (result) {
            QCOMPARE(*result, expected);
            // QDateTime compares instants, not the way they are expressed, so the comparison above
            // would also accept a result in local time.
            QCOMPARE(result->timeSpec(), Qt::UTC);
        }
    }

    void startOfDay()
    {
        // Same missing midnight as in the table above: the start of a day is its first existing
        // instant, not necessarily 00:00.
        QCOMPARE(in("America/Santiago").startOfDay(QDate(2023, 9, 3)), utc("2023-09-03T04:00:00Z"));
        QCOMPARE(in("America/New_York").startOfDay(QDate(2024, 3, 10)), utc("2024-03-10T05:00:00Z"));
        QCOMPARE(in("Asia/Kuala_Lumpur").startOfDay(QDate(2024, 3, 10)), utc("2024-03-09T16:00:00Z"));
    }

    void dayAndTimeOfAnInstant()
    {
        // One instant, two dates: 20:00 UTC is 04:00 on the 10th in Kuala Lumpur and 15:00 on the
        // 9th in New York.
        const QDateTime instant = utc("2024-03-09T20:00:00Z");
        QCOMPARE(in("Asia/Kuala_Lumpur").day(instant), QDate(2024, 3, 10));
        QCOMPARE(in("Asia/Kuala_Lumpur").timeOfDay(instant), QTime(4, 0));
        QCOMPARE(in("America/New_York").day(instant), QDate(2024, 3, 9));
        QCOMPARE(in("America/New_York").timeOfDay(instant), QTime(15, 0));
        // An invalid instant gives an invalid date, not a day that merely looks real.
        QCOMPARE(in("Europe/London").day(QDateTime()), QDate());
    }

    // Days are added to the local date and the wall clock time is kept, so a step can be 23 or 25
    // hours long. Noon in New York moves from 17:00 UTC to 16:00 UTC across the spring change.
    void addingDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QDateTime>("expected");

        QTest::newRow("noon keeps noon across spring forward (23 hours later)")
            << "America/New_York"_ba << utc("2024-03-09T17:00:00Z") << qint64(1) << utc("2024-03-10T16:00:00Z");
        // 07:30 UTC is 02:30 in New York. That time is skipped on the next day, so the same rule
        // as for wall clock times applies and the result is 03:00 local.
        QTest::newRow("a time that falls in the next day's gap moves to the gap's end")
            << "America/New_York"_ba << utc("2024-03-09T07:30:00Z") << qint64(1) << utc("2024-03-10T07:00:00Z");
        QTest::newRow("back across fall back (25 hours earlier)")
            << "Europe/London"_ba << utc("2024-10-27T12:00:00Z") << qint64(-1) << utc("2024-10-26T11:00:00Z");
        QTest::newRow("late evening in Kuala Lumpur")
            << "Asia/Kuala_Lumpur"_ba << utc("2024-12-31T15:30:00Z") << qint64(1) << utc("2025-01-01T15:30:00Z");
    }

    void addingDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, instant);
        QFETCH(qint64, days);
        QFETCH(QDateTime, expected);

        QCOMPARE(in(zone).addingDays(instant, days), expected);
    }

    void currentUsesTheSystemZone()
    {
        // The expected values are read from the running system, so this holds on a machine with
        // other settings.
        const CalendarContext current = CalendarContext::current();
        QCOMPARE(current.timeZone, QTimeZone::systemTimeZone());
        QCOMPARE(current.firstDayOfWeek, QLocale().firstDayOfWeek());
    }
};

} // namespace CalendarContextTest

QTEST_GUILESS_MAIN(CalendarContextTest::tst_CalendarContext)
#include "tst_CalendarContext.moc"
