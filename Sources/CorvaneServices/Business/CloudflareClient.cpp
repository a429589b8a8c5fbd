/*
 * Fetches account, project and zone choices, the newest production deployment and two days of
 * traffic from the Cloudflare API. Each public method builds a URL, awaits cloudflareCall and
 * hands the body to a static parse function, which decodes it into a CloudflareWire shape and
 * copies out what the models need. Traffic alone goes through GraphQL as a POST; the rest are GET
 * requests. The parse functions use no network and no client state, so they can be run on a stored
 * body. The traffic query, its wire shapes and parseTraffic depend on one another and have to
 * change together.
 */
#include "CloudflareClient.h"

#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "CorvaneServices/Networking/WebRequest.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QTimeZone>

using namespace Qt::StringLiterals;

namespace {

namespace CloudflareWire {

// The shapes name only the keys read: a required key must be there with its type, an optional
// one may be missing or null, anything else is ignored.

/// An account, project or zone; a row without text for both keys is skipped, not an error.
struct OptionRow {
    Json::Lenient<QString> id;
    Json::Lenient<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("id", &OptionRow::id), Json::fieldOr("name", &OptionRow::name)};
    }
};

// The result list is required next to the flag, so a reply without it does not read at all;
// parseOptions then also demands that the flag is true.
struct OptionsReply {
    bool success = false;
    QList<OptionRow> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("success", &OptionsReply::success), Json::field("result", &OptionsReply::result)};
    }
};

struct DeploymentStage {
    QString name;
    QString status;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &DeploymentStage::name), Json::field("status", &DeploymentStage::status)};
    }
};

// Both members are optional, as are the metadata and the trigger around them, so a deployment that
// lacks commit details still reads.
struct TriggerMetadata {
    std::optional<QString> branch;
    std::optional<QString> commitMessage;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("branch", &TriggerMetadata::branch),
                          Json::field("commit_message", &TriggerMetadata::commitMessage)};
    }
};

struct DeploymentTrigger {
    std::optional<TriggerMetadata> metadata;

    static constexpr auto jsonFields() { return std::tuple{Json::field("metadata", &DeploymentTrigger::metadata)}; }
};

// The creation time stays text here and is converted later by cloudflareDate, so an odd date
// cannot make the row, and with it the whole reply, unreadable.
struct DeploymentRow {
    std::optional<QString> url;
    QString createdOn;
    DeploymentStage latestStage;
    std::optional<DeploymentTrigger> trigger;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("url", &DeploymentRow::url), Json::field("created_on", &DeploymentRow::createdOn),
                          Json::field("latest_stage", &DeploymentRow::latestStage),
                          Json::field("deployment_trigger", &DeploymentRow::trigger)};
    }
};

/// Every element must have the shape, so one malformed deployment spoils the answer.
struct DeploymentsReply {
    QList<DeploymentRow> result;

    static constexpr auto jsonFields() { return std::tuple{Json::field("result", &DeploymentsReply::result)}; }
};

struct GroupDimensions {
    QString date;

    static constexpr auto jsonFields() { return std::tuple{Json::field("date", &GroupDimensions::date)}; }
};

struct GroupSum {
    qint64 requests = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("requests", &GroupSum::requests)}; }
};

struct GroupUniques {
    qint64 uniques = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("uniques", &GroupUniques::uniques)}; }
};

// One day of traffic. This shape and those around it mirror the nesting of trafficQuery: a field
// renamed or dropped there makes the reply unreadable here.
struct TrafficGroup {
    GroupDimensions dimensions;
    GroupSum sum;
    GroupUniques uniq;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("dimensions", &TrafficGroup::dimensions), Json::field("sum", &TrafficGroup::sum),
                          Json::field("uniq", &TrafficGroup::uniq)};
    }
};

struct TrafficZone {
    QList<TrafficGroup> groups;

    static constexpr auto jsonFields() { return std::tuple{Json::field("httpRequests1dGroups", &TrafficZone::groups)}; }
};

struct TrafficViewer {
    QList<TrafficZone> zones;

    static constexpr auto jsonFields() { return std::tuple{Json::field("zones", &TrafficViewer::zones)}; }
};

struct TrafficData {
    TrafficViewer viewer;

    static constexpr auto jsonFields() { return std::tuple{Json::field("viewer", &TrafficData::viewer)}; }
};

/// GraphQL answers its errors with "data" null: that reads as no traffic.
struct TrafficReply {
    TrafficData data;

    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &TrafficReply::data)}; }
};

// The keys have to equal the $zone, $since and $until variables declared in trafficQuery. Passing
// the zone as a variable keeps it out of the query text, so its characters cannot change the
// query.
struct TrafficVariables {
    QString zone;
    QString since;
    QString until;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("zone", &TrafficVariables::zone), Json::field("since", &TrafficVariables::since),
                          Json::field("until", &TrafficVariables::until)};
    }
};

struct TrafficRequest {
    QString query;
    TrafficVariables variables;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("query", &TrafficRequest::query),
                          Json::field("variables", &TrafficRequest::variables)};
    }
};

} // namespace CloudflareWire

/// `body`, when given, goes out as a JSON POST.
QCoro::Task<std::optional<QByteArray>> cloudflareCall(QUrl url, QByteArray body, QString token, CancellationToken cancel)
{
    // Refused before a request is built. The methods below do not check their URLs themselves, so
    // an address that fails strict parsing ends here as an absent result.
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
    // An empty body selects GET, so a POST without content cannot be sent through this function.
    // The content type is added only when there is content to describe.
    if (!body.isEmpty()) {
        verb = "POST";
        request.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    }
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(request), verb, body);
    // Checked a second time because the token may be cancelled while the reply is awaited; the
    // caller then gets nothing even if the request succeeded.
    if (cancel.isCancelled() || !reply || reply->statusCode != 200)
        co_return std::nullopt;
    co_return reply->body;
}

template <typename T>
std::optional<T> cloudflareReply(const QByteArray &body)
{
    Json::Result<T> read = ReplyJson::decodeBytes<T>(body);
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

QDateTime cloudflareDate(const QString &text)
{
    // RFC 3339 with or without fractional seconds; an unreadable date is the distant past, never a lost deployment.
    if (text.size() >= 20 && text.at(10) == u'T') {
        // The shortest accepted form, "2024-01-02T03:04:05Z", has exactly 20 characters. Text with
        // milliseconds but no zone is long enough, yet Qt reads it as local time, so the time spec
        // test refuses it. An offset is converted: "2024-01-02T03:04:05+02:00" becomes 01:04:05
        // UTC.
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (parsed.isValid() && parsed.timeSpec() != Qt::LocalTime)
            return parsed.toUTC();
    }
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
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
    // The empty body makes this a GET. One request is made, for up to 50 rows, and no further page
    // is asked for; the project and zone lists work the same way.
    const std::optional<QByteArray> body = co_await cloudflareCall(url, {}, std::move(token), std::move(cancel));
    co_return body ? parseOptions(*body) : std::nullopt;
}

QCoro::Task<std::optional<QList<CloudflareOption>>> CloudflareClient::pagesProjects(QString accountID, QString token,
                                                                                    CancellationToken cancel) const
{
    // A stored selection is outside text: encoded as one segment it cannot change the endpoint,
    // and a real identifier (hex digits) goes out unchanged.
    const QUrl url(m_api.toString() + u"/accounts/"_s + WebClient::pathSegment(accountID) + u"/pages/projects?per_page=50"_s,
                   QUrl::StrictMode);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, {}, std::move(token), std::move(cancel));
    // The name is used as the identifier because latestDeployment puts the chosen project's name,
    // not its id, into its path.
    co_return body ? parseOptions(*body, OptionID::name) : std::nullopt;
}

QCoro::Task<std::optional<QList<CloudflareOption>>> CloudflareClient::zones(QString token,
                                                                            CancellationToken cancel) const
{
    const QUrl url(m_api.toString() + u"/zones?per_page=50"_s);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, {}, std::move(token), std::move(cancel));
    co_return body ? parseOptions(*body) : std::nullopt;
}

QCoro::Task<std::optional<CloudflareDeployment>> CloudflareClient::latestDeployment(QString accountID, QString project,
                                                                                    QString token,
                                                                                    CancellationToken cancel) const
{
    // Asks for a single production deployment, so preview builds stay out and the parser only
    // needs the first row. Both identifiers are encoded as path segments, and strict parsing turns
    // a malformed address into an invalid one that is not sent.
    const QUrl url(m_api.toString() + u"/accounts/"_s + WebClient::pathSegment(accountID) + u"/pages/projects/"_s
                       + WebClient::pathSegment(project) + u"/deployments?env=production&per_page=1"_s,
                   QUrl::StrictMode);
    const std::optional<QByteArray> body = co_await cloudflareCall(url, {}, std::move(token), std::move(cancel));
    co_return body ? parseLatestDeployment(*body) : std::nullopt;
}

QCoro::Task<std::optional<CloudflareTraffic>> CloudflareClient::traffic(QString zoneID, QString token, QDateTime now,
                                                                        CancellationToken cancel) const
{
    // Both days are UTC dates, whatever zone `now` carries: 2024-03-10 01:30 at +02:00 is 23:30
    // UTC the day before, so today is "2024-03-09" and yesterday "2024-03-08". UTC has no clock
    // changes, so taking off 86400 seconds always moves back exactly one date.
    const QString today = now.toUTC().date().toString(Qt::ISODate);
    const QString yesterday = now.toUTC().addSecs(-86400).date().toString(Qt::ISODate);
    const CloudflareWire::TrafficRequest request{trafficQuery(), {std::move(zoneID), yesterday, today}};
    QByteArray body = Json::encodeBytes(request);
    const QUrl url(m_api.toString() + u"/graphql"_s);
    const std::optional<QByteArray> reply = co_await cloudflareCall(url, std::move(body), std::move(token), std::move(cancel));
    // The date computed before the request is reused, so a reply that arrives after midnight is
    // still matched against the day that was asked for.
    co_return reply ? parseTraffic(*reply, today) : std::nullopt;
}

QString CloudflareClient::trafficQuery()
{
    // The range covers two dates and the limit is two groups, newest first. parseTraffic relies on
    // this order when it takes the first earlier date as yesterday.
    return u"query($zone: String!, $since: Date!, $until: Date!) { viewer { zones(filter: {zoneTag: $zone}) {\n"
           "  httpRequests1dGroups(limit: 2, filter: {date_geq: $since, date_leq: $until}, orderBy: [date_DESC]) {\n"
           "    dimensions { date } sum { requests } uniq { uniques } } } } }"_s;
}

std::optional<QList<CloudflareOption>> CloudflareClient::parseOptions(const QByteArray &body, OptionID idKey)
{
    const std::optional<CloudflareWire::OptionsReply> reply = cloudflareReply<CloudflareWire::OptionsReply>(body);
    // An answer can be readable JSON and still report failure through its flag; that counts as
    // absent, whereas a successful answer with no rows gives an empty list.
    if (!reply || !reply->success)
        return std::nullopt;
    QList<CloudflareOption> options;
    for (const CloudflareWire::OptionRow &row : reply->result) {
        // With OptionID::name the name fills both fields of the option. The row's own id is then
        // not looked at, so a row without one is still listed.
        const std::optional<QString> &id = idKey == OptionID::name ? row.name.value : row.id.value;
        if (id && row.name.value)
            options.append({*id, *row.name.value});
    }
    return options;
}

std::optional<CloudflareDeployment> CloudflareClient::parseLatestDeployment(const QByteArray &body)
{
    const std::optional<CloudflareWire::DeploymentsReply> reply = cloudflareReply<CloudflareWire::DeploymentsReply>(body);
    // A project with no production deployment yet gives an empty list, which callers see as the
    // same absent result as a failed read.
    if (!reply || reply->result.isEmpty())
        return std::nullopt;
    // The first is the newest.
    const CloudflareWire::DeploymentRow &row = reply->result.first();
    CloudflareDeployment parsed;
    if (row.url) {
        // An address that is missing, empty or malformed only leaves the link unset; the rest of
        // the deployment is still returned.
        const QUrl address(*row.url, QUrl::StrictMode);
        if (address.isValid() && !address.isEmpty())
            parsed.url = address;
    }
    // A status text that CloudflareDeployStatus does not know is shown as active, so a new value
    // from the service does not cost the whole deployment.
    parsed.status = fromRaw<CloudflareDeployStatus>(row.latestStage.status).value_or(CloudflareDeployStatus::active);
    parsed.stage = row.latestStage.name;
    parsed.createdOn = cloudflareDate(row.createdOn);
    const std::optional<CloudflareWire::TriggerMetadata> metadata = row.trigger ? row.trigger->metadata : std::nullopt;
    if (metadata) {
        parsed.branch = metadata->branch;
        if (metadata->commitMessage) {
            // Keeps only the first line that has content: "\nFix login\n\nDetails" gives "Fix
            // login". A message of nothing but line breaks yields no lines and leaves the field
            // unset, which also keeps first() from being called on an empty list.
            const QStringList lines = metadata->commitMessage->split(u'\n', Qt::SkipEmptyParts);
            if (!lines.isEmpty())
                parsed.commitMessage = lines.first();
        }
    }
    return parsed;
}

std::optional<CloudflareTraffic> CloudflareClient::parseTraffic(const QByteArray &body, const QString &today)
{
    const std::optional<CloudflareWire::TrafficReply> reply = cloudflareReply<CloudflareWire::TrafficReply>(body);
    // No zone in the answer is a failure, but a zone without groups is not: it gives a result
    // whose numbers keep their initial values.
    if (!reply || reply->data.viewer.zones.isEmpty())
        return std::nullopt;
    CloudflareTraffic traffic;
    bool foundToday = false;
    bool foundYesterday = false;
    // The query filters by one zone tag, so only the first zone is read. A missing day does not
    // stop the other from being filled in.
    for (const CloudflareWire::TrafficGroup &group : reply->data.viewer.zones.first().groups) {
        const QString &date = group.dimensions.date;
        // Dates in the form year-month-day sort as text just as they do in time, so "2024-03-09" <
        // "2024-03-10" holds without parsing. Each flag lets only the first match count, and a
        // date later than today matches neither branch.
        if (!foundToday && date == today) {
            traffic.todayVisitors = group.uniq.uniques;
            traffic.todayRequests = group.sum.requests;
            foundToday = true;
        } else if (!foundYesterday && date < today) {
            // Only the visitors of the earlier day are kept; its request count is not copied.
            traffic.yesterdayVisitors = group.uniq.uniques;
            foundYesterday = true;
        }
    }
    return traffic;
}
