@doc What the Dashboard's Overview page shows: the battery (the playing track and its commands
@doc are the media feature's, the place is the location feature's, the schedule and its clock
@doc form the prayer feature's, the forecast the weather feature's, the calendar the calendar
@doc feature's), and the page's actions.

battery

@action refreshAll()
@action openDashboardPage(const QString &section)
