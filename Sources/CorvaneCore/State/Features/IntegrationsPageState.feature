@doc The Dashboard's Integrations page and its own cards: the two global shortcuts (the
@doc playing media is the media feature's) and the modules that are on, with the page's actions (the calendar card reads
@doc the calendar feature, the lyrics card the lyrics feature).

notchToggleShortcut
searchShortcut
enabledModules

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action forgetCredentialChecks()
