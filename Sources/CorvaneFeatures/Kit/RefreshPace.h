#pragma once

/// The paces of the refresh schedule, in seconds: what the loops and the features that reckon
/// with them share.
namespace RefreshPace {
/// The system loop's readings while music plays, and while it does not.
inline constexpr double playingPoll = 3;
inline constexpr double idlePoll = 8;
[[nodiscard]] constexpr double poll(bool playing)
{
    return playing ? playingPoll : idlePoll;
}
} // namespace RefreshPace
