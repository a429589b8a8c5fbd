#pragma once

/// One accelerometer reading, passed from a motion provider to the knock detector.
struct MotionSample {
    double timestamp = 0; ///< seconds of system uptime when the reading was taken
    double x = 0;         ///< acceleration along each axis, in units of standard gravity
    double y = 0;
    double z = 0;

    friend bool operator==(const MotionSample &, const MotionSample &) = default;
};
