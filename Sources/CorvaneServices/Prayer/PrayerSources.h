#pragma once

#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <optional>

/// The three web sources of prayer times, as the schedule service uses them.
class PrayerSources
{
public:
    virtual ~PrayerSources();

    /// The Malaysian service's location list, as bytes.
    virtual QCoro::Task<std::optional<QByteArray>> malaysianLocations(CancellationToken token) = 0;
    /// The JAKIM timetable of the day starting at `day` for the zone of the coordinates.
    virtual QCoro::Task<std::optional<PrayerSchedule>> malaysian(double latitude, double longitude, QDateTime day,
                                                                 CancellationToken token) = 0;
    /// The MUIS timetable of the Singapore day of `now`.
    virtual QCoro::Task<std::optional<PrayerSchedule>> singapore(QDateTime now, CancellationToken token) = 0;
    /// Times calculated for the coordinates on the day of `now` in `timeZone`.
    virtual QCoro::Task<std::optional<PrayerSchedule>> international(double latitude, double longitude,
                                                                     QTimeZone timeZone,
                                                                     PrayerCalculationOptions options, QDateTime now,
                                                                     CancellationToken token) = 0;
};
