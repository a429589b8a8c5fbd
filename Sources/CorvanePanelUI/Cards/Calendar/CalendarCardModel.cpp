#include "CalendarCardModel.h"

#include "CalendarCardLogic.h"

#include "CorvanePanelUI/Cards/CardClock.h"

using namespace Qt::StringLiterals;

void CalendarCardModel::setTimeSource(QObject *source)
{
    if (source == m_timeSource)
        return;
    m_timeSource = source;
    refresh();
}

void CalendarCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    // A tick moves the single page, never the content.
    m_now = now;
    emit pageMoved();
}

void CalendarCardModel::recompute()
{
    const CalendarFeatureState *state = m_state.get();
    m_timeline = state ? state->calendarTimeline() : QList<CalendarEvent>();
    m_calendar = state ? state->calendar() : CalendarState();
    m_content = content(m_timeline, m_calendar, CardClock::timeFrom(m_timeSource));
    emit pageMoved();
}

CalendarCardModel::Content CalendarCardModel::content(const QList<CalendarEvent> &timeline,
                                                      const CalendarState &state, const QDateTime &now)
{
    const qsizetype count = CalendarCardLogic::carousel(timeline, now).size();
    if (count >= 2)
        return Paged;
    if (count == 1)
        return Single;
    switch (state.kind()) {
    case CalendarCase::Event:
        return Event;
    case CalendarCase::Checking:
        return Checking;
    case CalendarCase::Denied:
        return Denied;
    case CalendarCase::Clear:
        return Clear;
    case CalendarCase::NotDetermined:
        break;
    }
    return NotDetermined;
}

std::optional<CalendarEvent> CalendarCardModel::singleEvent(const QList<CalendarEvent> &timeline,
                                                            const CalendarState &state, const QDateTime &now)
{
    const QList<CalendarEvent> list = CalendarCardLogic::carousel(timeline, now);
    if (!list.isEmpty())
        return list.first();
    return state.event();
}

QString CalendarCardModel::emptyMessage(Content content)
{
    switch (content) {
    case NotDetermined:
        return u"Calendar not connected"_s;
    case Checking:
        return u"Checking…"_s;
    case Denied:
        return u"Access denied"_s;
    case Clear:
        return u"Nothing scheduled"_s;
    case Paged:
    case Single:
    case Event:
        break;
    }
    return {};
}

QString CalendarCardModel::chipTitle(Content content)
{
    switch (content) {
    case NotDetermined:
        return u"Connect"_s;
    case Denied:
        return u"Settings"_s;
    case Clear:
        return u"Calendar"_s;
    case Paged:
    case Single:
    case Event:
    case Checking:
        break;
    }
    return {};
}

QString CalendarCardModel::chipSymbol(Content content)
{
    switch (content) {
    case NotDetermined:
        return u"calendar.badge.plus"_s;
    case Denied:
        return u"gearshape.fill"_s;
    case Clear:
        return u"calendar"_s;
    case Paged:
    case Single:
    case Event:
    case Checking:
        break;
    }
    return {};
}

#include "moc_CalendarCardModel.cpp"
