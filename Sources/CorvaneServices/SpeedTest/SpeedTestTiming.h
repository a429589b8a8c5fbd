#pragma once

#include <QtCore/QtGlobal>

#include <chrono>

/// The clock and sizes of one speed test; tests shorten the times.
struct SpeedTestTiming {
    /// Progress figures per measurement, one every `tick`: 16 × 0.5 s make the 8-s window.
    int ticks = 16;
    std::chrono::milliseconds tick{500};
    /// How long the download waits for the answer to its ping.
    std::chrono::milliseconds pingDeadline{5000};
    /// The most one measurement may take, connection included.
    std::chrono::milliseconds limit{15000};
    /// Upload messages kept queued, each `chunkBytes` long: 24 × 256 KiB.
    int window = 24;
    qsizetype chunkBytes = 256 * 1024;
    /// How long a closing connection may take to hand over what is queued before it is cut.
    std::chrono::milliseconds closeGrace{1000};

    friend bool operator==(const SpeedTestTiming &, const SpeedTestTiming &) = default;
};
