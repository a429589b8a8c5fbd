/*
 * Keeps the pages and the index of the chosen one in step with the timeline and the time. Both
 * setters end in update(), which rebuilds the pages, and every change of the choice or its index
 * goes through setSelection(). Until show() has been called, new pages neither replace a stored
 * choice nor request a scroll.
 */
#include "CalendarCarousel.h"

#include "CalendarCardLogic.h"

void CalendarCarousel::setTimeline(const QList<CalendarEvent> &timeline)
{
    if (timeline == m_timeline)
        return;
    m_timeline = timeline;
    Q_EMIT timelineChanged();
    update();
}

void CalendarCarousel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    Q_EMIT nowChanged();
    update();
}

int CalendarCarousel::selectedIndex() const
{
    return m_selectedIndex;
}

CalendarEvent CalendarCarousel::eventAt(int index) const
{
    return index >= 0 && index < m_events.size() ? m_events.at(index) : CalendarEvent();
}

std::optional<CalendarEvent> CalendarCarousel::effectiveSelection() const
{
    // The default is worked out here but not stored, so an empty choice keeps following it.
    return m_selection ? m_selection : CalendarCardLogic::defaultSelection(m_timeline, m_now);
}

void CalendarCarousel::setSelection(std::optional<CalendarEvent> selection)
{
    m_selection = std::move(selection);
    const std::optional<CalendarEvent> shown = effectiveSelection();
    // Found by equality, so among equal events the first page wins.
    const int index = shown ? static_cast<int>(m_events.indexOf(*shown)) : -1;
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    Q_EMIT selectedIndexChanged();
}

void CalendarCarousel::show()
{
    m_shown = true;
    // Unlike update(), this keeps a choice that has ended as long as it is still a page.
    if (!m_selection || !m_events.contains(*m_selection))
        setSelection(CalendarCardLogic::defaultSelection(m_timeline, m_now));
    else
        setSelection(m_selection);
    if (m_selectedIndex >= 0)
        Q_EMIT scrollRequested(m_selectedIndex, false);
}

void CalendarCarousel::select(int index)
{
    if (index < 0 || index >= m_events.size())
        return;
    setSelection(m_events.at(index));
    // Requested even when the page was already the chosen one, as the view may have been swiped
    // away from it.
    Q_EMIT scrollRequested(index, true);
}

void CalendarCarousel::update()
{
    const QList<CalendarEvent> events = CalendarCardLogic::carousel(m_timeline, m_now);
    // With pages A and B and nothing chosen, A ending leaves the list equal but moves the default
    // from index 0 to 1, so the index is still worked out again.
    if (events == m_events) {
        // The same pages: the choice stays, even on an event that has ended meanwhile.
        setSelection(m_selection);
        return;
    }
    m_events = events;
    Q_EMIT eventsChanged();
    if (!m_shown) {
        setSelection(m_selection);
        return;
    }
    // A kept choice is set again too, because its page may have shifted, say from index 2 to 1
    // when the oldest page drops out.
    if (!m_selection || !m_events.contains(*m_selection) || m_selection->hasEnded(m_now))
        setSelection(CalendarCardLogic::defaultSelection(m_timeline, m_now));
    else
        setSelection(m_selection);
    if (m_selectedIndex >= 0)
        Q_EMIT scrollRequested(m_selectedIndex, false);
}

#include "moc_CalendarCarousel.cpp"
