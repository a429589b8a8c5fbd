#pragma once

#include <functional>

class SystemSampler;

/// A feature's part of one sample of the machine's readings.
struct ReadingStep {
    /// Its place in the sample: readings are taken by ascending order.
    int order = 0;
    std::function<void(SystemSampler &)> take;
};
