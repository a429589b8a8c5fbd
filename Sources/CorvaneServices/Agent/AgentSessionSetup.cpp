// The agent session's setup check: the driver, its permissions and the model, in one sentence.
#include "AgentSession.h"

#include "CuaMCPClient.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

using namespace Qt::StringLiterals;

void AgentSession::checkSetup(bool promptForPermissions)
{
    if (m_checkingSetup || isActive() || m_starting)
        return;
    Async::detach(runSetupCheck(promptForPermissions));
}

QCoro::Task<void> AgentSession::runSetupCheck(bool promptForPermissions)
{
    const LivenessToken alive = m_liveness.token();
    assign(m_checkingSetup, true);
    const QString outcome = co_await setupOutcome(promptForPermissions);
    if (!alive)
        co_return;
    assign(m_setupStatus, outcome);
    assign(m_checkingSetup, false);
    // The check leaves no driver running; a task connects anew.
    m_driver->disconnect(AgentError::cancelled());
    Q_EMIT configurationChanged();
}

QCoro::Task<QString> AgentSession::setupOutcome(bool promptForPermissions)
{
    const LivenessToken alive = m_liveness.token();
    const QString path = m_driverPath;
    if (promptForPermissions) {
        assign(m_setupStatus, u"Requesting Accessibility and Screen Recording — check for a system prompt…"_s);
        const std::optional<AgentError> refused = co_await CuaMCPClient::grantPermissions(path);
        if (!alive || refused)
            co_return refused ? safeError(*refused) : QString();
    }
    if (const std::optional<AgentError> failed = co_await m_driver->connect(path))
        co_return safeError(*failed);
    if (!alive)
        co_return QString();
    const QJsonObject probe{{u"prompt"_s, promptForPermissions}};
    const CuaMCPClient::Result permissions = co_await m_driver->call(u"check_permissions"_s, probe);
    if (!alive)
        co_return QString();
    if (!permissions)
        co_return safeError(permissions.error());
    if (const std::optional<AgentError> missing = requirePermissions(*permissions))
        co_return safeError(*missing);
    const QString version = m_driver->version();

    const std::optional<QString> key = co_await SecretSlots::agentModelKey.read(m_backend, m_cache);
    if (!alive)
        co_return QString();
    if (!key || key->isEmpty())
        co_return u"Cua is ready. Add your Gemini API key."_s;
    const GeminiAgentClient client{*key, m_modelID, m_endpoints.model};
    const QJsonArray question{GeminiAgentClient::message(u"user"_s, u"Reply with Ready."_s)};
    const GeminiAgentClient::Result answer
        = co_await client.generate(question, {}, u"You are validating a connection. Do not call tools."_s, false);
    if (!answer)
        co_return safeError(answer.error());
    co_return u"Gemini connected · Cua "_s + version + u" · desktop permissions granted"_s;
}
