@doc The Cloudflare card of the deck: the newest deployment, the zone's visitors, the chosen
@doc account, project and zone, and the card's refresh, link and set-up actions.

cloudflare

@action refreshCloudflare()
@action openWebPage(const QString &text)
@action openModuleSettings(const QString &module)
