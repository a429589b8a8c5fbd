@doc What the Dashboard's Overview page shows: the battery and the clock form (the playing
@doc track and its commands are the media feature's, the place is the location feature's, the schedule the prayer feature's, the forecast the
@doc weather feature's, the calendar the calendar feature's), and the page's actions.

prayerUses24Hour
battery

@action refreshAll()
@action openDashboardPage(const QString &section)
