#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <cmath>
#include <optional>

/// The result of checking one site.
struct UptimeCheck {
    bool isUp = false;
    std::optional<qint64> statusCode;      ///< of the final HTTP answer
    std::optional<qint64> latency;         ///< whole milliseconds
    std::optional<QDateTime> certExpiry;   ///< not-after time of the site's certificate
    std::optional<QString> error;          ///< a short reason when the site is not up
    QDateTime checkedAt = QDateTime::currentDateTimeUtc();

    /// Whole days until the certificate expires, rounded down (negative once expired); none
    /// without an expiry.
    [[nodiscard]] std::optional<qint64> certDaysLeft(const QDateTime &now = QDateTime::currentDateTimeUtc()) const
    {
        if (!certExpiry)
            return std::nullopt;
        const double seconds = double(now.msecsTo(*certExpiry)) / 1000.0;
        return qint64(std::floor(seconds / 86400.0));
    }

    friend bool operator==(const UptimeCheck &, const UptimeCheck &) = default;
};
