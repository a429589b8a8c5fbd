#pragma once

#include "CorvaneModels/Business/UptimeCheck.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <chrono>
#include <optional>

/// Checks of the websites the uptime card watches: the one stored form of a typed address, one
/// site checked with a single GET (status, latency, certificate expiry, a short reason when it
/// is down) and a whole list checked at once. Keeps nothing between calls.
namespace UptimeService {

using namespace std::chrono_literals;

/// A certificate with at most this many whole days left counts as expiring soon.
inline constexpr qint64 certWarningDays = 14;
/// How long a check may wait without any data before the site counts as silent.
inline constexpr std::chrono::milliseconds idleTimeout = 10s;

/// `typed` as "https://host[:port][/path]", or nothing when it is no https address of a host
/// with a dot in its name.
[[nodiscard]] std::optional<QString> normalized(const QString &typed);
/// `address` without "https://", for rows and notifications.
[[nodiscard]] QString displayName(const QString &address);

/// Checks `address` with one GET that follows redirects only within the same scheme, reading
/// the whole answer; never throws.
QCoro::Task<UptimeCheck> check(QString address, std::chrono::milliseconds timeout = idleTimeout);
/// Checks every address at once: one entry per distinct address.
QCoro::Task<QHash<QString, UptimeCheck>> checkAll(QList<QString> addresses,
                                                  std::chrono::milliseconds timeout = idleTimeout);

} // namespace UptimeService
