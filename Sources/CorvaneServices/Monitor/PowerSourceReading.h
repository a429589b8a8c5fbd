#pragma once

#include <QtCore/QtGlobal>

#include <optional>

/// One power source as a battery reader found it, before the battery rule picks one: the
/// capacities in the source's own unit (energy, charge or per mille), none when not reported.
struct PowerSourceReading {
    std::optional<qint64> currentCapacity;
    std::optional<qint64> maxCapacity;
    bool isCharging = false;
    /// The computer runs on the power adapter.
    bool isPluggedIn = false;

    friend bool operator==(const PowerSourceReading &, const PowerSourceReading &) = default;
};
