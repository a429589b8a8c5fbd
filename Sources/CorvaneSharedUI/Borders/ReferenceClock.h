#pragma once

#include <functional>

/// The clock the animated borders read: seconds since 1 January 2001, 00:00 UTC, from the wall
/// clock, so borders on screen move in step and a border shown again goes on where the clock
/// stands. Tests put a clock of their own in its place.
namespace ReferenceClock {

/// 2001-01-01T00:00:00Z in milliseconds since 1970.
inline constexpr long long referenceEpochMs = 978'307'200'000LL;

/// Seconds since the reference date now.
[[nodiscard]] double now();
/// Replaces the wall clock (an empty function restores it). GUI thread only.
void setSource(std::function<double()> source);

} // namespace ReferenceClock
