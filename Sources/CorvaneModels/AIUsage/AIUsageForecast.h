#pragma once

#include "AIUsagePoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>
#include <variant>

/// Whether an assistant's 5-hour allowance lasts at the pace of its recent samples.
namespace AIUsageForecast {

/// The allowance reaches 0 % at `date`, before the window resets (or no reset is known).
struct RunsOut {
    QDateTime date;
    friend bool operator==(const RunsOut &, const RunsOut &) = default;
};
/// At the present pace the allowance outlasts the window, or it is not falling.
struct LastsUntilReset {
    friend bool operator==(const LastsUntilReset &, const LastsUntilReset &) = default;
};
/// Too little or too flat data to say.
struct Unknown {
    friend bool operator==(const Unknown &, const Unknown &) = default;
};

using Outcome = std::variant<RunsOut, LastsUntilReset, Unknown>;

/// Samples closer to `now` than this are recent (later ones too).
inline constexpr double recentSeconds = 5400;
/// Recent samples must span at least this long.
inline constexpr double minimumSpanSeconds = 600;

/// The outcome for one provider's samples (any order; `provider` is not looked at), its
/// current `remaining` percent (above 0) and the reset of its window when known.
[[nodiscard]] Outcome outcome(const QList<AIUsagePoint> &history, double remaining,
                              const std::optional<QDateTime> &resetsAt,
                              const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace AIUsageForecast
