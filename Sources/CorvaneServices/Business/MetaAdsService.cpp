/*
 * Fetches ad accounts and daily ad figures over HTTP and condenses them into a snapshot. Both
 * public coroutines send through get, which turns an unsuccessful answer into a MetaAdsError; the
 * parse functions then decode the bodies through private structs whose jsonFields name the JSON
 * keys. snapshot starts three requests together, joins their day rows and hands them to condense,
 * which does the date work without any I/O. Order matters in that join, because condense keeps the
 * first row it meets for a date.
 */
#include "MetaAdsService.h"

#include "NumberText.h"

#include "CorvanePlatform/Text/CNumber.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QHash>
#include <QtCore/QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace MetaAdsService {
namespace {

// Optional text members: missing or null is absent, another type makes the answer unreadable.

struct AccountRow {
    QString id;
    std::optional<QString> name;
    std::optional<QString> currency;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &AccountRow::id), Json::field("name", &AccountRow::name),
                          Json::field("currency", &AccountRow::currency)};
    }
};

/// Amounts come as decimal text.
struct InsightRow {
    // The one required member of a row: without it the row could not be matched to a day, and the
    // whole list fails to read. The figures below are optional and get their fallbacks in
    // parseDailyInsights.
    QString dateStart;
    std::optional<QString> spend;
    std::optional<QString> impressions;
    std::optional<QString> clicks;
    std::optional<QString> ctr;
    std::optional<QString> cpc;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date_start", &InsightRow::dateStart), Json::field("spend", &InsightRow::spend),
                          Json::field("impressions", &InsightRow::impressions), Json::field("clicks", &InsightRow::clicks),
                          Json::field("ctr", &InsightRow::ctr),     Json::field("cpc", &InsightRow::cpc)};
    }
};

/// The "data" list; one malformed element spoils it.
template <typename Row>
struct DataList {
    QList<Row> data;

    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &DataList::data)}; }
};

struct TotalCount {
    qint64 totalCount = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("total_count", &TotalCount::totalCount)}; }
};

// Only the nested summary is read; the campaigns listed beside it are ignored, which is why
// snapshot can ask for a single one.
struct CountReply {
    TotalCount summary;

    static constexpr auto jsonFields() { return std::tuple{Json::field("summary", &CountReply::summary)}; }
};

struct ErrorCode {
    qint64 code = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("code", &ErrorCode::code)}; }
};

struct ErrorReply {
    ErrorCode error;

    static constexpr auto jsonFields() { return std::tuple{Json::field("error", &ErrorReply::error)}; }
};

template <typename T>
std::optional<T> decoded(QByteArrayView body)
{
    // Not const, so that the value can be moved out below. The reason for a failed read is dropped
    // here, since the callers only tell readable from unreadable.
    Json::Result<T> read = ReplyJson::decodeBytes<T>(body);
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

// Shared by both insights requests so that their rows carry the same figures. The names must match
// the keys InsightRow reads: one left out here would arrive as absent, and spend, impressions or
// clicks would then show as 0 without any error.
QString insightsFields()
{
    return u"spend,impressions,clicks,ctr,cpc"_s;
}

/// The body of one GET, or why there is none.
QCoro::Task<Expected<QByteArray, MetaAdsError>> get(QUrl base, QString path, QList<std::pair<QString, QString>> items,
                                                    QString token)
{
    // The parameters are taken by value because the coroutine frame has to own them: snapshot
    // passes temporaries and awaits the task only in a later statement, when references to them
    // would dangle.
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
    // Only 200 counts as success, although the request accepts any 2xx: a 204 has its body
    // searched for an error code like a refusal, and without a known code it ends as a network
    // failure.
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

// A null or missing name falls back to the id and a missing currency to USD, so an entry with only
// an id still gives a usable account. An empty list is a valid answer and differs from none.
std::optional<QList<MetaAdAccount>> parseAccounts(QByteArrayView body)
{
    const std::optional<DataList<AccountRow>> read = decoded<DataList<AccountRow>>(body);
    if (!read)
        return std::nullopt;
    QList<MetaAdAccount> result;
    for (const AccountRow &entry : read->data)
        result.append(MetaAdAccount{.id = entry.id, .name = entry.name.value_or(entry.id),
                                    .currency = entry.currency.value_or(u"USD"_s)});
    return result;
}

std::optional<QList<DayRow>> parseDailyInsights(QByteArrayView body)
{
    const std::optional<DataList<InsightRow>> read = decoded<DataList<InsightRow>>(body);
    if (!read)
        return std::nullopt;
    // Absent text and text that is no finite number both give none. For spend that becomes 0,
    // while ctr and cpc stay absent, so an unknown rate is not shown as a rate of zero.
    const auto decimal = [](const std::optional<QString> &text) { return text ? CNumber::finite(*text) : std::nullopt; };
    // Counts must be whole numbers: "1200" gives 1200, while "12.5" or a missing member gives 0
    // and the row is kept.
    const auto integer = [](const std::optional<QString> &text) {
        return text ? NumberText::integer(*text).value_or(0) : 0;
    };
    QList<DayRow> rows;
    for (const InsightRow &entry : read->data) {
        rows.append(DayRow{.date = entry.dateStart,
                           .spend = decimal(entry.spend).value_or(0),
                           .impressions = integer(entry.impressions),
                           .clicks = integer(entry.clicks),
                           .ctr = decimal(entry.ctr),
                           .cpc = decimal(entry.cpc)});
    }
    return rows;
}

std::optional<qint64> parseActiveCount(QByteArrayView body)
{
    const std::optional<CountReply> read = decoded<CountReply>(body);
    return read ? std::optional<qint64>(read->summary.totalCount) : std::nullopt;
}

std::optional<MetaAdsError> parseError(QByteArrayView body)
{
    const std::optional<ErrorReply> read = decoded<ErrorReply>(body);
    if (!read)
        return std::nullopt;
    // Code 190 means expired, 10 and 200 to 299 mean unauthorized. Another code, such as 100,
    // gives none, which get turns into a network failure.
    const qint64 code = read->error.code;
    if (code == 190)
        return MetaAdsError::expired;
    if (code == 10 || (code >= 200 && code <= 299))
        return MetaAdsError::unauthorized;
    return std::nullopt;
}

MetaAdsSnapshot condense(const QList<DayRow> &rows, std::optional<qint64> activeCampaigns, const QDateTime &today,
                         const QTimeZone &zone)
{
    QHash<QString, DayRow> byDate;
    // The check is needed because QHash::insert would replace an earlier row, making the last one
    // win.
    for (const DayRow &row : rows) {
        if (!byDate.contains(row.date))
            byDate.insert(row.date, row);
    }
    QStringList keys;
    // The day is taken in the given zone, not in that of the time stamp: 23:30 UTC on 14 March is
    // already 15 March in a zone two hours ahead.
    const QDate day = today.toTimeZone(zone).date();
    // Builds the keys oldest first, both ends included: for 2024-03-14 they run from 2024-03-01 to
    // 2024-03-14. They must have the same ISO form as DayRow::date, because the lookup compares
    // text. An invalid date adds no key, so an invalid `today` leaves the list empty, hence the
    // size checks below.
    for (int offset = -13; offset <= 0; ++offset) {
        const QDate date = day.addDays(offset);
        if (date.isValid())
            keys.append(date.toString(Qt::ISODate));
    }
    MetaAdsSnapshot snapshot;
    snapshot.activeCampaigns = activeCampaigns;
    // Without a row for today the snapshot's figures keep their defaults. The contains check also
    // keeps operator[] from inserting an empty row.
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
    // Adds one entry for each key, with 0 for a day without a row, so that positions in daily keep
    // matching consecutive days.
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
    // The id is escaped once for the two insights requests, which differ only in their period and
    // limit.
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
    // All three are awaited before any result is judged, so the wait lasts as long as the slowest
    // request, even when the fortnight has failed.
    const Expected<QByteArray, MetaAdsError> fortnight = co_await fortnightTask;
    const Expected<QByteArray, MetaAdsError> todayBody = co_await todayTask;
    const Expected<QByteArray, MetaAdsError> campaigns = co_await campaignsTask;
    if (!fortnight)
        co_return fortnight.error();
    std::optional<QList<DayRow>> rows = parseDailyInsights(*fortnight);
    if (!rows)
        co_return MetaAdsError::network;
    // Today's rows go after the fortnight's, so they count only where the fortnight has no row for
    // that date. A failed or unreadable answer here is passed over and does not fail the snapshot.
    if (todayBody) {
        if (const std::optional<QList<DayRow>> todayRows = parseDailyInsights(*todayBody))
            rows->append(*todayRows);
    }
    // No count is kept apart from a count of 0: a failed request leaves activeCampaigns absent.
    const std::optional<qint64> active = campaigns ? parseActiveCount(*campaigns) : std::nullopt;
    co_return condense(*rows, active, now, zone);
}

} // namespace MetaAdsService
