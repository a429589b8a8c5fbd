#pragma once

#include "CorvaneFeatures/Kit/FeatureRequests.h"

#include <QtCore/QDateTime>
#include <QtCore/QLatin1StringView>

#include <functional>

class SecretBackend;
class SecretCache;
class SettingsStore;
class SleepClock;

/// What the composition root hands every feature: the one settings store, the clock its waits
/// and timeouts run on, the time now, the secret store with its cache, what it may ask of the
/// rest of the application, and the operation trace. Every reference outlives the feature.
struct FeatureContext {
    SettingsStore &settings;
    SleepClock &clock;
    SecretBackend &secrets;
    SecretCache &secretCache;
    FeatureRequests &requests;
    /// The current time; tests turn it.
    std::function<QDateTime()> now;
    /// Told the name of each operation as it starts, so tests can follow what ran; may be empty.
    std::function<void(QLatin1StringView)> trace;

    /// Tells the trace, when there is one, that `operation` starts.
    void traceOperation(QLatin1StringView operation) const
    {
        if (trace)
            trace(operation);
    }
};
