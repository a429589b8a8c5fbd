@doc The coding-assistant pill of the collapsed notch: the session the hook centre shows.

agentHookCurrent
