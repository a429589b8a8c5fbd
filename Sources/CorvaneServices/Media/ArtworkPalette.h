#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <optional>

/// The colours the compact wave takes from the artwork. Pure; any thread. Each call scales the
/// whole image once, so callers compute them once per image rather than per read.
namespace ArtworkPalette {

/// The least saturation and brightness of an accent colour, so dull artwork still gives a
/// visible wave.
inline constexpr double minimumSaturation = 0.45;
inline constexpr double minimumBrightness = 0.58;

/// Three accent colours, left to right: the blended colour of each third of the image, its
/// saturation and brightness raised to at least the minimums. Empty for a null image.
[[nodiscard]] QList<QColor> colors(const QImage &image);

/// The blended colour of the whole image, opaque; none when the image is fully transparent
/// or null.
[[nodiscard]] std::optional<QColor> average(const QImage &image);

} // namespace ArtworkPalette
