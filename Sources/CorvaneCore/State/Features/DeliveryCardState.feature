@doc The delivery provider cards of the deck: the open-work counts of the last delivery
@doc refresh, whether one runs, the providers it could not reach and its time, which
@doc credentials are stored (never the tokens), the addresses the counts open, and the cards'
@doc actions.

deliveryCounts
deliverySyncing
deliveryFailedProviders
deliveryUpdatedAt
deliveryGitHubTokenSaved
deliveryGitLabTokenSaved
deliveryJiraTokenSaved
deliveryGitLabHost
jiraWorkspaceURL

@action refreshDelivery()
@action openWebPage(const QString &text)
@action openModuleSettings(const QString &module)
@query QString deliveryJiraURL() = AppModel::deliveryJiraURLOf(jiraWorkspaceURL())
