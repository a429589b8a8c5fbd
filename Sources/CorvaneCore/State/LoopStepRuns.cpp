#include "LoopStepRuns.h"

#include <algorithm>
#include <cmath>

void LoopStepRuns::ran(Duration at)
{
    m_lastRun = at;
    ++m_misses;
}

double LoopStepRuns::periodDue(Duration now, double period) const
{
    if (!m_lastRun)
        return 0;
    const double since = std::chrono::duration<double>(now - *m_lastRun).count();
    return std::max(0.0, period - since);
}

double LoopStepRuns::retryDue(Duration now, double first, double longest) const
{
    if (!m_lastRun || m_misses == 0)
        return 0;
    // The doubling stops at the longest pause long before the exponent could overflow.
    const double pause = std::min(longest, first * std::exp2(std::min(m_misses - 1, 30)));
    return periodDue(now, pause);
}
