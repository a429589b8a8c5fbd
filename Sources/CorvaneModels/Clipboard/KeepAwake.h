#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>

/// Keep-awake timing. A period is described by its end instant; distantFuture() as the end
/// means it lasts until keep-awake is turned off.
namespace KeepAwake {

/// The offered durations in seconds: one hour, two hours, and none (until turned off).
[[nodiscard]] QList<std::optional<double>> presets();
/// The end instant of a period without end (the year 4001, UTC).
[[nodiscard]] QDateTime distantFuture();
/// Seconds left, never below 0; none for a period without end.
[[nodiscard]] std::optional<double> remaining(const QDateTime &until,
                                              const QDateTime &now = QDateTime::currentDateTimeUtc());
/// Whether the period is over: its end is at or before `now`. A period without end never is.
[[nodiscard]] bool isExpired(const QDateTime &until, const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace KeepAwake
