/*
 * Forwards each source call to the matching web client, adding the configured address. None of the
 * methods is a coroutine: each returns the client's task as it is, so answers and absent results
 * pass through unchanged and the caller's token reaches the client.
 */
#include "WebPrayerSources.h"

// Each call hands its address to a client coroutine by value, so nothing here is touched once
// the request is under way.

WebPrayerSources::WebPrayerSources(PrayerEndpoints endpoints)
    : m_endpoints(std::move(endpoints))
{
}

QCoro::Task<std::optional<QByteArray>> WebPrayerSources::malaysianLocations(CancellationToken token)
{
    return MalaysianPrayerAPI::solatData(m_endpoints.malaysian, QStringLiteral("locations"), std::move(token));
}

QCoro::Task<std::optional<PrayerSchedule>> WebPrayerSources::malaysian(double latitude, double longitude, QDateTime day,
                                                                       CancellationToken token)
{
    // `day` is the start of the place's day, whereas the two methods below take the current
    // instant; PrayerService passes each what it expects.
    return MalaysianPrayerAPI::schedule(m_endpoints.malaysian, latitude, longitude, std::move(day), std::move(token));
}

QCoro::Task<std::optional<PrayerSchedule>> WebPrayerSources::singapore(QDateTime now, CancellationToken token)
{
    // No coordinates are passed, as one timetable serves the whole country.
    return SingaporePrayerAPI::schedule(m_endpoints.singapore, std::move(now), std::move(token));
}

QCoro::Task<std::optional<PrayerSchedule>> WebPrayerSources::international(double latitude, double longitude,
                                                                           QTimeZone timeZone,
                                                                           PrayerCalculationOptions options,
                                                                           QDateTime now, CancellationToken token)
{
    return InternationalPrayerAPI::schedule(m_endpoints.international, latitude, longitude, std::move(timeZone),
                                            options, std::move(now), std::move(token));
}
