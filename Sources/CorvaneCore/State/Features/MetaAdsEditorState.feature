@doc The ad-spend section of the module editor: the Meta connection with its ad accounts and
@doc the chosen one, and connecting with a pasted token, choosing, reloading the accounts,
@doc disconnecting and refreshing.

metaAds

@action connectMetaAds(const QString &token)
@action disconnectMetaAds()
@action setMetaAdAccount(const QString &id)
@action loadMetaAdAccounts()
@action refreshMetaAds()
