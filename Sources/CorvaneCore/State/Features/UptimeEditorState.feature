@doc The uptime section of the module editor: the watched sites with their latest checks, and
@doc adding a typed address, stopping watching a site and checking them all.

uptime

@action addUptimeSite(const QString &typed)
@action removeUptimeSite(const QString &site)
@action refreshUptimeNow()
