#pragma once

/// Network throughput between two readings, in bytes per second.
struct NetworkRates {
    double received = 0;
    double sent = 0;

    friend bool operator==(const NetworkRates &, const NetworkRates &) = default;
};
