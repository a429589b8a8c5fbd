/*
 * Runs the calendar feature inside a whole model against a scripted calendar store and checks its
 * meeting banner, its access request and the month shown by the big calendar. The fixture hands
 * the store to a fake factory with a manual clock and drops the reads made at creation. A test
 * then fills the store, calls the feature, settles so that pending coroutines run, and looks at
 * the feature state, the banners collected and the reads recorded. Settling before each check
 * matters, because the refreshes are detached coroutines that nobody awaits.
 */
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/CalendarStore.h"

#include "ModelUnderTest.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Calendar/MonthGrid.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarRefreshTest {

namespace {

/// Calendars the test fills; each read is recorded and, while `hold` is on, answered only when
/// the test releases it.
class ScriptedCalendarStore final : public CalendarStore
{
public:
    // One call of events(). It is shared between the list and the coroutine waiting on it, so
    // clearing the list cannot destroy an event that is still awaited.
    struct Read {
        QDateTime start;
        QDateTime end;
        OneShotEvent released;
    };

    QCoro::Task<CalendarAuthorization> authorization() override { co_return status; }
    // Gives the scripted answer and leaves `status` alone, so the two can be set to any pair a
    // test needs.
    QCoro::Task<CalendarAccess> requestFullAccess() override
    {
        ++accessRequests;
        co_return answer;
    }
    // The range is taken by value because the coroutine still uses it after the wait, when the
    // caller's own arguments may be gone.
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override
    {
        // Recorded before any wait, so a test can count and release a read that is still held.
        auto read = std::make_shared<Read>();
        read->start = start;
        read->end = end;
        reads.append(read);
        // Looked at once for each read: turning `hold` off later does not let go of a read that
        // already waits, only its own event does.
        if (hold)
            co_await read->released.wait();
        QList<CalendarStoreEvent> found;
        for (const CalendarStoreEvent &event : std::as_const(stored)) {
            // An event counts when it overlaps the range, with both edges excluded. For 09:00 to
            // 10:00, a meeting from 08:50 to 09:10 is found, while one that starts at 10:00 or
            // ends at 09:00 is not.
            if (event.startDate < end && event.endDate > start)
                found.append(event);
        }
        co_return found;
    }

    CalendarAuthorization status = CalendarAuthorization::fullAccess;
    CalendarAccess answer = CalendarAccess::refused;
    QList<CalendarStoreEvent> stored;
    bool hold = false;
    int accessRequests = 0;
    QList<std::shared_ptr<Read>> reads;
};

CalendarStoreEvent calendarMeeting(const QString &title, const QDateTime &start, qint64 minutes = 30)
{
    return {.title = title, .startDate = start, .endDate = start.addSecs(minutes * 60), .calendarTitle = u"Work"_s};
}

// A model with the scripted store and the modules named. Its banner handler holds `this`, so a
// fixture must stay where it was built.
struct CalendarFixture {
    std::shared_ptr<ScriptedCalendarStore> store = std::make_shared<ScriptedCalendarStore>();
    std::unique_ptr<ModelUnderTest> test;
    QStringList meetingBanners; ///< the details of the "MEETING SOON" banners raised

    explicit CalendarFixture(const QStringList &modules = {u"calendar"_s})
    {
        test = std::make_unique<ModelUnderTest>([this, modules](FakeAppModelFactory &factory) {
            factory.calendarStore = store;
            enableModules(factory.defaults(), modules);
        });
        // Settles first, so that reads begun by creation are already in the list when it is
        // cleared and cannot be counted as a test's own.
        test->settleAndForget();
        // Creation's own reads are not what the tests count.
        store->reads.clear();
        // Connected after settling, so banners of the creation are not collected. With the model
        // as context, the connection ends when the model does.
        QObject::connect(test->model->systemBanners()->state(), &SystemBannersState::systemEventChanged, test->model.get(), [this] {
            const std::optional<SystemEvent> &event = model().systemBanners()->state()->systemEvent();
            // The signal also comes for other banners and may come with none at all, hence both
            // checks.
            if (event && event->eyebrow == u"MEETING SOON"_s)
                meetingBanners.append(event->title + u": "_s + event->detail);
        });
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] CalendarFeature &feature() const { return *model().calendar(); }
    [[nodiscard]] CalendarFeatureState &state() const { return *feature().state(); }
    [[nodiscard]] QDateTime now() const { return test->factory->now(); }

    // Callers follow this with a settle or a refresh, so that whatever the new time has woken gets
    // to run before they check.
    void advance(double seconds) { test->factory->manualClock.advance(seconds); }

    // Starts a refresh and lets it run as far as it can. A refresh that waits for the clock or for
    // a held read is still under way when this returns.
    void refresh(bool requestAccess = false)
    {
        Async::detach(feature().refreshCalendar(requestAccess));
        AsyncTestSupport::settle();
    }
};

} // namespace

class tst_CalendarRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void meetingAlert_data();
    void meetingAlert();
    void meetingAlertKey();
    void refusedAccessRequest();
    void connectingWithNothingToReadOpensTheCalendarSettings_data();
    void connectingWithNothingToReadOpensTheCalendarSettings();
    void bigCalendarOnlyWhenEnabled();

    void bigCalendarGrid_data();
    void bigCalendarGrid();
    void bigCalendarNavigation();
    void monthSwitchDuringSlowRead();
};

// The banner covers meetings from now up to 300 seconds ahead and rounds the minutes up: 250 s is
// 4.17 min and reads 5. The collected list only grows, so `later` repeats what `first` already
// holds.
void tst_CalendarRefresh::meetingAlert_data()
{
    QTest::addColumn<QList<qint64>>("startsIn"); // seconds after now, one meeting each
    QTest::addColumn<QStringList>("first");      // banners after the first refresh
    QTest::addColumn<QStringList>("later");      // banners after a refresh a minute later

    // A minute later 190 s are left, which would read 4 min; the unchanged list shows that a
    // meeting is announced once.
    QTest::newRow("4 min 10 s: once, rounded up") << QList<qint64>{250} << QStringList{u"M0: Starts in 5 min"_s}
                                                  << QStringList{u"M0: Starts in 5 min"_s};
    QTest::newRow("20 s: 1 min") << QList<qint64>{20} << QStringList{u"M0: Starts in 1 min"_s}
                                 << QStringList{u"M0: Starts in 1 min"_s};
    // The meeting still runs for 29 minutes, but one that has begun raises no banner.
    QTest::newRow("started a minute ago") << QList<qint64>{-60} << QStringList{} << QStringList{};
    QTest::newRow("exactly 5 min away") << QList<qint64>{300} << QStringList{u"M0: Starts in 5 min"_s}
                                        << QStringList{u"M0: Starts in 5 min"_s};
    // 360 s is outside the window; after the minute exactly 300 s are left, which is just inside.
    QTest::newRow("6 min away, then within 5") << QList<qint64>{360} << QStringList{}
                                               << QStringList{u"M0: Starts in 5 min"_s};
    // The second meeting, 200 s away, stays silent in the later refresh too, when it is 140 s
    // away.
    QTest::newRow("two soon: only the first listed")
        << QList<qint64>{120, 200} << QStringList{u"M0: Starts in 2 min"_s} << QStringList{u"M0: Starts in 2 min"_s};
}

void tst_CalendarRefresh::meetingAlert()
{
    QFETCH(QList<qint64>, startsIn);
    QFETCH(QStringList, first);
    QFETCH(QStringList, later);

    CalendarFixture fixture;
    // Titles follow the position, M0, M1 and so on, so a banner tells which of the meetings it is
    // for.
    for (qsizetype i = 0; i < startsIn.size(); ++i)
        fixture.store->stored.append(calendarMeeting(u"M"_s + QString::number(i), fixture.now().addSecs(startsIn.at(i))));

    fixture.refresh();
    QCOMPARE(fixture.meetingBanners, first);
    fixture.advance(60);
    fixture.refresh();
    QCOMPARE(fixture.meetingBanners, later);
}

// The key joins the title and the start in seconds since 1970 with one decimal, even for whole
// seconds. Half a second more turns .0 into .5, so a meeting that moves gets a new key.
void tst_CalendarRefresh::meetingAlertKey()
{
    CalendarEvent event;
    event.title = u"Standup"_s;
    event.startDate = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    QCOMPARE(CalendarFeature::meetingAlertKey(event), u"Standup|1700000000.0"_s);
    event.startDate = event.startDate.addMSecs(500);
    QCOMPARE(CalendarFeature::meetingAlertKey(event), u"Standup|1700000000.5"_s);
}

// The stored meeting starts in 100 s and would be announced if it could be read, so the missing
// banner shows that a refusal keeps events out.
void tst_CalendarRefresh::refusedAccessRequest()
{
    CalendarFixture fixture;
    fixture.store->status = CalendarAuthorization::notDetermined;
    fixture.store->answer = CalendarAccess::refused;
    fixture.store->stored.append(calendarMeeting(u"Hidden"_s, fixture.now().addSecs(100)));
    int began = 0;
    int ended = 0;
    QObject::connect(&fixture.model(), &AbstractAppModel::permissionRequestWillBegin, [&began] { ++began; });
    QObject::connect(&fixture.model(), &AbstractAppModel::permissionRequestDidEnd, [&ended] { ++ended; });
    QSignalSpy connecting(&fixture.state(), &CalendarFeatureState::calendarConnectingChanged);

    fixture.refresh(true);
    // The request is still open here: it ends only after the manual clock has moved on, which
    // allows the state in between to be checked.
    QCOMPARE(fixture.state().calendarConnecting(), true);
    QCOMPARE(began, 1);
    fixture.advance(0.15);
    AsyncTestSupport::settle();

    QVERIFY(std::holds_alternative<CalendarState::Denied>(fixture.state().calendar().value));
    QVERIFY(fixture.state().calendarTimeline().isEmpty());
    QCOMPARE(fixture.state().calendarConnecting(), false);
    // One change when connecting begins and one when it ends; a third would mean the flag
    // flickered.
    QCOMPARE(connecting.size(), 2);
    QCOMPARE(began, 1);
    QCOMPARE(ended, 1);
    QVERIFY(fixture.meetingBanners.isEmpty());
}

void tst_CalendarRefresh::connectingWithNothingToReadOpensTheCalendarSettings_data()
{
    QTest::addColumn<CalendarAuthorization>("status");
    QTest::addColumn<CalendarAccess>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("no calendar anywhere: the calendar settings open")
        << CalendarAuthorization::notDetermined << CalendarAccess::undetermined << true;
    QTest::newRow("calendars read") << CalendarAuthorization::fullAccess << CalendarAccess::granted << false;
    QTest::newRow("added calendars unreadable: the band says so itself")
        << CalendarAuthorization::denied << CalendarAccess::refused << false;
}

// Only an undetermined answer to the request opens the editor of the calendar module and brings up
// the dashboard; a grant or a refusal leaves both alone.
void tst_CalendarRefresh::connectingWithNothingToReadOpensTheCalendarSettings()
{
    QFETCH(CalendarAuthorization, status);
    QFETCH(CalendarAccess, answer);
    QFETCH(bool, opens);
    CalendarFixture fixture;
    fixture.store->status = status;
    fixture.store->answer = answer;
    QSignalSpy brought(fixture.model().dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested);

    fixture.feature().connectCalendar();
    // Lets the connection reach its wait before the clock moves; a wait begun after the advance
    // would not see that time pass.
    AsyncTestSupport::settle();
    fixture.advance(0.15);
    AsyncTestSupport::settle();

    QVERIFY(!fixture.state().calendarConnecting());
    QCOMPARE(fixture.model().deckLayout()->state()->pendingModuleEditor(), opens ? std::optional(ModuleID::calendar) : std::nullopt);
    QCOMPARE(brought.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(fixture.model().dashboardNavigation()->state()->dashboardSection(), std::optional(DashboardSection::extensions));
}

// The meeting three days ahead is on the grid whatever today is: of 42 days at most 6 come before
// the month and 31 belong to it, which leaves at least 5 after it.
void tst_CalendarRefresh::bigCalendarOnlyWhenEnabled()
{
    for (const bool enabled : {false, true}) {
        CalendarFixture fixture(enabled ? QStringList{u"calendar"_s, u"bigCalendar"_s} : QStringList{u"calendar"_s});
        fixture.store->stored.append(calendarMeeting(u"Review"_s, fixture.now().addDays(3)));
        fixture.refresh();
        QCOMPARE(fixture.state().bigCalendarEvents().size(), enabled ? 1 : 0);
    }
}

// With weeks from Monday, 1 March 2026 is a Sunday and needs six days before it, so the grid runs
// from 23 February to 5 April. June 2026 needs none and runs from 1 June to 12 July.
void tst_CalendarRefresh::bigCalendarGrid_data()
{
    QTest::addColumn<QDateTime>("month");
    QTest::addColumn<QDate>("firstDay");

    QTest::newRow("March 2026 starts on a Sunday")
        << QDateTime(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC) << QDate(2026, 2, 23);
    QTest::newRow("June 2026 starts on a Monday")
        << QDateTime(QDate(2026, 6, 30), QTime(12, 0), Qt::UTC) << QDate(2026, 6, 1);
}

void tst_CalendarRefresh::bigCalendarGrid()
{
    QFETCH(QDateTime, month);
    QFETCH(QDate, firstDay);
    // The expected days are written for this calendar; another zone or first weekday would move
    // the start of the grid.
    if (CalendarContext::current().firstDayOfWeek != Qt::Monday || CalendarContext::current().timeZone != QTimeZone::utc())
        QSKIP("needs a UTC zone and weeks from Monday");

    CalendarFixture fixture;
    // The grid has six weeks of seven days, so its last day lies 41 days after the first.
    const QDateTime lastDay = QDateTime(firstDay.addDays(41), QTime(0, 0), Qt::UTC);
    // Late on the last grid day, and just after it.
    fixture.store->stored = {calendarMeeting(u"Late"_s, lastDay.addSecs(23 * 3600 + 1800), 20),
                             calendarMeeting(u"After"_s, lastDay.addDays(1), 20)};
    fixture.state().setBigCalendarMonth(month);
    Async::detach(fixture.feature().refreshBigCalendar());
    AsyncTestSupport::settle();

    QCOMPARE(fixture.store->reads.size(), 1);
    QCOMPARE(fixture.store->reads.first()->start, QDateTime(firstDay, QTime(0, 0), Qt::UTC));
    // The end is the midnight after the last day. "Late" runs from 23:30 to 23:50 and is inside,
    // while "After" starts exactly at the end and is left out.
    QCOMPARE(fixture.store->reads.first()->end, lastDay.addDays(1));
    QCOMPARE(fixture.state().bigCalendarEvents().size(), 1);
    QCOMPARE(fixture.state().bigCalendarEvents().first().title, u"Late"_s);
}

void tst_CalendarRefresh::bigCalendarNavigation()
{
    CalendarFixture fixture;
    const CalendarContext calendar = CalendarContext::current();
    const QDate start = calendar.day(fixture.state().bigCalendarMonth());

    // The shifts are made without settling in between; each still leads to a read of its own, as
    // the count of 12 below shows.
    for (int step = 0; step < 12; ++step)
        fixture.feature().shiftBigCalendarMonth(1);
    AsyncTestSupport::settle();
    const QDate shown = calendar.day(fixture.state().bigCalendarMonth());
    // Twelve steps lead to the same month a year on. The day is not compared, since stepping
    // through shorter months may change it.
    QCOMPARE(std::pair(shown.year(), shown.month()), std::pair(start.year() + 1, start.month()));
    QCOMPARE(fixture.store->reads.size(), 12);

    // Today while another month is shown: back, and a reload.
    fixture.feature().showBigCalendarToday();
    AsyncTestSupport::settle();
    // The manual clock has not moved, so the month can be compared with now to the millisecond.
    QCOMPARE(fixture.state().bigCalendarMonth(), fixture.now());
    QCOMPARE(fixture.store->reads.size(), 13);
    // Today again: selected, no reload.
    fixture.feature().showBigCalendarToday();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.store->reads.size(), 13);

    // A grey day of the next month turns the band to it and stays selected.
    const QDateTime nextMonthDay = fixture.now().addMonths(1);
    fixture.feature().selectBigCalendarDay(nextMonthDay);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.state().bigCalendarSelectedDay(), nextMonthDay);
    QCOMPARE(fixture.state().bigCalendarMonth(), nextMonthDay);
    QCOMPARE(fixture.store->reads.size(), 14);
    // A day of the month shown: selected only.
    fixture.feature().selectBigCalendarDay(nextMonthDay.addDays(calendar.day(nextMonthDay).day() == 1 ? 1 : -1));
    AsyncTestSupport::settle();
    // The day picked is the one before, or the one after when that day is the 1st, so it never
    // leaves the month and the count stays at 14.
    QCOMPARE(fixture.store->reads.size(), 14);
}

void tst_CalendarRefresh::monthSwitchDuringSlowRead()
{
    CalendarFixture fixture;
    // Set only after the fixture has settled, so the reads of creation are not held.
    fixture.store->hold = true;
    const QDateTime now = fixture.now();
    fixture.store->stored = {calendarMeeting(u"This month"_s, now.addSecs(3600)),
                             calendarMeeting(u"Next month"_s, now.addMonths(1).addSecs(3600))};

    Async::detach(fixture.feature().refreshBigCalendar());
    AsyncTestSupport::settle();
    fixture.feature().shiftBigCalendarMonth(1);
    AsyncTestSupport::settle();
    const auto titles = [&fixture] {
        QStringList shown;
        for (const CalendarEvent &event : fixture.state().bigCalendarEvents())
            shown.append(event.title);
        return shown;
    };

    // The reader answers in turn: the old month's read ends after the switch and is dropped.
    QCOMPARE(fixture.store->reads.size(), 1);
    fixture.store->reads.at(0)->released.set();
    AsyncTestSupport::settle();
    // The store did find "This month" for the first read, so the empty list means that the answer
    // was thrown away, not that there was none.
    QCOMPARE(titles(), QStringList());
    // The read for the new month starts only once the old one has been answered.
    QCOMPARE(fixture.store->reads.size(), 2);
    fixture.store->reads.at(1)->released.set();
    AsyncTestSupport::settle();
    QCOMPARE(titles(), QStringList{u"Next month"_s});
}

} // namespace CalendarRefreshTest

QTEST_MAIN(CalendarRefreshTest::tst_CalendarRefresh)
#include "tst_CalendarRefresh.moc"
