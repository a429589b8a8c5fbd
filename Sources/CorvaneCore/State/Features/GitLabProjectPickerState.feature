@doc The GitLab project picker: the saved server, whether a token is stored (never the
@doc token), the followed project, the member projects of the last load, whether one runs and
@doc its failure sentence, and the picker's actions.

deliveryGitLabHost
deliveryGitLabTokenSaved
deliveryGitLabProjectID
deliveryGitLabProjects
deliveryGitLabProjectsLoading
deliveryProjectError

@action loadDeliveryGitLabProjects()
@action setDeliveryGitLabProject(qint64 id)
