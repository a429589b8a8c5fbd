@doc What the Dashboard's Overview page shows: the playing track, the battery and the clock form
@doc (the place is the location feature's, the schedule the prayer feature's, the forecast the
@doc weather feature's, the calendar the calendar feature's), and the page's actions.

media
mediaAnchor
artwork
prayerUses24Hour
battery

@action refreshAll()
@action openDashboardPage(const QString &section)
@action send(const QString &command, double seconds)
