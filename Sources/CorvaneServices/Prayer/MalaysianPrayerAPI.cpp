/*
 * Looks up a day's prayer times in a chain of requests: the coordinates give a zone code, and the
 * code goes into the path of the month's timetable. Each JSON reply is decoded into one of the
 * small structs below, whose jsonFields() ties keys to members. Timetable days are found by
 * comparing date text, so Malay month names are first turned into English ones. A further
 * timetable is requested only when the following day falls in another month.
 */
#include "MalaysianPrayerAPI.h"

#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "PrayerDates.h"
#include "PrayerFetch.h"

#include <QtCore/QLocale>
#include <QtCore/QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

namespace MalaysianPrayerAPI {

namespace {

// One entry of the location list. Coordinates arrive as text and become numbers in coordinate(),
// for the chosen entry only.
struct SolatLocation {
    QString location;
    QString latitude;
    QString longitude;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("location", &SolatLocation::location),
                          Json::field("latitude", &SolatLocation::latitude),
                          Json::field("longitude", &SolatLocation::longitude)};
    }
};

struct Detection {
    QString zone;

    static constexpr auto jsonFields() { return std::tuple{Json::field("zone", &Detection::zone)}; }
};

// One timetable row: the date may carry a Malay month ("01-Ogos-2025"), and the times are clock
// texts with seconds, which scheduleOf() joins to the date.
struct Day {
    QString date;
    QString fajr;
    QString dhuhr;
    QString asr;
    QString maghrib;
    QString isha;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &Day::date),       Json::field("fajr", &Day::fajr),
                          Json::field("dhuhr", &Day::dhuhr),     Json::field("asr", &Day::asr),
                          Json::field("maghrib", &Day::maghrib), Json::field("isha", &Day::isha)};
    }
};

struct Response {
    QList<Day> prayerTime;

    static constexpr auto jsonFields() { return std::tuple{Json::field("prayerTime", &Response::prayerTime)}; }
};

// Built once, on the first call, and kept for the program's life, so the returned reference stays
// valid.
const QTimeZone &malaysianTime()
{
    static const QTimeZone zone("Asia/Kuala_Lumpur");
    return zone;
}

// Replaces the five month abbreviations that differ from English: "01-Ogos-2025" becomes
// "01-Aug-2025", and other dates pass unchanged. The dashes in each pair limit the match to a
// whole month field.
QString inEnglish(QString date)
{
    static constexpr std::array<std::pair<QLatin1StringView, QLatin1StringView>, 5> months = {
        {{"-Mac-"_L1, "-Mar-"_L1}, {"-Mei-"_L1, "-May-"_L1}, {"-Ogos-"_L1, "-Aug-"_L1}, {"-Okt-"_L1, "-Oct-"_L1},
         {"-Dis-"_L1, "-Dec-"_L1}}};
    for (const auto &[malay, english] : months)
        date.replace(malay, english);
    return date;
}

// Builds a schedule from one row, or none unless all five prayers can be read.
std::optional<PrayerSchedule> scheduleOf(const Day &day)
{
    const QString date = inEnglish(day.date);
    const std::array<std::pair<const char *, const QString *>, 5> prayers = {
        {{"Fajr", &day.fajr}, {"Dhuhr", &day.dhuhr}, {"Asr", &day.asr}, {"Maghrib", &day.maghrib}, {"Isha", &day.isha}}};
    QList<PrayerTime> times;
    for (const auto &[name, clock] : prayers) {
        // "01-Aug-2025 05:58:00" is read as Malaysian wall-clock time, which is 21:58 UTC on 31
        // July.
        const std::optional<QDateTime> moment =
            PrayerDates::parse(QString(date + u' ' + *clock), u"dd-MMM-yyyy HH:mm:ss", malaysianTime());
        if (!moment)
            continue;
        times.append(PrayerTime{.name = QString::fromLatin1(name), .value = clock->left(5), .scheduledAt = moment});
    }
    // An unreadable time was skipped above, so a short list means an incomplete day, which is
    // refused as a whole.
    if (times.size() != 5)
        return std::nullopt;
    // The date keeps the service's own spelling. The first entry is Fajr, and its moment is set
    // because entries without one were never appended.
    return PrayerSchedule{.date = day.date,
                          .times = times,
                          .timeZoneIdentifier = u"Asia/Kuala_Lumpur"_s,
                          .source = u"JAKIM"_s,
                          .validUntil = PrayerDates::endOfDay(*times.first().scheduledAt, malaysianTime()),
                          .followingDayTimes = std::nullopt};
}

// Reads with the C locale, so the decimal separator is a point whatever the user's settings; text
// that is not wholly a number gives none.
std::optional<double> coordinate(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QUrl defaultBaseAddress()
{
    return QUrl(u"https://solat.my/api/"_s);
}

// The address is not checked here because PrayerFetch::get refuses an invalid or relative one.
QCoro::Task<std::optional<QByteArray>> solatData(QUrl base, QString path, CancellationToken token)
{
    return PrayerFetch::get(WebClient::endpoint(base, path), std::move(token));
}

std::optional<QString> acceptedZone(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // The ranges are spelled out because QChar's own letter and digit tests also accept other
    // scripts. Characters such as '/', '?' and '%', which have a meaning in an address, are
    // refused too.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            return std::nullopt;
    }
    return text;
}

QCoro::Task<std::optional<QString>> zone(QUrl base, double latitude, double longitude, CancellationToken token)
{
    QUrl url = WebClient::endpoint(base, u"detect");
    if (!url.isValid())
        co_return std::nullopt;
    QUrlQuery query;
    query.addQueryItem(u"latitude"_s, CoordinateText::of(latitude));
    query.addQueryItem(u"longitude"_s, CoordinateText::of(longitude));
    url.setQuery(query);
    const std::optional<QByteArray> body = co_await PrayerFetch::get(url, std::move(token));
    if (!body)
        co_return std::nullopt;
    const Json::Result<Detection> detection = ReplyJson::decodeBytes<Detection>(*body);
    if (!detection)
        co_return std::nullopt;
    co_return acceptedZone(detection->zone);
}

// Tries an exact name first and a partial one only when no name is equal. List names are
// lower-cased but not trimmed, so one with stray spaces can match only in the second pass.
std::optional<std::pair<double, double>> matchLocation(const QString &city, QByteArrayView locationList)
{
    const QString needle = city.trimmed().toLower();
    if (needle.isEmpty())
        return std::nullopt;
    const Json::Result<QList<SolatLocation>> list = ReplyJson::decodeBytes<QList<SolatLocation>>(locationList);
    if (!list)
        return std::nullopt;
    const SolatLocation *chosen = nullptr;
    for (const SolatLocation &place : *list) {
        if (place.location.toLower() == needle) {
            chosen = &place;
            break;
        }
    }
    if (!chosen) {
        for (const SolatLocation &place : *list) {
            // The strict comparison keeps the earlier of two equally long names. For "kuala",
            // "Kuala Selangor" (14 characters) wins over "Kuala Lumpur" (12).
            if (place.location.toLower().contains(needle) && (!chosen || place.location.size() > chosen->location.size()))
                chosen = &place;
        }
    }
    if (!chosen)
        return std::nullopt;
    const std::optional<double> latitude = coordinate(chosen->latitude);
    const std::optional<double> longitude = coordinate(chosen->longitude);
    // Only the chosen place counts: if its coordinates cannot be read, no other match is tried.
    if (!latitude || !longitude)
        return std::nullopt;
    return std::pair{*latitude, *longitude};
}

// Both sides are compared as "dd-MMM-yyyy" text with English months, year included, so the same
// search serves a month's and a year's timetable. The first row with the date decides, even if its
// times then prove unreadable.
std::optional<PrayerSchedule> parseSchedule(QByteArrayView timetable, const QDateTime &at)
{
    const Json::Result<Response> response = ReplyJson::decodeBytes<Response>(timetable);
    if (!response)
        return std::nullopt;
    const QString wanted = PrayerDates::format(at, malaysianTime(), u"dd-MMM-yyyy");
    for (const Day &day : response->prayerTime) {
        if (inEnglish(day.date) == wanted)
            return scheduleOf(day);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<PrayerSchedule>> schedule(QUrl base, double latitude, double longitude, QDateTime day,
                                                    CancellationToken token)
{
    // The token is copied, not moved, because the timetable requests below need it as well.
    const std::optional<QString> zoneCode = co_await zone(base, latitude, longitude, token);
    if (!zoneCode)
        co_return std::nullopt;
    const std::optional<QDateTime> next = PrayerDates::addingDays(day, 1, malaysianTime());
    if (!next)
        co_return std::nullopt;
    // Both days are taken in Malaysian time, since the month in the path must be the one
    // parseSchedule() will look for.
    const QDate today = day.toTimeZone(malaysianTime()).date();
    const QDate tomorrow = next->toTimeZone(malaysianTime()).date();
    // Each arg() fills the lowest-numbered marker left. An accepted zone holds no '%', so the
    // second call can only replace the month's marker.
    const QString monthPath = u"monthly/%1/%2"_s.arg(*zoneCode).arg(today.month());
    const std::optional<QByteArray> month = co_await solatData(base, monthPath, token);
    if (!month)
        co_return std::nullopt;
    std::optional<PrayerSchedule> schedule = parseSchedule(*month, day);
    if (!schedule)
        co_return std::nullopt;
    // The month already fetched usually holds tomorrow too. If tomorrow is missing but in the same
    // month, nothing more is requested, as the path would be the same.
    std::optional<PrayerSchedule> following = parseSchedule(*month, *next);
    if (!following && tomorrow.month() != today.month()) {
        // The monthly path names no year, so December moves to the yearly timetable: 31 December
        // 2025 asks for 2026, while 31 January asks for month 2.
        const QString nextPath = today.month() == 12 ? u"yearly/%1/%2"_s.arg(*zoneCode).arg(tomorrow.year())
                                                     : u"monthly/%1/%2"_s.arg(*zoneCode).arg(tomorrow.month());
        const std::optional<QByteArray> nextTimetable = co_await solatData(base, nextPath, token);
        if (nextTimetable)
            following = parseSchedule(*nextTimetable, *next);
    }
    // Only the times are taken over; the date and the end of validity remain today's. Without them
    // the schedule is still returned.
    if (following)
        schedule->followingDayTimes = following->times;
    co_return schedule;
}

} // namespace MalaysianPrayerAPI
