/*
 * Turns report answers, given as raw JSON bytes, into the rows, totals, minute series and weekly
 * breakdown of a snapshot. A body is first decoded into the shapes below, then flattened into
 * ReportRow texts, and the parsers read numbers from those texts. A body that does not decode
 * gives nullopt, while a single odd row is skipped or read as zero, so an empty result and a
 * failed one stay distinct. The parsers keep no state between calls, but they rely on the order in
 * which snapshot() asks for metrics and reports.
 */
#include "GAService.h"

#include "NumberText.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Text/CNumber.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace GAService {
namespace {

/// One {"value": text} entry of a row.
struct ReportValue {
    QString value;

    static constexpr auto jsonFields() { return std::tuple{Json::field("value", &ReportValue::value)}; }
};

// A row may come without dimensions, and that absence is carried on into ReportRow, so readers
// must test the optional before they take its first entry.
struct ReportRowShape {
    std::optional<QList<ReportValue>> dimensionValues;
    QList<ReportValue> metricValues;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("dimensionValues", &ReportRowShape::dimensionValues),
                          Json::field("metricValues", &ReportRowShape::metricValues)};
    }
};

/// A report without rows (missing or null) has none; one malformed row spoils the report.
struct ReportShape {
    std::optional<QList<ReportRowShape>> rows;

    static constexpr auto jsonFields() { return std::tuple{Json::field("rows", &ReportShape::rows)}; }
};

struct BatchShape {
    QList<ReportShape> reports;

    static constexpr auto jsonFields() { return std::tuple{Json::field("reports", &BatchShape::reports)}; }
};

QList<QString> texts(const QList<ReportValue> &values)
{
    QList<QString> texts;
    texts.reserve(values.size());
    for (const ReportValue &value : values)
        texts.append(value.value);
    return texts;
}

QList<ReportRow> reportRows(const ReportShape &report)
{
    QList<ReportRow> result;
    // A report without rows becomes an empty list here, not a failure.
    for (const ReportRowShape &row : report.rows.value_or(QList<ReportRowShape>())) {
        ReportRow parsed;
        if (row.dimensionValues)
            parsed.dimensionValues = texts(*row.dimensionValues);
        parsed.metricValues = texts(row.metricValues);
        result.append(std::move(parsed));
    }
    return result;
}

/// Rows with a dimension and a metric, labelled by the first dimension and valued by the first
/// metric; rows whose value is no number or negative are dropped.
QList<GARow> labelledRows(const QList<ReportRow> &rows)
{
    QList<GARow> result;
    for (const ReportRow &row : rows) {
        if (!row.dimensionValues || row.dimensionValues->isEmpty() || row.metricValues.isEmpty())
            continue;
        // Unreadable text becomes -1, so one test drops it along with the negatives. Truncation
        // comes first: 12.9 counts as 12, and -0.5 becomes 0 and is kept.
        const qint64 value = decimalValue(row.metricValues.first()).value_or(-1);
        if (value < 0)
            continue;
        result.append(GARow{.label = row.dimensionValues->first(), .value = value});
    }
    return result;
}

} // namespace

std::optional<qint64> decimalValue(const QString &text)
{
    const std::optional<double> number = CNumber::finite(text);
    if (!number)
        return std::nullopt;
    // Fractions are cut toward zero, so 12.9 gives 12 and -12.9 gives -12. The range test has to
    // precede the cast, because converting an out-of-range double to an integer is undefined;
    // -2^63 itself fits and passes.
    const double truncated = std::trunc(*number);
    // 2^63 itself is already past the range.
    if (truncated >= 9223372036854775808.0 || truncated < -9223372036854775808.0)
        return std::nullopt;
    return qint64(truncated);
}

std::optional<qint64> integerValue(const QString &text)
{
    return NumberText::integer(text);
}

std::optional<QList<ReportRow>> rows(QByteArrayView answer)
{
    const Json::Result<ReportShape> report = ReplyJson::decodeBytes<ReportShape>(answer);
    if (!report)
        return std::nullopt;
    return reportRows(*report);
}

std::optional<std::pair<GAMetrics, GAMetrics>> parseComparison(QByteArrayView answer)
{
    const std::optional<QList<ReportRow>> report = rows(answer);
    if (!report)
        return std::nullopt;
    GAMetrics today;
    GAMetrics yesterday;
    for (const ReportRow &row : *report) {
        // The four numbers are read by position, in the order snapshot() lists its metrics: users,
        // sessions, views, key events. Change both places together.
        if (row.metricValues.size() != 4)
            continue;
        // An unreadable number counts as 0 here, so the rest of its row is still used.
        QList<qint64> numbers;
        for (const QString &text : row.metricValues)
            numbers.append(decimalValue(text).value_or(0));
        // Date ranges are numbered from zero in request order, so "date_range_1" is the second
        // one, yesterday. A row with another label or no dimension goes to today, and a period
        // without a row keeps its default metrics.
        const bool isYesterday = row.dimensionValues && !row.dimensionValues->isEmpty()
            && row.dimensionValues->first() == "date_range_1"_L1;
        (isYesterday ? yesterday : today) =
            GAMetrics{.users = numbers[0], .sessions = numbers[1], .views = numbers[2], .keyEvents = numbers[3]};
    }
    return std::pair{today, yesterday};
}

std::optional<QList<qint64>> parseMinutes(QByteArrayView answer)
{
    const std::optional<QList<ReportRow>> report = rows(answer);
    if (!report)
        return std::nullopt;
    // One slot per minute, oldest first; a minute without a usable row stays 0.
    QList<qint64> minutes(30, 0);
    for (const ReportRow &row : *report) {
        if (!row.dimensionValues || row.dimensionValues->isEmpty() || row.dimensionValues->first().isEmpty())
            continue;
        const std::optional<qint64> ago = integerValue(row.dimensionValues->first());
        // The bounds keep the index below inside the thirty slots.
        if (!ago || *ago < 0 || *ago > 29 || row.metricValues.isEmpty())
            continue;
        const std::optional<qint64> users = integerValue(row.metricValues.first());
        if (!users)
            continue;
        // 29 minutes ago lands in slot 0, 5 in slot 24 and the current minute in slot 29. A
        // repeated minute replaces the earlier value.
        minutes[29 - *ago] = *users;
    }
    return minutes;
}

std::optional<QList<GARow>> parseRows(QByteArrayView answer)
{
    const std::optional<QList<ReportRow>> report = rows(answer);
    if (!report)
        return std::nullopt;
    return labelledRows(*report);
}

std::optional<GABreakdown> parseBreakdown(QByteArrayView answer, const QDateTime &today, const QTimeZone &zone)
{
    const Json::Result<BatchShape> batch = ReplyJson::decodeBytes<BatchShape>(answer);
    // The lists below are picked by index, so a batch of any other size is refused before one is
    // read.
    if (!batch || batch->reports.size() != 5)
        return std::nullopt;
    QList<QList<GARow>> lists;
    for (const ReportShape &report : batch->reports)
        lists.append(labelledRows(reportRows(report)));
    // Days are looked up by label, so the order of the rows does not matter, and rows sharing a
    // day are added up.
    QHash<QString, qint64> byDay;
    for (const GARow &row : lists[0])
        byDay[row.label] += row.value;
    // The calendar day depends on the zone: near midnight the same instant can fall on different
    // dates.
    const QDate day = today.toTimeZone(zone).date();
    GABreakdown breakdown{.channels = lists[1], .pages = lists[2], .countries = lists[3], .devices = lists[4]};
    // Seven entries ending with today, oldest first. A day the report does not mention gets 0, and
    // rows outside these days are ignored.
    for (int offset = -6; offset <= 0; ++offset) {
        const QDate date = day.addDays(offset);
        if (!date.isValid())
            continue;
        const QString label = date.toString(u"yyyyMMdd");
        breakdown.daily.append(GARow{.label = label, .value = byDay.value(label)});
    }
    return breakdown;
}

} // namespace GAService
