@doc The Dashboard's Integrations page and its own cards: the playing media and its lyrics,
@doc the calendar, the two global shortcuts and the modules that are on, with the page's
@doc actions.

media
lyrics
calendar
notchToggleShortcut
searchShortcut
enabledModules

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action connectCalendar()
@action forgetCredentialChecks()
