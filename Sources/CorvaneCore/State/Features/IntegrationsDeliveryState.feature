@doc The delivery tokens form: the followed GitHub repository, the GitLab server, the Jira
@doc e-mail, whether each token is stored (never the token), the outcome of each token's
@doc latest check, and the saves.

deliveryGitHubRepository
deliveryGitLabHost
deliveryJiraEmail
deliveryGitHubTokenSaved
deliveryGitLabTokenSaved
deliveryJiraTokenSaved
deliveryGitHubCheck
deliveryGitLabCheck
deliveryJiraCheck

@action saveDeliveryGitHubRepository(const QString &text)
@action saveDeliveryGitHubToken(const QString &text, bool replaceToken)
@action setDeliveryGitLabConnection(const QString &host, const QString &token, bool replaceToken)
@action setDeliveryJiraCredentials(const QString &email, const QString &token, bool replaceToken)
