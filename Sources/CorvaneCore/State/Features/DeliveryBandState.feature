@doc The delivery band of the deck: the chosen provider, the open-work counts of the last
@doc delivery refresh, whether one runs, its failure sentence and time, which credentials are
@doc stored (never the tokens), the addresses the tiles open, and the band's actions.

deliverySelectedProvider
deliveryCounts
deliverySyncing
deliveryError
deliveryUpdatedAt
deliveryGitHubTokenSaved
deliveryGitLabTokenSaved
deliveryJiraTokenSaved
deliveryGitLabHost
jiraWorkspaceURL

@action refreshDelivery()
@action openWebPage(const QString &text)
@action openDashboardPage(const QString &section)
@query QString deliveryJiraURL() = AppModel::deliveryJiraURLOf(jiraWorkspaceURL())
