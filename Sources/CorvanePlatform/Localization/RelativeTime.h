#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// Relative descriptions of moments for every view that shows an age.
namespace RelativeTime {

/// `moment` measured from `now` in the user's language ("5 minutes ago", "yesterday", "in 2
/// hours"): unit names spelt out, named days where the language has them, in the largest unit
/// that is at least one, counted whole.
[[nodiscard]] QString describe(const QDateTime &moment, const QDateTime &now);

} // namespace RelativeTime
