/*
 * Answers questions about a timeline or a single event at a moment the caller passes in, and keeps
 * no state of its own. Title, time, tint and status all turn on the event's hasEnded(), so they
 * agree as long as they are asked with the same time. Splitting the timeline into ended and coming
 * events is left to CalendarService.
 */
#include "CalendarCardLogic.h"

#include "CorvaneServices/Calendar/CalendarService.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

QList<CalendarEvent> CalendarCardLogic::carousel(const QList<CalendarEvent> &timeline, const QDateTime &now)
{
    const CalendarService::Carousel parts = CalendarService::carousel(timeline, pastCount, nextCount, now);
    // With four ended and nine coming events this gives 2 + 5 = 7 pages.
    return parts.previous + parts.upcoming;
}

std::optional<CalendarEvent> CalendarCardLogic::defaultSelection(const QList<CalendarEvent> &timeline,
                                                                 const QDateTime &now)
{
    const CalendarService::Carousel parts = CalendarService::carousel(timeline, pastCount, nextCount, now);
    if (!parts.upcoming.isEmpty())
        return parts.upcoming.first();
    // With nothing coming, the last of the ended events is the one nearest to now in timeline
    // order.
    if (!parts.previous.isEmpty())
        return parts.previous.last();
    return std::nullopt;
}

CalendarCardLogic::Tint CalendarCardLogic::tintKind(const CalendarEvent &event, const QDateTime &now)
{
    // Asked before isImminent(), so an event that is over never gets the imminent tint.
    if (event.hasEnded(now))
        return Secondary;
    if (event.isImminent(now))
        return Imminent;
    return Accent;
}

bool CalendarCardLogic::isPast(const CalendarEvent &event, const QDateTime &now)
{
    return event.hasEnded(now);
}

QString CalendarCardLogic::headerTitle(const CalendarEvent &event, const QDateTime &now)
{
    return event.hasEnded(now) ? u"EARLIER"_s : u"UP NEXT"_s;
}

QString CalendarCardLogic::headerTime(const CalendarEvent &event, const QDateTime &now)
{
    return headerTime(event, now, QLocale());
}

QString CalendarCardLogic::headerTime(const CalendarEvent &event, const QDateTime &now, const QLocale &locale)
{
    // Both times are converted to the system's time zone below, whatever zone the event carries.
    const QDateTime shown = event.hasEnded(now) ? event.endDate : event.startDate;
    // The locale's short time is its hour and minute, with its day-period marker where it has one.
    return locale.toString(shown.toLocalTime().time(), QLocale::ShortFormat);
}

QString CalendarCardLogic::statusText(const CalendarEvent &event, const QDateTime &now)
{
    return event.hasEnded(now) ? u"Ended"_s : event.countdown(now);
}

#include "moc_CalendarCardLogic.cpp"
