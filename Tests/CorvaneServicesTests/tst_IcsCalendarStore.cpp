/*
 * Follows calendar data from iCalendar text to the events a caller sees. ICalendar::parse reads
 * the text, ICalendar::expand turns it into occurrences within a window, IcsCalendarStore does
 * both for a list of files and web addresses, and CalendarService asks the store. Some tests call
 * parse and expand directly; the others go through a store fed with fixtures, temporary files or a
 * loopback server. Results are mostly compared as lists of UTC start and title, so their order
 * counts as well. The store's problem list describes its latest query, so it is read after one.
 */
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/ICalendar.h"
#include "CorvaneServices/Calendar/IcsCalendarStore.h"
#include "CorvaneServices/Events/ClockChangeSource.h"

#include "LoopbackHttpServer.h"
#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace IcsCalendarStoreTest {

namespace {

QString fixture(const QString &name)
{
    // The directory macro has to be a quoted string literal, because it is joined with the next
    // literal at compile time.
    return QStringLiteral(CORVANE_TEST_DATA_DIR "/calendar/") + name;
}

QUrl fixtureUrl(const QString &name)
{
    return QUrl::fromLocalFile(fixture(name));
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    // Ends the whole run, because an empty array would pass for a calendar without content and
    // make later checks fail for the wrong reason.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

// The year is fixed at 2026; tests about other years build their QDateTime by hand.
QDateTime utc(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
}

// The argument must consist of complete lines, each with its own CRLF: END:VEVENT follows directly
// and would otherwise become part of the last value.
QByteArray calendarOf(const QByteArray &event)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x@corvane.test\r\n" + event
        + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

/// Small events that once stalled the reader or flooded the views.
QList<std::pair<const char *, QByteArray>> hostileEvents()
{
    // Two hundred exceptions, seven minutes apart from midnight on 1 March 2024. The last, i =
    // 199, is 1393 minutes on, at 23:13, so all of them fall on that one day and each removes one
    // occurrence of a rule that runs every minute.
    QByteArray exceptions;
    for (int i = 0; i < 200; ++i)
        exceptions += QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc())
                          .addSecs(qint64(i) * 7 * 60)
                          .toString(u"'EXDATE:'yyyyMMdd'T'HHmmss'Z\r\n'"_s)
                          .toLatin1();
    // Other tests pick these entries by position, so the order matters: the bounded-expansion rows
    // use 0 to 3, and the test of a cut source uses 2.
    return {
        {"a daily rule from the year 24", "SUMMARY:Old\r\nDTSTART:00240330T023000\r\nRRULE:FREQ=DAILY;BYMONTH=3\r\n"},
        {"an all-day event ending 1800 years after its start",
         "SUMMARY:Long\r\nDTSTART;VALUE=DATE:02240402\r\nDTEND;VALUE=DATE:20240331\r\nRRULE:FREQ=DAILY\r\n"},
        {"a rule every second", "SUMMARY:Tick\r\nDTSTART:20240331T000000Z\r\nRRULE:FREQ=SECONDLY\r\n"},
        {"a rule every minute with 200 exception dates",
         "SUMMARY:Busy\r\nDTSTART:20240301T000000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=MINUTELY\r\n" + exceptions},
    };
}

// Gives one line per event, such as "2026-01-13T12:00:00Z Lunch". Converting to UTC first keeps
// the text independent of the zone an event was written in.
QStringList describe(const QList<CalendarEvent> &events)
{
    QStringList result;
    for (const CalendarEvent &event : events)
        result.append(u"%1 %2"_s.arg(event.startDate.toUTC().toString(Qt::ISODate), event.title));
    return result;
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name without it and runs that
// one once per row. Apart from initTestCase, no slot prepares anything for another.
class tst_IcsCalendarStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noSourceIsNotDetermined();
    void repeatingEventsAreExpanded();
    void expansion_data();
    void expansion();
    void hostileEventsStayBounded_data();
    void hostileEventsStayBounded();
    void aCutSourceSaysSo();
    void filesOfOtherPrograms_data();
    void filesOfOtherPrograms();
    void headerLinesOfRealExports_data();
    void headerLinesOfRealExports();
    void emptyLinesAreSkippedWhateverTheLineEnding_data();
    void emptyLinesAreSkippedWhateverTheLineEnding();
    void serviceMayGoAwayWhileACallRuns();
    void storeMayGoAwayWhileACallRuns();
    void rangeEventsCarryTheCalendarsNameAndColour();
    void nextEventAndTimelineFromFiles();
    void badSourceFailsAloneWithAMessage();
    void onlyBadSourcesMeanNoAccess();
    void changedFileIsReadAgain();
    void fileChangesAreReported();
    void addressesAreFetchedAndKept();
    void changedAddressesAreReported();
    void notACalendar_data();
    void notACalendar();
    void expansionBenchmark_data();
    void expansionBenchmark();
};

void tst_IcsCalendarStore::initTestCase()
{
    // Stands in initTestCase because Qt Test runs that slot before the others, and so before the
    // first store is created.
    TestEnvironment::isolateUserFolders();
}

void tst_IcsCalendarStore::noSourceIsNotDetermined()
{
    // Having no source is not the same as being refused: the state is notDetermined, and there is
    // no problem to report. A list whose only source cannot be read gives denied instead.
    auto store = std::make_shared<IcsCalendarStore>();
    CalendarService service(store);
    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::notDetermined);
    QCOMPARE(QCoro::waitFor(store->requestFullAccess()), CalendarAccess::undetermined);
    QCOMPARE(QCoro::waitFor(service.nextEvent(true)), CalendarState{CalendarState::NotDetermined{}});
    QVERIFY(QCoro::waitFor(service.timeline(true)).isEmpty());
    QVERIFY(store->problems().isEmpty());
}

// The expansion has to combine a rule with a moved occurrence, an exception date and a cancelled
// event. The moved stand-up must replace its regular occurrence: 11:00 in Berlin is 10:00Z, and no
// 08:30Z entry may remain for that Monday.
void tst_IcsCalendarStore::repeatingEventsAreExpanded()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"work.ics"_s)});
    CalendarService service(store);

    // Week of 12 January: Monday's stand-up was moved to 11:00, Wednesday's was cancelled by
    // an exception date; the cancelled sync never shows. Berlin is UTC+1 in winter.
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 12, 0), utc(1, 19, 0)))),
             (QStringList{u"2026-01-12T10:00:00Z Stand-up (moved)"_s, u"2026-01-13T00:00:00Z Offsite"_s,
                          u"2026-01-13T14:00:00Z Design review"_s}));
    // Next week the rule resumes; in June the wall time stays 09:30 in summer time (UTC+2).
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 19, 0), utc(1, 22, 0)))),
             (QStringList{u"2026-01-19T08:30:00Z Stand-up"_s, u"2026-01-21T08:30:00Z Stand-up"_s}));
    // 09:30 less two hours gives 07:30Z, against 08:30Z in January. Repeating in UTC instead of
    // the event's zone would keep 08:30Z and shift the meeting to 10:30 on the wall.
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(6, 1, 0), utc(6, 2, 0)))),
             (QStringList{u"2026-06-01T07:30:00Z Stand-up"_s}));
    // The rule ends with the year.
    QVERIFY(QCoro::waitFor(service.events(QDateTime(QDate(2027, 1, 4), QTime(0, 0), QTimeZone::utc()),
                                          QDateTime(QDate(2027, 1, 8), QTime(0, 0), QTimeZone::utc())))
                .isEmpty());
}

void tst_IcsCalendarStore::expansion_data()
{
    // Holds only the lines inside the event, each with its line ending; the test adds the calendar
    // around them.
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("expected");

    // 22:30Z on 7 January is 23:30 in Berlin, exactly the start of the third call, and a rule's
    // end is inclusive. Taking the digits 22:30 as Berlin time would lose that last call.
    QTest::newRow("a rule's UTC end is read in the event's zone")
        << QByteArray("SUMMARY:Late call\r\nDTSTART;TZID=Europe/Berlin:20260105T233000\r\n"
                      "DTEND;TZID=Europe/Berlin:20260105T234500\r\nRRULE:FREQ=DAILY;UNTIL=20260107T223000Z\r\n")
        << utc(1, 1, 0) << utc(1, 31, 0)
        << QStringList{u"2026-01-05T22:30:00Z Late call"_s, u"2026-01-06T22:30:00Z Late call"_s,
                       u"2026-01-07T22:30:00Z Late call"_s};
    // The count includes the first start, so COUNT=2 means 5 and 12 January, however much longer
    // the window is.
    QTest::newRow("a rule with a count")
        << QByteArray("SUMMARY:Course\r\nDTSTART:20260105T100000Z\r\nDURATION:PT1H\r\n"
                      "RRULE:FREQ=WEEKLY;COUNT=2\r\n")
        << utc(1, 1, 0) << utc(3, 1, 0)
        << QStringList{u"2026-01-05T10:00:00Z Course"_s, u"2026-01-12T10:00:00Z Course"_s};
    // About 16,800 daily occurrences lie between the start and the window, so a limit on steps
    // taken from the start could end the series before it gets there.
    QTest::newRow("a daily rule from decades ago still reaches the window")
        << QByteArray("SUMMARY:Pills\r\nDTSTART:19800101T080000Z\r\nDURATION:PT5M\r\nRRULE:FREQ=DAILY\r\n")
        << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{u"2026-01-13T08:00:00Z Pills"_s};
    // The shift from 22:00 to 06:00 reaches into a window that opens at midnight, so the expansion
    // must look back by the event's length. The next shift starts at 22:00, after the window has
    // closed at 12:00.
    QTest::newRow("an occurrence under way at the window's start counts")
        << QByteArray("SUMMARY:Night shift\r\nDTSTART:20260112T220000Z\r\nDTEND:20260113T060000Z\r\n"
                      "RRULE:FREQ=DAILY\r\n")
        << utc(1, 13, 0) << utc(1, 13, 12) << QStringList{u"2026-01-12T22:00:00Z Night shift"_s};
    // The extra date has no time of its own and takes 15:00 from the event's start.
    QTest::newRow("a date-only extra date repeats at the usual time")
        << QByteArray("SUMMARY:Review\r\nDTSTART:20260105T150000Z\r\nDTEND:20260105T160000Z\r\n"
                      "RDATE;VALUE=DATE:20260108\r\n")
        << utc(1, 1, 0) << utc(1, 31, 0)
        << QStringList{u"2026-01-05T15:00:00Z Review"_s, u"2026-01-08T15:00:00Z Review"_s};
    // An end date is exclusive, so equal dates would mean no length at all. The event is given its
    // whole day, which is why a window from 12:00 to 13:00 still finds it.
    QTest::newRow("an all-day event ending on its own day lasts that day")
        << QByteArray("SUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20260113\r\nDTEND;VALUE=DATE:20260113\r\n")
        << utc(1, 13, 12) << utc(1, 13, 13) << QStringList{u"2026-01-13T00:00:00Z Holiday"_s};
    // Berlin's clocks go from 02:00 to 03:00 at 01:00Z on that day, so 02:30 does not exist. The
    // start becomes 03:00, which is 01:00Z, and not 03:30, which would be 01:30Z.
    QTest::newRow("a wall time in the spring gap moves to the gap's end")
        << QByteArray("SUMMARY:Backup\r\nDTSTART;TZID=Europe/Berlin:20260329T023000\r\nDURATION:PT10M\r\n")
        << utc(3, 29, 0) << utc(3, 30, 0) << QStringList{u"2026-03-29T01:00:00Z Backup"_s};
    // 03:00 in New York is 08:00Z, the same moment as 09:00 in Berlin. The removed day still uses
    // up one of the three counted occurrences, so 8 January does not take its place.
    QTest::newRow("an exception written in another zone removes the same moment")
        << QByteArray("SUMMARY:Call\r\nDTSTART;TZID=Europe/Berlin:20260105T090000\r\nDURATION:PT30M\r\n"
                      "RRULE:FREQ=DAILY;COUNT=3\r\nEXDATE;TZID=America/New_York:20260106T030000\r\n")
        << utc(1, 1, 0) << utc(1, 31, 0)
        << QStringList{u"2026-01-05T08:00:00Z Call"_s, u"2026-01-07T08:00:00Z Call"_s};
    QTest::newRow("a cancelled event never shows")
        << QByteArray("SUMMARY:Dropped\r\nSTATUS:CANCELLED\r\nDTSTART:20260113T100000Z\r\n")
        << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{};
}

void tst_IcsCalendarStore::expansion()
{
    QFETCH(QByteArray, event);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, expected);

    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x@corvane.test\r\n" + event
        + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    QString error;
    // The error text serves only the message of the check below, so a row that fails to parse says
    // why.
    const std::optional<ICalendarData> data = ICalendar::parse(text, &error);
    QVERIFY2(data, qPrintable(error));
    QStringList found;
    // The zone is passed in, so the result does not depend on the computer's own. With UTC, the
    // all-day holiday starts at 00:00Z.
    for (const CalendarStoreEvent &occurrence : ICalendar::expand(*data, u"Test"_s, from, to, QTimeZone::utc()))
        found.append(u"%1 %2"_s.arg(occurrence.startDate.toUTC().toString(Qt::ISODate), occurrence.title));
    QCOMPARE(found, expected);
}

void tst_IcsCalendarStore::hostileEventsStayBounded_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    // Lists only the leading occurrences; the next column holds the full number, so rows with
    // thousands of results stay short.
    QTest::addColumn<QStringList>("first");
    // In the all-day row, occurrences starting from 1 April 2023 to 31 March 2024 still touch the
    // window. That is 366 days, because 29 February 2024 lies between them.
    QTest::addColumn<int>("count");
    // Tells whether the expansion must report that it stopped before it was complete.
    QTest::addColumn<bool>("cut");

    const QList<std::pair<const char *, QByteArray>> hostile = hostileEvents();
    const QDateTime march31(QDate(2024, 3, 31), QTime(0, 0), QTimeZone::utc());
    // This is also the day the minute rule starts, so no earlier occurrence reaches into the
    // window. Midnight itself is the first exception, which makes 00:01 the first result.
    const QDateTime march1(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc());
    // The walk starts at the window: a series from the year 24 reaches 2024 at once.
    QTest::newRow(hostile[0].first) << hostile[0].second << march31 << march31.addDays(1)
                                    << QStringList{u"2024-03-31T02:30:00Z Old"_s} << 1 << false;
    // An occurrence lasts a year at most, so a day sees a year of them, not 1,800 years.
    QTest::newRow(hostile[1].first) << hostile[1].second << march31 << march31.addDays(1)
                                    << QStringList{u"2023-04-01T00:00:00Z Long"_s} << 366 << false;
    // The day holds 86,400 of these occurrences. The list ends at the limit, and the cut flag
    // tells the caller that it is not the full answer.
    QTest::newRow(hostile[2].first) << hostile[2].second << march31 << march31.addDays(1)
                                    << QStringList{u"2024-03-31T00:00:00Z Tick"_s, u"2024-03-31T00:00:01Z Tick"_s}
                                    << ICalendar::maxEventsPerWindow << true;
    // 1,440 minutes of the day less the 200 exceptions.
    QTest::newRow(hostile[3].first) << hostile[3].second << march1 << march1.addDays(1)
                                    << QStringList{u"2024-03-01T00:01:00Z Busy"_s, u"2024-03-01T00:02:00Z Busy"_s}
                                    << 1440 - 200 << false;
    // Without a count, nothing before the window has to be enumerated, so the first result is the
    // window's very first second although the rule began 54 years earlier.
    QTest::newRow("a rule every second since 1970")
        << QByteArray("SUMMARY:Since\r\nDTSTART:19700101T000000Z\r\nRRULE:FREQ=SECONDLY\r\n") << march31
        << march31.addDays(1) << QStringList{u"2024-03-31T00:00:00Z Since"_s} << ICalendar::maxEventsPerWindow << true;
    // A billion seconds from 1970 run out in September 2001, so nothing falls into the window. The
    // flag is expected all the same: the result is empty because the walk was stopped, not because
    // it established that the series had ended.
    QTest::newRow("a rule with a count of a billion seconds since 1970")
        << QByteArray("SUMMARY:Counted\r\nDTSTART:19700101T000000Z\r\nRRULE:FREQ=SECONDLY;COUNT=1000000000\r\n")
        << march31 << march31.addDays(1) << QStringList{} << 0 << true;
}

void tst_IcsCalendarStore::hostileEventsStayBounded()
{
    QFETCH(QByteArray, event);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, first);
    QFETCH(int, count);
    QFETCH(bool, cut);

    const std::optional<ICalendarData> data = ICalendar::parse(calendarOf(event));
    QVERIFY(data);
    // Starts as false, so rows that expect no cut hold whether or not the expansion writes to the
    // flag.
    bool wasCut = false;
    const QList<CalendarStoreEvent> found = ICalendar::expand(*data, u"x"_s, from, to, QTimeZone::utc(), &wasCut);
    QCOMPARE(found.size(), count);
    QCOMPARE(wasCut, cut);
    QStringList starts;
    // QList::first must not be asked for more entries than there are. Taking the smaller size lets
    // a result that is too short fail in the comparison below instead.
    for (const CalendarStoreEvent &occurrence : found.first(std::min<qsizetype>(found.size(), first.size())))
        starts.append(u"%1 %2"_s.arg(occurrence.startDate.toUTC().toString(Qt::ISODate), occurrence.title));
    QCOMPARE(starts, first);
    for (const CalendarStoreEvent &occurrence : found) {
        // Within the window; a moment without length counts at the window's start.
        QVERIFY(occurrence.startDate < to);
        // The rules that run every second give neither end nor duration, so their occurrences have
        // no length. The one at the window's start ends there too and passes only through the
        // second condition.
        QVERIFY(occurrence.endDate > from || occurrence.startDate == from);
        // Lengths are capped as well: the event written with an end 1800 years after its start
        // must come out no longer than this limit.
        QVERIFY(occurrence.startDate.secsTo(occurrence.endDate) <= ICalendar::maxEventSeconds);
    }
    // No occurrence starts at an exception.
    const QList<QByteArray> lines = event.split('\n');
    // The exceptions are taken from the row's own text, so rows without any pass straight through.
    for (const QByteArray &line : lines) {
        if (!line.startsWith("EXDATE:"))
            continue;
        // Position 7 is the first character after "EXDATE:", and trimming removes the CR left over
        // from splitting at LF. The format treats the Z as plain text, so the parsed value is not
        // in UTC; its date and time are put into UTC for the comparison.
        const QDateTime exception = QDateTime::fromString(QString::fromLatin1(line.mid(7).trimmed()),
                                                          u"yyyyMMdd'T'HHmmss'Z'"_s);
        QVERIFY(std::none_of(found.begin(), found.end(), [&](const CalendarStoreEvent &occurrence) {
            return occurrence.startDate.toSecsSinceEpoch() == QDateTime(exception.date(), exception.time(), QTimeZone::utc()).toSecsSinceEpoch();
        }));
    }
}

// The store must pass on the cut flag of an expansion as a problem that names the source, and only
// for as long as the latest window is affected.
void tst_IcsCalendarStore::aCutSourceSaysSo()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ticks.ics"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Entry 2 is the rule that runs every second, starting on 31 March 2024.
    file.write(calendarOf(hostileEvents()[2].second));
    // Closed before the store reads the file, so no part of the text is still waiting in the write
    // buffer.
    file.close();

    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({QUrl::fromLocalFile(path), fixtureUrl(u"home.ics"_s)});
    const QDateTime march31(QDate(2024, 3, 31), QTime(0, 0), QTimeZone::utc());
    // The total equals the limit, so home.ics adds nothing on this day, and the note below names
    // ticks.ics alone.
    QCOMPARE(QCoro::waitFor(store->events(march31, march31.addDays(1))).size(), ICalendar::maxEventsPerWindow);
    QCOMPARE(store->problems(), QStringList{ICalendar::cutProblem(u"ticks.ics"_s)});
    // A window the cap does not reach clears the note.
    QCOMPARE(QCoro::waitFor(store->events(march31.addDays(-1), march31)).size(), 0);
    QVERIFY(store->problems().isEmpty());
}

void tst_IcsCalendarStore::filesOfOtherPrograms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("expected");
    // An empty list is a real expectation here: the file must be read without any complaint.
    QTest::addColumn<QStringList>("problems");

    // Twelve hours ahead, 20:00Z on 12 January is already 08:00 on the 13th, so the window has to
    // open a day early.
    QTest::newRow("a zone the file defines itself, 12 hours ahead")
        << u"custom-zone.ics"_s << utc(1, 12, 0) << utc(1, 14, 0) << QStringList{u"2026-01-12T20:00:00Z Briefing"_s}
        << QStringList{};
    // The UTC start moves from 08:00 to 07:00 within one week because the wall time stays the same
    // while the zone goes over to summer time.
    QTest::newRow("a zone the file defines with summer time, both sides of its change")
        << u"custom-zone-with-summer-time.ics"_s << utc(3, 1, 0) << utc(5, 1, 0)
        << QStringList{u"2026-03-22T08:00:00Z Hike"_s, u"2026-03-29T07:00:00Z Hike"_s} << QStringList{};
    QTest::newRow("zone names behind folders and programs' paths")
        << u"prefixed-zones.ics"_s << utc(1, 13, 0) << utc(1, 14, 0)
        << QStringList{u"2026-01-13T08:00:00Z Posix"_s, u"2026-01-13T09:00:00Z Right"_s,
                       u"2026-01-13T10:00:00Z Free association"_s, u"2026-01-13T11:00:00Z Mozilla"_s}
        << QStringList{};
    // Two events come out of this file, but the zone is named once. Reading the times as UTC keeps
    // the events visible, and the note tells the user that they may be off.
    QTest::newRow("a zone nobody knows is read as UTC and reported once")
        << u"unknown-zone.ics"_s << utc(1, 13, 0) << utc(1, 14, 0)
        << QStringList{u"2026-01-13T09:00:00Z First"_s, u"2026-01-13T14:00:00Z Second"_s}
        << QStringList{u"unknown-zone.ics names time zones that are not known (Nowhere Standard Time); their times "
                       "are read as UTC."_s};
    QTest::newRow("unreadable events are counted, the good ones kept")
        << u"unreadable-events.ics"_s << utc(1, 13, 0) << utc(1, 14, 0)
        << QStringList{u"2026-01-13T09:00:00Z Good"_s, u"2026-01-13T15:00:00Z Also good"_s}
        << QStringList{u"2 events in unreadable-events.ics could not be read."_s};
    // The event is kept, unlike one whose start cannot be read; the ambiguity is settled by order
    // and reported.
    QTest::newRow("a start given twice: the first counts")
        << u"repeated-start.ics"_s << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{u"2026-01-13T09:00:00Z Twice"_s}
        << QStringList{u"repeated-start.ics is malformed: an event gives DTSTART more than once; the first one is "
                       "used."_s};
    QTest::newRow("a line that is not a property is skipped and counted")
        << u"not-a-property.ics"_s << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{u"2026-01-13T09:00:00Z Kept"_s}
        << QStringList{u"1 line in not-a-property.ics could not be read."_s};
    QTest::newRow("blank lines, as web calendars export them, are skipped silently")
        << u"blank-lines.ics"_s << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{u"2026-01-13T09:00:00Z Spaced"_s}
        << QStringList{};
    // A single impossible date leaves out the whole event, even when only its repeat end or an
    // exception is affected. Dropping just the bad part would show days the calendar's owner had
    // excluded.
    QTest::newRow("a day that does not exist in a start, end, repeat end or exception makes its event unreadable")
        << u"invalid-dates.ics"_s << utc(1, 13, 0) << utc(1, 14, 0)
        << QStringList{u"2026-01-13T09:00:00Z Good"_s, u"2026-01-13T15:00:00Z Also good"_s}
        << QStringList{u"4 events in invalid-dates.ics could not be read."_s};
}

void tst_IcsCalendarStore::filesOfOtherPrograms()
{
    QFETCH(QString, file);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, problems);

    // The same moments whatever zone the computer is in.
    const QByteArray savedZone = qgetenv("TZ");
    // Runs on every way out, including the early return of a failed check, so later tests get the
    // original zone back. A null array means the variable was not set, in which case it is removed
    // and not set to empty text.
    const auto restore = qScopeGuard([&] {
        if (savedZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedZone);
        // The C library keeps the zone it has read, so it must be told to look at the variable
        // again after each change, here as well as in the loop.
        tzset();
    });
    // In January, Auckland is 13 hours ahead of UTC and Los Angeles 8 behind. An unwanted use of
    // the local zone would move times in opposite directions, often onto another day.
    for (const QByteArray zone : {"Pacific/Auckland", "America/Los_Angeles", "UTC"}) {
        qputenv("TZ", zone);
        tzset();
        // Makes sure the switch took effect; otherwise all three rounds could run in one zone and
        // prove nothing.
        QCOMPARE(QTimeZone::systemTimeZoneId(), zone);
        // A new store for each zone, so nothing read under the previous zone is reused.
        auto store = std::make_shared<IcsCalendarStore>();
        store->setSources({fixtureUrl(file)});
        CalendarService service(store);
        QCOMPARE(describe(QCoro::waitFor(service.events(from, to))), expected);
        QCOMPARE(store->problems(), problems);
    }
}

void tst_IcsCalendarStore::headerLinesOfRealExports_data()
{
    // Lines placed in the calendar before the event; the next column holds lines placed inside the
    // event. Line endings are added by the test, so the same row layout works with CRLF and with
    // bare LF.
    QTest::addColumn<QByteArrayList>("header");
    QTest::addColumn<QByteArrayList>("event");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("problems");

    const QByteArrayList none;
    const QString plain = u"Stand-up"_s;
    QTest::newRow("an empty calendar description, as web calendars export one")
        << QByteArrayList{"X-WR-CALNAME:Work", "X-WR-TIMEZONE:Europe/Berlin", "X-WR-CALDESC:"} << none << "\r\n"_ba
        << false << u"Work"_s << plain << QStringList{};
    // An empty name is read as an empty title and is no problem worth reporting.
    QTest::newRow("an empty calendar name") << QByteArrayList{"X-WR-CALNAME:"} << none << "\r\n"_ba << false << QString()
                                            << plain << QStringList{};
    QTest::newRow("an empty description and location in every event")
        << QByteArrayList{"X-WR-CALNAME:Work"} << QByteArrayList{"DESCRIPTION:", "LOCATION:", "SEQUENCE:0"}
        << "\r\n"_ba << false << u"Work"_s << plain << QStringList{};
    // The value begins at the first colon outside quotes. In the location line that is the one
    // before geo:, not the one in "Office: 3rd floor"; splitting at the quoted colon would break
    // the parameter in two.
    QTest::newRow("vendor properties with parameters, quoted colons among them")
        << QByteArrayList{"X-WR-CALNAME:Work", "X-MS-OLK-FORCEINSPECTOROPEN:TRUE"}
        << QByteArrayList{"X-APPLE-STRUCTURED-LOCATION;VALUE=URI;X-ADDRESS=\"1 Main St\\nTown\";"
                          "X-TITLE=\"Office: 3rd floor\":geo:52.1,4.3",
                          "X-MICROSOFT-CDO-BUSYSTATUS:BUSY", "X-ALT-DESC;FMTTYPE=text/html:<p>Agenda</p>"}
        << "\r\n"_ba << false << u"Work"_s << plain << QStringList{};
    // The same search with nothing after the colon: the colon in "a:b" is quoted, and the empty
    // value behind the last one is still a valid line.
    QTest::newRow("vendor properties with parameters and empty values")
        << QByteArrayList{"X-WR-CALNAME:Work", "X-WR-RELCALID;X-SOURCE=\"a:b\":"}
        << QByteArrayList{"X-GOOGLE-CONFERENCE;LANGUAGE=en:", "COMMENT;VALUE=TEXT:"} << "\r\n"_ba << false
        << u"Work"_s << plain << QStringList{};
    // C3 and A9 together are é in UTF-8. The line break and the single blank after it have to be
    // taken out of the raw bytes before decoding; decoding each line on its own would give two
    // broken characters.
    QTest::newRow("a folded line that splits a UTF-8 character")
        << QByteArrayList{"X-WR-CALNAME:Caf\xC3", " \xA9 Nord"} << QByteArrayList{} << "\r\n"_ba << false
        << u"Caf\u00E9 Nord"_s << plain << QStringList{};
    // Here the continuation begins with a tab, which marks a folded line just as a blank does. The
    // first letter, D8 B5, is split across the break.
    QTest::newRow("a folded summary that splits an Arabic letter")
        << QByteArrayList{"X-WR-CALNAME:Work"} << QByteArrayList{"SUMMARY:\xD8", "\t\xB5\xD9\x84\xD8\xA7\xD8\xA9"}
        << "\r\n"_ba << false << u"Work"_s << u"\u0635\u0644\u0627\u0629"_s << QStringList{};
    QTest::newRow("a byte order mark before the calendar")
        << QByteArrayList{"X-WR-CALNAME:Work", "X-WR-CALDESC:"} << none << "\r\n"_ba << true << u"Work"_s << plain
        << QStringList{};
    QTest::newRow("bare LF line ends with an empty value")
        << QByteArrayList{"X-WR-CALNAME:Work", "X-WR-CALDESC:"} << QByteArrayList{"LOCATION:"} << "\n"_ba << false
        << u"Work"_s << plain << QStringList{};
    // Without a colon or semicolon the text has neither name nor value. It is skipped, and the
    // rest of the calendar is still read.
    QTest::newRow("a line that is no property is still counted")
        << QByteArrayList{"X-WR-CALNAME:Work", "X-WR-CALDESC:", "NOT A PROPERTY"} << none << "\r\n"_ba << false
        << u"Work"_s << plain << QStringList{u"1 line in Work.ics could not be read."_s};
    // Unlike an empty description or location, an empty URL counts as an unreadable line, but the
    // event it belongs to stays.
    QTest::newRow("an empty address is no address and is counted")
        << QByteArrayList{"X-WR-CALNAME:Work"} << QByteArrayList{"URL:"} << "\r\n"_ba << false << u"Work"_s << plain
        << QStringList{u"1 line in Work.ics could not be read."_s};
}

void tst_IcsCalendarStore::headerLinesOfRealExports()
{
    QFETCH(QByteArrayList, header);
    QFETCH(QByteArrayList, event);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, byteOrderMark);
    QFETCH(QString, title);
    QFETCH(QString, summary);
    QFETCH(QStringList, problems);

    QByteArrayList lines{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Corvane tests//EN", "CALSCALE:GREGORIAN",
                         "METHOD:PUBLISH"};
    lines += header;
    lines += QByteArrayList{"BEGIN:VEVENT", "UID:standup@corvane.test", "DTSTAMP:20260101T000000Z",
                            "DTSTART:20260113T090000Z", "DTEND:20260113T091500Z"};
    // A row with its own summary must not get a second one, or it would be unclear which title is
    // being tested. Only the start of each entry is looked at, so the folded summary is recognised
    // by its first part.
    if (!std::any_of(event.cbegin(), event.cend(), [](const QByteArray &line) { return line.startsWith("SUMMARY"); }))
        lines.append("SUMMARY:Stand-up");
    lines += event;
    lines += QByteArrayList{"END:VEVENT", "END:VCALENDAR"};
    // Joining puts a line ending between the two halves of a split entry, which turns them into a
    // real folded line. One more is added after the last line, since join only writes between
    // entries.
    const QByteArray text = (byteOrderMark ? "\xEF\xBB\xBF"_ba : QByteArray()) + lines.join(lineEnd) + lineEnd;

    QString error;
    const std::optional<ICalendarData> data = ICalendar::parse(text, &error);
    QVERIFY2(data, qPrintable(error));
    QCOMPARE(data->title, title);
    // The name passed here only appears in the messages; no file of that name is read.
    QCOMPARE(ICalendar::problems(*data, u"Work.ics"_s), problems);
    const QList<CalendarStoreEvent> events
        = ICalendar::expand(*data, data->title, utc(1, 13, 0), utc(1, 14, 0), QTimeZone::utc());
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.constFirst().title, summary);
    QCOMPARE(events.constFirst().startDate, utc(1, 13, 9));
    // Holds for each row, including those with "LOCATION:": an empty value is the same as no
    // location, not an empty text.
    QCOMPARE(events.constFirst().location, std::optional<QString>());
}

void tst_IcsCalendarStore::emptyLinesAreSkippedWhateverTheLineEnding_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("emptyLine");
    // As calendar services export them: an empty line between a zone and the first event.
    QTest::newRow("CRLF lines, a bare LF") << "\r\n"_ba << "\n"_ba;
    QTest::newRow("CRLF lines, an empty CRLF line") << "\r\n"_ba << "\r\n"_ba;
    QTest::newRow("CRLF lines, a bare CR") << "\r\n"_ba << "\r"_ba;
    // The first CR ends an empty line of its own, and the CRLF after it ends another.
    QTest::newRow("CRLF lines, CR CR LF") << "\r\n"_ba << "\r\r\n"_ba;
    QTest::newRow("LF lines, a bare LF") << "\n"_ba << "\n"_ba;
    QTest::newRow("LF lines, a bare CR") << "\n"_ba << "\r"_ba;
    QTest::newRow("CR lines, a bare CR") << "\r"_ba << "\r"_ba;
    // Together with the preceding line's CR, this LF forms an ordinary CRLF, so a reader may see
    // no empty line here at all. The result must be the same either way.
    QTest::newRow("CR lines, a bare LF") << "\r"_ba << "\n"_ba;
}

void tst_IcsCalendarStore::emptyLinesAreSkippedWhateverTheLineEnding()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, emptyLine);
    // The zone has one offset all year, twelve hours ahead, and a name that only this file
    // defines. If the empty line after END:VTIMEZONE upset the reader, the event would lose its
    // zone and start at 08:00Z.
    const QList<QByteArray> before{
        "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Corvane tests//EN", "X-WR-CALNAME:Exported",
        "BEGIN:VTIMEZONE", "TZID:Corvane Islands Standard Time", "BEGIN:STANDARD", "DTSTART:19700101T000000",
        "TZOFFSETFROM:+1200", "TZOFFSETTO:+1200", "TZNAME:CIST", "END:STANDARD", "END:VTIMEZONE"};
    // " ing" continues the summary, its leading blank being the fold mark, so the title is
    // "Briefing".
    const QList<QByteArray> after{
        "BEGIN:VEVENT", "UID:briefing@corvane.test", "SUMMARY:Brief", " ing",
        "DTSTART;TZID=Corvane Islands Standard Time:20260113T080000", "DURATION:PT1H", "END:VEVENT", "END:VCALENDAR"};
    // The empty line also stands inside the folded summary, and before the file's end.
    QByteArray text = before.join(lineEnd) + lineEnd + emptyLine;
    // The first three entries end with "SUMMARY:Brief", so the empty line lands between the two
    // halves of the title. A reader that let it end the property would report "Brief" and an
    // unreadable line.
    text += after.mid(0, 3).join(lineEnd) + lineEnd + emptyLine + after.mid(3).join(lineEnd) + lineEnd + emptyLine;

    QTemporaryDir folder;
    QFile file(folder.filePath(u"exported.ics"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({QUrl::fromLocalFile(file.fileName())});
    CalendarService service(store);
    // 08:00 on 13 January in the file's own zone is 20:00Z on the 12th, which is why the window
    // opens that early.
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 12, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-12T20:00:00Z Briefing"_s});
    QCOMPARE(store->problems(), QStringList());
}

void tst_IcsCalendarStore::serviceMayGoAwayWhileACallRuns()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"home.ics"_s)});
    // Watches the store without keeping it alive, so the last check can tell whether anybody still
    // holds it.
    const std::weak_ptr<IcsCalendarStore> watch = store;
    auto service = std::make_unique<CalendarService>(store);

    // The file is read on a worker thread, so the call is usually still running here; on a
    // busy machine the read may already be done, and the call must end well either way.
    QCoro::Task<QList<CalendarEvent>> pending = service->events(utc(1, 13, 0), utc(1, 14, 0));
    service.reset();
    store.reset();
    // The task is moved because it cannot be copied; waiting consumes it.
    QCOMPARE(describe(QCoro::waitFor(std::move(pending))), QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    // Once the call is over, nothing may still own the store. A reference left behind in the
    // coroutine would keep it from being freed.
    QVERIFY(watch.expired());
}

void tst_IcsCalendarStore::storeMayGoAwayWhileACallRuns()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackResponse calendar;
    calendar.body = fixtureBytes(u"home.ics"_s);
    // Holds the answer back long enough for the store to be destroyed while the request is still
    // open.
    calendar.delay = std::chrono::milliseconds(200);
    server.route("GET", u"/home.ics"_s, calendar);

    // The call waits for the address while its store goes away; a second call waits in line.
    auto store = std::make_unique<IcsCalendarStore>();
    store->setSources({server.url(u"/home.ics"), fixtureUrl(u"work.ics"_s)});
    QCoro::Task<QList<CalendarStoreEvent>> pending = store->events(utc(1, 13, 0), utc(1, 14, 0));
    QCoro::Task<CalendarAuthorization> waiting = store->authorization();
    // The test is the store's only direct owner here, so this destroys it while one call is
    // running and another is queued. Both must still finish with proper results and not hang or
    // touch the destroyed object.
    store.reset();
    // Lunch comes from the delayed address, the offsite and the design review from the file: the
    // call completes all its sources.
    QCOMPARE(QCoro::waitFor(std::move(pending)).size(), 3);
    QCOMPARE(QCoro::waitFor(std::move(waiting)), CalendarAuthorization::fullAccess);
}

void tst_IcsCalendarStore::rangeEventsCarryTheCalendarsNameAndColour()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"work.ics"_s), fixtureUrl(u"home.ics"_s)});
    CalendarService service(store);

    const QList<CalendarEvent> events = QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)));
    // Events are ordered by start across sources: lunch, from the second file, stands between two
    // events from the first.
    QCOMPARE(describe(events), (QStringList{u"2026-01-13T00:00:00Z Offsite"_s, u"2026-01-13T12:00:00Z Lunch"_s,
                                           u"2026-01-13T14:00:00Z Design review"_s}));
    const CalendarEvent &offsite = events[0];
    QVERIFY(offsite.isAllDay);
    // The end is exclusive, so the offsite covers 13 and 14 January.
    QCOMPARE(offsite.endDate, utc(1, 15, 0));
    QCOMPARE(offsite.calendar, u"Work"_s);
    QCOMPARE(offsite.colorHex, std::optional(u"#8040FF"_s));
    // A file without a name is named after itself and has no colour.
    QCOMPARE(events[1].calendar, u"home"_s);
    // A missing colour is an empty optional, not a default colour; choosing one is left to the
    // caller.
    QCOMPARE(events[1].colorHex, std::nullopt);
    // The duration gives the end; the link field wins over the link in the description.
    QCOMPARE(events[2].endDate, utc(1, 13, 15, 30));
    QCOMPARE(events[2].url, std::optional(QUrl(u"https://calendar.example.com/review"_s)));
}

void tst_IcsCalendarStore::nextEventAndTimelineFromFiles()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"work.ics"_s), fixtureUrl(u"home.ics"_s)});
    CalendarService service(store);

    // Lunch ends exactly at 13:00 and the offsite is all-day: the review is next.
    const CalendarState next = QCoro::waitFor(service.nextEvent(false, utc(1, 13, 13)));
    // Checked first, because the lines below reach through the result, and a state without an
    // event has none to give.
    QVERIFY(next.event());
    QCOMPARE(next.event()->title, u"Design review"_s);
    // The next event comes without a colour, although the Work calendar has one, as the range
    // query shows.
    QCOMPARE(next.event()->colorHex, std::nullopt);

    // Monday's stand-up takes its link from the description ("…/standup, or dial in").
    const QList<CalendarEvent> monday = QCoro::waitFor(service.timeline(false, utc(1, 19, 12), CalendarContext{}));
    QCOMPARE(describe(monday), QStringList{u"2026-01-19T08:30:00Z Stand-up"_s});
    // The comma that follows the address in the text must not become part of the link.
    QCOMPARE(monday[0].url, std::optional(QUrl(u"https://meet.example.com/standup"_s)));
    QCOMPARE(monday[0].calendar, u"Work"_s);
}

void tst_IcsCalendarStore::badSourceFailsAloneWithAMessage()
{
    auto store = std::make_shared<IcsCalendarStore>();
    // The readable file stands between unreadable sources, so a failure before it or after it must
    // not stop the others from being read.
    store->setSources({fixtureUrl(u"broken.ics"_s), fixtureUrl(u"home.ics"_s), fixtureUrl(u"missing.ics"_s),
                      QUrl(u"ftp://example.com/cal.ics"_s), QUrl(u"https://[::1/cal.ics"_s)});
    CalendarService service(store);

    // One readable source is enough for full access; the failures show only in the problem list.
    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::fullAccess);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    // Problems follow the order of the sources. The label is the file name or the host, and a
    // general text where the address is invalid and so gives no host.
    QCOMPARE(store->problems(), (QStringList{u"broken.ics: It is not an iCalendar file."_s,
                                            u"missing.ics: The file does not exist."_s,
                                            u"example.com: Only calendar files and http or https addresses can be read."_s,
                                            u"Calendar address: The address is not valid."_s}));
}

void tst_IcsCalendarStore::onlyBadSourcesMeanNoAccess()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"broken.ics"_s)});
    CalendarService service(store);
    // A source is set but none can be read, so the answer is denied and not notDetermined, which
    // is kept for an empty list.
    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::denied);
    QCOMPARE(QCoro::waitFor(service.nextEvent(true)), CalendarState{CalendarState::Denied{}});
    QVERIFY(QCoro::waitFor(service.events(utc(1, 1, 0), utc(12, 31, 0))).isEmpty());
}

void tst_IcsCalendarStore::changedFileIsReadAgain()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cal.ics"_s);
    // The minute gives each version its own modification time, 08:00, 08:01 and 08:02. A failed
    // check in here leaves only the lambda: the test is marked as failed, but the lines after the
    // call still run.
    auto write = [&](const QByteArray &text, int minute) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // An explicit time, so the change shows even within the file system's time resolution.
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(8, minute), QTimeZone::utc()),
                                 QFileDevice::FileModificationTime));
    };
    const QByteArray home = fixtureBytes(u"home.ics"_s);
    write(home, 0);

    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({QUrl::fromLocalFile(path)});
    CalendarService service(store);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});

    // replace works in place, so a copy is changed and the original bytes stay as they were.
    write(QByteArray(home).replace("SUMMARY:Lunch", "SUMMARY:Brunch"), 1);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Brunch"_s});

    // Damaged in place: the reader says so instead of showing stale events.
    write("garbage", 2);
    // A damaged file loses its events at once, whereas a web address that stops giving a calendar
    // keeps its last good copy.
    QVERIFY(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0))).isEmpty());
    QCOMPARE(store->problems(), QStringList{u"cal.ics: It is not an iCalendar file."_s});
}

void tst_IcsCalendarStore::fileChangesAreReported()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cal.ics"_s);
    const QByteArray home = fixtureBytes(u"home.ics"_s);
    auto save = [](const QString &target, const QByteArray &text) {
        // Replaced whole, as editors save.
        QSaveFile file(target);
        // QSaveFile writes to a temporary file and puts it in the target's place on commit. The
        // path then leads to a different file, so a watch tied to the old one would miss the next
        // save.
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    };
    QVERIFY(save(path, home));

    auto store = std::make_shared<IcsCalendarStore>();
    // The spies are attached before the sources are set, so the count of zero further down also
    // proves that setting them sends no notice.
    QSignalSpy notices(store.get(), &IcsCalendarStore::calendarsChanged);
    // The system-events feed hears of it through its calendar source.
    ClockChangeSource feedSource{QDBusConnection(u"none"_s)};
    // The bus connection above has a name nobody has opened, so the calendar store is what drives
    // the feed in this test.
    feedSource.followCalendarStore(store.get());
    QSignalSpy feedNotices(&feedSource, &CalendarChangeSource::calendarStoreChanged);
    store->setSources({QUrl::fromLocalFile(path)});

    // Other files in the folder are none of the reader's business.
    QVERIFY(save(folder.filePath(u"notes.txt"_s), "unrelated"));
    // The absence of a signal cannot be polled for, so the test waits a fixed time. It has to be
    // longer than the store takes to report a change, or the check would pass too early.
    QTest::qWait(400);
    QCOMPARE(notices.count(), 0);

    QVERIFY(save(path, home + "\r\n"));
    // One save must give one notice, although replacing a file can touch the folder several times.
    QTRY_COMPARE(notices.count(), 1);
    // Compared without waiting: the feed has to pass the notice on at once.
    QCOMPARE(feedNotices.count(), 1);
    // The replaced file is still watched.
    QVERIFY(save(path, home + "\r\n\r\n"));
    QTRY_COMPARE(notices.count(), 2);
    QVERIFY(QFile::remove(path));
    // Removing the file counts as a change, and so does its return at the same path just below, so
    // the store must go on watching for a file that is gone.
    QTRY_COMPARE(notices.count(), 3);
    QVERIFY(save(path, home));
    QTRY_COMPARE(notices.count(), 4);
    QCOMPARE(feedNotices.count(), 4);

    // A source taken off the list is no longer watched.
    store->setSources({});
    QVERIFY(save(path, home + "\r\n"));
    QTest::qWait(400);
    QCOMPARE(notices.count(), 4);
}

void tst_IcsCalendarStore::addressesAreFetchedAndKept()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackResponse calendar;
    calendar.headers = {{"Content-Type", "text/calendar"}};
    calendar.body = fixtureBytes(u"home.ics"_s);
    server.route("GET", u"/private-token/home.ics"_s, calendar);
    // Two addresses on one host, one good and one failing, show that a failing address does not
    // keep the other's events away.
    server.route("GET", u"/gone.ics"_s, LoopbackResponse{.status = 404});

    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({server.url(u"/private-token/home.ics"), server.url(u"/gone.ics")});
    CalendarService service(store);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    // The problem names the host only: a private address carries its secret in the path.
    QCOMPARE(store->problems(), QStringList{u"127.0.0.1: The address answered with HTTP status 404."_s});
    // One request for each address, the failing one included.
    const qsizetype fetched = server.requests().size();
    QCOMPARE(fetched, 2);

    // Within the refresh interval the kept copy answers.
    QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)));
    // The failed address is not asked again either while the interval lasts.
    QCOMPARE(server.requests().size(), fetched);

    // A failing refetch keeps the last good copy and reports the failure.
    store->setRefreshInterval(std::chrono::milliseconds(0));
    // With an interval of zero, each query from here on fetches again, so the new answer takes
    // effect at once.
    server.route("GET", u"/private-token/home.ics"_s, LoopbackResponse{.status = 500});
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    // Looks for the entry instead of comparing the list, because the other address still reports
    // its 404 under the same host name.
    QVERIFY(store->problems().contains(u"127.0.0.1: The address answered with HTTP status 500."_s));

    // A network's sign-in page answering 200 is a failure too: the last good copy stays,
    // and the failure is reported once however often it repeats.
    server.route("GET", u"/private-token/home.ics"_s, LoopbackResponse{.body = "<html>login</html>"});
    // Two rounds, because a message added anew with each failed fetch would show as a count of 2
    // in the second one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
                 QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
        // The kept copy still counts as a readable source, so the failure does not withdraw
        // access.
        QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::fullAccess);
        QCOMPARE(store->problems().count(u"127.0.0.1: The address did not answer with a calendar."_s), 1);
    }
    // Without a good copy, the reply's reason is the source's failure.
    auto fresh = std::make_shared<IcsCalendarStore>();
    // The kept copy belongs to the store that fetched it. This one starts without any, so the same
    // reply means denied, and the message gives the parser's reason instead of the one for a
    // failed refresh.
    fresh->setSources({server.url(u"/private-token/home.ics")});
    QCOMPARE(QCoro::waitFor(fresh->authorization()), CalendarAuthorization::denied);
    QCOMPARE(fresh->problems(), QStringList{u"127.0.0.1: It is not an iCalendar file."_s});
}

void tst_IcsCalendarStore::changedAddressesAreReported()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    const QByteArray home = fixtureBytes(u"home.ics"_s);
    // Sets the same route again, so the next fetch gets the new body.
    auto serve = [&](const QByteArray &body) {
        LoopbackResponse calendar;
        calendar.headers = {{"Content-Type", "text/calendar"}};
        calendar.body = body;
        server.route("GET", u"/home.ics"_s, calendar);
    };
    serve(home);

    auto store = std::make_shared<IcsCalendarStore>();
    // With an interval of zero, each authorization call below fetches the address again and so
    // serves as the refresh under test.
    store->setRefreshInterval(std::chrono::milliseconds(0));
    store->setSources({server.url(u"/home.ics")});
    QSignalSpy notices(store.get(), &IcsCalendarStore::calendarsChanged);
    ClockChangeSource feedSource{QDBusConnection(u"none"_s)};
    feedSource.followCalendarStore(store.get());
    QSignalSpy feedNotices(&feedSource, &CalendarChangeSource::calendarStoreChanged);

    // The first copy is what the caller reads anyway; a refetch that gives the same events
    // (servers stamp each reply anew) changes nothing.
    QCoro::waitFor(store->authorization());
    // Adds a time stamp line to the event. The bytes differ but the events do not, so the store
    // has to compare what it read and not the raw reply.
    serve(QByteArray(home).replace("UID:lunch", "DTSTAMP:20260101T000000Z\r\nUID:lunch"));
    QCoro::waitFor(store->authorization());
    QCOMPARE(notices.count(), 0);

    serve(QByteArray(home).replace("SUMMARY:Lunch", "SUMMARY:Brunch"));
    QCoro::waitFor(store->authorization());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(feedNotices.count(), 1);
    // A failed refresh is no change.
    server.route("GET", u"/home.ics"_s, LoopbackResponse{.status = 503});
    // The kept copy still has the changed title, so nothing differs for the caller and the count
    // stays at 1.
    QCoro::waitFor(store->authorization());
    QCOMPARE(notices.count(), 1);
}

void tst_IcsCalendarStore::notACalendar_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html") << QByteArray("<html><body>Sign in</body></html>");
    // The length is given because the text starts with a zero byte, at which the constructor would
    // otherwise stop and produce an empty array. The three leading bytes, the blank and the 15
    // characters of the calendar line make 19.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe BEGIN:VCALENDAR", 19);
    // Ends in the middle of a date, with neither event nor calendar closed.
    QTest::newRow("unterminated") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nDTSTART:2026");
    // The start has the right shape, eight digits, T and six digits, but no month 99 exists, and
    // the frequency is no known word. Checking the shape alone would let it through.
    QTest::newRow("nonsense dates") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:99999999T999999\r\n"
                                                  "RRULE:FREQ=SOMETIMES\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    QTest::newRow("an event without a start")
        << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

void tst_IcsCalendarStore::notACalendar()
{
    QFETCH(QByteArray, text);
    QString error;
    const std::optional<ICalendarData> data = ICalendar::parse(text, &error);
    // Either refused with a reason, or read with nothing usable in it: never a crash.
    if (!data)
        QVERIFY(!error.isEmpty());
    else
        QVERIFY(ICalendar::expand(*data, u"x"_s, utc(1, 1, 0), utc(12, 31, 0)).isEmpty());
}

void tst_IcsCalendarStore::expansionBenchmark_data()
{
    QTest::addColumn<QByteArray>("text");
    // A file name here replaces the text column; rows with their own text leave it empty.
    QTest::addColumn<QString>("file");

    QTest::addColumn<QDateTime>("from");

    QTest::newRow("the work calendar") << QByteArray() << u"work.ics"_s << utc(1, 1, 0);
    QByteArray meetings = fixtureBytes(u"work.ics"_s);
    // Keeps what the work calendar says before its first event and drops the rest, including the
    // closing line, which is added again after the loop.
    meetings.truncate(meetings.indexOf("BEGIN:VEVENT"));
    // Adds events until the text has at least 10 KB, so the last one may go past that. The day
    // runs from 10 to 27, which always gives two digits and exists in October as well as in
    // January.
    for (int i = 0; meetings.size() < 10 * 1024; ++i)
        meetings += u"BEGIN:VEVENT\r\nUID:m%1@corvane.test\r\nSUMMARY:Meeting %1\r\n"
                    "DTSTART;TZID=Europe/Berlin:202510%2T%3\r\nDURATION:PT45M\r\n"
                    "RRULE:FREQ=WEEKLY;BYDAY=MO,TH\r\nEXDATE;TZID=Europe/Berlin:202601%2T%3\r\n"
                    "DESCRIPTION:https://meet.example.com/m%1\r\nEND:VEVENT\r\n"_s
                        .arg(i)
                        .arg(10 + i % 18)
                        .arg(u"%1%2000"_s.arg(8 + i % 10, 2, 10, QChar(u'0')).arg(i % 2 ? 3 : 0))
                        .toLatin1();
    meetings += "END:VCALENDAR\r\n";
    QTest::newRow("10 KB of weekly meetings in a named zone") << meetings << QString() << utc(1, 1, 0);
    // The window from 15 March to 15 April contains 31 March, the start of the rule that runs
    // every second, so the limit on events is reached here too.
    for (const auto &[name, event] : hostileEvents())
        QTest::newRow(name) << calendarOf(event) << QString()
                            << QDateTime(QDate(2024, 3, 15), QTime(0, 0), QTimeZone::utc());
    QTest::newRow("a rule with a count of a billion seconds since 1970")
        << calendarOf("SUMMARY:Counted\r\nDTSTART:19700101T000000Z\r\nRRULE:FREQ=SECONDLY;COUNT=1000000000\r\n")
        << QString() << QDateTime(QDate(2024, 3, 15), QTime(0, 0), QTimeZone::utc());
}

void tst_IcsCalendarStore::expansionBenchmark()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, file);
    QFETCH(QDateTime, from);
    if (!file.isEmpty())
        text = fixtureBytes(file);
    // What one refresh of a month does with a source: read it, expand it.
    const QDateTime to = from.addMonths(1);
    // The block may be run many times over. Reading stands inside it together with expanding, so
    // the time covers both, and the size check keeps the limit in force while measuring.
    QBENCHMARK {
        const std::optional<ICalendarData> data = ICalendar::parse(text);
        QVERIFY(data);
        QVERIFY(ICalendar::expand(*data, u"x"_s, from, to, QTimeZone::utc()).size() <= ICalendar::maxEventsPerWindow);
    }
}

} // namespace IcsCalendarStoreTest

// Files, sockets, timers and coroutines here need a running event loop but no display, which a
// core application provides.
QTEST_GUILESS_MAIN(IcsCalendarStoreTest::tst_IcsCalendarStore)
#include "tst_IcsCalendarStore.moc"
