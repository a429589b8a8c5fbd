/*
 * Presents the hook values of the followed AI usage state as properties for QML. The getters read
 * the state afresh on each call and keep no copy, which is why recompute() has nothing to do. They
 * all accept a null state, and the wording and symbol of the status line come from
 * AgentHookSettingsTexts.
 */
#include "AgentHookSettingsModel.h"

#include "AgentHookSettingsTexts.h"

void AgentHookSettingsModel::setState(AIUsageState *state)
{
    // The signal depends on what follow() reports, so a call for which it returns false stays
    // silent.
    if (follow(m_state.slot(), state))
        Q_EMIT stateChanged();
}

// A missing state looks the same as a server without an error, so serverFailed() is false in both
// cases.
std::optional<QString> AgentHookSettingsModel::serverError() const
{
    const AIUsageState *hooks = state();
    return hooks ? hooks->agentHookServerError() : std::nullopt;
}

bool AgentHookSettingsModel::serverFailed() const
{
    return serverError().has_value();
}

QString AgentHookSettingsModel::statusText() const
{
    const AIUsageState *hooks = state();
    return AgentHookSettingsTexts::statusText(serverError(), hooks ? hooks->agentHookSocket() : QString());
}

QString AgentHookSettingsModel::statusSymbol() const
{
    return AgentHookSettingsTexts::statusSymbol(serverError());
}

// Tests presence, not content: a notice that is present but empty still counts, which the text
// getter alone could not tell apart from none.
bool AgentHookSettingsModel::hasRetiredSnippetNotice() const
{
    const AIUsageState *hooks = state();
    return hooks && hooks->agentHookRetiredSnippetNotice().has_value();
}

QString AgentHookSettingsModel::retiredSnippetNotice() const
{
    const AIUsageState *hooks = state();
    return hooks ? hooks->agentHookRetiredSnippetNotice().value_or(QString()) : QString();
}

bool AgentHookSettingsModel::hasHeaderFileError() const
{
    const AIUsageState *hooks = state();
    return hooks && hooks->agentHookHeaderFileError().has_value();
}

QString AgentHookSettingsModel::headerFileError() const
{
    const AIUsageState *hooks = state();
    return hooks ? hooks->agentHookHeaderFileError().value_or(QString()) : QString();
}

bool AgentHookSettingsModel::hasTestStatus() const
{
    const AIUsageState *hooks = state();
    return hooks && hooks->agentHookTestStatus().has_value();
}

QString AgentHookSettingsModel::testStatus() const
{
    const AIUsageState *hooks = state();
    return hooks ? hooks->agentHookTestStatus().value_or(QString()) : QString();
}

QString AgentHookSettingsModel::genericHint() const
{
    const AIUsageState *hooks = state();
    // Without a state the hint is empty, not a sentence with gaps where the endpoint and socket
    // belong.
    return hooks ? AgentHookSettingsTexts::genericHint(hooks->agentHookEndpoint(), hooks->agentHookSocket()) : QString();
}

#include "moc_AgentHookSettingsModel.cpp"
