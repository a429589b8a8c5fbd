/*
 * Checks what a calendar event reports about itself relative to a given time: its countdown text,
 * whether it has ended and whether it is imminent. Events are built by an offset in milliseconds
 * from one fixed time, which is also the time passed to the methods, so the real clock plays no
 * part. The later tests cover equality and hashing of events, and then the state type that can
 * carry an event.
 */
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Calendar/CalendarState.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarEventTest {

namespace {

const QDateTime eventNow = QDateTime(QDate(2024, 3, 10), QTime(9, 0), Qt::UTC);

// A negative offset gives an event that has already started. The end is counted from the start, so
// -30 minutes with the default length ends exactly at eventNow.
CalendarEvent startingIn(qint64 msecs, qint64 lengthMSecs = 30 * 60'000)
{
    const QDateTime start = eventNow.addMSecs(msecs);
    return CalendarEvent{u"Stand-up"_s, start, start.addMSecs(lengthMSecs), u"Work"_s};
}

// Typed as qint64 so that products such as 30 * second match the qint64 columns; Qt Test rejects a
// value of another type in a row.
constexpr qint64 second = 1000;
constexpr qint64 minute = 60 * second;

} // namespace

class tst_CalendarEvent : public QObject
{
    Q_OBJECT

private slots:
    // Time ahead is rounded up to whole minutes, so 1 ms reads "In 1 min" and 61 seconds "In 2
    // min". From the start until 59 seconds after it the text is "Starting", and at 60 seconds it
    // becomes "Live now".
    void countdown_data()
    {
        QTest::addColumn<qint64>("startsIn"); // milliseconds from now
        QTest::addColumn<QString>("text");

        QTest::newRow("started an hour ago") << -60 * minute << u"Live now"_s;
        QTest::newRow("started 60 seconds ago") << -60 * second << u"Live now"_s;
        QTest::newRow("started 59 seconds ago") << -59 * second << u"Starting"_s;
        QTest::newRow("started a moment ago") << qint64(-1) << u"Starting"_s;
        QTest::newRow("starts now") << qint64(0) << u"Starting"_s;
        QTest::newRow("starts in a moment") << qint64(1) << u"In 1 min"_s;
        QTest::newRow("starts in 30 seconds") << 30 * second << u"In 1 min"_s;
        QTest::newRow("starts in 60 seconds") << 60 * second << u"In 1 min"_s;
        QTest::newRow("starts in 61 seconds") << 61 * second << u"In 2 min"_s;
        QTest::newRow("starts in 59 minutes") << 59 * minute << u"In 59 min"_s;
        // Rounding comes before the split into hours: 59 minutes and a second become 60 minutes,
        // hence "In 1h" and not "In 60 min". A remainder of zero minutes is left out.
        QTest::newRow("starts in 59 minutes and a second") << 59 * minute + second << u"In 1h"_s;
        QTest::newRow("starts in 90 minutes") << 90 * minute << u"In 1h 30m"_s;
        QTest::newRow("starts in 120 minutes") << 120 * minute << u"In 2h"_s;
        QTest::newRow("starts in 125 minutes") << 125 * minute << u"In 2h 5m"_s;
        // Hours are not gathered into days, so two days read as 48h.
        QTest::newRow("starts in two days") << 48 * 60 * minute << u"In 48h"_s;
    }

    void countdown()
    {
        QFETCH(qint64, startsIn);
        QFETCH(QString, text);

        QCOMPARE(startingIn(startsIn).countdown(eventNow), text);
    }

    void endAndImminence_data()
    {
        QTest::addColumn<qint64>("startsIn");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("imminent");

        // The end itself counts as ended, while one millisecond before it does not. Imminent looks
        // at the start alone, so an event that is over still counts as imminent; a caller that
        // wants neither has to ask both.
        QTest::newRow("ends exactly now") << -30 * minute << 30 * minute << true << true;
        QTest::newRow("ends a moment from now") << -30 * minute << 30 * minute + 1 << false << true;
        QTest::newRow("started long ago, still running") << -600 * minute << 1200 * minute << false << true;
        // The limit of 300 seconds is included: 300,000 ms is imminent and 300,001 ms is not.
        QTest::newRow("starts in exactly 300 seconds") << 300 * second << 30 * minute << false << true;
        QTest::newRow("starts in 300 seconds and a moment") << 300 * second + 1 << 30 * minute << false << false;
        QTest::newRow("tomorrow") << 24 * 60 * minute << 30 * minute << false << false;
    }

    void endAndImminence()
    {
        QFETCH(qint64, startsIn);
        QFETCH(qint64, length);
        QFETCH(bool, ended);
        QFETCH(bool, imminent);

        const CalendarEvent event = startingIn(startsIn, length);
        QCOMPARE(event.hasEnded(eventNow), ended);
        QCOMPARE(event.isImminent(eventNow), imminent);
    }

    void equalityAndHash()
    {
        const CalendarEvent base{u"Review"_s, eventNow, eventNow.addSecs(3600), u"Work"_s,
                                 QUrl(u"https://meet.example.com/abc"_s), false, u"#FF0000"_s};
        CalendarEvent same = base;
        // Only the zone in which the start is expressed changes. Equality goes by the instant, and
        // the hash has to follow it or a set could hold the event twice.
        same.startDate = eventNow.toTimeZone(QTimeZone("Asia/Kuala_Lumpur")); // the same instant
        QCOMPARE(same, base);
        QCOMPARE(qHash(same, 7), qHash(base, 7));

        QList<CalendarEvent> variants;
        // One pass per field, each changing that field alone, so a field left out of the
        // comparison fails under its own number. A new field needs its own case and a higher
        // bound.
        for (int field = 0; field < 7; ++field) {
            CalendarEvent changed = base;
            switch (field) {
            case 0: changed.title = u"Retro"_s; break;
            case 1: changed.startDate = eventNow.addSecs(1); break;
            case 2: changed.endDate = eventNow.addSecs(1); break;
            case 3: changed.calendar = u"Home"_s; break;
            case 4: changed.url = std::nullopt; break;
            case 5: changed.isAllDay = true; break;
            case 6: changed.colorHex = std::nullopt; break;
            }
            QVERIFY2(changed != base, qPrintable(QString::number(field)));
            variants.append(changed);
        }

        // An absent optional and a present empty one differ, in equality and in the hash.
        CalendarEvent noColour = base;
        noColour.colorHex = std::nullopt;
        CalendarEvent emptyColour = base;
        emptyColour.colorHex = QString();
        QVERIFY(noColour != emptyColour);
        // Unequal values may share a hash in general; this asks for more, that absence itself goes
        // into the hash. The fixed seed makes the outcome repeatable.
        QVERIFY(qHash(noColour, 0) != qHash(emptyColour, 0));

        QSet<CalendarEvent> set(variants.cbegin(), variants.cend());
        set.insert(base);
        set.insert(same);
        // Seven variants and the base make 8. The copy in the other zone equals the base and adds
        // nothing.
        QCOMPARE(set.size(), 8);
    }

    void calendarState()
    {
        const CalendarEvent event = startingIn(10 * minute);
        CalendarEvent other = event;
        // Both states hold an event, so the comparison has to reach into the event to tell them
        // apart.
        other.isAllDay = true;

        // A state built without a value is NotDetermined, not Clear, so "not asked yet" cannot be
        // taken for "nothing planned".
        QCOMPARE(CalendarState{}, CalendarState{CalendarState::NotDetermined{}});
        QCOMPARE(CalendarState{CalendarState::Event{event}}, CalendarState{CalendarState::Event{event}});
        QVERIFY((CalendarState{CalendarState::Event{event}}) != (CalendarState{CalendarState::Event{other}}));
        QVERIFY(CalendarState{CalendarState::Denied{}} != CalendarState{CalendarState::Clear{}});
        QVERIFY(CalendarState{CalendarState::Checking{}} != CalendarState{});

        // The event comes out only of the state that carries one; Clear gives no value.
        QCOMPARE(CalendarState{CalendarState::Event{event}}.event(), std::optional<CalendarEvent>(event));
        QCOMPARE(CalendarState{CalendarState::Clear{}}.event(), std::nullopt);
    }
};

} // namespace CalendarEventTest

QTEST_GUILESS_MAIN(CalendarEventTest::tst_CalendarEvent)
#include "tst_CalendarEvent.moc"
