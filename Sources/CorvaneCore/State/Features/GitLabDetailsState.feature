@doc The GitLab details view: the saved server, the followed project, the details of the last
@doc delivery refresh, whether one runs, and the view's actions.

deliveryGitLabHost
deliveryGitLabProjectID
deliveryGitLabDetails
deliverySyncing

@action refreshDelivery()
@action openGitLabResource(const QString &text)
@action openDashboardPage(const QString &section)
