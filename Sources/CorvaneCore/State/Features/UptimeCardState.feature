@doc The uptime card: the watched sites with their latest checks, and the card's refresh, link,
@doc settings and stop-watching actions.

uptime

@action refreshUptimeNow()
@action openWebPage(const QString &text)
@action openModuleSettings(const QString &module)
@action removeUptimeSite(const QString &site)
