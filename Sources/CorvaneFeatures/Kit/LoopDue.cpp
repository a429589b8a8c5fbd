#include "CorvaneFeatures/Kit/LoopDue.h"

LoopDue LoopDue::feed(bool fresh, std::optional<QDateTime> freshUntil)
{
    if (!fresh)
        return {.stale = true};
    return {.fresh = true, .at = std::move(freshUntil)};
}

LoopDue LoopDue::aged(const std::optional<QDateTime> &fetchedAt, double interval, const QDateTime &now)
{
    return feed(!isStale(fetchedAt, interval, now),
                fetchedAt ? std::optional(fetchedAt->addMSecs(qint64(interval * 1000))) : std::nullopt);
}

bool LoopDue::isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
{
    if (!date)
        return true;
    // A date after now (the clock was set back) is not stale until now passes it.
    return double(date->msecsTo(now)) / 1000.0 >= interval;
}
