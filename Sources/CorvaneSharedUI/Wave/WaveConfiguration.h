#pragma once

#include "CorvaneModels/Appearance/CompactWaveStyle.h"
#include "CorvaneModels/Appearance/CompactWaveTint.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <optional>

/// What decides how the compact wave looks: everything its host passes but the GIF and the
/// spectrum source. Equal when every field is equal (colours by value, levels element by element).
struct WaveConfiguration {
    CompactWaveStyle style = CompactWaveStyle::equalizer;
    CompactWaveTint tint = CompactWaveTint::lime;
    /// Colours taken from the artwork, for the album tint.
    QList<QColor> albumColors;
    /// The artwork's average colour, for the album-average tint.
    std::optional<QColor> albumAverage;
    /// Animation speed factor: durations are divided by it; 1 is normal.
    double speed = 1.0;
    /// Size factor of the bars, waves, rings and orbit.
    double intensity = 0.8;
    /// The latest band levels, about 0 to 1 each; seven expected.
    QList<double> spectrum;
    bool isPlaying = false;

    friend bool operator==(const WaveConfiguration &, const WaveConfiguration &) = default;
};

namespace WaveStructure {

/// The texts that decide whether a change needs the drawing rebuilt: style, tint, speed,
/// intensity, play state, each album colour and the average ("-" when none). The levels are
/// left out, so new levels only rescale the bars already drawn.
[[nodiscard]] QStringList of(const WaveConfiguration &configuration);

/// The shortest decimal text that reads back as `value` ("1", "0.8").
[[nodiscard]] QString number(double value);

} // namespace WaveStructure
