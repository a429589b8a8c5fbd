@doc The module editor sheet: which module the Extensions page opens next, and the status line
@doc that carries the sections' refusals.

pendingModuleEditor
workspaceMessage
