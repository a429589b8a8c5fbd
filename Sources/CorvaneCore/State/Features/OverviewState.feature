@doc What the Dashboard's Overview page shows: the playing track, the calendar, the prayer
@doc schedule and its place, the battery and the weather, and the page's actions.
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
weather
weatherError
weatherCity
weatherUsesFahrenheit
weatherUpdatedAt

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openEvent(const CalendarEvent &event)
@action send(const QString &command, double seconds)
