@doc The Dashboard's Integrations page and its own cards: the playing media and its lyrics,
@doc the two global shortcuts and the modules that are on, with the page's actions (the
@doc calendar card reads the calendar feature).

media
lyrics
notchToggleShortcut
searchShortcut
enabledModules

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action forgetCredentialChecks()
