@doc What the Dashboard's Overview page shows: the playing track, the calendar, the prayer
@doc schedule and its place, the battery, the place the weather card counts as set up (the
@doc forecast is the weather feature's), and the page's actions.
@include CorvaneModels/Calendar/CalendarEvent.h

media
mediaAnchor
artwork
calendar
calendarTimeline
prayer
prayerError
prayerUpdatedAt
prayerUses24Hour
useCurrentLocation
locationPlaceName
locationStatus
city
country
battery

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openEvent(const CalendarEvent &event)
@action send(const QString &command, double seconds)
