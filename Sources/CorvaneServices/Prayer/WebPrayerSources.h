/*
 * Implements PrayerSources with the web clients, so PrayerService works through the base class and
 * never handles an address. The endpoints are given at construction, and each call passes on the
 * one it needs.
 */
#pragma once

#include "PrayerEndpoints.h"
#include "PrayerSources.h"

/// The prayer sources on the web, at the configured addresses.
class WebPrayerSources final : public PrayerSources
{
public:
    // Without an argument the endpoints are those a default PrayerEndpoints holds.
    explicit WebPrayerSources(PrayerEndpoints endpoints = {});

    [[nodiscard]] const PrayerEndpoints &endpoints() const { return m_endpoints; }

    QCoro::Task<std::optional<QByteArray>> malaysianLocations(CancellationToken token) override;
    QCoro::Task<std::optional<PrayerSchedule>> malaysian(double latitude, double longitude, QDateTime day,
                                                         CancellationToken token) override;
    QCoro::Task<std::optional<PrayerSchedule>> singapore(QDateTime now, CancellationToken token) override;
    QCoro::Task<std::optional<PrayerSchedule>> international(double latitude, double longitude, QTimeZone timeZone,
                                                             PrayerCalculationOptions options, QDateTime now,
                                                             CancellationToken token) override;

private:
    // No method here changes it, so all calls on one object use the same addresses.
    PrayerEndpoints m_endpoints;
};
