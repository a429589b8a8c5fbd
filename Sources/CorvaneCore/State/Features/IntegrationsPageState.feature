@doc The Dashboard's Integrations page and its own cards: the playing media and its lyrics,
@doc the calendar, the two global shortcuts and whether ClickUp is connected, with the page's
@doc actions.

media
lyrics
calendar
notchToggleShortcut
searchShortcut
clickUpTokenSaved
clickUpTasks

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action connectCalendar()
@action forgetCredentialChecks()
