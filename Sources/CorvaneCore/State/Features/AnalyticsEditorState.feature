@doc The Google Analytics section of the module editor: the property, the service account of
@doc the stored key, the status sentence, and connecting, disconnecting and refreshing.

gaPropertyID
gaServiceAccountEmail
gaStatus

@action typeGAPropertyID(const QString &text)
@action chooseGAServiceAccountKey()
@action loadGAServiceAccountIfNeeded()
@action disconnectGoogleAnalytics()
@action refreshGoogleAnalyticsNow()
