#pragma once

#include "WaveConfiguration.h"

#include <QtCore/QList>
#include <QtGui/QColor>

/// The colours of the compact wave's elements.
namespace WaveColors {

/// The colours of a tint, in order; the album tints fall back to lime without artwork colours.
[[nodiscard]] QList<QColor> palette(CompactWaveTint tint, const QList<QColor> &albumColors,
                                    const std::optional<QColor> &albumAverage);

/// The colour of element `index` under the configuration's tint: the palette's colours in turn.
[[nodiscard]] QColor at(const WaveConfiguration &configuration, int index);

/// The spectrum's own colour of bar `index` of twelve: violet at the left to red at the right.
[[nodiscard]] QColor spectrum(int index);

} // namespace WaveColors
