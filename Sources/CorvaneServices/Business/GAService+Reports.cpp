#include "GAService.h"

#include "NumberText.h"

#include "CorvanePlatform/Text/CNumber.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace GAService {
namespace {

/// A list of {"value": text} objects; absent when any entry is not one.
std::optional<QList<QString>> readValues(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<QString> texts;
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonValue text = entry.toObject().value("value"_L1);
        if (!entry.isObject() || !text.isString())
            return std::nullopt;
        texts.append(text.toString());
    }
    return texts;
}

/// An optional key: absent or null means not given.
bool isGiven(const QJsonObject &object, QLatin1StringView key)
{
    return object.contains(key) && !object.value(key).isNull();
}

std::optional<QList<ReportRow>> readReport(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject report = value.toObject();
    QList<ReportRow> result;
    if (!isGiven(report, "rows"_L1))
        return result;
    if (!report.value("rows"_L1).isArray())
        return std::nullopt;
    for (const QJsonValue &entry : report.value("rows"_L1).toArray()) {
        if (!entry.isObject())
            return std::nullopt;
        const QJsonObject row = entry.toObject();
        ReportRow parsed;
        if (isGiven(row, "dimensionValues"_L1)) {
            parsed.dimensionValues = readValues(row.value("dimensionValues"_L1));
            if (!parsed.dimensionValues)
                return std::nullopt;
        }
        std::optional<QList<QString>> metrics = readValues(row.value("metricValues"_L1));
        if (!metrics)
            return std::nullopt;
        parsed.metricValues = std::move(*metrics);
        result.append(std::move(parsed));
    }
    return result;
}

std::optional<QJsonValue> document(QByteArrayView answer)
{
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(answer.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return std::nullopt;
    return QJsonValue(parsed.object());
}

/// Rows with a dimension and a metric, labelled by the first dimension and valued by the first
/// metric; rows whose value is no number or negative are dropped.
QList<GARow> labelledRows(const QList<ReportRow> &rows)
{
    QList<GARow> result;
    for (const ReportRow &row : rows) {
        if (!row.dimensionValues || row.dimensionValues->isEmpty() || row.metricValues.isEmpty())
            continue;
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
    const std::optional<QJsonValue> parsed = document(answer);
    if (!parsed)
        return std::nullopt;
    return readReport(*parsed);
}

std::optional<std::pair<GAMetrics, GAMetrics>> parseComparison(QByteArrayView answer)
{
    const std::optional<QList<ReportRow>> report = rows(answer);
    if (!report)
        return std::nullopt;
    GAMetrics today;
    GAMetrics yesterday;
    for (const ReportRow &row : *report) {
        if (row.metricValues.size() != 4)
            continue;
        QList<qint64> numbers;
        for (const QString &text : row.metricValues)
            numbers.append(decimalValue(text).value_or(0));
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
    QList<qint64> minutes(30, 0);
    for (const ReportRow &row : *report) {
        if (!row.dimensionValues || row.dimensionValues->isEmpty() || row.dimensionValues->first().isEmpty())
            continue;
        const std::optional<qint64> ago = integerValue(row.dimensionValues->first());
        if (!ago || *ago < 0 || *ago > 29 || row.metricValues.isEmpty())
            continue;
        const std::optional<qint64> users = integerValue(row.metricValues.first());
        if (!users)
            continue;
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
    const std::optional<QJsonValue> parsed = document(answer);
    if (!parsed)
        return std::nullopt;
    const QJsonValue reportsValue = parsed->toObject().value("reports"_L1);
    if (!reportsValue.isArray())
        return std::nullopt;
    const QJsonArray reports = reportsValue.toArray();
    if (reports.size() != 5)
        return std::nullopt;
    QList<QList<GARow>> lists;
    for (const QJsonValue &report : reports) {
        const std::optional<QList<ReportRow>> read = readReport(report);
        if (!read)
            return std::nullopt;
        lists.append(labelledRows(*read));
    }
    QHash<QString, qint64> byDay;
    for (const GARow &row : lists[0])
        byDay[row.label] += row.value;
    const QDate day = today.toTimeZone(zone).date();
    GABreakdown breakdown{.channels = lists[1], .pages = lists[2], .countries = lists[3], .devices = lists[4]};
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
