#pragma once

#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "SystemColor.h"

#include <QtCore/QList>
#include <QtGui/QColor>

/// How strongly the animated border around the notch shows.
enum class AnimatedBorderMode { idle, focused, processing };

/// Opacity of the trail's core.
[[nodiscard]] double opacity(AnimatedBorderMode mode);
/// Opacity of the glow around the trail.
[[nodiscard]] double glowOpacity(AnimatedBorderMode mode);
/// Length of the trail as a fraction of the outline's length.
[[nodiscard]] double trailLength(AnimatedBorderMode mode);

/// The border mode the hover beam draws for the user's animation choice.
[[nodiscard]] AnimatedBorderMode animatedBorderMode(HoverBeamAnimation animation);
/// Multiplies the mode's trail length.
[[nodiscard]] double hoverBeamTrailScale(HoverBeamAnimation animation);
/// The stops of the beam's angular gradient, in order around the outline, spread evenly;
/// named colours and the deck accent take the drawing view's scheme.
[[nodiscard]] QList<QColor> hoverBeamColors(HoverBeamGradient gradient, ColorScheme scheme);
