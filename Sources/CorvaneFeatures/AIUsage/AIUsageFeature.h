#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class ModuleCatalogueFeature;
class AIUsageService;
class AgentHookCenter;
class SettingsReader;

/// The services the coding assistants are watched through; each outlives the feature.
struct AIUsageServices {
    /// Reads the installed assistants' local usage.
    AIUsageService &usage;
    /// Takes the assistants' hook posts on its socket and keeps the token's keyring slot.
    AgentHookCenter &hooks;
};

/// The coding-assistant monitor: the usage meters of the installed assistants with their
/// 24-hour history (the setting "aiUsageHistory"), read by the store loop's step and on
/// request, and the hook centre's server, token, snippets and current session. The two change
/// together: both watch the same assistants, and their settings sections sit side by side. The
/// one writer of its state; the AI balance band, the AI usage section, the hook settings and the
/// hook pill read the state and call these operations.
class AIUsageFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(AIUsageState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("aiUsage"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (AIUsageFeature+Registration.cpp).
    [[nodiscard]] static AIUsageFeature *make(FeatureBuild<AIUsageFeature> &build);
    /// Takes the hooks' switch from the modules, once they are loaded.
    void restore() override;
    void restoreDefaults() override;
    /// The hook centre is on while the agent status module is switched on.
    void followModules();
    /// Its refresh, on its own and first in each store loop's pass.
    [[nodiscard]] FeatureRefresh refreshes() override;

    AIUsageFeature(FeatureContext context, AIUsageServices services, QObject *parent = nullptr);
    ~AIUsageFeature() override;

    [[nodiscard]] AIUsageState *state() const { return m_state; }

    /// Reads the stored usage history; the meters start empty.
    void load(const SettingsReader &read) override;
    /// Runs the hook server exactly while `enabled` (the agent-status module is on).
    void setHooksEnabled(bool enabled);

    /// Reads the meters, keeps the last day of history with a point for each metered assistant
    /// added, and stores the history. The store loop's step.
    QCoro::Task<void> refreshAIUsage();
    /// Starts refreshAIUsage(); a press while one runs is ignored, so presses never queue.
    Q_INVOKABLE void refreshAIUsageNow();
    /// The time the band's forecasts and reset texts are figured at.
    Q_INVOKABLE [[nodiscard]] QDateTime now() const { return m_context.now(); }
    /// The assistant with the lowest remaining balance; none without one.
    [[nodiscard]] std::optional<AIUsageSnapshot> lowestAIBalance() const;
    /// Usage spent by `provider` over the recorded history, in percentage points: the oldest
    /// remaining value minus the newest, 0 after a reset; none without a point.
    [[nodiscard]] std::optional<double> usageSpent24Hours(const QString &provider) const;
    [[nodiscard]] static std::optional<double> usageSpent(const QList<AIUsagePoint> &history, const QString &provider);

    /// A fresh bearer token; assistants set up with the old one stop reaching the server.
    Q_INVOKABLE void regenerateAgentHookToken();
    /// Posts a finished test session to agentHookEndpoint + "/test" with the current token and
    /// tells the outcome in agentHookTestStatus; every call sends, and the last answer wins.
    Q_INVOKABLE void sendAgentHookTestEvent();
    /// Clears agentHookTestStatus; answers to earlier tests no longer set it (a page shown anew).
    Q_INVOKABLE void forgetAgentHookTestStatus();
    /// The user has read that the hooks must be installed again: the notice goes for good.
    Q_INVOKABLE void dismissAgentHookRetiredSnippetNotice();
    /// Forgets every session the hook centre knows, so its pill goes.
    Q_INVOKABLE void dismissAgentHooks();

private:
    /// The modules the hooks' switch follows; set by make().
    const ModuleCatalogueFeature *m_catalogue = nullptr;
    /// Copies the hook centre's token, snippets, failures and shown session into the state.
    void followHooks();
    QCoro::Task<void> refreshOnRequest();

    FeatureContext m_context;
    AIUsageServices m_services;
    AIUsageState *m_state;
    quint64 m_hookTestGeneration = 0; ///< answers of tests sent before the last forget are dropped
    LivenessGuard m_liveness;         ///< last: ends first
};
