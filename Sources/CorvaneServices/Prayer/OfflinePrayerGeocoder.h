#pragma once

#include "PrayerGeocoder.h"

#include "CorvanePlatform/Concurrency/BackgroundJobs.h"

#include <memory>

/// Places looked up on this computer, nothing sent off it: the weather library's city
/// database first (about 4,200 cities, Singapore among them), both ways; then, forward only,
/// GeoNames' towns. A city matches when its English or local name equals the trimmed text
/// ignoring case, in the country whose ISO code or English name the country text is.
/// Zones the system's time-zone data does not know count as missing.
///
/// Both databases live in the "places" engine library, loaded by the first lookup (never by
/// construction, which happens at the application's start); without it no place is found.
/// They are used by one background job at a time; callers are resumed on their thread.
class OfflinePrayerGeocoder final : public PrayerGeocoder
{
public:
    OfflinePrayerGeocoder();
    ~OfflinePrayerGeocoder() override;

    QCoro::Task<std::optional<PrayerPlace>> forward(QString city, QString country, CancellationToken token) override;
    QCoro::Task<std::optional<PrayerPlace>> reverse(double latitude, double longitude, CancellationToken token) override;

private:
    struct Indexes;

    /// The lookups themselves, blocking: in a background job only.
    [[nodiscard]] static std::optional<PrayerPlace> forwardNow(Indexes &indexes, const QString &city,
                                                               const QString &country);
    [[nodiscard]] static std::optional<PrayerPlace> reverseNow(double latitude, double longitude);

    std::shared_ptr<Indexes> m_indexes;
    BackgroundJobs m_lookups; // after the indexes: its end waits for the last lookup
};
