#pragma once

#include <QtCore/qglobal.h>

#include <optional>

/// One day's analytics totals; zero until a report fills them.
struct GAMetrics {
    qint64 users = 0;
    qint64 sessions = 0;
    qint64 views = 0;
    qint64 keyEvents = 0;

    /// The change from `from` to `to` in percent; none when `from` is not above zero.
    [[nodiscard]] static std::optional<double> change(qint64 from, qint64 to)
    {
        if (from <= 0)
            return std::nullopt;
        return (double(to) - double(from)) / double(from) * 100.0;
    }

    friend bool operator==(const GAMetrics &, const GAMetrics &) = default;
};
