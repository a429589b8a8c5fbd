#pragma once

#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <optional>

/// The official MUIS timetable for Singapore, one record per day from the open-data portal's
/// datastore. The same times hold for every place in Singapore. Every failure is an absent result.
namespace SingaporePrayerAPI {

/// The dataset of the timetable.
inline constexpr QStringView resourceIdentifier = u"d_a6a206cba471fe04b62dd886ef5eaf22";
/// The first day the dataset serves; earlier days give no schedule.
inline constexpr QStringView firstDay = u"2026-01-01";

/// The portal's public address; "/api/action/datastore_search" follows it.
[[nodiscard]] QUrl defaultBaseAddress();

/// The Singapore day of `now` with the following day's times, both asked at once.
QCoro::Task<std::optional<PrayerSchedule>> schedule(QUrl base, QDateTime now, CancellationToken token = {});

/// The schedule of the Singapore day containing `at` in a reply, without following-day times.
[[nodiscard]] std::optional<PrayerSchedule> parse(QByteArrayView body, const QDateTime &at);

} // namespace SingaporePrayerAPI
