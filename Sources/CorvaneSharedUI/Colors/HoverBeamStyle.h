#pragma once

#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "SystemColor.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QList>
#include <QtCore/QStringView>
#include <QtGui/QColor>

#include <optional>

/// How strongly the animated border around the notch shows.
enum class AnimatedBorderMode { idle, focused, processing };

/// The mode's name as views spell it ("idle", "focused", "processing").
[[nodiscard]] QLatin1StringView name(AnimatedBorderMode mode);
/// The mode a view's name stands for; none for an unknown name.
[[nodiscard]] std::optional<AnimatedBorderMode> animatedBorderModeNamed(QStringView name);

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
