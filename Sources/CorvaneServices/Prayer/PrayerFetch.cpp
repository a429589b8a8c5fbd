/*
 * Fetches reply bodies for the prayer-time clients and joins one day's schedule with the next
 * day's times. The joining step works through a fetch function supplied by the caller, so it knows
 * nothing of any one service.
 */
#include "PrayerFetch.h"

#include "CorvaneServices/Networking/WebClient.h"

namespace PrayerFetch {

QCoro::Task<std::optional<QByteArray>> get(QUrl url, CancellationToken token)
{
    if (!url.isValid() || url.isRelative())
        co_return std::nullopt;
    WebRequest request{.url = std::move(url), .token = std::move(token)};
    request.limits.maxBodyBytes = maxBodyBytes;
    NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response || !NetShared::ok(*response))
        co_return std::nullopt;
    co_return std::move(response->body);
}

QCoro::Task<std::optional<PrayerSchedule>> todayWithFollowingDay(DayFetch fetch, QDateTime today, QDateTime tomorrow,
                                                                 CancellationToken token)
{
    // A token of its own lets tomorrow's fetch be cancelled separately.
    const CancellationToken tomorrowToken = token.child();
    // QCoro tasks start when created, so both fetches are under way before the first await.
    QCoro::Task<std::optional<PrayerSchedule>> todayTask = fetch(today, token);
    QCoro::Task<std::optional<PrayerSchedule>> tomorrowTask = fetch(tomorrow, tomorrowToken);
    std::optional<PrayerSchedule> schedule = co_await todayTask;
    if (!schedule) {
        tomorrowToken.cancel();
        // The fetch function lives in this coroutine's frame, and a running lambda coroutine may
        // still use its captures, so the cancelled task must end before this returns.
        co_await tomorrowTask;
        co_return std::nullopt;
    }
    const std::optional<PrayerSchedule> following = co_await tomorrowTask;
    if (following)
        schedule->followingDayTimes = following->times;
    else
        schedule->followingDayTimes.reset();
    co_return schedule;
}

// An empty list passes; two equal moments do not.
bool risesStrictly(const QList<PrayerTime> &times)
{
    for (qsizetype index = 0; index < times.size(); ++index) {
        if (!times[index].scheduledAt)
            return false;
        // The previous entry's moment was checked in the preceding round.
        if (index > 0 && !(*times[index - 1].scheduledAt < *times[index].scheduledAt))
            return false;
    }
    return true;
}

} // namespace PrayerFetch
