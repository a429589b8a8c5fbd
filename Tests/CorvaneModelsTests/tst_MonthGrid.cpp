/*
 * Checks MonthGrid's calendar cells and its per-day event lists against fixed UTC instants, read
 * on the clock of a named time zone. In the table-driven tests a data slot sets out the rows, and
 * the matching slot fetches one row at a time, builds a context from it and compares dates, hours
 * or event titles. Many rows sit where a local day is not 24 hours long or where the UTC date
 * differs from the local one. The zone check runs first, since the expected values depend on time
 * zone data.
 */
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include "CorvaneModels/Calendar/MonthGrid.h"
#include "TestValues.h"

using namespace Qt::StringLiterals;

namespace MonthGridTest {

namespace {

CalendarContext in(const QByteArray &zone, Qt::DayOfWeek firstDay = Qt::Monday)
{
    return {QTimeZone(zone), firstDay};
}

// CalendarEvent is filled by position, so a field added to it or moved within it must be matched
// here and in the broken event at the end of events_data(). Times are UTC text such as
// 2024-06-10T09:00:00Z.
CalendarEvent calendarEvent(const QString &title, const char *start, const char *end, bool allDay = false)
{
    return CalendarEvent{title, utc(start), utc(end), u"Work"_s, std::nullopt, allDay, std::nullopt};
}

// Keeps the list's order, so comparing titles checks the sorting as well as which events were
// chosen.
QStringList titles(const QList<CalendarEvent> &events)
{
    QStringList result;
    for (const CalendarEvent &e : events)
        result.append(e.title);
    return result;
}

} // namespace

class tst_MonthGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void days_data();
    void days();
    void daysWithoutAMonth();
    void events_data();
    void events();
};

// Qt Test runs this before the other slots, and a failure here stops them from running. An unknown
// zone name gives an invalid QTimeZone, so a zone used in a new data row belongs in this list too;
// otherwise a machine without it fails later with puzzling dates.
void tst_MonthGrid::initTestCase()
{
    for (const char *zone : {"Europe/London", "America/New_York", "Asia/Kuala_Lumpur", "America/Santiago"})
        QVERIFY2(QTimeZone(zone).isValid(), zone);
}

void tst_MonthGrid::days_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QDate>("firstCell");
    QTest::addColumn<QDate>("monthStart");
    QTest::addColumn<int>("shortDays"); // 23-hour days between cells (clocks go forward)
    QTest::addColumn<int>("longDays");  // 25-hour days (clocks go back)

    const QDateTime midMarch = utc("2024-03-15T12:00:00Z");
    const QDate march(2024, 3, 1); // a Friday

    // 1 March is a Friday, so a Monday week start puts four days before it, back to 26 February,
    // while a Sunday start puts five, back to the 25th.
    QTest::newRow("London, Monday first, March with the spring change")
        << "Europe/London"_ba << Qt::Monday << midMarch << QDate(2024, 2, 26) << march << 1 << 0;
    QTest::newRow("London, Sunday first, March with the spring change")
        << "Europe/London"_ba << Qt::Sunday << midMarch << QDate(2024, 2, 25) << march << 1 << 0;
    QTest::newRow("New York, Monday first, March with the spring change")
        << "America/New_York"_ba << Qt::Monday << midMarch << QDate(2024, 2, 26) << march << 1 << 0;
    QTest::newRow("New York, Sunday first, March with the spring change")
        << "America/New_York"_ba << Qt::Sunday << midMarch << QDate(2024, 2, 25) << march << 1 << 0;
    // 1 November is also a Friday. The clocks go back on Sunday 3 November, so the gap from that
    // cell to the next is 25 hours.
    QTest::newRow("New York, Sunday first, November with the autumn change")
        << "America/New_York"_ba << Qt::Sunday << utc("2024-11-20T12:00:00Z") << QDate(2024, 10, 27)
        << QDate(2024, 11, 1) << 0 << 1;
    QTest::newRow("London, Monday first, October with the autumn change")
        << "Europe/London"_ba << Qt::Monday << utc("2024-10-01T00:00:00Z") << QDate(2024, 9, 30)
        << QDate(2024, 10, 1) << 0 << 1;
    QTest::newRow("Monday first, month starting on a Sunday: six days before")
        << "Asia/Kuala_Lumpur"_ba << Qt::Monday << utc("2024-09-10T00:00:00Z") << QDate(2024, 8, 26)
        << QDate(2024, 9, 1) << 0 << 0;
    QTest::newRow("Sunday first, month starting on a Sunday: none before")
        << "America/New_York"_ba << Qt::Sunday << utc("2024-09-10T00:00:00Z") << QDate(2024, 9, 1)
        << QDate(2024, 9, 1) << 0 << 0;
    QTest::newRow("Monday first, month starting on a Monday: none before")
        << "Europe/London"_ba << Qt::Monday << utc("2024-04-20T00:00:00Z") << QDate(2024, 4, 1)
        << QDate(2024, 4, 1) << 0 << 0;
    // 23:30 UTC on 31 March is already 1 April in London, still 31 March in New York.
    QTest::newRow("London: the month of the zone's clock")
        << "Europe/London"_ba << Qt::Monday << utc("2024-03-31T23:30:00Z") << QDate(2024, 4, 1)
        << QDate(2024, 4, 1) << 0 << 0;
    QTest::newRow("New York: the month of the zone's clock")
        << "America/New_York"_ba << Qt::Monday << utc("2024-03-31T23:30:00Z") << QDate(2024, 2, 26) << march
        << 1 << 0;
    // The cell for 3 September starts at 01:00. From 2 September 00:00 to there is still 24 hours;
    // the 23-hour gap lies between 3 September 01:00 and 4 September 00:00.
    QTest::newRow("Santiago, a change that swallows a midnight")
        << "America/Santiago"_ba << Qt::Monday << utc("2023-09-15T12:00:00Z") << QDate(2023, 8, 28)
        << QDate(2023, 9, 1) << 1 << 0;
}

void tst_MonthGrid::days()
{
    QFETCH(QByteArray, zone);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(QDateTime, instant);
    QFETCH(QDate, firstCell);
    QFETCH(QDate, monthStart);
    QFETCH(int, shortDays);
    QFETCH(int, longDays);

    const QTimeZone timeZone(zone);
    const QList<QDateTime> cells = MonthGrid::days(instant, in(zone, firstDay));
    QCOMPARE(cells.size(), MonthGrid::cellCount);
    // Guards the table itself: Qt::DayOfWeek and QDate::dayOfWeek() both number Monday 1 to Sunday
    // 7, so a mistyped first cell fails here.
    QCOMPARE(firstCell.dayOfWeek(), int(firstDay));

    int shorter = 0;
    int longer = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QDateTime local = cells[i].toTimeZone(timeZone);
        QCOMPARE(local.date(), firstCell.addDays(i));
        // Every cell is its day's first moment: midnight, or the moment the clocks jump to
        // when the change swallows midnight.
        const bool swallowedMidnight = zone == "America/Santiago" && local.date() == QDate(2023, 9, 3);
        QCOMPARE(local.time(), swallowedMidnight ? QTime(1, 0) : QTime(0, 0));
        if (i > 0) {
            // Elapsed time between the instants, not a difference of wall-clock times, which would
            // hide a clock change. A spring day gives 82800 / 3600 = 23.
            const qint64 hours = cells[i - 1].secsTo(cells[i]) / 3600;
            QVERIFY2(hours >= 23 && hours <= 25, qPrintable(local.toString(Qt::ISODate)));
            shorter += hours == 23;
            longer += hours == 25;
        }
    }
    QCOMPARE(shorter, shortDays);
    QCOMPARE(longer, longDays);
    // The distance in days is the index of the 1st: from 26 February to 1 March 2024 is 4,
    // counting 29 February, so cells[4] must be 1 March.
    QCOMPARE(cells[firstCell.daysTo(monthStart)].toTimeZone(timeZone).date(), monthStart);
}

void tst_MonthGrid::daysWithoutAMonth()
{
    // An invalid instant names no month, and the answer is an empty list, not a grid of invalid
    // dates. The second call passes a real event, so the emptiness comes from the missing day and
    // not from an empty input.
    QVERIFY(MonthGrid::days(QDateTime(), in("Europe/London")).isEmpty());
    QVERIFY(MonthGrid::events({calendarEvent(u"a"_s, "2024-06-10T09:00:00Z", "2024-06-10T10:00:00Z")}, QDateTime(),
                              in("Europe/London"))
                .isEmpty());
}

void tst_MonthGrid::events_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QList<CalendarEvent>>("events");
    QTest::addColumn<QDateTime>("day");
    QTest::addColumn<QStringList>("titles");

    const QList<CalendarEvent> overnight{calendarEvent(u"late shift"_s, "2024-06-09T22:00:00Z", "2024-06-10T01:00:00Z")};
    QTest::newRow("overnight event on its first day") << "Europe/London"_ba << overnight
                                                      << utc("2024-06-09T12:00:00Z") << QStringList{u"late shift"_s};
    // 22:00 UTC is 23:00 in London in summer, so the event ends at 02:00 local on the 10th.
    QTest::newRow("overnight event on its second day") << "Europe/London"_ba << overnight
                                                       << utc("2024-06-10T12:00:00Z") << QStringList{u"late shift"_s};
    QTest::newRow("overnight event not on the day after") << "Europe/London"_ba << overnight
                                                          << utc("2024-06-11T12:00:00Z") << QStringList();

    // Kuala Lumpur is UTC+8, so 10 June runs from 16:00 UTC on the 9th to 16:00 UTC on the 10th.
    // One event ends exactly at the start and another starts exactly at the end; neither counts,
    // while the one covering both edges does.
    QTest::newRow("touching the day's edges is not overlapping")
        << "Asia/Kuala_Lumpur"_ba
        << QList<CalendarEvent>{calendarEvent(u"ends at the start"_s, "2024-06-09T14:00:00Z", "2024-06-09T16:00:00Z"),
                                calendarEvent(u"starts at the end"_s, "2024-06-10T16:00:00Z", "2024-06-10T17:00:00Z"),
                                calendarEvent(u"spans the whole day"_s, "2024-06-09T00:00:00Z", "2024-06-12T00:00:00Z")}
        << utc("2024-06-10T03:00:00Z") << QStringList{u"spans the whole day"_s};

    // The holiday and the midnight call both start at 16:00 UTC, so only the all-day flag puts the
    // holiday ahead. Lunch A and lunch B tie on their start; A ends later, so ordering by end time
    // would swap them.
    QTest::newRow("all-day first, then by start, ties in input order")
        << "Asia/Kuala_Lumpur"_ba
        << QList<CalendarEvent>{calendarEvent(u"standup"_s, "2024-06-10T01:00:00Z", "2024-06-10T01:15:00Z"),
                                calendarEvent(u"midnight call"_s, "2024-06-09T16:00:00Z", "2024-06-09T17:00:00Z"),
                                calendarEvent(u"holiday"_s, "2024-06-09T16:00:00Z", "2024-06-10T16:00:00Z", true),
                                calendarEvent(u"lunch A"_s, "2024-06-10T04:00:00Z", "2024-06-10T05:00:00Z"),
                                calendarEvent(u"lunch B"_s, "2024-06-10T04:00:00Z", "2024-06-10T04:30:00Z"),
                                calendarEvent(u"trip"_s, "2024-06-08T16:00:00Z", "2024-06-11T16:00:00Z", true)}
        << utc("2024-06-10T03:00:00Z")
        << QStringList{u"trip"_s, u"holiday"_s, u"midnight call"_s, u"standup"_s, u"lunch A"_s, u"lunch B"_s};

    // The spring change leaves 31 March with 23 hours in London: it ends at 23:00 UTC.
    const QList<CalendarEvent> aroundTheChange{
        calendarEvent(u"late on the short day"_s, "2024-03-31T22:30:00Z", "2024-03-31T22:45:00Z"),
        calendarEvent(u"just after it"_s, "2024-03-31T23:00:00Z", "2024-03-31T23:30:00Z")};
    // 31 March began at 00:00 UTC, so adding 24 hours would end it at 00:00 UTC on 1 April and
    // wrongly take in the 23:00 event.
    QTest::newRow("short day ends an hour early")
        << "Europe/London"_ba << aroundTheChange << utc("2024-03-31T12:00:00Z")
        << QStringList{u"late on the short day"_s};
    QTest::newRow("the next day starts at its own midnight")
        << "Europe/London"_ba << aroundTheChange << utc("2024-04-01T12:00:00Z") << QStringList{u"just after it"_s};

    // Only the start is invalid. The end lies on the chosen day, and that alone must not place the
    // event there.
    QTest::newRow("an event without readable times is left out")
        << "Europe/London"_ba
        << QList<CalendarEvent>{CalendarEvent{u"broken"_s, QDateTime(), utc("2024-06-10T10:00:00Z"), u"Work"_s,
                                              std::nullopt, false, std::nullopt}}
        << utc("2024-06-10T12:00:00Z") << QStringList();
}

void tst_MonthGrid::events()
{
    QFETCH(QByteArray, zone);
    QFETCH(QList<CalendarEvent>, events);
    QFETCH(QDateTime, day);
    QFETCH(QStringList, titles);
    // The fetched titles hides the helper of the same name, hence the qualified call.
    QCOMPARE(MonthGridTest::titles(MonthGrid::events(events, day, in(zone))), titles);
}

} // namespace MonthGridTest

QTEST_GUILESS_MAIN(MonthGridTest::tst_MonthGrid)
#include "tst_MonthGrid.moc"
