@doc The deploys section of the module editor: the Cloudflare connection with its accounts,
@doc Pages projects and zones and the three choices, and connecting with a pasted token,
@doc choosing, disconnecting and refreshing the pickers and the deploy.

cloudflare

@action connectCloudflare(const QString &token)
@action disconnectCloudflare()
@action setCloudflareAccount(const QString &accountID)
@action setCloudflareProject(const QString &project)
@action setCloudflareZone(const QString &zoneID)
@action refreshCloudflareNow()
