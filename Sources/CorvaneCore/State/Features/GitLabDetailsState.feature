@doc The GitLab details view: the saved server, the followed project, the details of the last
@doc delivery refresh, whether one runs, the approval checks of its reviews, and the view's actions.

deliveryGitLabHost
deliveryGitLabProjectID
deliveryGitLabDetails
deliverySyncing
deliveryGitLabApprovals
deliveryGitLabApprovalsChecking

@action refreshDelivery()
@action openGitLabResource(const QString &text)
@action openDashboardPage(const QString &section)
@action checkGitLabApprovals(double projectID, double iid)
@action forgetGitLabApprovals()
