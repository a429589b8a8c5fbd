/*
 * Copies the next calendar event into the properties and starts the countdown to it, or clears
 * both.
 */
#include "UpNextWidgetState.h"

void UpNextWidgetState::show(const std::optional<WidgetSnapshot::UpcomingEvent> &event)
{
    m_hasEvent = event.has_value();
    m_title = event ? event->title : QString();
    m_calendar = event ? event->calendar : QString();
    emit eventChanged();
    setTarget(event ? event->start : QDateTime());
}

#include "moc_UpNextWidgetState.cpp"
