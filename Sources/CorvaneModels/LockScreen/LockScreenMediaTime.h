#pragma once

#include <QtCore/QString>

/// The elapsed and remaining time labels of the lock-screen track scrubber.
namespace LockScreenMediaTime {

/// "m:ss" below an hour, "h:mm:ss" from an hour on; negative or NaN seconds read 0:00, and
/// a time too large to count (from 2^63 seconds, infinity included) reads "--:--".
[[nodiscard]] QString label(double seconds);
/// "-" and the label of the time left; a position past the end gives "-0:00".
[[nodiscard]] QString remainingLabel(double position, double duration);

} // namespace LockScreenMediaTime
