@doc The two pills of the collapsed notch: the computer agent's task (where it stands, its
@doc status, whether one exists) with the composer's opening and the task's stop, and the
@doc coding-assistant session the hook centre shows.

agentRunState
agentStatus
agentActive
agentHookCurrent

@action openAgent()
@action stopAgentTask()
