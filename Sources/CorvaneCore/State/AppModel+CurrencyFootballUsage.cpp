// The football table and fixtures, and the coding assistants' usage meters with their
// 24-hour history.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"

using namespace Qt::StringLiterals;

namespace {

/// How far back the usage history reaches, in seconds.
constexpr qint64 usageHistoryWindow = 86400;

} // namespace

void AppModel::refreshFootball()
{
    trace("refreshFootball"_L1);
    setFootballError(std::nullopt);
    static_cast<void>(fetchFootball(footballLeague()));
}

QCoro::Task<void> AppModel::refreshAIUsage()
{
    trace("refreshAIUsage"_L1);
    const LivenessToken alive = m_liveness.token();
    const QList<AIUsageSnapshot> snapshots = co_await aiUsageService().usage();
    if (!alive)
        co_return;
    setAiUsage(snapshots);

    const QDateTime sampled = now();
    const QDateTime cutoff = sampled.addSecs(-usageHistoryWindow);
    QList<AIUsagePoint> history;
    for (const AIUsagePoint &point : aiUsageHistory()) {
        // A sample exactly at the cutoff stays.
        if (point.date >= cutoff)
            history.append(point);
    }
    for (const AIUsageSnapshot &snapshot : snapshots) {
        if (snapshot.remaining)
            history.append({.date = sampled, .provider = snapshot.provider, .remaining = *snapshot.remaining});
    }
    setAiUsageHistory(history);
    // Written on every pass, also when nothing was added or removed.
    defaults().set(SettingKeys::aiUsageHistory, Json::encodeBytes(history));
}

std::optional<AIUsageSnapshot> AppModel::lowestAIBalance() const
{
    return AIUsageSnapshot::lowestBalance(aiUsage());
}
