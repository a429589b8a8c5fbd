/*
 * Keeps a step's last run and its count of unsettled runs, and turns them into seconds left to
 * wait.
 */
#include "LoopStepRuns.h"

#include <algorithm>
#include <cmath>

void LoopStepRuns::ran(Duration at, double jitter)
{
    m_lastRun = at;
    m_jitter = std::clamp(jitter, -1.0, 1.0);
    // Every run counts as a miss until settled() clears the count.
    ++m_misses;
}

std::optional<double> LoopStepRuns::sinceLastRun(Duration now) const
{
    if (!m_lastRun)
        return std::nullopt;
    return std::chrono::duration<double>(now - *m_lastRun).count();
}

double LoopStepRuns::periodDue(Duration now, double period) const
{
    const std::optional<double> since = sinceLastRun(now);
    return since ? std::max(0.0, period - *since) : 0;
}

double LoopStepRuns::retryDue(Duration now, double first, double longest) const
{
    if (!m_lastRun || m_misses == 0)
        return 0;
    // The doubling stops at the longest pause long before the exponent could overflow.
    const double pause = std::min(longest, first * std::exp2(std::min(m_misses - 1, 30)));
    // With first 60 and longest 1800, misses 1, 2 and 6 give pauses of 60, 120 and 1800 (1920
    // capped) before the spread.
    return periodDue(now, pause * (1 + m_jitter / 10));
}
