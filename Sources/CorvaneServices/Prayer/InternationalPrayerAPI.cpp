/*
 * Asks the AlAdhan web service for the prayer times at a position and turns its JSON into a
 * PrayerSchedule. schedule() wraps the position and options in a fetch for one day and gives it to
 * PrayerFetch with today and tomorrow. Each fetch runs day(), which builds the address with url(),
 * loads the body and passes it to parse(). A step that fails or looks inconsistent yields no
 * schedule rather than a partial one.
 */
#include "InternationalPrayerAPI.h"

#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "PrayerDates.h"
#include "PrayerFetch.h"

#include <QtCore/QUrlQuery>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace InternationalPrayerAPI {

namespace {

// These structs hold just the parts of the reply that parse() reads; jsonFields() ties each JSON
// key to its member.
struct MethodReply {
    QString name;

    static constexpr auto jsonFields() { return std::tuple{Json::field("name", &MethodReply::name)}; }
};

struct Meta {
    QString timezone;
    MethodReply method;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("timezone", &Meta::timezone), Json::field("method", &Meta::method)};
    }
};

struct DayDate {
    QString readable;

    static constexpr auto jsonFields() { return std::tuple{Json::field("readable", &DayDate::readable)}; }
};

struct Day {
    QMap<QString, QString> timings;
    DayDate date;
    Meta meta;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("timings", &Day::timings), Json::field("date", &Day::date),
                          Json::field("meta", &Day::meta)};
    }
};

struct Response {
    int code = 0;
    Day data;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("code", &Response::code), Json::field("data", &Response::data)};
    }
};

// The order matters: parse() appends the times in it and checks that they rise, and the first
// entry is relied on as Fajr.
constexpr std::array<const char *, 5> prayerNames = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
constexpr QStringView dayPattern = u"dd-MM-yyyy";

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// day is the one at the place: 22:30 UTC is already 01:30 at UTC+3, so the next date is asked for
// there.
QCoro::Task<std::optional<PrayerSchedule>> day(QUrl base, double latitude, double longitude, QTimeZone timeZone,
                                               PrayerCalculationOptions options, QDateTime instant,
                                               CancellationToken token)
{
    const QString dayText = PrayerDates::format(instant, timeZone, dayPattern);
    const std::optional<QUrl> address = url(base, latitude, longitude, dayText, options);
    if (!address)
        co_return std::nullopt;
    const std::optional<QByteArray> body = co_await PrayerFetch::get(*address, std::move(token));
    if (!body)
        co_return std::nullopt;
    std::optional<PrayerSchedule> schedule = parse(*body);
    if (!schedule || schedule->times.isEmpty() || !schedule->times.first().scheduledAt)
        co_return std::nullopt;
    // The service answers for the day asked; a Fajr on another day at the place is not that day.
    if (PrayerDates::format(*schedule->times.first().scheduledAt, timeZone, dayPattern) != dayText)
        co_return std::nullopt;
    co_return schedule;
}

} // namespace

QUrl defaultBaseAddress()
{
    return QUrl(u"https://api.aladhan.com"_s);
}

std::optional<QUrl> url(const QUrl &base, double latitude, double longitude, QStringView day,
                        const PrayerCalculationOptions &options)
{
    // NaN needs the isfinite() test, since its comparisons with 90 and 180 are false. The bounds
    // themselves are accepted.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90 || std::fabs(longitude) > 180)
        return std::nullopt;
    QUrl address = WebClient::endpoint(base, QString(u"v1/timings/"_s + WebClient::pathSegment(day)));
    if (!address.isValid())
        return std::nullopt;
    QUrlQuery query;
    query.addQueryItem(u"latitude"_s, CoordinateText::of(latitude));
    query.addQueryItem(u"longitude"_s, CoordinateText::of(longitude));
    // Asks for full date-times instead of bare clock times, which parse() needs to place each
    // prayer on a day.
    query.addQueryItem(u"iso8601"_s, u"true"_s);
    // The enum values go out as numbers, here and below, so they must stay equal to the service's
    // own; renumbering them would silently change the calculation.
    query.addQueryItem(u"school"_s, QString::number(int(options.school)));
    query.addQueryItem(u"latitudeAdjustmentMethod"_s, QString::number(int(options.highLatitude)));
    // For automatic, no method is sent and the choice is left to the service.
    if (options.method != PrayerCalculationOptions::Method::automatic)
        query.addQueryItem(u"method"_s, QString::number(int(options.method)));
    address.setQuery(query);
    if (!address.isValid())
        return std::nullopt;
    return address;
}

std::optional<PrayerSchedule> parse(QByteArrayView body)
{
    const Json::Result<Response> response = ReplyJson::decodeBytes<Response>(body);
    // The status inside the body is checked as well; a body without one keeps the default 0 and is
    // refused.
    if (!response || response->code != 200)
        return std::nullopt;
    // The zone is the one the service names for the place, not the caller's; an empty or unknown
    // name ends here.
    const QTimeZone zone(response->data.meta.timezone.toUtf8());
    if (!zone.isValid())
        return std::nullopt;
    QList<PrayerTime> times;
    for (const char *name : prayerNames) {
        const QString key = QString::fromLatin1(name);
        const auto found = response->data.timings.constFind(key);
        // A missing or unreadable time is only skipped here, but the count below then refuses the
        // whole reply: four good times give no schedule.
        if (found == response->data.timings.cend())
            continue;
        const std::optional<QDateTime> moment = PrayerDates::internetDateTime(*found);
        if (!moment)
            continue;
        // The shown text is in the place's zone, so 02:15 UTC reads "05:15" at UTC+3, while
        // scheduledAt keeps the exact moment.
        times.append(PrayerTime{.name = key, .value = PrayerDates::format(*moment, zone, u"HH:mm"), .scheduledAt = moment});
    }
    if (times.size() != 5 || !PrayerFetch::risesStrictly(times))
        return std::nullopt;
    // first() is safe because five times were just required. One reply covers one day, so the
    // following day's times are left empty here.
    return PrayerSchedule{.date = response->data.date.readable,
                          .times = times,
                          .timeZoneIdentifier = QString::fromUtf8(zone.id()),
                          .source = u"AlAdhan · calculated, not an official timetable · "_s + response->data.meta.method.name,
                          .validUntil = PrayerDates::endOfDay(*times.first().scheduledAt, zone),
                          .followingDayTimes = std::nullopt};
}

QCoro::Task<std::optional<PrayerSchedule>> schedule(QUrl base, double latitude, double longitude, QTimeZone timeZone,
                                                    PrayerCalculationOptions options, QDateTime now,
                                                    CancellationToken token)
{
    const std::optional<QDateTime> tomorrow = PrayerDates::addingDays(now, 1, timeZone);
    if (!tomorrow || !timeZone.isValid())
        co_return std::nullopt;
    // The lambda is no coroutine itself: it copies its captures into day()'s parameters, so the
    // returned task does not depend on the lambda staying alive.
    PrayerFetch::DayFetch fetch = [base, latitude, longitude, timeZone, options](QDateTime instant,
                                                                                 CancellationToken dayToken) {
        return day(base, latitude, longitude, timeZone, options, std::move(instant), std::move(dayToken));
    };
    co_return co_await PrayerFetch::todayWithFollowingDay(std::move(fetch), now, *tomorrow, std::move(token));
}

} // namespace InternationalPrayerAPI
