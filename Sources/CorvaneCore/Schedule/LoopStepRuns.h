#pragma once

#include <chrono>
#include <optional>

/// When one step of the module loop last ran, on the loop's clock, and how many of its runs in
/// a row left its feed stale. A feed that keeps failing (no network, a service down) is tried
/// again `first` seconds after its first try and then each time twice as late, never more than
/// `longest` apart, so a machine that cannot fetch is not woken every minute for nothing. Each
/// pause is spread by up to a tenth either way, so machines that failed together (a service
/// down for everyone) do not all retry at one moment.
class LoopStepRuns
{
public:
    using Duration = std::chrono::nanoseconds;

    /// The step ran at `at`; `jitter`, from -1 to 1, spreads the retry after it.
    void ran(Duration at, double jitter = 0);
    /// Its feed is fresh, or the network came back: the next failure starts the retries over
    /// (and a feed still stale is due at once).
    void settled() { m_misses = 0; }

    /// Seconds from the last run to `now`; none before any run.
    [[nodiscard]] std::optional<double> sinceLastRun(Duration now) const;
    /// Seconds from `now` until `period` has passed since the last run; 0 before any run.
    [[nodiscard]] double periodDue(Duration now, double period) const;
    /// Seconds from `now` until a stale feed is tried again; 0 when no try has failed yet.
    [[nodiscard]] double retryDue(Duration now, double first, double longest) const;

private:
    std::optional<Duration> m_lastRun;
    int m_misses = 0;
    double m_jitter = 0;
};
