@doc The computer agent's composer: where the task stands, its status and transcript, the
@doc action waiting for consent, the task limit, the draft, whether a setup check runs, the
@doc model and whether actions are judged outside it, the hold-Tab status, and the session's
@doc operations the composer's controls call.

agentRunState
agentStatus
agentActive
agentDraft
agentTranscript
agentApproval
agentNeedsContinuation
agentCheckingSetup
agentModelID
agentJevTokenStored
agentShortcutStatus

@action typeAgentDraft(const QString &draft)
@action submitAgentTask()
@action stopAgentTask()
@action startNewAgentTask()
@action dismissAgent()
@action resolveAgentApproval(const QString &id, bool allow)
@action continueAgentRun()
