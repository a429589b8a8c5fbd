@doc The coding-assistant hook settings of the module editor: the hook server's bearer token,
@doc the address it takes posts under, why it cannot listen, the two snippets to paste into the
@doc assistants' settings, why the file they read the token from could not be written, the outcome of the last test event, and the token's renewal and the
@doc test event themselves.

agentHookToken
agentHookEndpoint
agentHookServerError
agentHookClaudeSnippet
agentHookCodexSnippet
agentHookHeaderFileError
agentHookTestStatus

@action regenerateAgentHookToken()
@action sendAgentHookTestEvent()
@action forgetAgentHookTestStatus()
