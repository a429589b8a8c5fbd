@doc The analytics band of the deck: the last Google Analytics snapshot and its status
@doc sentence, the property and key that make it connected, and the refresh and set-up actions.

gaSnapshot
gaStatus
gaPropertyID
gaServiceAccountEmail

@action refreshGoogleAnalyticsNow()
@action openDashboardPage(const QString &section)
