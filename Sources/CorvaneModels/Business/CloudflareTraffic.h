#pragma once

#include <QtCore/QtGlobal>

/// A zone's traffic by UTC day.
struct CloudflareTraffic {
    qint64 todayVisitors = 0;
    qint64 yesterdayVisitors = 0;
    qint64 todayRequests = 0;

    friend bool operator==(const CloudflareTraffic &, const CloudflareTraffic &) = default;
};
