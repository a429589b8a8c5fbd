#pragma once

#include <QtCore/qglobal.h>

/// One day's analytics totals; zero until a report fills them.
struct GAMetrics {
    qint64 users = 0;
    qint64 sessions = 0;
    qint64 views = 0;
    qint64 keyEvents = 0;

    friend bool operator==(const GAMetrics &, const GAMetrics &) = default;
};
