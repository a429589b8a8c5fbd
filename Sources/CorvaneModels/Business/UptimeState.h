#pragma once

#include "UptimeCheck.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>
#include <QtQmlIntegration/qqmlintegration.h>

/// The state of the uptime card: no sites, no results, idle and never checked at first.
struct UptimeState {
    Q_GADGET
    QML_VALUE_TYPE(uptimeState)

public:
    QList<QString> sites;                ///< the watched addresses, in the user's order
    QMap<QString, UptimeCheck> results;  ///< the latest check of each address
    bool busy = false;                   ///< a round of checks is running
    std::optional<QDateTime> updatedAt;  ///< when the last round finished

    /// The sites, in their order, whose certificate has at most `within` whole days left
    /// (expired ones included).
    [[nodiscard]] QList<QString> expiringSoon(qint64 within = 14,
                                              const QDateTime &now = QDateTime::currentDateTimeUtc()) const
    {
        QList<QString> expiring;
        for (const QString &site : sites) {
            const auto result = results.constFind(site);
            if (result == results.cend())
                continue;
            const std::optional<qint64> days = result->certDaysLeft(now);
            if (days && *days <= within)
                expiring.append(site);
        }
        return expiring;
    }

    friend bool operator==(const UptimeState &, const UptimeState &) = default;
};
