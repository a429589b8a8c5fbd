@doc The store vitals card of the deck: whether any Google Play, App Store or Firebase
@doc account is connected, the Play rates and testers' feedback with their busy and stale
@doc flags, the tracked App Store app and Firebase project the console links open, and the
@doc card's refresh, set-up, settings and link calls.

ascAccounts
gpAccounts
fbAccounts
ascApps
selectedASCAppID
selectedFBAccountID
storeOps

@action refreshStoreVitals()
@action openDashboardPage(const QString &section)
@action openModuleSettings(const QString &module)
@action openWebPage(const QString &text)
