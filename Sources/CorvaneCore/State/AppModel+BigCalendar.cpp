// The big calendar band: the month shown, the day selected and the events of its six weeks.
#include "AppModel.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Calendar/MonthGrid.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Calendar/CalendarService.h"

using namespace Qt::StringLiterals;

namespace {

/// The first day of the month holding `instant`; invalid for an invalid instant.
QDate bigCalendarMonthStart(const CalendarContext &calendar, const QDateTime &instant)
{
    const QDate day = calendar.day(instant);
    return day.isValid() ? QDate(day.year(), day.month(), 1) : QDate();
}

} // namespace

QCoro::Task<void> AppModel::refreshBigCalendar()
{
    trace("refreshBigCalendar"_L1);
    const CalendarContext calendar = CalendarContext::current();
    const QDate month = bigCalendarMonthStart(calendar, bigCalendarMonth());
    const QList<QDateTime> days = MonthGrid::days(bigCalendarMonth(), calendar);
    if (days.isEmpty())
        co_return;
    // To the end of the last day, so an event late on it is listed too.
    const std::optional<QDateTime> end = calendar.addingDays(days.last(), 1);
    if (!end)
        co_return;

    const LivenessToken alive = m_liveness.token();
    const QList<CalendarEvent> events = co_await calendarService().events(days.first(), *end);
    if (!alive)
        co_return;
    // A read for a month the band has left since would show that month's events in this one.
    if (bigCalendarMonthStart(calendar, bigCalendarMonth()) != month)
        co_return;
    setBigCalendarEvents(events);
}

void AppModel::loadBigCalendar()
{
    Async::detach(refreshBigCalendar());
}

void AppModel::shiftBigCalendarMonth(int months)
{
    trace("shiftBigCalendarMonth"_L1);
    const CalendarContext calendar = CalendarContext::current();
    const QDateTime shown = bigCalendarMonth();
    const QDate day = calendar.day(shown).addMonths(months);
    const std::optional<QDateTime> moved = calendar.instant(day, calendar.timeOfDay(shown));
    if (!moved)
        return;
    setBigCalendarMonth(*moved);
    Async::detach(refreshBigCalendar());
}

void AppModel::showBigCalendarToday()
{
    trace("showBigCalendarToday"_L1);
    const CalendarContext calendar = CalendarContext::current();
    const QDateTime today = now();
    const bool sameMonth = bigCalendarMonthStart(calendar, bigCalendarMonth()) == bigCalendarMonthStart(calendar, today);
    setBigCalendarMonth(today);
    setBigCalendarSelectedDay(today);
    if (!sameMonth)
        Async::detach(refreshBigCalendar());
}

void AppModel::selectBigCalendarDay(const QDateTime &day)
{
    trace("selectBigCalendarDay"_L1);
    const CalendarContext calendar = CalendarContext::current();
    setBigCalendarSelectedDay(day);
    if (bigCalendarMonthStart(calendar, day) == bigCalendarMonthStart(calendar, bigCalendarMonth()))
        return;
    setBigCalendarMonth(day);
    Async::detach(refreshBigCalendar());
}
