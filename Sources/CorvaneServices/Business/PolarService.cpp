/*
 * Asks the metrics service for fourteen days of figures and condenses them into one snapshot.
 * snapshot works out the date range, sends the request and sorts failures into unauthorized and
 * network; parseMetrics does the reading and can be used without a request. The arithmetic rests
 * on the periods coming oldest first, with the current day last.
 */
#include "PolarService.h"

#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace PolarService {
namespace {

/// One day of the metrics; a missing or null amount is 0, an amount that is no whole number
/// makes the answer unreadable.
struct PolarPeriod {
    qint64 revenue = 0;
    qint64 orders = 0;
    qint64 recurring = 0;
    qint64 subscriptions = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("revenue", &PolarPeriod::revenue), Json::fieldOr("orders", &PolarPeriod::orders),
                          Json::fieldOr("monthly_recurring_revenue", &PolarPeriod::recurring),
                          Json::fieldOr("active_subscriptions", &PolarPeriod::subscriptions)};
    }
};

struct PolarMetrics {
    QList<PolarPeriod> periods;

    static constexpr auto jsonFields() { return std::tuple{Json::field("periods", &PolarMetrics::periods)}; }
};

} // namespace

QUrl defaultBase()
{
    return QUrl(u"https://api.polar.sh"_s);
}

std::optional<PolarSnapshot> parseMetrics(QByteArrayView body)
{
    const Json::Result<PolarMetrics> metrics = ReplyJson::decodeBytes<PolarMetrics>(body);
    if (!metrics)
        return std::nullopt;
    const QList<PolarPeriod> &days = metrics->periods;
    // An empty list gives none, which also keeps last() below within bounds.
    if (days.isEmpty())
        return std::nullopt;
    PolarSnapshot snapshot;
    snapshot.todayRevenue = days.last().revenue;
    snapshot.todayOrders = days.last().orders;
    snapshot.monthlyRecurringRevenue = days.last().recurring;
    snapshot.activeSubscriptions = days.last().subscriptions;
    // With a single day there is no day before it, and yesterday counts as 0.
    snapshot.yesterdayRevenue = days.size() > 1 ? days[days.size() - 2].revenue : 0;
    for (const PolarPeriod &day : days)
        snapshot.daily.append(day.revenue);
    // Sums at most the last seven days: with 14 days the index runs from 7 to 13, with 3 days from
    // 0 to 2. This must come before the trimming below, because the index counts positions in the
    // full list.
    for (qsizetype i = std::max<qsizetype>(0, days.size() - 7); i < days.size(); ++i)
        snapshot.last7DaysRevenue += snapshot.daily[i];
    if (snapshot.daily.size() > 14)
        snapshot.daily = snapshot.daily.last(14);
    return snapshot;
}

QCoro::Task<Expected<PolarSnapshot, PolarError>> snapshot(QString token, QDateTime now, QTimeZone zone, QUrl base)
{
    const QDate today = now.toTimeZone(zone).date();
    // Both ends are included, so going back 13 days asks for 14: an end of 2024-03-14 gives a
    // start of 2024-03-01. If that start is not a valid date, only one day is asked for.
    const QDate first = today.addDays(-13).isValid() ? today.addDays(-13) : today;
    QUrl url = WebClient::endpoint(base, u"/v1/metrics/");
    if (!url.isValid())
        co_return PolarError::network;
    QUrlQuery query;
    query.addQueryItem(u"start_date"_s, first.toString(Qt::ISODate));
    query.addQueryItem(u"end_date"_s, today.toString(Qt::ISODate));
    query.addQueryItem(u"interval"_s, u"day"_s);
    // The service gets the same zone that set the dates above, so that its day boundaries agree
    // with them.
    query.addQueryItem(u"timezone"_s, QString::fromUtf8(zone.id()));
    url.setQuery(query);

    WebRequest request{.url = url,
                       .headers = {{"Accept", "application/json"}},
                       .credentials = {{"Authorization", "Bearer " + token.toUtf8()}},
                       .accepted = WebRequest::AcceptedStatus::any2xx};
    request.limits.request = 60s;
    request.limits.resource = 60s;
    const NetResult<NetResponse> answer = co_await WebClient::send(std::move(request));
    if (!answer || !answer->isHttp)
        co_return PolarError::network;
    // Must come before the general status check, which would report a refused token as a network
    // failure.
    if (answer->statusCode == 401 || answer->statusCode == 403)
        co_return PolarError::unauthorized;
    if (answer->statusCode != 200)
        co_return PolarError::network;
    std::optional<PolarSnapshot> parsed = parseMetrics(answer->body);
    if (!parsed)
        co_return PolarError::network;
    co_return std::move(*parsed);
}

} // namespace PolarService
