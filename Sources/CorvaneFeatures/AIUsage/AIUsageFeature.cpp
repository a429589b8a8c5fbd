// The coding-assistant monitor's feature: the usage meters with their 24-hour history, and the
// hook centre's server, token, snippets, test event and pill.
#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/HookMonitor/AgentHookClient.h"

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

/// How far back the usage history reaches, in seconds.
constexpr qint64 usageHistoryWindow = 86400;

/// A test waits this long for the server's answer.
constexpr std::chrono::milliseconds testEventTimeout = 60s;

/// The status line of a test's outcome: 204 is the server's acceptance, any other answer and
/// no answer at all are failures.
QString testOutcome(const std::optional<int> &status)
{
    if (!status)
        return u"Failed (no response)"_s;
    if (*status == 204)
        return u"Sent — check the notch"_s;
    return u"Failed ("_s + QString::number(*status) + u')';
}

} // namespace

AIUsageFeature::AIUsageFeature(FeatureContext context, AIUsageServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(services)
    , m_state(new AIUsageState(this))
{
    followHooks();
}

AIUsageFeature::~AIUsageFeature() = default;

void AIUsageFeature::followHooks()
{
    AgentHookCenter &hooks = m_services.hooks;
    const auto copyToken = [this, &hooks] {
        m_state->setAgentHookToken(hooks.token());
        m_state->setAgentHookClaudeSnippet(hooks.claudeHooksJSON());
        m_state->setAgentHookCodexSnippet(hooks.codexNotifyTOML());
    };
    const auto copyError = [this, &hooks] { m_state->setAgentHookServerError(hooks.serverError()); };
    const auto copyFileError = [this, &hooks] { m_state->setAgentHookHeaderFileError(hooks.headerFileError()); };
    // The pill shows the centre's current session, and only while the centre has a pill.
    const auto copyCurrent = [this, &hooks] {
        m_state->setAgentHookCurrent(hooks.hasCompactStatus() ? hooks.current() : std::nullopt);
    };
    // The centre outlives the feature, so no connection outlives either of them.
    connect(&hooks, &AgentHookCenter::tokenChanged, this, copyToken);
    connect(&hooks, &AgentHookCenter::serverErrorChanged, this, copyError);
    connect(&hooks, &AgentHookCenter::headerFileErrorChanged, this, copyFileError);
    connect(&hooks, &AgentHookCenter::sessionsChanged, this, copyCurrent);
    connect(&hooks, &AgentHookCenter::hasCompactStatusChanged, this, copyCurrent);
    const auto copyNotice = [this, &hooks] { m_state->setAgentHookRetiredSnippetNotice(hooks.retiredSnippetNotice()); };
    connect(&hooks, &AgentHookCenter::retiredSnippetNoticeChanged, this, copyNotice);
    copyNotice();
    m_state->setAgentHookEndpoint(AgentHookCenter::endpoint());
    m_state->setAgentHookSocket(hooks.socketFile());
    copyToken();
    copyError();
    copyFileError();
    copyCurrent();
}

void AIUsageFeature::load(const SettingsReader &read)
{
    m_state->setAiUsage({});
    m_state->setAiUsageHistory(read.value(SettingKeys::aiUsageHistory).value_or(QList<AIUsagePoint>()));
}

void AIUsageFeature::setHooksEnabled(bool enabled)
{
    m_services.hooks.setEnabled(enabled);
}

QCoro::Task<void> AIUsageFeature::refreshAIUsage()
{
    m_context.traceOperation("refreshAIUsage"_L1);
    const LivenessToken alive = m_liveness.token();
    const QList<AIUsageSnapshot> snapshots = co_await m_services.usage.usage();
    if (!alive)
        co_return;
    m_state->setAiUsage(snapshots);

    const QDateTime sampled = m_context.now();
    const QDateTime cutoff = sampled.addSecs(-usageHistoryWindow);
    QList<AIUsagePoint> history;
    for (const AIUsagePoint &point : m_state->aiUsageHistory()) {
        // A sample exactly at the cutoff stays.
        if (point.date >= cutoff)
            history.append(point);
    }
    for (const AIUsageSnapshot &snapshot : snapshots) {
        if (snapshot.remaining)
            history.append({.date = sampled, .provider = snapshot.provider, .remaining = *snapshot.remaining});
    }
    m_state->setAiUsageHistory(history);
    // Written on every pass, also when nothing was added or removed.
    m_context.settings.set(SettingKeys::aiUsageHistory, Json::encodeBytes(history));
}

void AIUsageFeature::refreshAIUsageNow()
{
    m_context.traceOperation("refreshAIUsageNow"_L1);
    if (m_state->aiUsageRefreshing())
        return;
    m_state->setAiUsageRefreshing(true);
    Async::detach(refreshOnRequest());
}

QCoro::Task<void> AIUsageFeature::refreshOnRequest()
{
    const LivenessToken alive = m_liveness.token();
    co_await refreshAIUsage();
    if (alive)
        m_state->setAiUsageRefreshing(false);
}

std::optional<AIUsageSnapshot> AIUsageFeature::lowestAIBalance() const
{
    return AIUsageSnapshot::lowestBalance(m_state->aiUsage());
}

std::optional<double> AIUsageFeature::usageSpent24Hours(const QString &provider) const
{
    return usageSpent(m_state->aiUsageHistory(), provider);
}

std::optional<double> AIUsageFeature::usageSpent(const QList<AIUsagePoint> &history, const QString &provider)
{
    std::optional<double> oldest;
    std::optional<double> newest;
    for (const AIUsagePoint &point : history) {
        if (point.provider != provider)
            continue;
        if (!oldest)
            oldest = point.remaining;
        newest = point.remaining;
    }
    if (!oldest)
        return std::nullopt;
    // The history holds the last day at most; a reset or added credit counts as nothing spent.
    const double spent = *oldest - *newest;
    return std::isnan(spent) || spent < 0 ? 0.0 : spent;
}

void AIUsageFeature::regenerateAgentHookToken()
{
    m_context.traceOperation("regenerateAgentHookToken"_L1);
    m_services.hooks.regenerateToken();
}

void AIUsageFeature::sendAgentHookTestEvent()
{
    m_context.traceOperation("sendAgentHookTestEvent"_L1);
    if (m_state->agentHookSocket().isEmpty())
        return;
    m_state->setAgentHookTestStatus(u"Sending…"_s);
    // Through the server's socket, as the assistants' snippets post.
    Async::detach([](AIUsageFeature *feature, QString socket, QString token, quint64 generation) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const std::optional<int> status = co_await AgentHookClient::post(
            std::move(socket), QByteArrayLiteral("/hook/test"), std::move(token),
            QByteArrayLiteral(R"({"session":"settings","state":"done","detail":"Test from Settings"})"), testEventTimeout);
        // Answers land in the order they come; one for a page shown before the last forget is dropped.
        if (!alive || generation != feature->m_hookTestGeneration)
            co_return;
        feature->m_state->setAgentHookTestStatus(testOutcome(status));
    }(this, m_state->agentHookSocket(), m_state->agentHookToken(), m_hookTestGeneration));
}

void AIUsageFeature::forgetAgentHookTestStatus()
{
    m_context.traceOperation("forgetAgentHookTestStatus"_L1);
    ++m_hookTestGeneration;
    m_state->setAgentHookTestStatus(std::nullopt);
}

void AIUsageFeature::dismissAgentHookRetiredSnippetNotice()
{
    m_context.traceOperation("dismissAgentHookRetiredSnippetNotice"_L1);
    m_services.hooks.dismissRetiredSnippetNotice();
}

void AIUsageFeature::dismissAgentHooks()
{
    m_context.traceOperation("dismissAgentHooks"_L1);
    m_services.hooks.dismiss();
}

#include "moc_AIUsageFeature.cpp"
