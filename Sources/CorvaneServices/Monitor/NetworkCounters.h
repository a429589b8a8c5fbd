#pragma once

#include <QtCore/QDateTime>

/// Bytes received and sent over all non-loopback interfaces, totalled by the system monitor
/// since it was created, at one reading.
struct NetworkCounters {
    quint64 received = 0;
    quint64 sent = 0;
    QDateTime at;

    friend bool operator==(const NetworkCounters &, const NetworkCounters &) = default;
};
