/*
 * Turns a month, a selected day, a list of events, a tint, a time source and a week start into
 * finished values for a view to bind to. Each setter drops a value equal to the stored one;
 * otherwise it stores it and calls inputChanged(), which announces the input and reruns update().
 * That pass rebuilds all the outputs from one reading of the time and emits changed() at its end,
 * so listeners find cells and agenda that agree. cellDate() and rowLink() then look things up by
 * index in the lists the latest pass left behind.
 */
#include "BigCalendarGrid.h"

#include "CorvaneModels/Calendar/MonthGrid.h"
#include "CorvanePanelUI/Cards/CardClock.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Caps the dots alone; a cell's eventCount still counts the day's whole list.
constexpr qsizetype dotsPerDay = 3;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

BigCalendarGrid::BigCalendarGrid(QObject *parent) : QObject(parent), m_tint(Qt::red)
{
    // Fills the outputs before a property is set: with month and selected day still invalid, both
    // fall back to the current time.
    update();
}

void BigCalendarGrid::setMonth(const QDateTime &month)
{
    // QDateTime compares moments, so the same instant given in another time zone is no change.
    if (month == m_month)
        return;
    m_month = month;
    inputChanged();
}

void BigCalendarGrid::setSelectedDay(const QDateTime &day)
{
    if (day == m_selectedDay)
        return;
    m_selectedDay = day;
    inputChanged();
}

void BigCalendarGrid::setEvents(const QList<CalendarEvent> &events)
{
    if (events == m_events)
        return;
    m_events = events;
    inputChanged();
}

void BigCalendarGrid::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    inputChanged();
}

void BigCalendarGrid::setSource(QObject *source)
{
    if (source == m_source)
        return;
    // Not owned: the QPointer turns null when the source is destroyed, which the next pass sees,
    // but the destruction itself starts no pass.
    m_source = source;
    inputChanged();
}

void BigCalendarGrid::setFirstDayOfWeek(int day)
{
    // Folded before the comparison, so a value outside 1 to 7 means 0, and setting 9 while 0 is
    // stored tells nobody.
    const int first = day >= 1 && day <= 7 ? day : 0;
    if (first == m_firstDayOfWeek)
        return;
    m_firstDayOfWeek = first;
    inputChanged();
}

void BigCalendarGrid::inputChanged()
{
    // Sent before the rebuild: a directly connected handler that reads an output here still gets
    // the previous pass's value.
    Q_EMIT inputsChanged();
    update();
}

CalendarContext BigCalendarGrid::calendar() const
{
    // The week start is overridden in this local copy alone, and the context is read again on each
    // call.
    CalendarContext calendar = CalendarContext::current();
    if (m_firstDayOfWeek != 0)
        calendar.firstDayOfWeek = static_cast<Qt::DayOfWeek>(m_firstDayOfWeek);
    return calendar;
}

std::optional<QColor> BigCalendarGrid::calendarColor(const std::optional<QString> &hex)
{
    if (!hex || hex->size() != 7)
        return std::nullopt;
    const QStringView digits = QStringView(*hex).mid(1);
    // Checked digit by digit: the number reader would also take signs, spaces or "0x".
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    // Six hexadecimal digits always fit in a uint, so the conversion needs no success flag.
    // "#FF8000" gives red 255, green 128 and blue 0.
    const uint value = digits.toUInt(nullptr, 16);
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QStringList BigCalendarGrid::rotatedWeekdays(const QStringList &mondayFirst, Qt::DayOfWeek first)
{
    // A list of another length comes back unturned.
    if (mondayFirst.size() != 7)
        return mondayFirst;
    // Qt numbers Monday 1 to Sunday 7. For Sunday the start is 6, so the seventh name moves to the
    // front and Monday to Saturday follow.
    const int start = int(first) - 1;
    return mondayFirst.mid(start) + mondayFirst.mid(0, start);
}

QColor BigCalendarGrid::eventColor(const CalendarEvent &event) const
{
    return calendarColor(event.colorHex).value_or(m_tint);
}

BigCalendarAgendaRow BigCalendarGrid::agendaRow(const CalendarEvent &event, const QDateTime &now) const
{
    const QLocale locale;
    BigCalendarAgendaRow row;
    row.title = event.title;
    if (event.isAllDay) {
        row.timeText = localized(CORVANE_TR_NOOP("All day"));
    } else {
        const QString start = locale.toString(event.startDate.toLocalTime().time(), QLocale::ShortFormat);
        const QString end = locale.toString(event.endDate.toLocalTime().time(), QLocale::ShortFormat);
        row.timeText = localized(CORVANE_TR_NOOP("%1 – %2")).arg(start, end);
    }
    row.color = eventColor(event);
    // The start counts and the end does not: an event from 10:00 to 11:00 runs at 10:00 but no
    // longer at 11:00. An all-day event never counts as running.
    row.running = !event.isAllDay && event.startDate <= now && event.endDate > now;
    row.ended = event.hasEnded(now);
    row.hasLink = event.url.has_value();
    if (event.url)
        row.link = event.url->toString(QUrl::FullyEncoded);
    // Title and calendar go into one arg() call, which fills both places in a single pass; with
    // chained calls a title containing "%2" would itself be filled in.
    row.tooltip = row.hasLink ? localized(CORVANE_TR_NOOP("Open link for %1")).arg(event.title)
                              : localized(CORVANE_TR_NOOP("%1 · %2")).arg(event.title, event.calendar);
    return row;
}

void BigCalendarGrid::update()
{
    const CalendarContext calendar = this->calendar();
    // Read once for the whole pass, so today, the fallbacks for an unset month or day, and each
    // row's state refer to the same moment even around midnight.
    const QDateTime now = CardClock::timeFrom(m_source);
    const QLocale locale;
    const QDate today = calendar.day(now);
    const QDate shownMonth = calendar.day(m_month.isValid() ? m_month : now);
    const QDate selected = calendar.day(m_selectedDay.isValid() ? m_selectedDay : now);

    m_title = locale.toString(shownMonth, u"MMMM yyyy"_s).toUpper();
    m_monthNumber = shownMonth.month();

    QStringList mondayFirst;
    // Gathered from Monday on, the order rotatedWeekdays() expects.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        mondayFirst.append(locale.standaloneDayName(day, QLocale::NarrowFormat));
    m_weekdaySymbols = rotatedWeekdays(mondayFirst, calendar.firstDayOfWeek);

    // The validity checks matter because two invalid dates both report year 0 and month 0 and
    // would otherwise match.
    auto sameMonth = [](QDate a, QDate b) { return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month(); };
    // Paging to another month makes this false even while today stays selected.
    m_isShowingToday = selected == today && sameMonth(shownMonth, today);

    const QList<QDateTime> days = MonthGrid::days(m_month.isValid() ? m_month : now, calendar);
    m_cells.clear();
    m_cells.reserve(days.size());
    // Reset first, so it stays -1 when no cell of the new grid matches the selected day.
    m_selectedIndex = -1;
    for (const QDateTime &start : days) {
        const QDate date = calendar.day(start);
        const QList<CalendarEvent> dayEvents = MonthGrid::events(m_events, start, calendar);
        BigCalendarCell cell;
        cell.date = start;
        cell.number = date.day();
        cell.inMonth = sameMonth(date, shownMonth);
        cell.isToday = date == today;
        cell.isSelected = date == selected;
        // The cell is not appended yet, so the list's present size is the index it will get.
        if (cell.isSelected)
            m_selectedIndex = static_cast<int>(m_cells.size());
        for (qsizetype i = 0; i < std::min(dotsPerDay, dayEvents.size()); ++i)
            cell.dots.append(eventColor(dayEvents.at(i)).name());
        cell.eventCount = static_cast<int>(dayEvents.size());
        cell.accessibleName = locale.toString(date, QLocale::LongFormat);
        if (!dayEvents.isEmpty())
            cell.accessibleName += ", "_L1 + QString::number(dayEvents.size()) + " events"_L1;
        m_cells.append(std::move(cell));
    }

    // The loaded events cover the grid's days only: a day outside them is not known to be free.
    m_agendaLoaded = !days.isEmpty() && selected >= calendar.day(days.first()) && selected <= calendar.day(days.last());
    m_agendaEvents = m_agendaLoaded ? MonthGrid::events(m_events, m_selectedDay.isValid() ? m_selectedDay : now, calendar)
                                    : QList<CalendarEvent>();
    m_agendaRows.clear();
    for (const CalendarEvent &event : std::as_const(m_agendaEvents))
        m_agendaRows.append(agendaRow(event, now));
    m_agendaHeading = locale.toString(selected, u"dddd, MMM d"_s);
    if (!m_agendaLoaded)
        m_agendaCount.clear();
    else if (m_agendaEvents.isEmpty())
        m_agendaCount = localized(CORVANE_TR_NOOP("Free"));
    else if (m_agendaEvents.size() == 1)
        m_agendaCount = localized(CORVANE_TR_NOOP("%1 event")).arg(1);
    else
        m_agendaCount = localized(CORVANE_TR_NOOP("%1 events")).arg(m_agendaEvents.size());
    const std::optional<QDateTime> dayStart = calendar.startOfDay(selected);
    // A double holds whole numbers exactly up to 2^53, so millisecond counts of present-day dates
    // lose nothing. A day without a start gets 0.
    m_agendaKey = dayStart ? double(dayStart->toMSecsSinceEpoch()) : 0;
    // Sent on every pass without comparing old and new outputs, and only after all of them are
    // set.
    Q_EMIT changed();
}

QDateTime BigCalendarGrid::cellDate(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index).date : QDateTime();
}

QString BigCalendarGrid::rowLink(int index) const
{
    // A row without a link and an index out of range both give an empty string.
    return index >= 0 && index < m_agendaRows.size() ? m_agendaRows.at(index).link : QString();
}

#include "moc_BigCalendarGrid.cpp"
#include "moc_BigCalendarAgendaPage.cpp"
#include "moc_BigCalendarCell.cpp"
