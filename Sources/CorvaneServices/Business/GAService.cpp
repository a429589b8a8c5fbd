/*
 * Asks the Google Analytics Data API for four reports at once and merges them into one GASnapshot.
 * The small helpers build the JSON bodies, post() sends one and reduces the outcome to a body or a
 * Failure, and the parsers of this namespace read the answers. Totals, minutes and pages must all
 * arrive or the snapshot fails, while the weekly batch may be missing. The order of metrics, date
 * ranges and batched reports in the bodies is a contract with those parsers.
 */
#include "GAService.h"

#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace GAService {
namespace {

// The API takes dimensions and metrics as objects, so "sessions" becomes {"name": "sessions"}.
QJsonArray named(std::initializer_list<QString> names)
{
    QJsonArray list;
    for (const QString &name : names)
        list.append(QJsonObject{{u"name"_s, name}});
    return list;
}

QJsonObject dateRange(const QString &start, const QString &end)
{
    return QJsonObject{{u"startDate"_s, start}, {u"endDate"_s, end}};
}

// The range runs from six days ago through today, both included, which gives the seven days
// parseBreakdown() lays out.
QJsonObject weekReport(const QString &dimension, const QString &metric, std::optional<int> limit)
{
    QJsonObject report{{u"dateRanges"_s, QJsonArray{dateRange(u"6daysAgo"_s, u"today"_s)}},
                       {u"dimensions"_s, named({dimension})},
                       {u"metrics"_s, named({metric})}};
    // A limit is paired with a descending sort on the metric, so the rows that survive the cut are
    // the largest ones. Without a limit the rows come back unsorted by value.
    if (limit) {
        report.insert(u"limit"_s, *limit);
        report.insert(u"orderBys"_s,
                      QJsonArray{QJsonObject{{u"metric"_s, QJsonObject{{u"metricName"_s, metric}}}, {u"desc"_s, true}}});
    }
    return report;
}

/// The body of one Data API method, or why there is none.
QCoro::Task<Expected<QByteArray, Failure>> post(QUrl base, QString propertyID, QString method, QJsonObject body,
                                                QString token)
{
    // The property ID is escaped as a single path segment and the method follows a colon, as in
    // /v1beta/properties/123:runReport.
    const QUrl url = WebClient::endpoint(base, QString("/v1beta/properties/"_L1 + WebClient::pathSegment(propertyID)
                                                       + u':' + method));
    if (!url.isValid())
        co_return Failure::network;
    WebRequest request{.url = url,
                       .headers = {{"Content-Type", "application/json"}},
                       .credentials = {{"Authorization", "Bearer " + token.toUtf8()}},
                       .accepted = WebRequest::AcceptedStatus::any2xx};
    request.limits.request = 15s;
    request.limits.resource = 60s;
    QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const NetResult<NetResponse> answer = co_await WebClient::send(std::move(request), QByteArrayLiteral("POST"),
                                                                  std::move(json));
    if (!answer || !answer->isHttp)
        co_return Failure::network;
    // Kept apart from other failures so that snapshot() can report a refused token as such.
    if (answer->statusCode == 401 || answer->statusCode == 403)
        co_return Failure::unauthorized;
    // Stricter than the accepted range above: a 204, for example, also ends as a network failure.
    if (answer->statusCode != 200)
        co_return Failure::network;
    co_return answer->body;
}

} // namespace

QUrl defaultBase()
{
    return QUrl(u"https://analyticsdata.googleapis.com"_s);
}

// Accepts the bare number or the resource name, so " properties/123 " gives "123". The length
// limit applies to what is left after trimming and removing the prefix.
std::optional<QString> normalizedPropertyID(const QString &typed)
{
    const QString id = typed.trimmed().remove("properties/"_L1);
    if (id.isEmpty() || id.size() > 20)
        return std::nullopt;
    for (const QChar c : id) {
        if (!c.isNumber())
            return std::nullopt;
    }
    return id;
}

QCoro::Task<Expected<GASnapshot, Failure>> snapshot(QString propertyID, QString token, QUrl base)
{
    // Today has to stay the first range and yesterday the second, because parseComparison() tells
    // them apart by that position.
    const QJsonObject totalsBody{
        {u"dateRanges"_s, QJsonArray{dateRange(u"today"_s, u"today"_s), dateRange(u"yesterday"_s, u"yesterday"_s)}},
        {u"metrics"_s, named({u"activeUsers"_s, u"sessions"_s, u"screenPageViews"_s, u"keyEvents"_s})}};
    const QJsonObject minutesBody{{u"dimensions"_s, named({u"minutesAgo"_s})}, {u"metrics"_s, named({u"activeUsers"_s})}};
    const QJsonObject pagesBody{{u"dimensions"_s, named({u"unifiedScreenName"_s})},
                                {u"metrics"_s, named({u"activeUsers"_s})},
                                {u"limit"_s, 3}};
    // parseBreakdown() reads these by index: days, channels, pages, countries, devices. Adding,
    // removing or moving one means changing it there too.
    const QJsonObject weekBody{
        {u"requests"_s,
         QJsonArray{weekReport(u"date"_s, u"activeUsers"_s, std::nullopt),
                    weekReport(u"sessionDefaultChannelGroup"_s, u"sessions"_s, 5),
                    weekReport(u"pageTitle"_s, u"screenPageViews"_s, 5),
                    weekReport(u"country"_s, u"activeUsers"_s, 4),
                    weekReport(u"deviceCategory"_s, u"activeUsers"_s, 3)}}};

    // Tasks start at once, so the four reports are asked for together.
    auto totalsTask = post(base, propertyID, u"runReport"_s, totalsBody, token);
    auto minutesTask = post(base, propertyID, u"runRealtimeReport"_s, minutesBody, token);
    auto pagesTask = post(base, propertyID, u"runRealtimeReport"_s, pagesBody, token);
    auto weekTask = post(base, propertyID, u"batchRunReports"_s, weekBody, token);
    // All four answers are awaited before any is judged, so the wait is roughly that of the
    // slowest request.
    const Expected<QByteArray, Failure> totals = co_await totalsTask;
    const Expected<QByteArray, Failure> minutes = co_await minutesTask;
    const Expected<QByteArray, Failure> pages = co_await pagesTask;
    const Expected<QByteArray, Failure> week = co_await weekTask;

    // Looked at before the general check, so a refused token is reported even when another request
    // failed for network reasons. A refusal of the weekly batch alone is not reported.
    for (const auto *outcome : {&totals, &minutes, &pages}) {
        if (!*outcome && outcome->error() == Failure::unauthorized)
            co_return Failure::unauthorized;
    }
    if (!totals || !minutes || !pages)
        co_return Failure::network;
    const auto comparison = parseComparison(*totals);
    const auto perMinute = parseMinutes(*minutes);
    // An answer that arrived but cannot be read counts as a network failure too.
    if (!comparison || !perMinute)
        co_return Failure::network;

    GASnapshot result;
    result.minutes = *perMinute;
    // The sum of the thirty minute slots; it starts from a qint64 zero so that the addition is
    // done in 64 bits.
    result.activeNow = std::accumulate(perMinute->begin(), perMinute->end(), qint64(0));
    // The pages request must succeed, but a body that does not read only leaves the list empty.
    result.topPages = parseRows(*pages).value_or(QList<GARow>());
    // Without a weekly answer the breakdown keeps its initial value and the rest of the snapshot
    // is still delivered. Days are cut in the system's time zone.
    if (week)
        result.breakdown = parseBreakdown(*week, QDateTime::currentDateTime(), QTimeZone::systemTimeZone());
    result.today = comparison->first;
    result.yesterday = comparison->second;
    result.updatedAt = QDateTime::currentDateTimeUtc();
    co_return result;
}

} // namespace GAService
