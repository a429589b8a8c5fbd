#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Agent/AgentState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class ModuleCatalogueFeature;
class AgentSession;

/// The computer-use agent: its session (made by the factory and handed in, outliving the
/// feature), which keeps the model and driver settings ("agentGeminiModel", "agentCuaPath")
/// and runs the one task, and the agent's two secrets, the model's key and the risk
/// classifier's token. The one writer of its state, which follows the session on every change;
/// the composer, the compact pill, the panel and the agent settings page read the state and
/// call these operations.
class AgentFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its session.")
    Q_PROPERTY(AgentState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("agent"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (AgentFeature+Registration.cpp).
    [[nodiscard]] static AgentFeature *make(FeatureBuild<AgentFeature> &build);
    /// Takes the agent's switch from the modules, once they are loaded.
    void restore() override;
    void restoreDefaults() override;
    /// The agent is on while its module is switched on.
    void followModules();

    AgentFeature(FeatureContext context, AgentSession &session, QObject *parent = nullptr);
    ~AgentFeature() override;

    [[nodiscard]] AgentState *state() const { return m_state; }
    /// The session, for the shell's hold-Tab gesture and the panels' presentation.
    [[nodiscard]] AgentSession &session() const { return m_session; }

    /// Switches the agent on or off; off stops a task. Kept equal to the agent module.
    void setEnabled(bool enabled);

    /// Shows the composer (only while enabled) and asks the keyring whether a risk-classifier
    /// token is stored, for the composer's footer.
    Q_INVOKABLE void openAgent();
    /// Hides the composer; a task goes on.
    Q_INVOKABLE void dismissAgent();
    /// The composer's text, as typed.
    Q_INVOKABLE void typeAgentDraft(const QString &draft);
    /// Starts a task from the draft.
    Q_INVOKABLE void submitAgentTask();
    Q_INVOKABLE void stopAgentTask();
    /// Clears the conversation while no task runs.
    Q_INVOKABLE void startNewAgentTask();
    /// The user's answer to the waiting action `id` (its UUID as text).
    Q_INVOKABLE void resolveAgentApproval(const QString &id, bool allow);
    /// Goes on after a task limit, with fresh limits.
    Q_INVOKABLE void continueAgentRun();
    /// Tests the driver, its permissions and the model; the outcome is agentSetupStatus.
    Q_INVOKABLE void checkAgentSetup(bool promptForPermissions = false);
    /// Stored under "agentGeminiModel" on every call.
    Q_INVOKABLE void changeAgentModelID(const QString &modelID);
    /// Stored under "agentCuaPath" on every call.
    Q_INVOKABLE void changeAgentDriverPath(const QString &path);
    /// Takes the installed driver's path as the driver path; empties it when none is found.
    Q_INVOKABLE void detectAgentDriver();
    /// Stores the Gemini key (or, with `jev`, the risk-classifier token) trimmed in the keyring,
    /// deleting it when blank; the outcome is agentKeyStatus (agentJevStatus), a refusal is in
    /// agentCredentialError and changes nothing.
    Q_INVOKABLE void saveAgentCredential(const QString &text, bool jev = false);
    /// Empties agentKeyStatus and agentJevStatus (the settings page shown anew).
    Q_INVOKABLE void forgetAgentCredentialStatus();
    /// Runs the setup check with the driver's permission prompt, the panels hidden meanwhile
    /// (permissionRequestWillBegin … permissionRequestDidEnd). Ignored while a check or a task
    /// runs.
    Q_INVOKABLE void grantAgentPermissions();
    /// Asks the shell to arm the hold-Tab gesture again (holdTabRequested); its outcome is
    /// agentShortcutStatus.
    Q_INVOKABLE void enableAgentHoldTab();

Q_SIGNALS:
    /// The settings ask for the hold-Tab gesture to be armed again.
    void holdTabRequested();

private:
    /// The modules the agent's switch follows; set by make().
    const ModuleCatalogueFeature *m_catalogue = nullptr;
    /// Copies the session's observable values into the state.
    void follow();
    QCoro::Task<void> readJevToken();
    QCoro::Task<void> storeCredential(QString text, bool jev);

    FeatureContext m_context;
    AgentSession &m_session;
    AgentState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
