@doc The Dashboard's Integrations page and its own cards: the modules that are on, with the
@doc page's actions (the playing media is the media feature's; the calendar card reads the
@doc calendar feature, the lyrics card the lyrics feature, the shortcut card the hot keys feature).

enabledModules

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action forgetCredentialChecks()
