@doc The calendar card: today's timed events, the calendar's state and whether access is being
@doc asked for, the card's actions, and the model's time its countdowns count from.
@include CorvaneModels/Calendar/CalendarEvent.h

calendarTimeline
calendar
calendarConnecting

@action openCalendarApp()
@action openEvent(const CalendarEvent &event)
@action openPrivacySettings(const QString &anchor)
@action connectCalendar()
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
