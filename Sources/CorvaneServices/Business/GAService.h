#pragma once

#include "CorvaneModels/Business/GABreakdown.h"
#include "CorvaneModels/Business/GAMetrics.h"
#include "CorvaneModels/Business/GARow.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTimeZone>

#include <optional>
#include <utility>

/// Google Analytics Data API answers read into the analytics band's figures. Answers are read
/// strictly: a missing required key or a value of the wrong JSON type makes the whole answer
/// unreadable (absent), never a zero; single rows that do not fit are skipped.
namespace GAService {

/// One row of a report answer: the dimension texts and the metric texts as the service sent them.
struct ReportRow {
    std::optional<QList<QString>> dimensionValues;
    QList<QString> metricValues;

    friend bool operator==(const ReportRow &, const ReportRow &) = default;
};

/// The rows of one report answer (none when it has no "rows"), or absent when it does not read.
[[nodiscard]] std::optional<QList<ReportRow>> rows(QByteArrayView answer);
/// Today's and yesterday's totals from the two-date-range totals report.
[[nodiscard]] std::optional<std::pair<GAMetrics, GAMetrics>> parseComparison(QByteArrayView answer);
/// Active users of each of the last 30 minutes, oldest first, from the per-minute realtime report.
[[nodiscard]] std::optional<QList<qint64>> parseMinutes(QByteArrayView answer);
/// The labelled counts of a one-dimension, one-metric report, in the service's order.
[[nodiscard]] std::optional<QList<GARow>> parseRows(QByteArrayView answer);
/// The week's five breakdowns from the batch answer; the daily rows are the seven days ending
/// on `today`'s date in `zone`.
[[nodiscard]] std::optional<GABreakdown> parseBreakdown(QByteArrayView answer, const QDateTime &today,
                                                        const QTimeZone &zone);

/// A metric text read as a decimal number truncated toward zero; none when it is no finite
/// number in the 64-bit range.
[[nodiscard]] std::optional<qint64> decimalValue(const QString &text);
/// A metric text read as a base-10 integer with an optional sign; none otherwise.
[[nodiscard]] std::optional<qint64> integerValue(const QString &text);

} // namespace GAService
