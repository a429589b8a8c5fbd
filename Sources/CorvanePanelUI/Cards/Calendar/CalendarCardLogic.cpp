#include "CalendarCardLogic.h"

#include "CorvaneServices/Calendar/CalendarService.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

QList<CalendarEvent> CalendarCardLogic::carousel(const QList<CalendarEvent> &timeline, const QDateTime &now)
{
    const CalendarService::Carousel parts = CalendarService::carousel(timeline, pastCount, nextCount, now);
    return parts.previous + parts.upcoming;
}

std::optional<CalendarEvent> CalendarCardLogic::defaultSelection(const QList<CalendarEvent> &timeline,
                                                                 const QDateTime &now)
{
    const CalendarService::Carousel parts = CalendarService::carousel(timeline, pastCount, nextCount, now);
    if (!parts.upcoming.isEmpty())
        return parts.upcoming.first();
    if (!parts.previous.isEmpty())
        return parts.previous.last();
    return std::nullopt;
}

QString CalendarCardLogic::variant(const QList<CalendarEvent> &timeline, const CalendarState &state,
                                   const QDateTime &now)
{
    const qsizetype count = carousel(timeline, now).size();
    if (count >= 2)
        return u"paged"_s;
    if (count == 1)
        return u"single"_s;
    return state.kind();
}

QVariant CalendarCardLogic::singleEvent(const QList<CalendarEvent> &timeline, const CalendarState &state,
                                        const QDateTime &now)
{
    const QList<CalendarEvent> list = carousel(timeline, now);
    if (!list.isEmpty())
        return QVariant::fromValue(list.first());
    if (const std::optional<CalendarEvent> next = state.event())
        return QVariant::fromValue(*next);
    return {};
}

QString CalendarCardLogic::variant(CalendarFeatureState *calendar, const QDateTime &now)
{
    return calendar ? variant(calendar->calendarTimeline(), calendar->calendar(), now) : CalendarState().kind();
}

QVariant CalendarCardLogic::singleEvent(CalendarFeatureState *calendar, const QDateTime &now)
{
    return calendar ? singleEvent(calendar->calendarTimeline(), calendar->calendar(), now) : QVariant();
}

QString CalendarCardLogic::tintKind(const CalendarEvent &event, const QDateTime &now)
{
    if (event.hasEnded(now))
        return u"secondary"_s;
    if (event.isImminent(now))
        return u"imminent"_s;
    return u"accent"_s;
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
    const QDateTime shown = event.hasEnded(now) ? event.endDate : event.startDate;
    // The locale's short time is its hour and minute, with its day-period marker where it has one.
    return locale.toString(shown.toLocalTime().time(), QLocale::ShortFormat);
}

QString CalendarCardLogic::statusText(const CalendarEvent &event, const QDateTime &now)
{
    return event.hasEnded(now) ? u"Ended"_s : event.countdown(now);
}

QString CalendarCardLogic::emptyMessage(const QString &variant)
{
    if (variant == "notDetermined"_L1)
        return u"Calendar not connected"_s;
    if (variant == "checking"_L1)
        return u"Checking…"_s;
    if (variant == "denied"_L1)
        return u"Access denied"_s;
    if (variant == "clear"_L1)
        return u"Nothing scheduled"_s;
    return {};
}

QString CalendarCardLogic::chipTitle(const QString &variant)
{
    if (variant == "notDetermined"_L1)
        return u"Connect"_s;
    if (variant == "denied"_L1)
        return u"Settings"_s;
    if (variant == "clear"_L1)
        return u"Calendar"_s;
    return {};
}

QString CalendarCardLogic::chipSymbol(const QString &variant)
{
    if (variant == "notDetermined"_L1)
        return u"calendar.badge.plus"_s;
    if (variant == "denied"_L1)
        return u"gearshape.fill"_s;
    if (variant == "clear"_L1)
        return u"calendar"_s;
    return {};
}
