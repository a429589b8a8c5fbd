#pragma once

#include <QtCore/QtGlobal>

/// Processor time since boot, summed over all processors, in clock ticks.
struct CPUTicks {
    quint64 user = 0;
    quint64 system = 0; ///< kernel time, interrupts included
    quint64 idle = 0;   ///< time waiting for input or output included
    quint64 nice = 0;

    friend bool operator==(const CPUTicks &, const CPUTicks &) = default;
};
