#pragma once

#include "ThermalState.h"

#include <QtCore/QRectF>

/// Timing and staging rules for resizing the panel. Rectangles are in screen coordinates with
/// y growing upwards.
namespace NotchMotionPolicy {

/// Duration of an animated panel resize, in seconds.
inline constexpr double resizeDuration = 0.26;

/// True when animations should be cut back: in a low-power mode, or when the machine runs
/// serious or critical.
[[nodiscard]] bool conservesEnergy(bool lowPower, ThermalState thermal);

/// The intermediate frame of a two-stage resize: large enough for both frames, centred on
/// the target's middle x and hanging from the target's top edge.
[[nodiscard]] QRectF stageFrame(const QRectF &current, const QRectF &target);

} // namespace NotchMotionPolicy
