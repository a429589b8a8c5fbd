/*
 * Chooses what a calendar card shows, along two separate paths. recompute() copies the feature's
 * timeline and state and fixes the content at the time source's moment, while setNow() only moves
 * the time at which singleEvent() is worked out on each read. The content can therefore rest on an
 * earlier moment than the single page. The texts of an empty card follow from the content alone.
 */
#include "CalendarCardModel.h"

#include "CalendarCardLogic.h"

#include "CorvanePanelUI/Cards/CardClock.h"

using namespace Qt::StringLiterals;

void CalendarCardModel::setTimeSource(QObject *source)
{
    if (source == m_timeSource)
        return;
    m_timeSource = source;
    // The content was chosen at the former source's time, so it has to be chosen again.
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
    // Without a state the timeline is empty and the calendar state is a default one, so nothing of
    // a former feature stays on the card.
    m_timeline = state ? state->calendarTimeline() : QList<CalendarEvent>();
    m_calendar = state ? state->calendar() : CalendarState();
    m_content = content(m_timeline, m_calendar, CardClock::timeFrom(m_timeSource));
    // The single event's properties notify through pageMoved, so new data must send it as well as
    // a tick does.
    emit pageMoved();
}

CalendarCardModel::Content CalendarCardModel::content(const QList<CalendarEvent> &timeline,
                                                      const CalendarState &state, const QDateTime &now)
{
    // The carousel outranks the state: one event in it gives Single even when the state's kind is
    // Denied.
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
        // Leaves the switch for the return below, which also catches a value outside the listed
        // cases.
        break;
    }
    return NotDetermined;
}

std::optional<CalendarEvent> CalendarCardModel::singleEvent(const QList<CalendarEvent> &timeline,
                                                            const CalendarState &state, const QDateTime &now)
{
    const QList<CalendarEvent> list = CalendarCardLogic::carousel(timeline, now);
    // With several pages this is the first one, which may have ended already, so having a single
    // event does not mean the content is Single.
    if (!list.isEmpty())
        return list.first();
    return state.event();
}

namespace {

/// What an empty card says and what its chip offers, by content; nothing for the contents that
/// show events.
struct EmptyLook {
    QString message;
    QString chipTitle;
    QString chipSymbol;
};

// One table behind the three public text methods, so an empty card's message and chip cannot drift
// apart.
EmptyLook emptyLook(CalendarCardModel::Content content)
{
    switch (content) {
    case CalendarCardModel::NotDetermined:
        return {u"Calendar not connected"_s, u"Connect"_s, u"calendar.badge.plus"_s};
    case CalendarCardModel::Checking:
        // Checking has a message but no chip: both chip texts stay empty.
        return {u"Checking…"_s, {}, {}};
    case CalendarCardModel::Denied:
        return {u"Access denied"_s, u"Settings"_s, u"gearshape.fill"_s};
    case CalendarCardModel::Clear:
        return {u"Nothing scheduled"_s, u"Calendar"_s, u"calendar"_s};
    case CalendarCardModel::Paged:
    case CalendarCardModel::Single:
    case CalendarCardModel::Event:
        break;
    }
    return {};
}

} // namespace

QString CalendarCardModel::emptyMessage(Content content)
{
    return emptyLook(content).message;
}

QString CalendarCardModel::chipTitle(Content content)
{
    return emptyLook(content).chipTitle;
}

QString CalendarCardModel::chipSymbol(Content content)
{
    return emptyLook(content).chipSymbol;
}

#include "moc_CalendarCardModel.cpp"
