@doc The module editor sheet: which module the Extensions page opens next, the status line
@doc that carries the sections' refusals, and the calendar section's privacy button.

pendingModuleEditor
workspaceMessage

@action openPrivacySettings(const QString &anchor)
