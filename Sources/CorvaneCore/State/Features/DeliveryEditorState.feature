@doc The delivery and workflows sections of the module editor: the GitLab server and Jira site
@doc the shortcuts open, editing the Jira site, and opening a provider's page.

deliveryGitLabHost
jiraWorkspaceURL

@action typeJiraWorkspaceURL(const QString &text)
@action openWebPage(const QString &text)
# Bound to no model, the same rule as the model's: the site, or the Atlassian account site.
@query QString deliveryJiraURL() = jiraWorkspaceURL().trimmed().isEmpty() ? QStringLiteral("https://id.atlassian.com/") : jiraWorkspaceURL().trimmed()
