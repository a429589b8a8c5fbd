#pragma once

#include "CorvaneModels/Appearance/HoverBeamAnimation.h"

/// What the chassis draws around its content, from the panel's mode and the model's settings.
namespace NotchChassisStyle {

/// Calm: content cross-fades, nothing decorates continuously. Reduce motion, energy saving
/// and a playing adhan each make the panel calm.
[[nodiscard]] bool calm(bool reduceMotion, bool conservesEnergy, bool adhanPlaying);

/// Only reduce motion and energy saving take every animation away; an adhan keeps the calm
/// ease-out curves.
[[nodiscard]] bool stripsAnimations(bool reduceMotion, bool conservesEnergy);

/// The white outline's opacity: none on a compact panel with shoulders, 0.12 expanded, 0.16
/// compact, and 0.08 more while hovered unless motion is reduced.
[[nodiscard]] double outlineOpacity(bool expanded, double shoulderWidth, bool hovering, bool reduceMotion);

struct BeamInputs {
    bool enabled = false;
    bool inCompact = false;
    bool inExpanded = false;
    bool expanded = false;
    bool hovering = false;
    bool calm = false;
};

/// The hover beam runs round the chassis.
[[nodiscard]] bool showsHoverBeam(const BeamInputs &inputs);

/// One lap of the beam, in seconds: 3 / max(speed, 0.4).
[[nodiscard]] double beamPeriod(double speed);

/// The beam's brightness pulses with it: the pulse and breathe animations.
[[nodiscard]] bool beamPulses(HoverBeamAnimation animation);

/// The welcome's pulsing glow is drawn.
[[nodiscard]] bool showsWelcomeGlow(bool welcomePresented, bool calm);

} // namespace NotchChassisStyle
