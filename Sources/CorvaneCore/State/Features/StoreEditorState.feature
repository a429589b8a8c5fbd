@doc The module editor sections of the store summary and store operation modules: the
@doc accounts, apps, statuses and busy flags of the four stores, the store-operation state,
@doc and the calls that choose the tracked app, refresh a module, choose the team-access
@doc accounts and commit the AppGallery countries and the Play developer account ID.

ascAccounts
gpAccounts
hwAccounts
fbAccounts
selectedASCAccountID
selectedGPAccountID
selectedHWAccountID
selectedFBAccountID
ascApps
gpApps
hwApps
fbApps
selectedASCAppID
selectedGPAppID
selectedHWAppID
selectedFBAppID
ascStatus
gpStatus
hwStatus
fbStatus
ascBusy
gpBusy
hwBusy
fbBusy
storeOps

@query QString huaweiReviewCountries() = QString()
@action selectStoreApp(const QString &store, const QString &id)
@action refreshStoreModule(const QString &module)
@action chooseAccessAccount(const QString &store, const QString &id)
@action setHuaweiReviewCountries(const QString &text)
@action setPlayDeveloperID(const QString &text)
@action openDashboardPage(const QString &section)
