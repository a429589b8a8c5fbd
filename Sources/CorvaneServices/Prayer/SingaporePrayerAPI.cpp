/*
 * Asks the open-data portal for one Singapore day per request and accepts a reply only when it
 * holds exactly that day's complete record. schedule() hands fetch() to PrayerFetch as a callback,
 * with the instants for today and tomorrow; fetch() builds the filtered query and passes the body
 * to parse(). Both derive the day text from the same instant, so the date asked for and the date
 * checked agree.
 */
#include "SingaporePrayerAPI.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "PrayerDates.h"
#include "PrayerFetch.h"

#include <QtCore/QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

namespace SingaporePrayerAPI {

namespace {

// One day's record. The times stay text, so the schedule can carry the clock exactly as received
// beside the moment worked out from it.
struct Row {
    QString date;
    QString subuh;
    QString zohor;
    QString asar;
    QString maghrib;
    QString isyak;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("Date", &Row::date),       Json::field("Subuh", &Row::subuh),
                          Json::field("Zohor", &Row::zohor),     Json::field("Asar", &Row::asar),
                          Json::field("Maghrib", &Row::maghrib), Json::field("Isyak", &Row::isyak)};
    }
};

struct Result {
    QList<Row> records;

    static constexpr auto jsonFields() { return std::tuple{Json::field("records", &Result::records)}; }
};

struct Response {
    bool success = false;
    Result result;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("success", &Response::success), Json::field("result", &Response::result)};
    }
};

// Days and clock times are reckoned in this zone throughout, whatever zone the given instant
// carries.
const QTimeZone &singaporeTime()
{
    static const QTimeZone zone("Asia/Singapore");
    return zone;
}

constexpr QStringView dayPattern = u"yyyy-MM-dd";
// Reads a record's clock text as a moment once the day is put before it, as in "2026-03-01 05:45".
constexpr QStringView momentPattern = u"yyyy-MM-dd HH:mm";

QCoro::Task<std::optional<PrayerSchedule>> fetch(QUrl base, QDateTime instant, CancellationToken token)
{
    const QString dayText = PrayerDates::format(instant, singaporeTime(), dayPattern);
    QUrl url = WebClient::endpoint(base, u"api/action/datastore_search");
    if (!url.isValid() || dayText.isEmpty())
        co_return std::nullopt;
    QUrlQuery query;
    query.addQueryItem(u"resource_id"_s, resourceIdentifier.toString());
    // For 1 March 2026 the filter is {"Date":"2026-03-01"}.
    query.addQueryItem(u"filters"_s, u"{\"Date\":\"%1\"}"_s.arg(dayText));
    // Two rather than one, so a duplicate record for the day shows up and parse() refuses the
    // reply instead of picking one.
    query.addQueryItem(u"limit"_s, u"2"_s);
    url.setQuery(query);
    if (!url.isValid())
        co_return std::nullopt;
    const std::optional<QByteArray> body = co_await PrayerFetch::get(url, std::move(token));
    if (!body)
        co_return std::nullopt;
    co_return parse(*body, instant);
}

} // namespace

QUrl defaultBaseAddress()
{
    return QUrl(u"https://data.gov.sg"_s);
}

std::optional<PrayerSchedule> parse(QByteArrayView body, const QDateTime &at)
{
    const QString dayText = PrayerDates::format(at, singaporeTime(), dayPattern);
    // Zero-padded year, month and day sort as text in date order, so a plain comparison works:
    // "2025-12-31" comes before "2026-01-01".
    if (dayText.isEmpty() || dayText < firstDay)
        return std::nullopt;
    const Json::Result<Response> response = ReplyJson::decodeBytes<Response>(body);
    if (!response || !response->success || response->result.records.size() != 1)
        return std::nullopt;
    const Row &row = response->result.records.first();
    // A record for another day is refused even though the request filtered by date.
    if (row.date != dayText)
        return std::nullopt;
    // Pairs the schedule's prayer names with the record's fields, in the order of the day; the
    // strict rise required below depends on that order.
    const std::array<std::pair<const char *, const QString *>, 5> prayers = {
        {{"Fajr", &row.subuh}, {"Dhuhr", &row.zohor}, {"Asr", &row.asar}, {"Maghrib", &row.maghrib}, {"Isha", &row.isyak}}};
    QList<PrayerTime> times;
    for (const auto &[name, clock] : prayers) {
        const QString joined = dayText + u' ' + *clock;
        const std::optional<QDateTime> moment = PrayerDates::parse(joined, momentPattern, singaporeTime());
        // Written back, the moment must give the same text: "5:30" or "24:00" do not.
        if (!moment || PrayerDates::format(*moment, singaporeTime(), momentPattern) != joined)
            continue;
        times.append(PrayerTime{.name = QString::fromLatin1(name), .value = *clock, .scheduledAt = moment});
    }
    // A time skipped above leaves fewer than five, so one bad field refuses the whole day rather
    // than giving a partial timetable.
    if (times.size() != 5 || !PrayerFetch::risesStrictly(times))
        return std::nullopt;
    return PrayerSchedule{.date = dayText,
                          .times = times,
                          .timeZoneIdentifier = u"Asia/Singapore"_s,
                          .source = u"MUIS · "_s + u"official timetable"_s,
                          .validUntil = PrayerDates::endOfDay(*times.first().scheduledAt, singaporeTime()),
                          .followingDayTimes = std::nullopt};
}

QCoro::Task<std::optional<PrayerSchedule>> schedule(QUrl base, QDateTime now, CancellationToken token)
{
    // The next day is counted in Singapore's calendar, not the caller's.
    const std::optional<QDateTime> tomorrow = PrayerDates::addingDays(now, 1, singaporeTime());
    if (!tomorrow)
        co_return std::nullopt;
    // The lambda is not a coroutine itself: it calls fetch(), which keeps its own copy of the
    // address, so a request under way does not depend on the lambda still existing.
    PrayerFetch::DayFetch fetchDay = [base](QDateTime instant, CancellationToken dayToken) {
        return fetch(base, std::move(instant), std::move(dayToken));
    };
    co_return co_await PrayerFetch::todayWithFollowingDay(std::move(fetchDay), now, *tomorrow, std::move(token));
}

} // namespace SingaporePrayerAPI
