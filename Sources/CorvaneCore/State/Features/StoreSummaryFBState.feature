@doc The Firebase App Distribution summary card of the deck: the projects, the selected one
@doc and its apps, the tracked app's latest distributed release, the other projects' last
@doc summaries, and the card's two switches.

fbAccounts
selectedFBAccountID
fbApps
selectedFBAppID
fbBusy
fbStatus
fbLatestRelease
fbAccountSummaries

@action selectStoreAccount(const QString &store, const QString &id)
@action selectFBApp(const QString &id)
