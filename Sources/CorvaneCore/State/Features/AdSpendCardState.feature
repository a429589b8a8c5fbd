@doc The Meta ads card of the deck: the chosen account's spend figures and accounts, and the
@doc card's refresh, Ads Manager link and set-up actions.

metaAds

@action refreshMetaAds()
@action openWebPage(const QString &text)
@action openModuleSettings(const QString &module)
