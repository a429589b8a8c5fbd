#pragma once

#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>

#include <optional>

/// Prayer times calculated by the AlAdhan service for any coordinates and calculation
/// options; not an official timetable, which the source label says. Every failure is an
/// absent result.
namespace InternationalPrayerAPI {

/// The service's public address; "/v1/timings/<day>" follows it.
[[nodiscard]] QUrl defaultBaseAddress();

/// Today's schedule (the day of `now` in `timeZone`) with tomorrow's times, both asked at once.
QCoro::Task<std::optional<PrayerSchedule>> schedule(QUrl base, double latitude, double longitude, QTimeZone timeZone,
                                                    PrayerCalculationOptions options, QDateTime now,
                                                    CancellationToken token = {});

/// The address asking for the day `day` ("dd-MM-yyyy"); none for coordinates out of range or
/// not finite. Query items in order: latitude, longitude, iso8601, school,
/// latitudeAdjustmentMethod, and method unless it is automatic.
[[nodiscard]] std::optional<QUrl> url(const QUrl &base, double latitude, double longitude, QStringView day,
                                      const PrayerCalculationOptions &options);

/// The day's schedule in a reply, without following-day times.
[[nodiscard]] std::optional<PrayerSchedule> parse(QByteArrayView body);

} // namespace InternationalPrayerAPI
