// The currency converter's rates, the football table and fixtures, and the coding
// assistants' usage meters with their 24-hour history.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/Information/CurrencyService.h"

using namespace Qt::StringLiterals;

namespace {

/// How far back the usage history reaches, in seconds.
constexpr qint64 usageHistoryWindow = 86400;

/// Seconds since 1970, the form of the caches' fetch times.
double secondsSince1970(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

QString AppModel::currencyRequestKey() const
{
    return currencyBase() + u'|' + currencySymbols().join(u',');
}

bool AppModel::currencyIsFresh() const
{
    return !currencyRates().isEmpty() && m_currencyFetchedFor == currencyRequestKey()
        && !isStale(currencyUpdatedAt(), currencyFreshness, now());
}

void AppModel::refreshCurrency()
{
    trace("refreshCurrency"_L1);
    static_cast<void>(reloadCurrency());
}

QCoro::Task<void> AppModel::reloadCurrency()
{
    trace("reloadCurrency"_L1);
    setCurrencyError(std::nullopt);
    const QString base = currencyBase();
    const QList<QString> symbols = currencySymbols();
    const LivenessToken alive = m_liveness.token();
    const QList<CurrencyRate> rates = co_await currencyService().latest(base, symbols);
    if (!alive)
        co_return;
    // Asked for another base or other symbols than the user now has: these figures would be
    // shown, and cached, as rates of the new ones. The newer request answers instead.
    if (base != currencyBase() || symbols != currencySymbols())
        co_return;
    if (rates.isEmpty()) {
        if (currencyRates().isEmpty())
            setCurrencyError(u"Currency data unavailable"_s);
        co_return;
    }
    const QDateTime fetched = now();
    m_currencyFetchedFor = base + u'|' + symbols.join(u',');
    setCurrencyRates(rates);
    setCurrencyError(std::nullopt);
    setCurrencyUpdatedAt(fetched);
    defaults().set(SettingKeys::currencyCache, Json::encodeBytes(rates));
    // The base the cache holds rates against, so a restore under another base skips it.
    defaults().set(SettingKeys::currencyCacheBase, base);
    defaults().set(SettingKeys::currencyCacheFetchedAt, secondsSince1970(fetched));
}

void AppModel::setCurrencyBase(const QString &code)
{
    const QString upper = code.toUpper();
    if (upper.isEmpty() || upper == currencyBase())
        return;
    AppModelState::setCurrencyBase(upper);
    defaults().set(SettingKeys::currencyBase, upper);
    refreshCurrency();
}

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
