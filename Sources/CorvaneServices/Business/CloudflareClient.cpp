#include "CloudflareClient.h"

#include "CorvaneServices/Networking/WebClient.h"
#include "CorvaneServices/Networking/WebRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimeZone>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<std::optional<QByteArray>> cloudflareCall(QUrl url, std::optional<QJsonObject> body, QString token,
                                                      CancellationToken cancel)
{
    if (cancel.isCancelled() || !url.isValid())
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    // A credential header: redirects stay on the API's own origin.
    request.credentials = {{"Authorization", "Bearer " + token.toUtf8()}};
    request.token = cancel;
    // The API's own allowance, not the shared session's shorter one: analytics queries can be slow.
    request.limits.request = std::chrono::seconds(60);
    request.limits.resource = std::chrono::seconds(60);
    QByteArray verb = "GET";
    QByteArray payload;
    if (body) {
        verb = "POST";
        payload = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        request.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    }
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(request), verb, payload);
    if (cancel.isCancelled() || !reply || reply->statusCode != 200)
        co_return std::nullopt;
    co_return reply->body;
}

std::optional<QJsonObject> cloudflareObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

bool cloudflareAbsent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

/// An optional string member: true and set when a string, true and unset when absent or null,
/// false for any other type.
bool cloudflareOptionalString(const QJsonObject &object, QLatin1StringView key, std::optional<QString> &out)
{
    const QJsonValue value = object.value(key);
    if (cloudflareAbsent(value))
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

QDateTime cloudflareDate(const QString &text)
{
    // RFC 3339 with or without fractional seconds; an unreadable date is the distant past, never a lost deployment.
    if (text.size() >= 20 && text.at(10) == u'T') {
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (parsed.isValid() && parsed.timeSpec() != Qt::LocalTime)
            return parsed.toUTC();
    }
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

/// An integer member of an object, or nothing.
std::optional<qint64> cloudflareInteger(const QJsonValue &parent, QLatin1StringView key)
{
    if (!parent.isObject())
        return std::nullopt;
    const QJsonValue value = parent.toObject().value(key);
    if (!value.isDouble() || value.toDouble() != double(value.toInteger()))
        return std::nullopt;
    return value.toInteger();
}

} // namespace

CloudflareClient::CloudflareClient(QUrl api)
    : m_api(std::move(api))
{
}

QCoro::Task<std::optional<QList<CloudflareOption>>> CloudflareClient::accounts(QString token,
                                                                               CancellationToken cancel) const
{
    const QUrl url(m_api.toString() + u"/accounts?per_page=50"_s);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, std::nullopt, std::move(token), std::move(cancel));
    co_return body ? parseOptions(*body) : std::nullopt;
}

QCoro::Task<std::optional<QList<CloudflareOption>>> CloudflareClient::pagesProjects(QString accountID, QString token,
                                                                                    CancellationToken cancel) const
{
    // A stored selection is outside text: encoded as one segment it cannot change the endpoint,
    // and a real identifier (hex digits) goes out unchanged.
    const QUrl url(m_api.toString() + u"/accounts/"_s + WebClient::pathSegment(accountID) + u"/pages/projects?per_page=50"_s,
                   QUrl::StrictMode);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, std::nullopt, std::move(token), std::move(cancel));
    co_return body ? parseOptions(*body, "name"_L1) : std::nullopt;
}

QCoro::Task<std::optional<QList<CloudflareOption>>> CloudflareClient::zones(QString token,
                                                                            CancellationToken cancel) const
{
    const QUrl url(m_api.toString() + u"/zones?per_page=50"_s);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, std::nullopt, std::move(token), std::move(cancel));
    co_return body ? parseOptions(*body) : std::nullopt;
}

QCoro::Task<std::optional<CloudflareDeployment>> CloudflareClient::latestDeployment(QString accountID, QString project,
                                                                                    QString token,
                                                                                    CancellationToken cancel) const
{
    const QUrl url(m_api.toString() + u"/accounts/"_s + WebClient::pathSegment(accountID) + u"/pages/projects/"_s
                       + WebClient::pathSegment(project) + u"/deployments?env=production&per_page=1"_s,
                   QUrl::StrictMode);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, std::nullopt, std::move(token), std::move(cancel));
    co_return body ? parseLatestDeployment(*body) : std::nullopt;
}

QCoro::Task<std::optional<CloudflareTraffic>> CloudflareClient::traffic(QString zoneID, QString token, QDateTime now,
                                                                        CancellationToken cancel) const
{
    const QString today = now.toUTC().date().toString(Qt::ISODate);
    const QString yesterday = now.toUTC().addSecs(-86400).date().toString(Qt::ISODate);
    QJsonObject variables;
    variables.insert("zone"_L1, zoneID);
    variables.insert("since"_L1, yesterday);
    variables.insert("until"_L1, today);
    QJsonObject body;
    body.insert("query"_L1, trafficQuery());
    body.insert("variables"_L1, variables);
    const QUrl url(m_api.toString() + u"/graphql"_s);
    const std::optional<QByteArray> reply = co_await cloudflareCall(url, body, std::move(token), std::move(cancel));
    co_return reply ? parseTraffic(*reply, today) : std::nullopt;
}

QString CloudflareClient::trafficQuery()
{
    return u"query($zone: String!, $since: Date!, $until: Date!) { viewer { zones(filter: {zoneTag: $zone}) {\n"
           "  httpRequests1dGroups(limit: 2, filter: {date_geq: $since, date_leq: $until}, orderBy: [date_DESC]) {\n"
           "    dimensions { date } sum { requests } uniq { uniques } } } } }"_s;
}

std::optional<QList<CloudflareOption>> CloudflareClient::parseOptions(const QByteArray &body, QLatin1StringView idKey)
{
    const std::optional<QJsonObject> object = cloudflareObject(body);
    if (!object || object->value("success"_L1) != QJsonValue(true) || !object->value("result"_L1).isArray())
        return std::nullopt;
    const QJsonArray result = object->value("result"_L1).toArray();
    QList<CloudflareOption> options;
    for (const QJsonValue &element : result) {
        if (!element.isObject())
            return std::nullopt;
        const QJsonValue id = element.toObject().value(idKey);
        const QJsonValue name = element.toObject().value("name"_L1);
        if (id.isString() && name.isString())
            options.append({id.toString(), name.toString()});
    }
    return options;
}

std::optional<CloudflareDeployment> CloudflareClient::parseLatestDeployment(const QByteArray &body)
{
    const std::optional<QJsonObject> object = cloudflareObject(body);
    if (!object || !object->value("result"_L1).isArray())
        return std::nullopt;
    const QJsonArray result = object->value("result"_L1).toArray();
    std::optional<CloudflareDeployment> first;
    // Every element must have the shape, as a strict decoder would demand; the first is the newest.
    for (const QJsonValue &element : result) {
        if (!element.isObject())
            return std::nullopt;
        const QJsonObject deployment = element.toObject();
        std::optional<QString> url;
        if (!cloudflareOptionalString(deployment, "url"_L1, url) || !deployment.value("created_on"_L1).isString())
            return std::nullopt;
        const QJsonValue stage = deployment.value("latest_stage"_L1);
        if (!stage.isObject() || !stage.toObject().value("name"_L1).isString()
            || !stage.toObject().value("status"_L1).isString())
            return std::nullopt;
        std::optional<QString> branch;
        std::optional<QString> message;
        const QJsonValue trigger = deployment.value("deployment_trigger"_L1);
        if (!cloudflareAbsent(trigger)) {
            if (!trigger.isObject())
                return std::nullopt;
            const QJsonValue metadata = trigger.toObject().value("metadata"_L1);
            if (!cloudflareAbsent(metadata)) {
                if (!metadata.isObject() || !cloudflareOptionalString(metadata.toObject(), "branch"_L1, branch)
                    || !cloudflareOptionalString(metadata.toObject(), "commit_message"_L1, message))
                    return std::nullopt;
            }
        }
        if (first)
            continue;
        CloudflareDeployment parsed;
        if (url) {
            const QUrl address(*url, QUrl::StrictMode);
            if (address.isValid() && !address.isEmpty())
                parsed.url = address;
        }
        parsed.status = fromRaw<CloudflareDeployStatus>(stage.toObject().value("status"_L1).toString())
                            .value_or(CloudflareDeployStatus::active);
        parsed.stage = stage.toObject().value("name"_L1).toString();
        parsed.createdOn = cloudflareDate(deployment.value("created_on"_L1).toString());
        parsed.branch = branch;
        if (message) {
            const QStringList lines = message->split(u'\n', Qt::SkipEmptyParts);
            if (!lines.isEmpty())
                parsed.commitMessage = lines.first();
        }
        first = parsed;
    }
    return first;
}

std::optional<CloudflareTraffic> CloudflareClient::parseTraffic(const QByteArray &body, const QString &today)
{
    const std::optional<QJsonObject> object = cloudflareObject(body);
    if (!object)
        return std::nullopt;
    const QJsonValue data = object->value("data"_L1);
    if (cloudflareAbsent(data) || !data.isObject())
        return std::nullopt;
    const QJsonValue viewer = data.toObject().value("viewer"_L1);
    if (!viewer.isObject() || !viewer.toObject().value("zones"_L1).isArray())
        return std::nullopt;
    const QJsonArray zones = viewer.toObject().value("zones"_L1).toArray();
    struct Group {
        QString date;
        qint64 requests;
        qint64 uniques;
    };
    QList<QList<Group>> zoneGroups;
    for (const QJsonValue &zone : zones) {
        if (!zone.isObject() || !zone.toObject().value("httpRequests1dGroups"_L1).isArray())
            return std::nullopt;
        QList<Group> groups;
        for (const QJsonValue &group : zone.toObject().value("httpRequests1dGroups"_L1).toArray()) {
            if (!group.isObject())
                return std::nullopt;
            const QJsonObject fields = group.toObject();
            const QJsonValue dimensions = fields.value("dimensions"_L1);
            const std::optional<qint64> requests = cloudflareInteger(fields.value("sum"_L1), "requests"_L1);
            const std::optional<qint64> uniques = cloudflareInteger(fields.value("uniq"_L1), "uniques"_L1);
            if (!dimensions.isObject() || !dimensions.toObject().value("date"_L1).isString() || !requests || !uniques)
                return std::nullopt;
            groups.append({dimensions.toObject().value("date"_L1).toString(), *requests, *uniques});
        }
        zoneGroups.append(groups);
    }
    if (zoneGroups.isEmpty())
        return std::nullopt;
    CloudflareTraffic traffic;
    bool foundToday = false;
    bool foundYesterday = false;
    for (const Group &group : zoneGroups.first()) {
        if (!foundToday && group.date == today) {
            traffic.todayVisitors = group.uniques;
            traffic.todayRequests = group.requests;
            foundToday = true;
        } else if (!foundYesterday && group.date < today) {
            traffic.yesterdayVisitors = group.uniques;
            foundYesterday = true;
        }
    }
    return traffic;
}
