#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

/// The arithmetic and compact text of the focus timer. Durations are in seconds.
namespace FocusTimeline {

/// A focus period's length for the minutes the user chose: 60 for at most one minute (or a
/// value that is not a number), otherwise the minutes, at most 90, in seconds.
[[nodiscard]] double clampedDuration(double minutes);

/// Seconds left of a period ending at `until` and lasting `duration`, within 0 and `duration`;
/// `duration` when no period is running (`until` absent).
[[nodiscard]] double remaining(const std::optional<QDateTime> &until, double duration,
                               const QDateTime &now = QDateTime::currentDateTimeUtc());

/// The part of the period done, 0 to 1: 0 without an end or a positive duration, 1 once past.
[[nodiscard]] double progress(const std::optional<QDateTime> &until, double duration,
                              const QDateTime &now = QDateTime::currentDateTimeUtc());

/// Under a minute "0:ss" with the seconds rounded up (at most 59); otherwise the bare number
/// of minutes, rounded up.
[[nodiscard]] QString compactFocusText(double remaining);

} // namespace FocusTimeline
