#pragma once

#include <QtCore/QList>

/// Revenue figures, as one reading gave them (in the account's smallest currency unit).
struct PolarSnapshot {
    qint64 todayRevenue = 0;
    qint64 yesterdayRevenue = 0;
    qint64 todayOrders = 0;
    qint64 last7DaysRevenue = 0;
    qint64 monthlyRecurringRevenue = 0;
    qint64 activeSubscriptions = 0;
    QList<qint64> daily; ///< revenue per day, oldest first

    friend bool operator==(const PolarSnapshot &, const PolarSnapshot &) = default;
};
