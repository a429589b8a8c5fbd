@doc The coding-assistant hook settings of the module editor: the hook server's bearer token,
@doc the address it takes posts under, why it cannot listen, the two snippets to paste into the
@doc assistants' settings, the outcome of the last test event, and the token's renewal and the
@doc test event themselves.

agentHookToken
agentHookEndpoint
agentHookServerError
agentHookClaudeSnippet
agentHookCodexSnippet
agentHookTestStatus

@action regenerateAgentHookToken()
@action sendAgentHookTestEvent()
@action forgetAgentHookTestStatus()
