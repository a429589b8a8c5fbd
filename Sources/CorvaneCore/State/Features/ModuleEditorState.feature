@doc The module editor sheet: the status line that carries the sections' refusals (which module
@doc the Extensions page opens next is the deck layout feature's).

workspaceMessage
