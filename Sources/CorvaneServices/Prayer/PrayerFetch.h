#pragma once

#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <functional>
#include <optional>

/// What the three prayer-time clients share: one way to fetch, and today's and tomorrow's
/// schedules fetched side by side.
namespace PrayerFetch {

/// Replies are cut off past this size while they arrive.
inline constexpr qint64 maxBodyBytes = 2 * 1024 * 1024;

/// GETs `url` through the shared session with the kit's user agent; the body of an answer
/// whose status is exactly 200, else none (transport failure, time-out, cancellation included).
QCoro::Task<std::optional<QByteArray>> get(QUrl url, CancellationToken token = {});

/// One day's schedule for the day containing an instant.
using DayFetch = std::function<QCoro::Task<std::optional<PrayerSchedule>>(QDateTime instant, CancellationToken token)>;

/// Starts `fetch` for `today` and for `tomorrow` at once. None when today's gives none (then
/// tomorrow's is cancelled and awaited); otherwise today's schedule with tomorrow's times, if
/// any, as its following day. Both fetches have ended when this returns.
QCoro::Task<std::optional<PrayerSchedule>> todayWithFollowingDay(DayFetch fetch, QDateTime today, QDateTime tomorrow,
                                                                 CancellationToken token);

/// Whether `times` rise strictly, each with an exact moment.
[[nodiscard]] bool risesStrictly(const QList<PrayerTime> &times);

} // namespace PrayerFetch
