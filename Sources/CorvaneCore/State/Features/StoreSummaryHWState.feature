@doc The AppGallery summary card of the deck: the accounts, the selected one and its apps
@doc (each with its versions), the other accounts' last summaries, and the card's two switches.

hwAccounts
selectedHWAccountID
hwApps
selectedHWAppID
hwBusy
hwStatus
hwAccountSummaries

@action selectStoreAccount(const QString &store, const QString &id)
@action selectHWApp(const QString &id)
