@doc What the Dashboard's Overview page shows: the playing track, the prayer schedule and its
@doc place, the battery, the place the weather card counts as set up (the forecast is the
@doc weather feature's, the calendar the calendar feature's), and the page's actions.

media
mediaAnchor
artwork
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
@action send(const QString &command, double seconds)
