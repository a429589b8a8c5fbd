/*
 * Derives the percentage of users reached from the release state and day.
 */
#include "ASCPhasedRelease.h"

QList<int> ASCPhasedRelease::percentByDay()
{
    return {1, 2, 5, 10, 20, 50, 100};
}

std::optional<int> ASCPhasedRelease::percent() const
{
    if (state == ASCPhasedReleaseState::complete)
        return 100;
    // Keeps at() below within the list: day 4 reads index 3, giving 10.
    if (!currentDayNumber || *currentDayNumber < 1 || *currentDayNumber > 7)
        return std::nullopt;
    return percentByDay().at(*currentDayNumber - 1);
}
