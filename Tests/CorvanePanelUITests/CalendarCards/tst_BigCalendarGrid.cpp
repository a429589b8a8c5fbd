/*
 * Checks BigCalendarGrid against a fixed date, so that titles, cells and agenda texts can be
 * compared exactly. Every test but the colour rule builds its own BigCalendarFixture, whose
 * CardTime gives the grid its current time, then sets the month, selected day or events and reads
 * the results back. Tests with a `_data` twin run once per row of its table. The one state they
 * share is the default locale, set before the first of them runs.
 */
#include "CorvanePanelUI/Cards/CardTime.h"
#include "CorvanePanelUI/Cards/Calendar/BigCalendarGrid.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BigCalendarGridTest {

namespace {

// Noon by default, so a bare date equals the fixture's current time of day; always UTC, whatever
// zone the machine is in.
QDateTime bigCalendarAt(int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}

// The end is derived from the length: 9:00 with 30 minutes ends at 9:30, and midnight with 24 * 60
// ends at the next midnight. Without a colour, the tests expect the grid's tint in its place.
CalendarEvent bigCalendarEvent(const QString &title, const QDateTime &start, int minutes,
                               std::optional<QString> color = std::nullopt, std::optional<QUrl> url = std::nullopt)
{
    CalendarEvent event;
    event.title = title;
    event.startDate = start;
    event.endDate = start.addSecs(minutes * 60);
    event.calendar = u"Home"_s;
    event.colorHex = std::move(color);
    event.url = std::move(url);
    return event;
}

/// A grid of March 2026 with today Tuesday 3 March, 12:00 UTC, selected.
struct BigCalendarFixture {
    // Declared before the grid, which is given its address: members are destroyed in reverse
    // order, so the time outlives the grid.
    CardTime time;
    BigCalendarGrid grid;

    // Days are numbered as in Qt, from 1 for Monday to 7 for Sunday.
    explicit BigCalendarFixture(int firstDay = 1)
    {
        time.setCurrent(bigCalendarAt(3, 3));
        grid.setSource(&time);
        grid.setFirstDayOfWeek(firstDay);
        // The same colour as #ff3b30, which cells() expects as the dot of an event without its own
        // colour.
        grid.setTint(QColor(255, 59, 48));
        grid.setMonth(bigCalendarAt(3, 3));
        grid.setSelectedDay(bigCalendarAt(3, 3));
    }
};

} // namespace

/// What the big calendar band shows: the month's title and weekday row, the 42 cells with
/// today, the selection, dots and labels, the calendar colour rule, and the selected day's
/// agenda rows at the moment they are made.
class tst_BigCalendarGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Expected texts such as "MARCH 2026" and "9:00 AM" are U.S. English, so the machine's own
        // locale must not decide them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void colourRule_data()
    {
        // A QVariant can be invalid, which a QString column could not express: the "absent" row
        // becomes std::nullopt in the test.
        QTest::addColumn<QVariant>("hex");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("#RRGGBB") << QVariant(u"#3478F6"_s) << QColor(0x34, 0x78, 0xF6);
        QTest::newRow("lower case") << QVariant(u"#3478f6"_s) << QColor(0x34, 0x78, 0xF6);
        QTest::newRow("the first character is not read") << QVariant(u"x00FF00"_s) << QColor(0, 255, 0);
        QTest::newRow("absent") << QVariant() << QColor();
        QTest::newRow("six characters") << QVariant(u"3478F6"_s) << QColor();
        QTest::newRow("eight characters") << QVariant(u"#3478F6FF"_s) << QColor();
        QTest::newRow("not hexadecimal") << QVariant(u"#3478G6"_s) << QColor();
        // This row and the next have the right length of seven characters, so only a check of each
        // digit can refuse them. Number parsing that accepts a sign or leading space would let
        // them through.
        QTest::newRow("a sign is no digit") << QVariant(u"#+12345"_s) << QColor();
        QTest::newRow("a space is no digit") << QVariant(u"# 12345"_s) << QColor();
    }
    void colourRule()
    {
        QFETCH(QVariant, hex);
        QFETCH(QColor, colour);
        const std::optional<QString> text = hex.isValid() ? std::optional(hex.toString()) : std::nullopt;
        // A refused text gives no value, which becomes the invalid QColor that the table's
        // refusing rows hold.
        QCOMPARE(BigCalendarGrid::calendarColor(text).value_or(QColor()), colour);
    }

    void weekdaysAndFirstCell_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<QDate>("firstCell");

        // 1 March 2026 is a Sunday.
        QTest::newRow("Monday first") << 1 << QStringList{u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s, u"S"_s} << QDate(2026, 2, 23);
        QTest::newRow("Sunday first: starts with the 1st") << 7 << QStringList{u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s} << QDate(2026, 3, 1);
    }
    void weekdaysAndFirstCell()
    {
        QFETCH(int, firstDay);
        QFETCH(QStringList, weekdays);
        QFETCH(QDate, firstCell);
        BigCalendarFixture fixture(firstDay);
        QCOMPARE(fixture.grid.title(), u"MARCH 2026"_s);
        QCOMPARE(fixture.grid.weekdaySymbols(), weekdays);
        QCOMPARE(fixture.grid.cells().size(), 42);
        QCOMPARE(fixture.grid.cells().first().date.date(), firstCell);
        // Six full rows: the last days belong to April.
        QVERIFY(!fixture.grid.cells().last().inMonth);
        // With Monday first, the grid opens on 23 February, which must be outside the month; with
        // Sunday first, it opens on 1 March itself.
        QVERIFY(!fixture.grid.cells().first().inMonth || firstCell.day() == 1);
    }

    void cells()
    {
        BigCalendarFixture fixture;
        // Midnight of 3 March, the base for five events starting on the hour from 8:00 to 12:00.
        // Only the first, E0, has its own colour.
        const QDateTime third = bigCalendarAt(3, 3, 0);
        QList<CalendarEvent> events;
        for (int i = 0; i < 5; ++i)
            events.append(bigCalendarEvent(u"E%1"_s.arg(i), third.addSecs(3600 * (8 + i)), 30, i == 0 ? std::optional(u"#00FF00"_s) : std::nullopt));
        events.append(bigCalendarEvent(u"One"_s, bigCalendarAt(3, 5, 9), 60));
        fixture.grid.setEvents(events);

        // Monday first: 23 February is cell 0, 3 March cell 8, 5 March cell 10.
        const BigCalendarCell today = fixture.grid.cells().at(8);
        QCOMPARE(today.number, 3);
        // Compared through the default locale, since the cell's number is written in that locale's
        // digits.
        QCOMPARE(today.numberText(), QLocale().toString(3));
        QVERIFY(today.inMonth);
        QVERIFY(today.isToday);
        QVERIFY(today.isSelected);
        // Five events give only three dots, in event order: E0's own green, then the tint for E1
        // and E2. Colours come out in lower case, though "#00FF00" went in.
        QCOMPARE(today.dots, (QStringList{u"#00ff00"_s, u"#ff3b30"_s, u"#ff3b30"_s}));
        // The count is not cut to the number of dots.
        QCOMPARE(today.eventCount, 5);
        QCOMPARE(today.accessibleName, u"Tuesday, March 3, 2026, 5 events"_s);
        QCOMPARE(fixture.grid.cells().at(10).accessibleName, u"Thursday, March 5, 2026, 1 events"_s);
        const BigCalendarCell free = fixture.grid.cells().at(9);
        QVERIFY(free.dots.isEmpty());
        QCOMPARE(free.accessibleName, u"Wednesday, March 4, 2026"_s);
        QVERIFY(!free.isToday);
        QVERIFY(!fixture.grid.cells().first().inMonth);
    }

    void todayButton()
    {
        BigCalendarFixture fixture;
        // True only while today's month is shown and today is selected; the steps below break one
        // condition at a time.
        QVERIFY(fixture.grid.isShowingToday());
        // Paged away with today still selected: the button comes back.
        fixture.grid.setMonth(bigCalendarAt(4, 3));
        QVERIFY(!fixture.grid.isShowingToday());
        QCOMPARE(fixture.grid.monthNumber(), 4);
        fixture.grid.setMonth(bigCalendarAt(3, 20));
        // Any day of March will do for the month, here the 20th, and paging has left the selection
        // on 3 March.
        QVERIFY(fixture.grid.isShowingToday());
        // Another day of the month selected.
        fixture.grid.setSelectedDay(bigCalendarAt(3, 4));
        QVERIFY(!fixture.grid.isShowingToday());
    }

    void agenda()
    {
        BigCalendarFixture fixture;
        const QUrl link(u"https://meet.example.com/abc"_s);
        // Review is given before the earlier "Ends now", so the row order checked below cannot
        // come from the input order.
        fixture.grid.setEvents({
            bigCalendarEvent(u"Standup"_s, bigCalendarAt(3, 3, 9), 30, u"#3478F6"_s),
            bigCalendarEvent(u"Review"_s, bigCalendarAt(3, 3, 11, 30), 60, std::nullopt, link),
            bigCalendarEvent(u"Ends now"_s, bigCalendarAt(3, 3, 11), 60),
            bigCalendarEvent(u"Later"_s, bigCalendarAt(3, 3, 15), 60, std::nullopt, link),
        });
        // The helper has no all-day parameter, so the holiday is flagged by hand. setEvents takes
        // the whole list, hence reading the present events back and appending to them.
        [&] {
            CalendarEvent holiday = bigCalendarEvent(u"Holiday"_s, bigCalendarAt(3, 3, 0), 24 * 60);
            holiday.isAllDay = true;
            QList<CalendarEvent> events = fixture.grid.events();
            events.append(holiday);
            fixture.grid.setEvents(events);
        }();

        QCOMPARE(fixture.grid.agendaHeading(), u"Tuesday, Mar 3"_s);
        QCOMPARE(fixture.grid.agendaCount(), u"5 events"_s);
        const QList<BigCalendarAgendaRow> rows = fixture.grid.agendaRows();
        QCOMPARE(rows.size(), 5);
        // All-day first, then by start.
        QCOMPARE(rows.at(0).title, u"Holiday"_s);
        QCOMPARE(rows.at(0).timeText, u"All day"_s);
        // Noon lies between the holiday's start and end, yet an all-day event is not marked as
        // running.
        QVERIFY(!rows.at(0).running);
        QCOMPARE(rows.at(1).title, u"Standup"_s);
        // Some locale data puts a narrow no-break space before AM and PM; replacing it lets either
        // form match.
        QCOMPARE(QString(rows.at(1).timeText).replace(u'\u202f', u' '), u"9:00 AM – 9:30 AM"_s);
        QCOMPARE(rows.at(1).color, QColor(0x34, 0x78, 0xF6));
        QVERIFY(rows.at(1).ended);
        QCOMPARE(rows.at(1).tooltip, u"Standup · Home"_s);
        QVERIFY(!rows.at(1).hasLink);
        // Ending exactly now: not running, dimmed.
        QCOMPARE(rows.at(2).title, u"Ends now"_s);
        // The end is exclusive: 11:00 plus 60 minutes is 12:00, the current time, so the event has
        // already ended.
        QVERIFY(!rows.at(2).running);
        QVERIFY(rows.at(2).ended);
        // Under way, with a link: "NOW" and the link, drawn in the tint.
        QCOMPARE(rows.at(3).title, u"Review"_s);
        QVERIFY(rows.at(3).running);
        QVERIFY(rows.at(3).hasLink);
        QCOMPARE(rows.at(3).tooltip, u"Open link for Review"_s);
        QCOMPARE(rows.at(3).color, QColor(255, 59, 48));
        // The index counts agenda rows, not the events as set: Review was second in the list but
        // is row 3.
        QCOMPARE(fixture.grid.rowLink(3), link.toString());
        QVERIFY(!rows.at(4).running);
        QVERIFY(!rows.at(4).ended);
    }

    void agendaCounts_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("count");

        QTest::newRow("free") << 0 << u"Free"_s;
        QTest::newRow("one") << 1 << u"1 event"_s;
        QTest::newRow("two") << 2 << u"2 events"_s;
    }
    void agendaCounts()
    {
        QFETCH(int, events);
        QFETCH(QString, count);
        BigCalendarFixture fixture;
        QList<CalendarEvent> list;
        for (int i = 0; i < events; ++i)
            list.append(bigCalendarEvent(u"E"_s, bigCalendarAt(3, 3, 14 + i), 30));
        fixture.grid.setEvents(list);
        // Holds for the row with no events too: an empty day inside the grid is loaded, which is
        // what allows "Free".
        QVERIFY(fixture.grid.agendaLoaded());
        QCOMPARE(fixture.grid.agendaCount(), count);
    }

    void aDayOutsideTheLoadedWeeksIsNotCalledFree()
    {
        BigCalendarFixture fixture;
        // Paged two months on, 3 March stays selected but its events are not loaded.
        fixture.grid.setMonth(bigCalendarAt(5, 3));
        // With Monday first, May's 42 cells run from 27 April to 7 June, so 3 March is outside
        // them.
        QVERIFY(!fixture.grid.agendaLoaded());
        QCOMPARE(fixture.grid.agendaCount(), QString());
        QVERIFY(fixture.grid.agendaRows().isEmpty());
        // A day of a neighbouring month inside the grid is loaded.
        fixture.grid.setMonth(bigCalendarAt(2, 10));
        // February's cells run from 26 January to 8 March, which takes in the selected 3 March.
        QVERIFY(fixture.grid.agendaLoaded());
        QCOMPARE(fixture.grid.agendaCount(), u"Free"_s);
    }
};

} // namespace BigCalendarGridTest

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below for
// the test to link.
QTEST_MAIN(BigCalendarGridTest::tst_BigCalendarGrid)
#include "tst_BigCalendarGrid.moc"
