#pragma once

#include "CPUTicks.h"
#include "NetworkCounters.h"
#include "SystemSample.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <optional>

/// Takes one reading of the machine's load each time it is asked: processor use and network
/// throughput since the previous reading, and memory in use. Reads /proc/stat, /proc/meminfo,
/// /proc/net/dev and /sys/class/net/<interface>/flags under a root folder. GUI thread.
class SystemMonitorService
{
public:
    /// `root` is prepended to every path read; tests give a fixture folder.
    explicit SystemMonitorService(QString root = QStringLiteral("/"));

    /// The reading at `now`; none on the first call and whenever the processor time cannot
    /// be read (then nothing is stored).
    std::optional<SystemSample> sample(const QDateTime &now = QDateTime::currentDateTimeUtc());

    /// The network totals so far (bytes over all non-loopback interfaces since creation).
    [[nodiscard]] NetworkCounters totals() const;

private:
    struct RawCounters {
        quint64 received = 0;
        quint64 sent = 0;
    };
    struct Memory {
        double percent = 0;
        quint64 usedBytes = 0;
    };

    [[nodiscard]] std::optional<CPUTicks> readTicks() const;
    [[nodiscard]] Memory readMemory() const;
    NetworkCounters networkCounters(const QDateTime &at);
    [[nodiscard]] bool isLoopback(const QString &interface) const;
    [[nodiscard]] QString path(QLatin1StringView relative) const;

    QString m_root;
    std::optional<CPUTicks> m_lastTicks;
    std::optional<NetworkCounters> m_lastNetwork;
    QHash<QString, RawCounters> m_lastRaw;
    RawCounters m_totals;
};
