#pragma once

#include <QtCore/QString>

/// Minutes and seconds of a playback position, duration or timer value: 3:07, 62:05, 0:00.
/// Fractions are cut off and negative values count as zero; hours are not split off.
/// Not-a-number and infinities show as 0:00; values beyond 64-bit whole seconds show the
/// largest such value.
[[nodiscard]] QString clockText(double seconds);
