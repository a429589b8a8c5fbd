#pragma once

#include "CPUTicks.h"
#include "NetworkCounters.h"
#include "NetworkRates.h"

#include <QtCore/QString>

/// The arithmetic of the system monitor.
namespace SystemMonitor {

/// Per cent of the processor time between two readings that was not idle; 0 when no time
/// passed, and 0 when a counter went backwards (a reading that cannot be compared).
[[nodiscard]] double cpuUsage(const CPUTicks &from, const CPUTicks &to);
/// The increase of a 32-bit byte counter, allowing one wrap-around.
[[nodiscard]] quint64 counterDelta(quint32 from, quint32 to);
/// The increase of a byte counter as the kernel lists it. Counters that fit in 32 bits keep
/// the 32-bit wrap rule (some drivers count in 32 bits); a larger counter that goes backwards
/// was reset, and its reading adds nothing.
[[nodiscard]] quint64 counterDelta(quint64 from, quint64 to);
/// Bytes per second between two readings; 0 when the second is not later.
[[nodiscard]] NetworkRates rates(const NetworkCounters &from, const NetworkCounters &to);
/// "1.0 MB/s" from 1,048,576 bytes per second on, else whole kilobytes: "512 KB/s".
[[nodiscard]] QString rateText(double bytesPerSecond);

} // namespace SystemMonitor
