// The computer agent as the views see it: the session's state in the model's agent*
// properties, and the composer's and the settings page's operations.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Secrets/AgentKeychain.h"

using namespace Qt::StringLiterals;

namespace {

AgentSession *realSession(ComputerAgentSession &agent)
{
    return dynamic_cast<AgentSession *>(&agent);
}

} // namespace

void AppModel::connectAgent()
{
    AgentSession *session = realSession(agent());
    if (!session)
        return;
    const auto mirror = [this, session] {
        setAgentRunState(agentRunStateText(session->state()));
        setAgentStatus(session->status());
        setAgentActive(session->isActive());
        setAgentCompactStatus(session->hasCompactStatus());
        setAgentComposerVisible(session->isComposerVisible());
        setAgentComposerHeight(session->composerHeight());
        setAgentDraft(session->draft());
        setAgentTranscript(session->transcript());
        setAgentApproval(session->approval());
        setAgentNeedsContinuation(session->needsContinuation());
        setAgentModelID(session->modelID());
        setAgentDriverPath(session->driverPath());
        setAgentSetupStatus(session->setupStatus());
        setAgentCheckingSetup(session->isCheckingSetup());
        setAgentShortcutStatus(session->shortcutStatus());
    };
    QObject::connect(session, &AgentSession::changed, this, mirror);
    mirror();
}

void AppModel::openAgent()
{
    AgentSession *session = realSession(agent());
    if (!session)
        return;
    // The composer's footer tells whether actions are classified outside the model; the
    // keyring is asked when the composer opens, not while the application starts.
    Async::detach([](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        const std::optional<QString> token = co_await AgentKeychain::read(
            AgentKeychain::jev, model->m_factory->secretBackend(), model->m_factory->secretCache());
        if (alive)
            model->setAgentJevTokenStored(token && !token->isEmpty());
    }(this, m_liveness.token()));
    session->open();
}

void AppModel::dismissAgent()
{
    if (AgentSession *session = realSession(agent()))
        session->dismiss();
}

void AppModel::editAgentDraft(const QString &draft)
{
    if (AgentSession *session = realSession(agent()))
        session->setDraft(draft);
}

void AppModel::submitAgentTask()
{
    if (AgentSession *session = realSession(agent()))
        session->submit();
}

void AppModel::stopAgentTask()
{
    if (AgentSession *session = realSession(agent()))
        session->cancel();
}

void AppModel::startNewAgentTask()
{
    if (AgentSession *session = realSession(agent()))
        session->newTask();
}

void AppModel::resolveAgentApproval(const QString &id, bool allow)
{
    if (AgentSession *session = realSession(agent()))
        session->resolveApproval(QUuid(id), allow);
}

void AppModel::continueAgentRun()
{
    if (AgentSession *session = realSession(agent()))
        session->continueRun();
}

void AppModel::checkAgentSetup(bool promptForPermissions)
{
    if (AgentSession *session = realSession(agent()))
        session->checkSetup(promptForPermissions);
}

void AppModel::changeAgentModelID(const QString &modelID)
{
    if (AgentSession *session = realSession(agent()))
        session->setModelID(modelID);
}

void AppModel::changeAgentDriverPath(const QString &path)
{
    if (AgentSession *session = realSession(agent()))
        session->setDriverPath(path);
}

void AppModel::saveAgentCredential(const QString &text, bool jev)
{
    Async::detach(storeAgentCredential(text, jev));
}

QCoro::Task<void> AppModel::storeAgentCredential(QString text, bool jev)
{
    const LivenessToken alive = m_liveness.token();
    const AgentKeychain::Account account = jev ? AgentKeychain::jev : AgentKeychain::gemini;
    const std::optional<QString> refused = co_await AgentKeychain::write(text, account, m_factory->secretBackend(),
                                                                        m_factory->secretCache());
    if (!alive)
        co_return;
    setAgentCredentialError(refused);
    if (jev && !refused)
        setAgentJevTokenStored(!text.trimmed().isEmpty());
}
