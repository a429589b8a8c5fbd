@doc The delivery activity details of GitHub and Jira: whether each token is stored (never the
@doc token), the followed repository and the Jira account and site, the page last loaded and
@doc whether a load runs, and the view's actions.

deliveryGitHubTokenSaved
deliveryJiraTokenSaved
deliveryGitHubRepository
deliveryJiraEmail
jiraWorkspaceURL
deliveryActivityPage
deliveryActivityLoading

@action loadDeliveryActivity(const QString &provider, const QString &category)
@action closeDeliveryActivity()
@action openDeliveryActivityLink(const QString &provider, const QString &text)
@action openDashboardPage(const QString &section)
