@doc The ClickUp settings: whether a token is stored and its latest check, the task source
@doc (a saved view or everything assigned, with the workspace filter), the loaded tasks and
@doc their refresh, and which parts of the band show.

clickUpTokenSaved
clickUpCheck
clickUpError
clickUpViewID
clickUpViewName
clickUpWorkspaces
clickUpWorkspaceFilter
clickUpTasks
clickUpSyncing
clickUpUpdatedAt
clickUpVisibleElements
enabledModules

@action saveClickUpToken(const QString &text)
@action copyClickUpToken()
@action saveClickUpViewID(const QString &text)
@action refreshClickUp()
@action setClickUpElementVisible(const QString &element, bool visible)
