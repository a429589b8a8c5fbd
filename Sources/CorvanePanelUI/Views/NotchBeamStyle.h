#pragma once

#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"

#include <QtGui/QColor>

/// How the hover beam looks: its colour and the strokes, opacities and glow of the three
/// lines it is drawn with (a faint base line, the coloured dash with its glow, and a short
/// white head at the dash's leading end). Lengths are points.
namespace NotchBeamStyle {

/// The strokes of the beam's three lines.
struct Layers {
    QColor baseStroke;
    double baseWidth = 0;
    double baseOpacity = 0;
    QColor glowStroke;
    double glowWidth = 0;
    QColor shadowColor;
    /// The glow's strength, 0 while the beam is hidden.
    double shadowOpacity = 0;
    double shadowRadius = 0;
    double glowOpacity = 0;
    QColor headStroke;
    double headWidth = 0;
    double headOpacity = 0;

    friend bool operator==(const Layers &, const Layers &) = default;
};

/// The beam's one colour per gradient choice (opaque).
[[nodiscard]] QColor beamColor(HoverBeamGradient style);

/// The three lines for the given choices; all three are transparent while not `visible`.
[[nodiscard]] Layers layers(HoverBeamGradient style, HoverBeamAnimation animation, double brightness,
                            double spread, double width, bool visible);

} // namespace NotchBeamStyle
