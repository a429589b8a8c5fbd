#pragma once

#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class PrayerGeocoder;
class PrayerSources;
class SleepClock;

/// Today's prayer timetable for the user's place: resolves the place (geocoder, or for a
/// Malaysian city the Malaysian location list), picks the source by country (JAKIM for
/// Malaysia, MUIS for Singapore, AlAdhan's calculation elsewhere), and remembers the last
/// place and the last day's timetable in memory. Every failure is an absent result.
///
/// Lives on the GUI thread. Overlapping calls may both resolve and fetch; each replaces the
/// memories when its own step ends, the last one winning.
class PrayerService : public QObject
{
    Q_OBJECT

public:
    /// What the service works with. Without a geocoder or sources every call answers nothing.
    struct Parts {
        std::unique_ptr<PrayerGeocoder> geocoder;
        std::unique_ptr<PrayerSources> sources;
        /// The current instant; the system clock's when empty.
        std::function<QDateTime()> now;
        /// Times the geocoding limit; the system's when null.
        SleepClock *clock = nullptr;
    };

    /// A geocoder that has not answered by then counts as having found nothing.
    static constexpr double geocodingLimitSeconds = 12;

    PrayerService();
    explicit PrayerService(Parts parts, QObject *parent = nullptr);
    ~PrayerService() override;

    /// Today's schedule for a city and country as typed; none when either is blank.
    virtual QCoro::Task<std::optional<PrayerSchedule>> schedule(QString city, QString country,
                                                                PrayerCalculationOptions options = {});
    /// Today's schedule at coordinates in degrees; none when they are out of range.
    virtual QCoro::Task<std::optional<PrayerSchedule>> schedule(double latitude, double longitude,
                                                                PrayerCalculationOptions options);

    /// "my", "mys" or "malaysia", ignoring case and surrounding white space.
    [[nodiscard]] static bool isMalaysia(QStringView country);

private:
    struct ResolvedPlace {
        QString key;
        double latitude = 0;
        double longitude = 0;
        QString country;
        QTimeZone timeZone;
    };
    struct CachedSchedule {
        QString key;
        QDateTime day;
        PrayerSchedule value;
    };

    QCoro::Task<std::optional<PrayerSchedule>> resolvedSchedule(PrayerCalculationOptions options);
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] SleepClock &clock() const;

    Parts m_parts;
    std::optional<ResolvedPlace> m_resolved;
    std::optional<CachedSchedule> m_cached;
    /// Cancelled when the service goes, so its requests end with it.
    CancellationToken m_lifetime;
    LivenessGuard m_liveness;
};
