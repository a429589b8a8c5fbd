/*
 * Samples processor, memory and network use from the kernel's text files under a given root. Each
 * sample() compares fresh processor and network counters with those of the call before, so the
 * first successful call only sets the baseline and returns nothing. Network bytes are added up per
 * interface into running totals, and the rates come from the difference of two totals. Memory is a
 * momentary value and needs no earlier reading.
 */
#include "SystemMonitorService.h"

#include "SystemMonitor.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 readLimit = 1 << 20; // these files are a few kilobytes; never read more

// A file that cannot be opened gives empty bytes, which the parsers treat like missing fields.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // In small steps: /proc files report no size, and a buffer of the whole limit per read
    // costs more than the reading itself.
    QByteArray bytes;
    char chunk[4096];
    while (bytes.size() < readLimit) {
        // The last step is cut to what remains, so the result never exceeds the limit.
        const qint64 read = file.read(chunk, std::min<qint64>(qint64(sizeof chunk), readLimit - bytes.size()));
        if (read <= 0)
            break;
        bytes.append(chunk, read);
    }
    return bytes;
}

// The whole text must be a number; an empty or partly numeric field gives none, so it is not
// mistaken for a count of 0.
std::optional<quint64> toCount(QByteArrayView text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

constexpr unsigned loopbackFlag = 0x8; // IFF_LOOPBACK

} // namespace

SystemMonitorService::SystemMonitorService(QString root)
    : m_root(std::move(root))
{
}

QString SystemMonitorService::path(QLatin1StringView relative) const
{
    return QDir(m_root).filePath(relative);
}

std::optional<SystemSample> SystemMonitorService::sample(const QDateTime &now)
{
    // Read before the network: if this fails, the call ends with the totals and both baselines
    // untouched, and the next sample spans the longer interval.
    const std::optional<CPUTicks> ticks = readTicks();
    if (!ticks)
        return std::nullopt;
    // This call advances the totals, so it runs once per sample.
    const NetworkCounters network = networkCounters(now);

    if (m_lastTicks && m_lastNetwork) {
        const Memory memory = readMemory();
        const NetworkRates rates = SystemMonitor::rates(*m_lastNetwork, network);
        const double cpu = SystemMonitor::cpuUsage(*m_lastTicks, *ticks);
        // The baselines move only after the rates and load have been worked out from the old ones.
        m_lastTicks = ticks;
        m_lastNetwork = network;
        return SystemSample{cpu, memory.percent, memory.usedBytes, rates.received, rates.sent};
    }
    m_lastTicks = ticks;
    m_lastNetwork = network;
    return std::nullopt;
}

NetworkCounters SystemMonitorService::totals() const
{
    // The time is that of the last completed sample, and invalid before the first.
    return NetworkCounters{m_totals.received, m_totals.sent, m_lastNetwork ? m_lastNetwork->at : QDateTime()};
}

std::optional<CPUTicks> SystemMonitorService::readTicks() const
{
    // First line: "cpu  user nice system idle iowait irq softirq steal ...".
    const QByteArray text = readFile(path("proc/stat"_L1));
    // simplified() folds the double space after "cpu", which would otherwise split into an empty
    // field and shift the values.
    const QList<QByteArray> fields = text.split('\n').value(0).simplified().split(' ');
    if (fields.size() < 5 || fields.first() != "cpu")
        return std::nullopt;
    // Columns the line lacks stay 0; only the first four are required. The file lists nice before
    // system, unlike CPUTicks: "cpu 10 2 5 80 3 1 1" gives user 10, system 7, idle 83, nice 2.
    quint64 values[7] = {};
    const qsizetype count = std::min<qsizetype>(fields.size() - 1, 7);
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<quint64> value = toCount(fields[i + 1]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    const quint64 user = values[0], nice = values[1], system = values[2], idle = values[3];
    const quint64 iowait = values[4], irq = values[5], softirq = values[6];
    return CPUTicks{user, system + irq + softirq, idle + iowait, nice};
}

SystemMonitorService::Memory SystemMonitorService::readMemory() const
{
    std::optional<quint64> total;
    std::optional<quint64> available;
    const QByteArray text = readFile(path("proc/meminfo"_L1));
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "MemTotal:")
            total = toCount(fields[1]);
        else if (fields[0] == "MemAvailable:")
            available = toCount(fields[1]);
    }
    if (!total || !available || *total == 0)
        return {};
    // Held at 0 should more be available than the total, as the unsigned difference would wrap. A
    // total of 16,000,000 with 12,000,000 available gives 4,000,000 KiB used, or 25 per cent.
    const quint64 usedKiB = *total > *available ? *total - *available : 0;
    const double percent = std::min(100.0, static_cast<double>(usedKiB) / static_cast<double>(*total) * 100.0);
    return Memory{percent, usedKiB * 1024};
}

bool SystemMonitorService::isLoopback(const QString &interface) const
{
    const QByteArray flags = readFile(QDir(m_root).filePath(u"sys/class/net/"_s + interface + u"/flags"_s)).trimmed();
    bool ok = false;
    // Base 0 accepts the "0x" prefix the kernel writes: "0x9" has the loopback bit set, "0x1003"
    // does not.
    const uint value = flags.toUInt(&ok, 0);
    if (ok)
        return (value & loopbackFlag) != 0;
    // Without readable flags the usual loopback name decides.
    return interface == "lo"_L1;
}

NetworkCounters SystemMonitorService::networkCounters(const QDateTime &at)
{
    // Two header lines, then "  name: rx_bytes rx_packets ... (8 receive fields) tx_bytes ...".
    const QByteArray text = readFile(path("proc/net/dev"_L1));
    QHash<QString, RawCounters> scan;
    bool listed = false;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString name = QString::fromUtf8(line.left(colon).trimmed());
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        // Sent bytes are the ninth field, so a shorter line cannot be used; the header lines have
        // no colon or fail to parse as numbers.
        if (name.isEmpty() || fields.size() < 9)
            continue;
        const std::optional<quint64> received = toCount(fields[0]);
        const std::optional<quint64> sent = toCount(fields[8]);
        if (!received || !sent)
            continue;
        // Set before loopback is skipped, so a list holding only loopback still counts as a valid
        // reading and clears the earlier interfaces.
        listed = true;
        if (isLoopback(name))
            continue;
        scan.insert(name, RawCounters{*received, *sent});
    }
    // An unreadable list keeps the old raw counters, so the bytes moved meanwhile are counted at
    // the next good reading.
    if (!listed)
        return NetworkCounters{m_totals.received, m_totals.sent, at};

    for (auto it = scan.cbegin(); it != scan.cend(); ++it) {
        const auto previous = m_lastRaw.constFind(it.key());
        if (previous == m_lastRaw.cend())
            continue; // first seen: counted from the next reading on
        // An interface going from 1,000 to 1,500 bytes adds 500. Adding per interface lets each
        // counter wrap or reset without disturbing the others.
        m_totals.received += SystemMonitor::counterDelta(previous->received, it->received);
        m_totals.sent += SystemMonitor::counterDelta(previous->sent, it->sent);
    }
    // Replaced, not merged: an interface that vanished is forgotten, and if it returns it is first
    // seen again, so its old count is not compared with a restarted one.
    m_lastRaw = std::move(scan);
    return NetworkCounters{m_totals.received, m_totals.sent, at};
}
