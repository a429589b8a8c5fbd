/*
 * Answers today's schedule in two steps: the public overloads turn their input into a place
 * remembered under a text key, then resolvedSchedule() reuses or fetches the timetable for that
 * place. A repeated call with the same key skips the geocoder, and one with the same options on
 * the same local day skips the sources too. The service may be destroyed while a request is
 * pending, so after such a wait its members are touched only when the liveness token taken
 * beforehand still holds. A step that fails leaves the memory it would have set unchanged.
 */
#include "PrayerService.h"

#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "MalaysianPrayerAPI.h"
#include "PrayerDates.h"
#include "PrayerGeocoder.h"
#include "PrayerSources.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The bounds are inclusive, so the poles and both 180 and -180 pass; NaN and the infinities do
// not.
bool validCoordinates(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90 && latitude <= 90
        && longitude >= -180 && longitude <= 180;
}

} // namespace

PrayerService::PrayerService()
    : PrayerService(Parts{})
{
}

PrayerService::PrayerService(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
}

PrayerService::~PrayerService()
{
    // Liveness ends before the cancel, so a coroutine that the cancellation resumes already finds
    // its token false and leaves the members alone.
    m_liveness.end();
    m_lifetime.cancel();
}

bool PrayerService::isMalaysia(QStringView country)
{
    // Used for typed names and for the country of a resolved place alike, so " Malaysia " and "MY"
    // both match.
    const QString text = country.trimmed().toString().toLower();
    return text == u"my" || text == u"mys" || text == u"malaysia";
}

QDateTime PrayerService::now() const
{
    return m_parts.now ? m_parts.now() : QDateTime::currentDateTimeUtc();
}

SleepClock &PrayerService::clock() const
{
    return m_parts.clock ? *m_parts.clock : SleepClock::system();
}

QCoro::Task<std::optional<PrayerSchedule>> PrayerService::schedule(QString city, QString country,
                                                                   PrayerCalculationOptions options)
{
    // Trimming serves only this test; the geocoder gets the text as typed.
    if (city.trimmed().isEmpty() || country.trimmed().isEmpty() || !m_parts.geocoder || !m_parts.sources)
        co_return std::nullopt;
    // The untrimmed text keys the place: what the user typed, only case folded.
    const QString key = city.toLower() + u'|' + country.toLower();
    // One place is held at a time, shared with the coordinate overload. "Paris" and "France" give
    // "paris|france"; a trailing space gives another key and a new lookup.
    if (!m_resolved || m_resolved->key != key) {
        const LivenessToken alive = m_liveness.token();
        PrayerGeocoder *geocoder = m_parts.geocoder.get();
        auto lookup = [geocoder, city, country](CancellationToken token) {
            return geocoder->forward(city, country, std::move(token));
        };
        const std::optional<PrayerPlace> place =
            co_await Async::withTimeout(geocodingLimitSeconds, lookup, m_lifetime, clock());
        if (!alive)
            co_return std::nullopt;
        // An identifier the system does not know gives an invalid zone, and the place then counts
        // as not found.
        const QTimeZone zone = place ? QTimeZone(place->timeZone.toUtf8()) : QTimeZone();
        if (place && zone.isValid() && !place->countryCode.isEmpty()) {
            m_resolved = ResolvedPlace{key, place->latitude, place->longitude, place->countryCode, zone};
        } else {
            // Reached when the geocoder found nothing, ran out of time or gave an incomplete
            // place. No country code can be relied on here, so the typed country decides whether
            // the Malaysian list is worth asking.
            if (!isMalaysia(country))
                co_return std::nullopt;
            const std::optional<QByteArray> list = co_await m_parts.sources->malaysianLocations(m_lifetime);
            if (!alive || !list)
                co_return std::nullopt;
            const std::optional<std::pair<double, double>> found = MalaysianPrayerAPI::matchLocation(city, *list);
            if (!found)
                co_return std::nullopt;
            // The code "MY" makes resolvedSchedule() choose the Malaysian source, as it would for
            // a geocoded place.
            m_resolved = ResolvedPlace{key, found->first, found->second, u"MY"_s, QTimeZone("Asia/Kuala_Lumpur")};
        }
    }
    co_return co_await resolvedSchedule(options);
}

QCoro::Task<std::optional<PrayerSchedule>> PrayerService::schedule(double latitude, double longitude,
                                                                   PrayerCalculationOptions options)
{
    if (!validCoordinates(latitude, longitude) || !m_parts.geocoder || !m_parts.sources)
        co_return std::nullopt;
    const QString key = CoordinateText::of(latitude) + u'|' + CoordinateText::of(longitude);
    if (!m_resolved || m_resolved->key != key) {
        const LivenessToken alive = m_liveness.token();
        PrayerGeocoder *geocoder = m_parts.geocoder.get();
        auto lookup = [geocoder, latitude, longitude](CancellationToken token) {
            return geocoder->reverse(latitude, longitude, std::move(token));
        };
        const std::optional<PrayerPlace> place =
            co_await Async::withTimeout(geocodingLimitSeconds, lookup, m_lifetime, clock());
        // Coordinates have no second way to be resolved, so a missing place ends the call here.
        if (!alive || !place)
            co_return std::nullopt;
        const QTimeZone zone(place->timeZone.toUtf8());
        if (!zone.isValid() || place->countryCode.isEmpty())
            co_return std::nullopt;
        // Keeps the coordinates asked for, not the place's own, so the sources are asked about the
        // caller's point; the geocoder adds just the country and zone.
        m_resolved = ResolvedPlace{key, latitude, longitude, place->countryCode, zone};
    }
    co_return co_await resolvedSchedule(options);
}

QCoro::Task<std::optional<PrayerSchedule>> PrayerService::resolvedSchedule(PrayerCalculationOptions options)
{
    if (!m_resolved)
        co_return std::nullopt;
    // A copy, because an overlapping call may replace m_resolved while this one waits for a
    // source.
    const ResolvedPlace place = *m_resolved;
    const std::optional<QDateTime> day = PrayerDates::startOfDay(now(), place.timeZone);
    if (!day)
        co_return std::nullopt;
    const QString cacheKey = place.key + u'|' + options.cacheKey();
    // The day is the start of the place's local day, so the entry stops matching at local midnight
    // without having to be cleared.
    if (m_cached && m_cached->key == cacheKey && m_cached->day == *day)
        co_return m_cached->value;

    const LivenessToken alive = m_liveness.token();
    std::optional<PrayerSchedule> answer;
    // The options reach the international source alone, yet they are part of the cache key for
    // every country, so changing them also fetches an official timetable again.
    if (isMalaysia(place.country))
        answer = co_await m_parts.sources->malaysian(place.latitude, place.longitude, *day, m_lifetime);
    else if (place.country.toUpper() == u"SG")
        answer = co_await m_parts.sources->singapore(now(), m_lifetime);
    else
        answer = co_await m_parts.sources->international(place.latitude, place.longitude, place.timeZone, options,
                                                         now(), m_lifetime);
    // Must come before now(), which reads m_parts.
    if (!alive)
        co_return std::nullopt;
    // A schedule that no longer holds is neither handed out nor remembered.
    if (!answer || !answer->validUntil || !(*answer->validUntil > now()))
        co_return std::nullopt;
    // Filed under the day worked out before the fetch, so a late answer is not taken for the next
    // day's.
    m_cached = CachedSchedule{cacheKey, *day, *answer};
    co_return answer;
}

#include "moc_PrayerService.cpp"
