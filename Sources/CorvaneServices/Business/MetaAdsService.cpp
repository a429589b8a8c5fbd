#include "MetaAdsService.h"

#include "NumberText.h"

#include "CorvanePlatform/Text/CNumber.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace MetaAdsService {
namespace {

std::optional<QJsonObject> object(QByteArrayView body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

/// The "data" list of objects; none when missing or not all objects.
std::optional<QJsonArray> dataList(QByteArrayView body)
{
    const std::optional<QJsonObject> root = object(body);
    if (!root || !root->value("data"_L1).isArray())
        return std::nullopt;
    const QJsonArray data = root->value("data"_L1).toArray();
    for (const QJsonValue &entry : data) {
        if (!entry.isObject())
            return std::nullopt;
    }
    return data;
}

/// An optional text member: missing or null is absent (an empty string here), another type
/// makes the answer unreadable.
bool optionalText(const QJsonObject &entry, QLatin1StringView key, std::optional<QString> &text)
{
    const QJsonValue value = entry.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    text = value.toString();
    return true;
}

/// A JSON integer; none for any other value.
std::optional<qint64> jsonInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || std::abs(number) >= 9.2e18)
        return std::nullopt;
    return value.toInteger();
}

QString insightsFields()
{
    return u"spend,impressions,clicks,ctr,cpc"_s;
}

/// The body of one GET, or why there is none.
QCoro::Task<Expected<QByteArray, MetaAdsError>> get(QUrl base, QString path, QList<std::pair<QString, QString>> items,
                                                    QString token)
{
    QUrl url = WebClient::endpoint(base, path);
    if (!url.isValid())
        co_return MetaAdsError::network;
    QUrlQuery query;
    for (const auto &[name, value] : items)
        query.addQueryItem(name, value);
    url.setQuery(query);
    WebRequest request{.url = url,
                       .credentials = {{"Authorization", "Bearer " + token.toUtf8()}},
                       .accepted = WebRequest::AcceptedStatus::any2xx};
    request.limits.request = 60s;
    request.limits.resource = 60s;
    const NetResult<NetResponse> answer = co_await WebClient::send(std::move(request));
    if (!answer || !answer->isHttp)
        co_return MetaAdsError::network;
    if (answer->statusCode == 200)
        co_return answer->body;
    co_return parseError(answer->body).value_or(MetaAdsError::network);
}

/// The account as one path segment: its id comes from the API and must not reach another path.
QString accountPath(const MetaAdAccount &account, QStringView edge)
{
    return u'/' + WebClient::pathSegment(account.id) + u'/' + edge.toString();
}

} // namespace

QUrl defaultBase()
{
    return QUrl(u"https://graph.facebook.com/v26.0"_s);
}

std::optional<QList<MetaAdAccount>> parseAccounts(QByteArrayView body)
{
    const std::optional<QJsonArray> data = dataList(body);
    if (!data)
        return std::nullopt;
    QList<MetaAdAccount> result;
    for (const QJsonValue &value : *data) {
        const QJsonObject entry = value.toObject();
        if (!entry.value("id"_L1).isString())
            return std::nullopt;
        std::optional<QString> name;
        std::optional<QString> currency;
        if (!optionalText(entry, "name"_L1, name) || !optionalText(entry, "currency"_L1, currency))
            return std::nullopt;
        const QString id = entry.value("id"_L1).toString();
        result.append(MetaAdAccount{.id = id, .name = name.value_or(id), .currency = currency.value_or(u"USD"_s)});
    }
    return result;
}

std::optional<QList<DayRow>> parseDailyInsights(QByteArrayView body)
{
    const std::optional<QJsonArray> data = dataList(body);
    if (!data)
        return std::nullopt;
    QList<DayRow> rows;
    for (const QJsonValue &value : *data) {
        const QJsonObject entry = value.toObject();
        if (!entry.value("date_start"_L1).isString())
            return std::nullopt;
        std::optional<QString> spend, impressions, clicks, ctr, cpc;
        if (!optionalText(entry, "spend"_L1, spend) || !optionalText(entry, "impressions"_L1, impressions)
            || !optionalText(entry, "clicks"_L1, clicks) || !optionalText(entry, "ctr"_L1, ctr)
            || !optionalText(entry, "cpc"_L1, cpc))
            return std::nullopt;
        const auto decimal = [](const std::optional<QString> &text) {
            return text ? CNumber::finite(*text) : std::nullopt;
        };
        const auto integer = [](const std::optional<QString> &text) {
            return text ? NumberText::integer(*text).value_or(0) : 0;
        };
        rows.append(DayRow{.date = entry.value("date_start"_L1).toString(),
                           .spend = decimal(spend).value_or(0),
                           .impressions = integer(impressions),
                           .clicks = integer(clicks),
                           .ctr = decimal(ctr),
                           .cpc = decimal(cpc)});
    }
    return rows;
}

std::optional<qint64> parseActiveCount(QByteArrayView body)
{
    const std::optional<QJsonObject> root = object(body);
    if (!root)
        return std::nullopt;
    const QJsonValue summary = root->value("summary"_L1);
    if (!summary.isObject())
        return std::nullopt;
    return jsonInteger(summary.toObject().value("total_count"_L1));
}

std::optional<MetaAdsError> parseError(QByteArrayView body)
{
    const std::optional<QJsonObject> root = object(body);
    if (!root || !root->value("error"_L1).isObject())
        return std::nullopt;
    const std::optional<qint64> code = jsonInteger(root->value("error"_L1).toObject().value("code"_L1));
    if (!code)
        return std::nullopt;
    if (*code == 190)
        return MetaAdsError::expired;
    if (*code == 10 || (*code >= 200 && *code <= 299))
        return MetaAdsError::unauthorized;
    return std::nullopt;
}

MetaAdsSnapshot condense(const QList<DayRow> &rows, std::optional<qint64> activeCampaigns, const QDateTime &today,
                         const QTimeZone &zone)
{
    QHash<QString, DayRow> byDate;
    for (const DayRow &row : rows) {
        if (!byDate.contains(row.date))
            byDate.insert(row.date, row);
    }
    QStringList keys;
    const QDate day = today.toTimeZone(zone).date();
    for (int offset = -13; offset <= 0; ++offset) {
        const QDate date = day.addDays(offset);
        if (date.isValid())
            keys.append(date.toString(Qt::ISODate));
    }
    MetaAdsSnapshot snapshot;
    snapshot.activeCampaigns = activeCampaigns;
    if (!keys.isEmpty() && byDate.contains(keys.last())) {
        const DayRow &todayRow = byDate[keys.last()];
        snapshot.todaySpend = todayRow.spend;
        snapshot.todayImpressions = todayRow.impressions;
        snapshot.todayClicks = todayRow.clicks;
        snapshot.todayCTR = todayRow.ctr;
        snapshot.todayCPC = todayRow.cpc;
    }
    if (keys.size() >= 2 && byDate.contains(keys[keys.size() - 2]))
        snapshot.yesterdaySpend = byDate[keys[keys.size() - 2]].spend;
    for (const QString &key : keys)
        snapshot.daily.append(byDate.contains(key) ? byDate[key].spend : 0.0);
    return snapshot;
}

QCoro::Task<Expected<QList<MetaAdAccount>, MetaAdsError>> accounts(QString token, QUrl base)
{
    const Expected<QByteArray, MetaAdsError> body =
        co_await get(base, u"/me/adaccounts"_s, {{u"fields"_s, u"id,name,currency"_s}, {u"limit"_s, u"50"_s}}, token);
    if (!body)
        co_return body.error();
    std::optional<QList<MetaAdAccount>> parsed = parseAccounts(*body);
    if (!parsed)
        co_return MetaAdsError::network;
    co_return std::move(*parsed);
}

QCoro::Task<Expected<MetaAdsSnapshot, MetaAdsError>> snapshot(MetaAdAccount account, QString token, QDateTime now,
                                                              QTimeZone zone, QUrl base)
{
    const QString insights = accountPath(account, u"insights");
    // Tasks start at once, so the three requests run together.
    auto fortnightTask = get(base, insights,
                             {{u"fields"_s, insightsFields()}, {u"date_preset"_s, u"last_14d"_s},
                              {u"time_increment"_s, u"1"_s}, {u"limit"_s, u"30"_s}},
                             token);
    auto todayTask = get(base, insights,
                         {{u"fields"_s, insightsFields()}, {u"date_preset"_s, u"today"_s}, {u"time_increment"_s, u"1"_s}},
                         token);
    auto campaignsTask = get(base, accountPath(account, u"campaigns"),
                             {{u"effective_status"_s, u"[\"ACTIVE\"]"_s}, {u"summary"_s, u"total_count"_s},
                              {u"limit"_s, u"1"_s}, {u"fields"_s, u"id"_s}},
                             token);
    const Expected<QByteArray, MetaAdsError> fortnight = co_await fortnightTask;
    const Expected<QByteArray, MetaAdsError> todayBody = co_await todayTask;
    const Expected<QByteArray, MetaAdsError> campaigns = co_await campaignsTask;
    if (!fortnight)
        co_return fortnight.error();
    std::optional<QList<DayRow>> rows = parseDailyInsights(*fortnight);
    if (!rows)
        co_return MetaAdsError::network;
    if (todayBody) {
        if (const std::optional<QList<DayRow>> todayRows = parseDailyInsights(*todayBody))
            rows->append(*todayRows);
    }
    const std::optional<qint64> active = campaigns ? parseActiveCount(*campaigns) : std::nullopt;
    co_return condense(*rows, active, now, zone);
}

} // namespace MetaAdsService
