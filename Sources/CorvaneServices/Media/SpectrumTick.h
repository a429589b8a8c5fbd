#pragma once

#include "SpectrumState.h"

#include <QtCore/QList>

#include <optional>

/// The outcome of one step of the procedural spectrum.
struct SpectrumTick {
    /// The state after the step.
    SpectrumState next;
    /// The levels to publish; absent when quiet.
    std::optional<QList<double>> bands;
    /// Nothing sounds: disabled, or paused with every level at or below 0.01.
    bool quiet = true;

    friend bool operator==(const SpectrumTick &, const SpectrumTick &) = default;
};
