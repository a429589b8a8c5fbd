@doc The Google Play summary card of the deck: the accounts, the selected one and its apps,
@doc the tracked app's latest release and ratings, the other accounts' last summaries, and the
@doc card's two switches.

gpAccounts
selectedGPAccountID
gpApps
selectedGPAppID
gpBusy
gpStatus
gpLatestRelease
gpReviews
gpAccountSummaries

@action selectStoreAccount(const QString &store, const QString &id)
@action selectGPApp(const QString &id)
