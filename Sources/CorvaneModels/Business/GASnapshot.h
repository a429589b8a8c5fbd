#pragma once

#include "GABreakdown.h"
#include "GAMetrics.h"
#include "GARow.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>

/// The last Google Analytics figures of the analytics band. A fresh snapshot has zero totals,
/// no breakdown and the time it was made.
struct GASnapshot {
    qint64 activeNow = 0;       ///< users active in the last minutes
    QList<qint64> minutes;      ///< active users per minute, oldest first
    QList<GARow> topPages;
    std::optional<GABreakdown> breakdown;
    GAMetrics today;
    GAMetrics yesterday;
    QDateTime updatedAt = QDateTime::currentDateTimeUtc();

    friend bool operator==(const GASnapshot &, const GASnapshot &) = default;
};
