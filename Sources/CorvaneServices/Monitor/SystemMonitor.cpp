/*
 * Turns pairs of counter readings into processor load, byte increases and network rates, and
 * formats a rate as text. The functions keep no state: the caller holds the earlier reading and
 * passes it as `from`. Counters are unsigned, so each function decides what a backward step means
 * before or while subtracting.
 */
#include "SystemMonitor.h"

#include <array>
#include <charconv>

namespace SystemMonitor {

double cpuUsage(const CPUTicks &from, const CPUTicks &to)
{
    // Without this test an unsigned difference would wrap to a huge number.
    if (to.user < from.user || to.system < from.system || to.idle < from.idle || to.nice < from.nice)
        return 0;
    const quint64 busy = (to.user - from.user) + (to.system - from.system) + (to.nice - from.nice);
    const quint64 total = busy + (to.idle - from.idle);
    // With 20 user, 10 system and 70 idle ticks more, 30 of 100 were busy: 30 per cent.
    return total > 0 ? static_cast<double>(busy) / static_cast<double>(total) * 100.0 : 0.0;
}

quint64 counterDelta(quint32 from, quint32 to)
{
    if (to >= from)
        return to - from;
    // From 4,294,967,290 to 10 gives 16: 6 up to the wrap, then 10.
    return quint64(to) + (quint64(1) << 32) - from;
}

quint64 counterDelta(quint64 from, quint64 to)
{
    if (to >= from)
        return to - from;
    // `to` is smaller than `from` here, so both fit and the casts lose nothing.
    if (from <= 0xFFFF'FFFFu)
        return counterDelta(quint32(from), quint32(to));
    return 0;
}

NetworkRates rates(const NetworkCounters &from, const NetworkCounters &to)
{
    const double interval = static_cast<double>(from.at.msecsTo(to.at)) / 1000.0;
    // An invalid time also ends here, since msecsTo() then gives 0.
    if (!(interval > 0))
        return {};
    // Differences modulo 2^64, as unsigned arithmetic gives them.
    return {static_cast<double>(to.received - from.received) / interval,
            static_cast<double>(to.sent - from.sent) / interval};
}

QString rateText(double bytesPerSecond)
{
    // to_chars writes the C locale's digits whatever locale the application runs in, and rounds
    // like printf, halves to even (512 bytes: "0 KB/s").
    const bool megabytes = bytesPerSecond >= 1'048'576.0;
    const double value = megabytes ? bytesPerSecond / 1'048'576.0 : bytesPerSecond / 1024.0;
    // Room for the largest double, which has 309 digits before the point.
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, megabytes ? 1 : 0);
    if (written.ec != std::errc())
        return {};
    const QString number = QString::fromLatin1(digits.data(), written.ptr - digits.data());
    return number + (megabytes ? QStringLiteral(" MB/s") : QStringLiteral(" KB/s"));
}

} // namespace SystemMonitor
