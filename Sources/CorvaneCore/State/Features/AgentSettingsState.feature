@doc The computer agent's settings page: whether the agent is on and a task or a setup check
@doc runs, the model and the driver's path, the hold-Tab and setup statuses, the outcomes of
@doc the last key and token saves, and the operations of the page's buttons and fields.

agentEnabled
agentActive
agentCheckingSetup
agentModelID
agentDriverPath
agentShortcutStatus
agentSetupStatus
agentKeyStatus
agentJevStatus
agentCredentialError

@action saveAgentCredential(const QString &text, bool jev)
@action forgetAgentCredentialStatus()
@action changeAgentModelID(const QString &modelID)
@action changeAgentDriverPath(const QString &path)
@action detectAgentDriver()
@action enableAgentHoldTab()
@action grantAgentPermissions()
@action checkAgentSetup(bool promptForPermissions)
@action openAgent()
