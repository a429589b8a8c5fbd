/*
 * Tests a calendar service against an in-memory store whose permission, answers and events each
 * test sets. Time is passed in as a fixed moment, so results do not depend on the clock of the
 * machine. A test builds a store, hands it to a service through a shared pointer, waits for the
 * coroutine, and then compares both the result and what the store recorded: permission requests,
 * windows asked for and reads running at once. For the tests on ordering and lifetime the store
 * holds each read at a gate until the test opens it. The carousel, day bounds and link search are
 * called directly, without a store.
 */
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Desktop/LinkOpener.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include <deque>

using namespace Qt::StringLiterals;

namespace CalendarServiceTest {

namespace {

// Event times below are minutes from this moment. As it is 09:00 UTC, the day runs from minute
// -540 to minute 900.
const QDateTime now(QDate(2026, 1, 13), QTime(9, 0), QTimeZone::utc());

/// A calendar store whose answers the test sets; lists the events overlapping the asked window.
class FakeCalendarStore : public CalendarStore
{
public:
    // Not fixed for the life of the store: requestFullAccess() changes it, so a later call sees
    // the user's decision.
    CalendarAuthorization status = CalendarAuthorization::fullAccess;
    /// What the user answers when asked.
    CalendarAccess answer = CalendarAccess::granted;
    // Counts how often the user was asked; reads of events do not change it.
    int requests = 0;
    // Returned in this order, which the rows with equal start times rely on.
    QList<CalendarStoreEvent> stored;
    // One pair per read, added when the read begins and so visible while it is still held.
    QList<std::pair<QDateTime, QDateTime>> windows;
    /// When set, every read waits until the test sets its own gate.
    bool held = false;
    // A waiting read keeps a reference to its gate while later reads add more. A deque leaves
    // references to its elements valid when it grows at the end; a vector would not.
    std::deque<OneShotEvent> gates;
    /// Reads under way now, and the most at once.
    int reading = 0;
    int mostAtOnce = 0;

    QCoro::Task<CalendarAuthorization> authorization() override { co_return status; }
    QCoro::Task<CalendarAccess> requestFullAccess() override
    {
        ++requests;
        // An undetermined answer matches neither branch and leaves the status as it was, as when
        // there is nobody to ask.
        if (answer == CalendarAccess::granted)
            status = CalendarAuthorization::fullAccess;
        else if (answer == CalendarAccess::refused)
            status = CalendarAuthorization::denied;
        co_return answer;
    }
    // The dates are taken by value, so they live in the coroutine's frame and are still there when
    // a held read goes on after its caller's expressions are gone.
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override
    {
        // Recorded before the wait, so that a test can see a read that has begun but not finished.
        windows.append({start, end});
        ++reading;
        mostAtOnce = std::max(mostAtOnce, reading);
        if (held) {
            OneShotEvent &gate = gates.emplace_back();
            co_await gate.wait();
        }
        // Counted down after the gate, not before it, so two reads that overlap at their gates
        // raise mostAtOnce to 2.
        --reading;
        QList<CalendarStoreEvent> result;
        for (const CalendarStoreEvent &event : std::as_const(stored)) {
            // Touching an edge is not overlapping: an event that ends at 09:00 is not listed for a
            // window that starts at 09:00.
            if (event.endDate > start && event.startDate < end)
                result.append(event);
        }
        co_return result;
    }
};

CalendarStoreEvent storeEvent(const QString &title, qint64 startMinutes, qint64 endMinutes, bool allDay = false)
{
    // The event gets a colour by default, so a result without one shows that the service left it
    // out.
    CalendarStoreEvent event;
    event.title = title;
    event.startDate = now.addSecs(startMinutes * 60);
    event.endDate = now.addSecs(endMinutes * 60);
    event.calendarTitle = u"Work"_s;
    event.isAllDay = allDay;
    event.calendarColor = QColor::fromRgbF(0.5f, 0.25f, 1.0f);
    return event;
}

CalendarEvent timedEvent(const QString &title, qint64 startMinutes, qint64 endMinutes)
{
    // The form that nextEvent() and timeline() return: no link, not all-day and no colour.
    return CalendarEvent{title, now.addSecs(startMinutes * 60), now.addSecs(endMinutes * 60), u"Work"_s, {}, false, {}};
}

QStringList titles(const QList<CalendarEvent> &events)
{
    QStringList result;
    for (const CalendarEvent &event : events)
        result.append(event.title);
    return result;
}

QString describe(const CalendarState &state)
{
    // Asked first, because a state with an event is described by its title; the fixed words below
    // stand for the states without one. "checking" is what remains when none of the others match.
    if (const std::optional<CalendarEvent> shown = state.event())
        return shown->title;
    if (std::holds_alternative<CalendarState::NotDetermined>(state.value))
        return u"not determined"_s;
    if (std::holds_alternative<CalendarState::Denied>(state.value))
        return u"denied"_s;
    if (std::holds_alternative<CalendarState::Clear>(state.value))
        return u"clear"_s;
    return u"checking"_s;
}

} // namespace

// Holds no members: each test builds its own store and service, so permission given in one cannot
// leak into another.
class tst_CalendarService : public QObject
{
    Q_OBJECT

private slots:
    void access_data();
    void access();
    void refusalIsRememberedWithoutAskingAgain();
    void nextEvent_data();
    void nextEvent();
    void nextEventUsesTheTimelineForm();
    void timelineCoversTheDayInStoreOrder();
    void callsReachTheStoreOneAtATime();
    void serviceMayGoAwayWhileACallWaits();
    void rangeEventsKeepAllDayAndColours();
    void meetingLink_data();
    void meetingLink();
    void carousel_data();
    void carousel();
    void dayBounds_data();
    void dayBounds();
    void firstURL_data();
    void firstURL();
    void hex_data();
    void hex();
};

void tst_CalendarService::access_data()
{
    QTest::addColumn<CalendarAuthorization>("status");
    QTest::addColumn<bool>("requestAccess");
    QTest::addColumn<CalendarAccess>("answer");
    QTest::addColumn<QString>("state");
    // How often the user may be asked during one call.
    QTest::addColumn<int>("requests");

    using A = CalendarAuthorization;
    using R = CalendarAccess;
    // The answer would be a refusal, so a service that asked in spite of full access would fail
    // this row.
    QTest::newRow("full access") << A::fullAccess << false << R::refused << u"Stand-up"_s << 0;
    QTest::newRow("not determined, not asking") << A::notDetermined << false << R::granted << u"not determined"_s << 0;
    QTest::newRow("not determined, user grants") << A::notDetermined << true << R::granted << u"Stand-up"_s << 1;
    QTest::newRow("not determined, user refuses") << A::notDetermined << true << R::refused << u"denied"_s << 1;
    // The user is asked once, and since no decision comes back the state stays open and does not
    // turn into a denial.
    QTest::newRow("not determined, nobody to ask") << A::notDetermined << true << R::undetermined << u"not determined"_s << 1;
    // Once denied or restricted, the flag no longer leads to a question, even though the user
    // would now say yes.
    QTest::newRow("denied") << A::denied << true << R::granted << u"denied"_s << 0;
    QTest::newRow("restricted") << A::restricted << true << R::granted << u"denied"_s << 0;
    // Write-only permission does not allow reading events, so it is shown like a denial.
    QTest::newRow("write-only is no access") << A::writeOnly << true << R::granted << u"denied"_s << 0;
}

void tst_CalendarService::access()
{
    QFETCH(CalendarAuthorization, status);
    QFETCH(bool, requestAccess);
    QFETCH(CalendarAccess, answer);
    QFETCH(QString, state);
    QFETCH(int, requests);

    // Each call gets a fresh store, since an answer changes the status and the next call would no
    // longer start from the row's value.
    auto run = [&](auto call) {
        auto store = std::make_shared<FakeCalendarStore>();
        store->status = status;
        store->answer = answer;
        store->stored = {storeEvent(u"Stand-up"_s, 30, 45)};
        CalendarService service(store);
        // std::pair takes both arguments by reference and copies them in its constructor. The
        // count is therefore read after the call has finished, whichever argument is evaluated
        // first.
        return std::pair(call(service), store->requests);
    };
    const auto [next, nextRequests] = run([&](CalendarService &s) { return QCoro::waitFor(s.nextEvent(requestAccess, now)); });
    QCOMPARE(describe(next), state);
    QCOMPARE(nextRequests, requests);

    const bool granted = state == u"Stand-up"_s;
    const auto [timeline, timelineRequests] = run([&](CalendarService &s) { return QCoro::waitFor(s.timeline(requestAccess, now)); });
    // Without access the timeline is an empty list; unlike nextEvent() it has no way to tell why.
    QCOMPARE(timeline.size(), granted ? 1 : 0);
    QCOMPARE(timelineRequests, requests);

    // The range never asks, whatever the flag of the other calls.
    const auto [range, rangeRequests] = run([&](CalendarService &s) {
        return QCoro::waitFor(s.events(now, now.addDays(1)));
    });
    // Depends on the status at the start, not on the final state: in the row where the user would
    // grant access, this list stays empty because nobody was asked.
    QCOMPARE(range.size(), status == CalendarAuthorization::fullAccess ? 1 : 0);
    QCOMPARE(rangeRequests, 0);
}

void tst_CalendarService::refusalIsRememberedWithoutAskingAgain()
{
    auto store = std::make_shared<FakeCalendarStore>();
    store->status = CalendarAuthorization::notDetermined;
    store->answer = CalendarAccess::refused;
    CalendarService service(store);
    QCOMPARE(describe(QCoro::waitFor(service.nextEvent(true, now))), u"denied"_s);
    // Same service and store as above. The refusal has set the status to denied, so this call
    // finds a decision and does not ask again.
    QCOMPARE(describe(QCoro::waitFor(service.nextEvent(true, now))), u"denied"_s);
    QCOMPARE(store->requests, 1);
}

void tst_CalendarService::nextEvent_data()
{
    QTest::addColumn<QList<CalendarStoreEvent>>("stored");
    QTest::addColumn<QString>("expected");

    // The running event is stored second and still wins, as it started at minute -10 and the other
    // begins at minute 5.
    QTest::newRow("an event under way beats one starting sooner")
        << QList{storeEvent(u"Soon"_s, 5, 35), storeEvent(u"Under way"_s, -10, 20)} << u"Under way"_s;
    QTest::newRow("an event ending exactly now is over")
        << QList{storeEvent(u"Over"_s, -30, 0), storeEvent(u"Later"_s, 60, 90)} << u"Later"_s;
    // The second event lasts longer, which plays no part: with equal starts the stored order
    // decides.
    QTest::newRow("equal starts keep the store's order")
        << QList{storeEvent(u"First"_s, 10, 20), storeEvent(u"Second"_s, 10, 40)} << u"First"_s;
    // It spans the whole day and so is under way now, yet the state is clear.
    QTest::newRow("all-day events never count")
        << QList{storeEvent(u"Holiday"_s, -540, 900, true)} << u"clear"_s;
    // Minute 1439 lies just inside the window of 1440 minutes; the row below starts at minute 1441
    // and lies outside.
    QTest::newRow("23 hours 59 minutes ahead is found")
        << QList{storeEvent(u"Tomorrow"_s, 24 * 60 - 1, 24 * 60 + 30)} << u"Tomorrow"_s;
    QTest::newRow("beyond 24 hours is not")
        << QList{storeEvent(u"Too far"_s, 24 * 60 + 1, 24 * 60 + 30)} << u"clear"_s;
    QTest::newRow("nothing stored") << QList<CalendarStoreEvent>{} << u"clear"_s;
}

void tst_CalendarService::nextEvent()
{
    QFETCH(QList<CalendarStoreEvent>, stored);
    QFETCH(QString, expected);

    auto store = std::make_shared<FakeCalendarStore>();
    store->stored = stored;
    CalendarService service(store);
    QCOMPARE(describe(QCoro::waitFor(service.nextEvent(false, now))), expected);
    // Exactly one read, from now to 24 hours later, whatever the store holds.
    QCOMPARE(store->windows, (QList<std::pair<QDateTime, QDateTime>>{{now, now.addSecs(86400)}}));
}

void tst_CalendarService::nextEventUsesTheTimelineForm()
{
    auto store = std::make_shared<FakeCalendarStore>();
    CalendarStoreEvent stored = storeEvent(u"Review"_s, 10, 40);
    stored.notes = u"Agenda and https://meet.example.com/review"_s;
    store->stored = {stored};
    CalendarService service(store);

    const CalendarState state = QCoro::waitFor(service.nextEvent(false, now));
    // The stored event has a colour but the expected one has none, and its link comes out of the
    // notes. Comparing the whole state covers both.
    CalendarEvent expected = timedEvent(u"Review"_s, 10, 40);
    expected.url = QUrl(u"https://meet.example.com/review"_s);
    QCOMPARE(state, CalendarState{CalendarState::Event{expected}});
}

void tst_CalendarService::timelineCoversTheDayInStoreOrder()
{
    auto store = std::make_shared<FakeCalendarStore>();
    // Stored out of order on purpose. "Tomorrow" begins at minute 910, which is 00:10 on the next
    // day. "Tie B" ends before "Tie A" but is stored after it.
    store->stored = {storeEvent(u"Late"_s, 300, 330), storeEvent(u"Ended"_s, -120, -60),
                    storeEvent(u"All day"_s, -540, 900, true), storeEvent(u"Tie A"_s, 60, 90),
                    storeEvent(u"Tie B"_s, 60, 70), storeEvent(u"Tomorrow"_s, 15 * 60 + 10, 15 * 60 + 20)};
    CalendarService service(store);

    const QList<CalendarEvent> timeline = QCoro::waitFor(service.timeline(false, now, CalendarContext{}));
    // Ended events stay, all-day ones go, and the rest is sorted by start with ties in stored
    // order.
    QCOMPARE(titles(timeline), (QStringList{u"Ended"_s, u"Tie A"_s, u"Tie B"_s, u"Late"_s}));
    QCOMPARE(store->windows.size(), 1);
    // The window opens at midnight and not at the current time, which is why "Ended" from 07:00 is
    // still found.
    QCOMPARE(store->windows.first().first, QDateTime(QDate(2026, 1, 13), QTime(0, 0), QTimeZone::utc()));
    QCOMPARE(store->windows.first().second, QDateTime(QDate(2026, 1, 14), QTime(0, 0), QTimeZone::utc()));
    QVERIFY(std::none_of(timeline.begin(), timeline.end(), [](const CalendarEvent &e) { return e.colorHex || e.isAllDay; }));
}

void tst_CalendarService::callsReachTheStoreOneAtATime()
{
    auto store = std::make_shared<FakeCalendarStore>();
    store->held = true;
    store->stored = {storeEvent(u"Stand-up"_s, 30, 45)};
    CalendarService service(store);

    // QCoro tasks start running when they are created, so this call is already at the store's gate
    // when the next two are made and line up.
    QCoro::Task<CalendarState> next = service.nextEvent(false, now);
    QCoro::Task<QList<CalendarEvent>> range = service.events(now, now.addDays(1));
    QCoro::Task<QList<CalendarEvent>> timeline = service.timeline(false, now, CalendarContext{});
    // Each read waits at the gate; the others wait in line behind it, in the order made.
    for (std::size_t round = 0; round < 3; ++round) {
        // Opening one gate lets the next call reach the store, so the number of gates grows by one
        // per round. QTRY_COMPARE runs the event loop while it waits, which gives the resumed
        // calls their turn.
        QTRY_COMPARE(store->gates.size(), round + 1);
        store->gates[round].set();
    }
    QCOMPARE(describe(QCoro::waitFor(std::move(next))), u"Stand-up"_s);
    QCOMPARE(titles(QCoro::waitFor(std::move(range))), QStringList{u"Stand-up"_s});
    QCOMPARE(titles(QCoro::waitFor(std::move(timeline))), QStringList{u"Stand-up"_s});
    // Fails if two calls were ever inside the store together, even when their results are right.
    QCOMPARE(store->mostAtOnce, 1);
    QCOMPARE(store->windows.first(), std::pair(now, now.addSecs(86400)));
    QCOMPARE(store->windows[1], std::pair(now, now.addDays(1)));
}

void tst_CalendarService::serviceMayGoAwayWhileACallWaits()
{
    auto store = std::make_shared<FakeCalendarStore>();
    store->held = true;
    store->stored = {storeEvent(u"Stand-up"_s, 30, 45)};
    auto service = std::make_unique<CalendarService>(store);

    // One call at the store, one in line behind it, when the service goes away.
    QCoro::Task<CalendarState> reading = service->nextEvent(false, now);
    QCoro::Task<QList<CalendarEvent>> waiting = service->events(now, now.addDays(1));
    // Checked without waiting: the first call reached the store while it was being made, and the
    // second stands behind it and has no gate yet.
    QCOMPARE(store->gates.size(), std::size_t(1));
    // Both calls have to finish after this. What they still need, the store and their place in the
    // line, must therefore not depend on the service object being alive.
    service.reset();
    store->gates[0].set();
    QCOMPARE(describe(QCoro::waitFor(std::move(reading))), u"Stand-up"_s);
    // The second call gets its turn after the first has finished, although no service is left to
    // start it.
    QTRY_COMPARE(store->gates.size(), std::size_t(2));
    store->gates[1].set();
    QCOMPARE(titles(QCoro::waitFor(std::move(waiting))), QStringList{u"Stand-up"_s});
}

void tst_CalendarService::rangeEventsKeepAllDayAndColours()
{
    auto store = std::make_shared<FakeCalendarStore>();
    CalendarStoreEvent uncoloured = storeEvent(u"Plain"_s, 60, 90);
    // Leaves one event without a colour, whose colorHex must then be absent and not some default.
    uncoloured.calendarColor.reset();
    store->stored = {uncoloured, storeEvent(u"Holiday"_s, -540, 900, true)};
    CalendarService service(store);

    const QList<CalendarEvent> range = QCoro::waitFor(service.events(now.addDays(-1), now.addDays(1)));
    // Sorted by start as well: the holiday begins at minute -540 and so comes before the event at
    // minute 60, although it is stored second.
    QCOMPARE(titles(range), (QStringList{u"Holiday"_s, u"Plain"_s}));
    QVERIFY(range[0].isAllDay);
    // Range events keep the all-day flag and the colour, both of which the timeline form drops.
    QCOMPARE(range[0].colorHex, std::optional(u"#8040FF"_s));
    QCOMPARE(range[1].colorHex, std::nullopt);
}

void tst_CalendarService::meetingLink_data()
{
    // The columns stand in the order of search: link field, location, notes.
    QTest::addColumn<std::optional<QUrl>>("field");
    QTest::addColumn<std::optional<QString>>("location");
    QTest::addColumn<std::optional<QString>>("notes");
    QTest::addColumn<std::optional<QUrl>>("expected");

    const std::optional<QString> none;
    QTest::newRow("the link field wins over the notes")
        << std::optional(QUrl(u"https://zoom.example.com/j/1"_s)) << none
        << std::optional(u"https://meet.example.com/other"_s) << std::optional(QUrl(u"https://zoom.example.com/j/1"_s));
    // A location without a link does not end the search; it goes on to the notes and takes the
    // first of the two links there.
    QTest::newRow("first link of the notes when the location has none")
        << std::optional<QUrl>() << std::optional(u"Room 4"_s)
        << std::optional(u"Join https://a.example.com/1 or https://b.example.com/2"_s)
        << std::optional(QUrl(u"https://a.example.com/1"_s));
    QTest::newRow("the location comes before the notes")
        << std::optional<QUrl>() << std::optional(u"https://room.example.com"_s)
        << std::optional(u"https://notes.example.com"_s) << std::optional(QUrl(u"https://room.example.com"_s));
    QTest::newRow("no link anywhere") << std::optional<QUrl>() << std::optional(u"Room 4"_s) << none << std::optional<QUrl>();
    // The missing scheme becomes http, which the opener accepts further down.
    QTest::newRow("a meeting link written without a scheme opens as a web link")
        << std::optional<QUrl>() << std::optional(u"example.zoom.us/j/123"_s) << none
        << std::optional(QUrl(u"http://example.zoom.us/j/123"_s));
    // Finding a link and opening it are separate decisions: this one is found, and the opener then
    // refuses it.
    QTest::newRow("a link of another scheme is found")
        << std::optional<QUrl>() << none << std::optional(u"Dial zoommtg://zoom.example.com/join?confno=1"_s)
        << std::optional(QUrl(u"zoommtg://zoom.example.com/join?confno=1"_s));
}

void tst_CalendarService::meetingLink()
{
    QFETCH(std::optional<QUrl>, field);
    QFETCH(std::optional<QString>, location);
    QFETCH(std::optional<QString>, notes);
    QFETCH(std::optional<QUrl>, expected);

    auto store = std::make_shared<FakeCalendarStore>();
    CalendarStoreEvent stored = storeEvent(u"Meeting"_s, 10, 40);
    stored.url = field;
    stored.location = location;
    stored.notes = notes;
    store->stored = {stored};
    CalendarService service(store);
    // The event starts in ten minutes, so it lies in this window as well as in the hour read
    // below, and both calls must find the same link.
    QCOMPARE(QCoro::waitFor(service.nextEvent(false, now)).event()->url, expected);
    QCOMPARE(QCoro::waitFor(service.events(now, now.addSecs(3600))).value(0).url, expected);

    // The found link comes from outside data: the opener hands on web and mail links only.
    QList<QUrl> opened;
    // Records the link in place of opening it; returning true reports success.
    const LinkOpener opener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    if (expected) {
        const bool web = expected->scheme() == u"https"_s || expected->scheme() == u"http"_s;
        // For a refused scheme the callback must not run at all, so the list of opened links stays
        // empty.
        QCOMPARE(opener.open(*expected), web ? std::nullopt : std::optional(LinkOpener::Error::notAllowed));
        QCOMPARE(opened, web ? QList{*expected} : QList<QUrl>());
    }
}

void tst_CalendarService::carousel_data()
{
    QTest::addColumn<int>("ended");
    QTest::addColumn<int>("coming");
    QTest::addColumn<int>("past");
    QTest::addColumn<int>("next");
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QStringList>("upcoming");

    // Of E0 to E3 the last two are kept, oldest first; of U0 to U6 the first five.
    QTest::newRow("four ended, seven coming, default counts")
        << 4 << 7 << 2 << 5 << QStringList{u"E2"_s, u"E3"_s}
        << QStringList{u"U0"_s, u"U1"_s, u"U2"_s, u"U3"_s, u"U4"_s};
    // A count of zero gives an empty list although four events have ended.
    QTest::newRow("no past wanted") << 4 << 1 << 0 << 5 << QStringList{} << QStringList{u"U0"_s};
    // Short lists are returned as they are, without filling up to the count.
    QTest::newRow("fewer than the counts") << 1 << 2 << 2 << 5 << QStringList{u"E0"_s} << QStringList{u"U0"_s, u"U1"_s};
    QTest::newRow("nothing") << 0 << 0 << 2 << 5 << QStringList{} << QStringList{};
}

void tst_CalendarService::carousel()
{
    QFETCH(int, ended);
    QFETCH(int, coming);
    QFETCH(int, past);
    QFETCH(int, next);
    QFETCH(QStringList, previous);
    QFETCH(QStringList, upcoming);

    QList<CalendarEvent> events;
    // With four events they end at minutes -15, -10, -5 and 0.
    for (int i = 0; i < ended; ++i) // the last one ends exactly now, which counts as ended
        events.append(timedEvent(u"E%1"_s.arg(i), -100 + i * 10, -(ended - 1 - i) * 5));
    // U0 runs from minute -1 to 5, U1 from 9 to 15, and so on, which keeps the whole list sorted
    // by start.
    for (int i = 0; i < coming; ++i) // the first one is under way
        events.append(timedEvent(u"U%1"_s.arg(i), i * 10 - 1, i * 10 + 5));
    const CalendarService::Carousel result = CalendarService::carousel(events, past, next, now);
    QCOMPARE(titles(result.previous), previous);
    QCOMPARE(titles(result.upcoming), upcoming);
}

void tst_CalendarService::dayBounds_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");

    const QTimeZone berlin("Europe/Berlin");
    QTest::newRow("an ordinary day")
        << QDateTime(QDate(2026, 1, 13), QTime(23, 59), QTimeZone::utc()) << QByteArray("UTC")
        << QDateTime(QDate(2026, 1, 13), QTime(0, 0), QTimeZone::utc())
        << QDateTime(QDate(2026, 1, 14), QTime(0, 0), QTimeZone::utc());
    // This day has 23 hours in Berlin. 24 hours after its midnight the clock shows 01:00 on the
    // 30th.
    QTest::newRow("summer time begins: one hour of the next day")
        << QDateTime(QDate(2026, 3, 29), QTime(12, 0), berlin) << QByteArray("Europe/Berlin")
        << QDateTime(QDate(2026, 3, 29), QTime(0, 0), berlin) << QDateTime(QDate(2026, 3, 30), QTime(1, 0), berlin);
    // This day has 25 hours, so 24 hours after its midnight it is 23:00 on the same date.
    QTest::newRow("summer time ends: an hour before midnight")
        << QDateTime(QDate(2026, 10, 25), QTime(12, 0), berlin) << QByteArray("Europe/Berlin")
        << QDateTime(QDate(2026, 10, 25), QTime(0, 0), berlin) << QDateTime(QDate(2026, 10, 25), QTime(23, 0), berlin);
    // 23:30 UTC is 00:30 on the 14th in Berlin: the zone of the calendar, not that of the given
    // date, decides which day is meant.
    QTest::newRow("a moment read in another zone")
        << QDateTime(QDate(2026, 1, 13), QTime(23, 30), QTimeZone::utc()) << QByteArray("Europe/Berlin")
        << QDateTime(QDate(2026, 1, 14), QTime(0, 0), berlin) << QDateTime(QDate(2026, 1, 15), QTime(0, 0), berlin);
}

void tst_CalendarService::dayBounds()
{
    QFETCH(QDateTime, date);
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);

    const CalendarContext calendar{QTimeZone(zone), Qt::Monday};
    const CalendarService::DayBounds bounds = CalendarService::dayBounds(date, calendar);
    QCOMPARE(bounds.start, start);
    QCOMPARE(bounds.end, end);
    // Counted in elapsed seconds, so it holds on the two days with a clock change too.
    QCOMPARE(bounds.start.secsTo(bounds.end), 86400);

    // The timeline reads exactly that window.
    auto store = std::make_shared<FakeCalendarStore>();
    CalendarService service(store);
    QVERIFY(QCoro::waitFor(service.timeline(false, date, calendar)).isEmpty());
    // One read and no more, with the same two moments that dayBounds() gave. The store is empty,
    // so the window is what matters here.
    QCOMPARE(store->windows, (QList<std::pair<QDateTime, QDateTime>>{{start, end}}));
}

void tst_CalendarService::firstURL_data()
{
    QTest::addColumn<QList<std::optional<QString>>>("texts");
    QTest::addColumn<std::optional<QUrl>>("expected");

    using Texts = QList<std::optional<QString>>;
    const std::optional<QString> none;
    QTest::newRow("nothing") << Texts{} << std::optional<QUrl>();
    QTest::newRow("absent texts are skipped")
        << Texts{none, u"see https://meet.example.com/abc"_s} << std::optional(QUrl(u"https://meet.example.com/abc"_s));
    // The first text has no link and is passed over. The second has two, of which the first is
    // taken, and the third text no longer counts.
    QTest::newRow("first link of the first text that has one")
        << Texts{u"no link here"_s, u"a http://one.example.com b https://two.example.com"_s, u"https://three.example.com"_s}
        << std::optional(QUrl(u"http://one.example.com"_s));
    // The closing bracket and the full stop at the end are cut off, as the bracket was opened
    // outside the link.
    QTest::newRow("sentence punctuation is not part of the link")
        << Texts{u"(join at https://meet.example.com/x?pwd=1)."_s} << std::optional(QUrl(u"https://meet.example.com/x?pwd=1"_s));
    QTest::newRow("a www address reads as http")
        << Texts{u"www.example.com/call"_s} << std::optional(QUrl(u"http://www.example.com/call"_s));
    QTest::newRow("a mail address") << Texts{u"write to host@example.com"_s}
                                    << std::optional(QUrl(u"mailto:host@example.com"_s));
    QTest::newRow("any scheme counts; opening is checked later")
        << Texts{u"zoommtg://zoom.us/join?confno=1"_s} << std::optional(QUrl(u"zoommtg://zoom.us/join?confno=1"_s));
    // Here the opening bracket lies inside the link, so its partner stays and just the full stop
    // is cut.
    QTest::newRow("a bracket the link opened stays")
        << Texts{u"See https://en.example.org/wiki/Call_(meeting)."_s}
        << std::optional(QUrl(u"https://en.example.org/wiki/Call_(meeting)"_s));
    QTest::newRow("plain words") << Texts{u"Room 4, second floor"_s} << std::optional<QUrl>();
    QTest::newRow("a meeting link without a scheme")
        << Texts{u"Join meet.example.com/abc-defg-hij today"_s}
        << std::optional(QUrl(u"http://meet.example.com/abc-defg-hij"_s));
    QTest::newRow("a video-call link without a scheme, in brackets")
        << Texts{u"Dial in (example.zoom.us/j/123?pwd=x)."_s} << std::optional(QUrl(u"http://example.zoom.us/j/123?pwd=x"_s));
    QTest::newRow("a plain domain") << Texts{u"Details on example.org"_s} << std::optional(QUrl(u"http://example.org"_s));
    // Taken as host and port. By URL syntax the part before the colon could also be a scheme,
    // since schemes may contain dots.
    QTest::newRow("a host with a port") << Texts{u"meet.example.com:8443/room"_s}
                                        << std::optional(QUrl(u"http://meet.example.com:8443/room"_s));
    // Position decides, not form: the bare host stands first and wins over the complete link
    // behind it.
    QTest::newRow("a link with a scheme before a bare host")
        << Texts{u"example.org or https://meet.example.com/x"_s} << std::optional(QUrl(u"http://example.org"_s));
    // The part after the @ looks like a host of its own, but the address is taken as a whole.
    QTest::newRow("a mail address is not a bare host")
        << Texts{u"host@meet.example.com"_s} << std::optional(QUrl(u"mailto:host@meet.example.com"_s));
    // Words joined by a dot, version numbers, abbreviations and a bare IP address are all passed
    // over, so the result is empty.
    QTest::newRow("sentences, versions and abbreviations are no links")
        << Texts{u"Agenda e.g. budget.Then v1.2 review; Dr.No, 10.0.0.1 and i.e. nothing"_s} << std::optional<QUrl>();
}

void tst_CalendarService::firstURL()
{
    QFETCH(QList<std::optional<QString>>, texts);
    QFETCH(std::optional<QUrl>, expected);
    QCOMPARE(CalendarService::firstURL(texts), expected);
}

void tst_CalendarService::hex_data()
{
    QTest::addColumn<std::optional<QColor>>("color");
    QTest::addColumn<std::optional<QString>>("expected");

    QTest::newRow("no colour") << std::optional<QColor>() << std::optional<QString>();
    // A colour that is present but invalid gives no text, just like an absent one; it must not
    // come out as black.
    QTest::newRow("invalid colour") << std::optional(QColor()) << std::optional<QString>();
    // 0.5 * 255 = 127.5 becomes 128, hex 80; 0.25 * 255 = 63.75 becomes 64, hex 40.
    QTest::newRow("halves round away from zero")
        << std::optional(QColor::fromRgbF(0.5f, 0.25f, 1.0f)) << std::optional(u"#8040FF"_s);
    // -0.2 becomes 0 and 1.4 becomes 255, so neither can yield a wrong or longer number in the
    // text.
    QTest::newRow("components outside 0..1 are clamped")
        << std::optional(QColor::fromRgbF(-0.2f, 1.4f, 0.0f)) << std::optional(u"#00FF00"_s);
    // Hue 0 at full saturation and value is pure red.
    QTest::newRow("another colour model is converted")
        << std::optional(QColor::fromHsv(0, 255, 255)) << std::optional(u"#FF0000"_s);
    QTest::newRow("upper-case digits") << std::optional(QColor(0xab, 0xcd, 0xef)) << std::optional(u"#ABCDEF"_s);
    // Fully transparent and still written with its three colour parts alone.
    QTest::newRow("alpha is left out") << std::optional(QColor(0x12, 0x34, 0x56, 0x00)) << std::optional(u"#123456"_s);
}

void tst_CalendarService::hex()
{
    QFETCH(std::optional<QColor>, color);
    QFETCH(std::optional<QString>, expected);

    auto store = std::make_shared<FakeCalendarStore>();
    CalendarStoreEvent stored = storeEvent(u"Coloured"_s, 10, 40);
    stored.calendarColor = color;
    store->stored = {stored};
    CalendarService service(store);
    // The conversion is checked through events(), because the timeline form carries no colour.
    const QList<CalendarEvent> range = QCoro::waitFor(service.events(now, now.addSecs(3600)));
    QCOMPARE(range.size(), 1);
    QCOMPARE(range[0].colorHex, expected);
}

} // namespace CalendarServiceTest

// QColor needs no GUI application, so a plain QCoreApplication is enough; its event loop drives
// the coroutines.
QTEST_GUILESS_MAIN(CalendarServiceTest::tst_CalendarService)
#include "tst_CalendarService.moc"
