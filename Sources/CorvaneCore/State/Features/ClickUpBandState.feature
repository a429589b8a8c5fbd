@doc The ClickUp band and its task browser: the loaded tasks and workspaces with the workspace
@doc filter (a write from the browser changes the model's), whether a token is stored, the
@doc refresh's flag, failure and time, the saved view, which parts of the band show, and the
@doc band's refresh, Dashboard and link actions.

clickUpTasks
clickUpWorkspaces
clickUpWorkspaceFilter
clickUpTokenSaved
clickUpSyncing
clickUpError
clickUpUpdatedAt
clickUpViewID
clickUpViewName
clickUpVisibleElements

@action refreshClickUp()
@action openDashboardPage(const QString &section)
@action openWebPage(const QString &text)
