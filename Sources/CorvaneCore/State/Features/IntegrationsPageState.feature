@doc The Dashboard's Integrations page and its own cards: the playing media and the modules
@doc that are on, with the page's actions (the calendar card reads the calendar feature, the
@doc lyrics card the lyrics feature, the shortcut card the hot keys feature).

media
enabledModules

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action forgetCredentialChecks()
