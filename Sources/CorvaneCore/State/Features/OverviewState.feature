@doc What the Dashboard's Overview page shows: its actions (the battery is the system status
@doc feature's, the playing track and its commands are the media feature's, the place is the
@doc location feature's, the schedule and its clock form the prayer feature's, the forecast the
@doc weather feature's, the calendar the calendar feature's).

@action refreshAll()
@action openDashboardPage(const QString &section)
