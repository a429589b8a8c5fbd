@doc What the Dashboard's Overview page shows: the playing track, the place of the prayer
@doc schedule, the battery, the place the weather card counts as set up (the schedule is the
@doc prayer feature's, the forecast the weather feature's, the calendar the calendar
@doc feature's), and the page's actions.

media
mediaAnchor
artwork
prayerUses24Hour
useCurrentLocation
locationPlaceName
locationStatus
city
country
battery

@action refreshAll()
@action openDashboardPage(const QString &section)
@action send(const QString &command, double seconds)
