@doc The Dashboard's Integrations page and its own cards: the page's actions (the modules that
@doc are on are the module catalogue's; the playing media is the media feature's; the calendar
@doc card reads the calendar feature, the lyrics card the lyrics feature, the shortcut card the
@doc hot keys feature).

@action refreshAll()
@action openDashboardPage(const QString &section)
@action openApplication(const QString &bundleID)
@action reloadLyrics()
@action forgetCredentialChecks()
