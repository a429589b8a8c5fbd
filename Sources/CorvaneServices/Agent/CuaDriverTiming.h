#pragma once

/// How long the driver client waits, in seconds on the sleep-aware clock.
struct CuaDriverTiming {
    /// The longest wait for the answer to one request.
    double requestSeconds = 45;
    /// Between asking a driver to end and killing it.
    double terminateGraceSeconds = 2;
};
