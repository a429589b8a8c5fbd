@doc The App Store summary card of the deck: the teams, the selected one and its apps, the
@doc tracked app's latest build, version and ratings, what each other team showed when it was
@doc last loaded, and the card's two switches.

ascAccounts
selectedASCAccountID
ascApps
selectedASCAppID
ascBusy
ascStatus
ascLatestBuild
ascLatestVersion
ascReviews
ascAccountSummaries

@action selectStoreAccount(const QString &store, const QString &id)
@action selectASCApp(const QString &id)
