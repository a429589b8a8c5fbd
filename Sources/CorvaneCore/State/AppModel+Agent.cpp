// The computer agent as the views see it: the session's state in the model's agent*
// properties, and the composer's and the settings page's operations.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Agent/CuaMCPClient.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Secrets/AgentKeychain.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Gives null when the agent is some other ComputerAgentSession. The operations below then do
// nothing, so each of them must test the result.
AgentSession *realSession(ComputerAgentSession &agent)
{
    return dynamic_cast<AgentSession *>(&agent);
}

} // namespace

void AppModel::followAgentHookPill()
{
    // The hook centre's pill shows its current session, and only while the centre has a pill.
    AgentHookCenter &hooks = agentHooks();
    // Without a pill the property is emptied, even if the centre still has a current session.
    const auto mirrorHooks = [this, &hooks] {
        setAgentHookCurrent(hooks.hasCompactStatus() ? hooks.current() : std::nullopt);
    };
    connect(&hooks, &AgentHookCenter::sessionsChanged, this, mirrorHooks);
    connect(&hooks, &AgentHookCenter::hasCompactStatusChanged, this, mirrorHooks);
    // Run once by hand, since the signals only tell of later changes.
    mirrorHooks();
}

// Copies the session's state one way, into the model's properties. Both signals run the same full
// copy, so a new mirrored value needs only a line in the lambda.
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
        setAgentEnabled(session->isEnabled());
    };
    QObject::connect(session, &AgentSession::changed, this, mirror);
    QObject::connect(session, &AgentSession::configurationChanged, this, mirror);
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
        // The lambda captures nothing on purpose: its parameters are copied into the coroutine's
        // frame, while captures would vanish with the temporary lambda at the first wait.
        const std::optional<QString> token = co_await AgentKeychain::read(
            AgentKeychain::jev, model->m_factory->secretBackend(), model->m_factory->secretCache());
        // The model is touched after the wait only if it still lives. An empty token counts as
        // none stored.
        if (alive)
            model->setAgentJevTokenStored(token && !token->isEmpty());
    }(this, m_liveness.token()));
    // Does not wait for the keyring, so the footer's answer may arrive after the composer is open.
    session->open();
}

void AppModel::dismissAgent()
{
    if (AgentSession *session = realSession(agent()))
        session->dismiss();
}

// The text goes to the session alone; agentDraft follows when connectAgent()'s mirror next runs.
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

// Text that is no valid UUID becomes the null QUuid, which is passed on like any other.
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

// Sends no permission notices itself; grantAgentPermissions() puts them around its check.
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
    // Emptied first, so that an outcome equal to the last one still tells the page.
    if (jev)
        setAgentJevStatus(QString());
    else
        setAgentKeyStatus(QString());
    Async::detach(storeAgentCredential(text, jev));
}

// Takes the text by value because it is read again after the keyring has answered, when the
// caller's string may be gone.
QCoro::Task<void> AppModel::storeAgentCredential(QString text, bool jev)
{
    const LivenessToken alive = m_liveness.token();
    // The flag picks the account here and the status line below, so the two credentials never
    // share an outcome.
    const AgentKeychain::Account account = jev ? AgentKeychain::jev : AgentKeychain::gemini;
    const std::optional<QString> refused = co_await AgentKeychain::write(text, account, m_factory->secretBackend(),
                                                                        m_factory->secretCache());
    if (!alive)
        co_return;
    // Also clears an earlier error, since a successful write gives no value.
    setAgentCredentialError(refused);
    // A refused write leaves the flag alone, as it says nothing about what is stored.
    if (jev && !refused)
        setAgentJevTokenStored(!text.trimmed().isEmpty());
    // Blank text counts as a removal: "  " with jev set reports "Token removed." and marks no
    // token as stored.
    const bool removed = text.trimmed().isEmpty();
    QString outcome;
    if (refused)
        outcome = *refused;
    else if (!removed)
        outcome = tr("Saved in the system keyring.");
    else
        outcome = jev ? tr("Token removed.") : tr("Key removed.");
    if (jev)
        setAgentJevStatus(outcome);
    else
        setAgentKeyStatus(outcome);
}

void AppModel::typeAgentDraft(const QString &draft)
{
    editAgentDraft(draft);
}

// Clears only the two outcome lines; the credentials and the stored-token flag stay.
void AppModel::forgetAgentCredentialStatus()
{
    setAgentKeyStatus(QString());
    setAgentJevStatus(QString());
}

// Each begin notice is matched by one end notice, either at once or when the check finishes.
// Callers rely on the pair, because the panels make way between the two.
void AppModel::grantAgentPermissions()
{
    AgentSession *session = realSession(agent());
    // The session ignores a check while another check or a task runs.
    if (!session || session->isCheckingSetup() || session->isActive())
        return;
    // Sent before the check starts, so the panels can move before a system question appears.
    Q_EMIT permissionRequestWillBegin();
    session->checkSetup(true);
    // The check may be over already. Waiting for a change would then leave the panels away until
    // some later, unrelated one.
    if (!session->isCheckingSetup()) {
        Q_EMIT permissionRequestDidEnd();
        return;
    }
    // The panels come back when the check ends, whatever its outcome.
    auto ended = std::make_shared<QMetaObject::Connection>();
    *ended = QObject::connect(session, &AgentSession::changed, this, [this, session, ended] {
        // The signal also reports other changes of the session, so those during the check are
        // passed over. The handler finds its own connection through the shared pointer, which is
        // filled only once connect() has returned.
        if (session->isCheckingSetup())
            return;
        // Cut before the notice goes out, so a further change cannot send a second end.
        QObject::disconnect(*ended);
        Q_EMIT permissionRequestDidEnd();
    });
}

void AppModel::detectAgentDriver()
{
    // When no installed driver is found, the session is given an empty path in place of the one it
    // had.
    changeAgentDriverPath(CuaMCPClient::installedPath().value_or(QString()));
}

void AppModel::enableAgentHoldTab()
{
    // Only passes the request on; no state changes here.
    Q_EMIT agentHoldTabRequested();
}
