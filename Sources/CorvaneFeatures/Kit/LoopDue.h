#pragma once

#include <QtCore/QDateTime>

#include <optional>

/// When a step of the module loop falls due, as its feature sees it now. With nothing set it
/// is not due until something it follows changes.
struct LoopDue {
    /// Due at once.
    bool immediately = false;
    /// Its feed is stale: it is tried again at the loop's retry pace.
    bool stale = false;
    /// Its feed is fresh: the next failure starts the retries over.
    bool fresh = false;
    /// A moment it falls due by itself (a feed's freshness ends, the calendar's next moment).
    std::optional<QDateTime> at;
    /// Due this many seconds after its last run.
    std::optional<double> every;
    /// Due one period of the loop after its last run.
    bool eachPeriod = false;

    [[nodiscard]] static LoopDue never() { return {}; }
    [[nodiscard]] static LoopDue now() { return {.immediately = true}; }
    /// A feed: stale, or fresh until `freshUntil` (none: until a change).
    [[nodiscard]] static LoopDue feed(bool fresh, std::optional<QDateTime> freshUntil);
    /// Data fetched at `fetchedAt` that turns stale `interval` seconds later.
    [[nodiscard]] static LoopDue aged(const std::optional<QDateTime> &fetchedAt, double interval, const QDateTime &now);
    [[nodiscard]] static LoopDue periodic() { return {.eachPeriod = true}; }

    /// Whether data fetched at `date` is due again: no date, or at least `interval` seconds old.
    [[nodiscard]] static bool isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now);
};
