// The computer agent's feature: the session's values as the views see them, the composer's and
// the settings page's operations, and the agent's two secrets.
#include "CorvaneFeatures/Agent/AgentFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Agent/CuaMCPClient.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <memory>

using namespace Qt::StringLiterals;

AgentFeature::AgentFeature(FeatureContext context, AgentSession &session, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_session(session)
    , m_state(new AgentState(this))
{
    // The session outlives the feature, so no connection outlives either of them.
    connect(&m_session, &AgentSession::changed, this, &AgentFeature::follow);
    connect(&m_session, &AgentSession::configurationChanged, this, &AgentFeature::follow);
    // The signals report later changes only; this call fills the state with the values the session
    // has at construction.
    follow();
}

// Nothing is ended by hand: m_liveness is declared last and so destroyed first, which turns off
// the coroutines' tokens before m_context goes.
AgentFeature::~AgentFeature() = default;

// Takes no argument, so either signal copies the whole set again. A further session value that the
// views should see needs its own line here.
void AgentFeature::follow()
{
    AgentState &state = *m_state;
    state.setAgentRunState(agentRunStateText(m_session.state()));
    state.setAgentStatus(m_session.status());
    state.setAgentActive(m_session.isActive());
    state.setAgentCompactStatus(m_session.hasCompactStatus());
    state.setAgentComposerVisible(m_session.isComposerVisible());
    state.setAgentComposerHeight(m_session.composerHeight());
    state.setAgentDraft(m_session.draft());
    state.setAgentTranscript(m_session.transcript());
    state.setAgentApproval(m_session.approval());
    state.setAgentNeedsContinuation(m_session.needsContinuation());
    state.setAgentModelID(m_session.modelID());
    state.setAgentDriverPath(m_session.driverPath());
    state.setAgentSetupStatus(m_session.setupStatus());
    state.setAgentCheckingSetup(m_session.isCheckingSetup());
    state.setAgentShortcutStatus(m_session.shortcutStatus());
    state.setAgentEnabled(m_session.isEnabled());
}

// Writes no state itself: agentEnabled changes when the session signals and follow() copies the
// value back. The operations below that only forward to the session work the same way.
void AgentFeature::setEnabled(bool enabled)
{
    m_session.setEnabled(enabled);
}

void AgentFeature::openAgent()
{
    m_context.traceOperation("openAgent"_L1);
    // The keyring is asked when the composer opens, not while the application starts.
    Async::detach(readJevToken());
    // The read above is detached, so a slow keyring does not hold the composer back;
    // agentJevTokenStored is set when the answer arrives.
    m_session.open();
}

QCoro::Task<void> AgentFeature::readJevToken()
{
    // Taken before the co_await: the feature may be destroyed while the keyring answers, and this
    // token lives in the coroutine's frame, so it can be tested without touching a member.
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token =
        co_await SecretSlots::agentRiskToken.read(m_context.secrets, m_context.secretCache);
    // A missing item and an empty one both count as no token: nullopt and "" give false, "abc"
    // gives true.
    if (alive)
        m_state->setAgentJevTokenStored(token && !token->isEmpty());
}

void AgentFeature::dismissAgent()
{
    m_context.traceOperation("dismissAgent"_L1);
    m_session.dismiss();
}

void AgentFeature::typeAgentDraft(const QString &draft)
{
    m_context.traceOperation("typeAgentDraft"_L1);
    m_session.setDraft(draft);
}

void AgentFeature::submitAgentTask()
{
    m_context.traceOperation("submitAgentTask"_L1);
    m_session.submit();
}

void AgentFeature::stopAgentTask()
{
    m_context.traceOperation("stopAgentTask"_L1);
    m_session.cancel();
}

void AgentFeature::startNewAgentTask()
{
    m_context.traceOperation("startNewAgentTask"_L1);
    m_session.newTask();
}

void AgentFeature::resolveAgentApproval(const QString &id, bool allow)
{
    m_context.traceOperation("resolveAgentApproval"_L1);
    // QUuid reads the text with or without braces; text that is no UUID becomes the null UUID and
    // is passed on as such.
    m_session.resolveApproval(QUuid(id), allow);
}

void AgentFeature::continueAgentRun()
{
    m_context.traceOperation("continueAgentRun"_L1);
    m_session.continueRun();
}

void AgentFeature::checkAgentSetup(bool promptForPermissions)
{
    m_context.traceOperation("checkAgentSetup"_L1);
    m_session.checkSetup(promptForPermissions);
}

void AgentFeature::changeAgentModelID(const QString &modelID)
{
    m_context.traceOperation("changeAgentModelID"_L1);
    m_session.setModelID(modelID);
}

void AgentFeature::changeAgentDriverPath(const QString &path)
{
    m_context.traceOperation("changeAgentDriverPath"_L1);
    m_session.setDriverPath(path);
}

void AgentFeature::detectAgentDriver()
{
    m_context.traceOperation("detectAgentDriver"_L1);
    m_session.setDriverPath(CuaMCPClient::installedPath().value_or(QString()));
}

void AgentFeature::saveAgentCredential(const QString &text, bool jev)
{
    m_context.traceOperation("saveAgentCredential"_L1);
    // Emptied first, so that an outcome equal to the last one still tells the page.
    if (jev)
        m_state->setAgentJevStatus(QString());
    else
        m_state->setAgentKeyStatus(QString());
    Async::detach(storeCredential(text, jev));
}

// Takes `text` by value because the caller's string may be gone once the coroutine suspends. `jev`
// picks the keyring slot here and, at the end, the status that receives the outcome.
QCoro::Task<void> AgentFeature::storeCredential(QString text, bool jev)
{
    const LivenessToken alive = m_liveness.token();
    const SecretSlot &slot = jev ? SecretSlots::agentRiskToken : SecretSlots::agentModelKey;
    // Trimmed, and emptied the item goes: a key of blanks would never start a task.
    const SecretStatus status = co_await slot.store({}, text.trimmed(), m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    // Empty on success; otherwise the sentence names the slot's label and the status as a number.
    const std::optional<QString> refused = status == SecretStatus::success ? std::nullopt
        : std::optional(tr("Could not update the %1 in system keyring (%2).").arg(slot.label).arg(int(status)));
    // Set on success too, where nullopt clears the error of an earlier attempt.
    m_state->setAgentCredentialError(refused);
    // Trimmed as in the store call, so both agree on what a removal is: "  " gives true, while "
    // abc " was stored as "abc" and gives false.
    const bool removed = text.trimmed().isEmpty();
    // The composer's "Ready" follows the key.
    if (!jev && !refused)
        m_session.refreshKeyStatus();
    // Derived from the text just stored, without a second keyring read; a refusal leaves the flag
    // as it was.
    if (jev && !refused)
        m_state->setAgentJevTokenStored(!removed);
    QString outcome;
    if (refused)
        outcome = *refused;
    else if (!removed)
        outcome = tr("Saved in the system keyring.");
    else
        outcome = jev ? tr("Token removed.") : tr("Key removed.");
    // The other credential's status keeps its last outcome.
    if (jev)
        m_state->setAgentJevStatus(outcome);
    else
        m_state->setAgentKeyStatus(outcome);
}

void AgentFeature::forgetAgentCredentialStatus()
{
    m_context.traceOperation("forgetAgentCredentialStatus"_L1);
    m_state->setAgentKeyStatus(QString());
    m_state->setAgentJevStatus(QString());
}

void AgentFeature::grantAgentPermissions()
{
    m_context.traceOperation("grantAgentPermissions"_L1);
    // The session ignores a check while another check or a task runs.
    if (m_session.isCheckingSetup() || m_session.isActive())
        return;
    // Comes before checkSetup(), so that the panels are out of the way when the driver's prompt
    // appears. It is paired with endPermissionRequest(), called either just below or in the
    // handler at the end.
    m_context.requests.beginPermissionRequest();
    m_session.checkSetup(true);
    // The check did not start, or was over before checkSetup() returned. No later signal can be
    // counted on to end the request, so it ends here.
    if (!m_session.isCheckingSetup()) {
        m_context.requests.endPermissionRequest();
        return;
    }
    // The panels come back when the check ends, whatever its outcome.
    auto ended = std::make_shared<QMetaObject::Connection>();
    *ended = connect(&m_session, &AgentSession::changed, this, [this, ended] {
        // The signal comes for other session changes as well; those arriving while the check still
        // runs are passed over.
        if (m_session.isCheckingSetup())
            return;
        // Works once only: left connected, a later change would end a request that had not begun.
        // The handle sits in a shared pointer because the lambda needs a connection that exists
        // only after connect() has returned.
        disconnect(*ended);
        m_context.requests.endPermissionRequest();
    });
}

void AgentFeature::enableAgentHoldTab()
{
    m_context.traceOperation("enableAgentHoldTab"_L1);
    Q_EMIT holdTabRequested();
}

#include "moc_AgentFeature.cpp"
