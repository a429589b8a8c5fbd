#pragma once

#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <optional>
#include <utility>

/// The official JAKIM timetable of a Malaysian prayer zone, from the Malaysian prayer-times
/// web service (JSON over HTTPS, status 200 only). Every failure is an absent result.
namespace MalaysianPrayerAPI {

/// The service's public address; relative paths ("locations", "detect", …) follow its "/api/".
[[nodiscard]] QUrl defaultBaseAddress();

/// One GET of `base` + `path`: the body of a 200 answer.
QCoro::Task<std::optional<QByteArray>> solatData(QUrl base, QString path, CancellationToken token = {});

/// The prayer zone of the coordinates, as the service detects it. A zone that is not 1 to 10
/// ASCII letters or digits is refused: it goes into the next request's path.
QCoro::Task<std::optional<QString>> zone(QUrl base, double latitude, double longitude, CancellationToken token = {});

/// `text` when it is a zone code fit for a path: 1 to 10 ASCII letters or digits.
[[nodiscard]] std::optional<QString> acceptedZone(const QString &text);

/// The coordinates of `city` in a location list: the first name equal to the trimmed city
/// ignoring case, else the longest name containing it (the earlier on equal length).
[[nodiscard]] std::optional<std::pair<double, double>> matchLocation(const QString &city, QByteArrayView locationList);

/// The timetable of the day starting at `day` (Malaysian time) for the zone of the
/// coordinates, with the following day's times when the month's (or the next month's or
/// year's) timetable holds them.
QCoro::Task<std::optional<PrayerSchedule>> schedule(QUrl base, double latitude, double longitude, QDateTime day,
                                                    CancellationToken token = {});

/// The day containing `at` (Malaysian time) out of a month's or year's timetable.
[[nodiscard]] std::optional<PrayerSchedule> parseSchedule(QByteArrayView timetable, const QDateTime &at);

} // namespace MalaysianPrayerAPI
