#include "PolarService.h"

#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace PolarService {
namespace {

/// A whole number, 0 when missing or null; none when of another type.
std::optional<qint64> wholeNumber(const QJsonObject &period, QLatin1StringView key)
{
    const QJsonValue value = period.value(key);
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) >= 9.2e18)
        return std::nullopt;
    return value.toInteger();
}

} // namespace

QUrl defaultBase()
{
    return QUrl(u"https://api.polar.sh"_s);
}

std::optional<PolarSnapshot> parseMetrics(QByteArrayView body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue periodsValue = document.object().value("periods"_L1);
    if (!periodsValue.isArray())
        return std::nullopt;
    struct Day {
        qint64 revenue, orders, recurring, subscriptions;
    };
    QList<Day> days;
    for (const QJsonValue &entry : periodsValue.toArray()) {
        if (!entry.isObject())
            return std::nullopt;
        const QJsonObject period = entry.toObject();
        const auto revenue = wholeNumber(period, "revenue"_L1);
        const auto orders = wholeNumber(period, "orders"_L1);
        const auto recurring = wholeNumber(period, "monthly_recurring_revenue"_L1);
        const auto subscriptions = wholeNumber(period, "active_subscriptions"_L1);
        if (!revenue || !orders || !recurring || !subscriptions)
            return std::nullopt;
        days.append(Day{*revenue, *orders, *recurring, *subscriptions});
    }
    if (days.isEmpty())
        return std::nullopt;
    PolarSnapshot snapshot;
    snapshot.todayRevenue = days.last().revenue;
    snapshot.todayOrders = days.last().orders;
    snapshot.monthlyRecurringRevenue = days.last().recurring;
    snapshot.activeSubscriptions = days.last().subscriptions;
    snapshot.yesterdayRevenue = days.size() > 1 ? days[days.size() - 2].revenue : 0;
    for (const Day &day : days)
        snapshot.daily.append(day.revenue);
    for (qsizetype i = std::max<qsizetype>(0, days.size() - 7); i < days.size(); ++i)
        snapshot.last7DaysRevenue += snapshot.daily[i];
    if (snapshot.daily.size() > 14)
        snapshot.daily = snapshot.daily.last(14);
    return snapshot;
}

QCoro::Task<Expected<PolarSnapshot, PolarError>> snapshot(QString token, QDateTime now, QTimeZone zone, QUrl base)
{
    const QDate today = now.toTimeZone(zone).date();
    const QDate first = today.addDays(-13).isValid() ? today.addDays(-13) : today;
    QUrl url = WebClient::endpoint(base, u"/v1/metrics/");
    if (!url.isValid())
        co_return PolarError::network;
    QUrlQuery query;
    query.addQueryItem(u"start_date"_s, first.toString(Qt::ISODate));
    query.addQueryItem(u"end_date"_s, today.toString(Qt::ISODate));
    query.addQueryItem(u"interval"_s, u"day"_s);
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
