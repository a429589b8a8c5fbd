#pragma once

#include "CorvaneModels/Business/GABreakdown.h"
#include "CorvaneModels/Business/GAMetrics.h"
#include "CorvaneModels/Business/GARow.h"
#include "CorvaneModels/Business/GASnapshot.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrl>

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

/// Why no snapshot came; the model chooses the words.
enum class Failure {
    unauthorized, ///< the Data API answered 401 or 403
    network,      ///< anything else: no answer, another status, an unusable answer
};

/// The OAuth scope asked for with the service-account key: read-only analytics.
inline constexpr QStringView readOnlyScope = u"https://www.googleapis.com/auth/analytics.readonly";

/// Where the Data API answers.
[[nodiscard]] QUrl defaultBase();

/// The numeric property ID in what the user typed ("properties/" prefixes and blanks around
/// it removed), or none when it is empty, longer than 20 characters or not all numeric.
[[nodiscard]] std::optional<QString> normalizedPropertyID(const QString &typed);

/// One refresh: the totals, the last 30 minutes, the pages read now and the week's
/// breakdowns, asked for at once with the access `token`. A failed week leaves the snapshot
/// without a breakdown; any other failure fails it.
QCoro::Task<Expected<GASnapshot, Failure>> snapshot(QString propertyID, QString token, QUrl base = defaultBase());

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
