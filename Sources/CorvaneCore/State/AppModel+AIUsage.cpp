// The AI usage figures read from the recorded usage history.
#include "AppModel.h"

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<double> AppModel::usageSpent24Hours(const QString &provider) const
{
    return usageSpent(aiUsageHistory(), provider);
}

std::optional<double> AppModel::usageSpent(const QList<AIUsagePoint> &history, const QString &provider)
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
