#pragma once

#include "CorvaneModels/Appearance/NotchAnimationStyle.h"

#include <QtCore/QHashFunctions>
#include <QtQmlIntegration/qqmlintegration.h>

/// The transform of the panel's content at one point of its appear or disappear transition.
/// Default-constructed, it holds the resting values (content fully shown).
struct NotchMotionSample {
    Q_GADGET
    QML_VALUE_TYPE(notchMotionSample)
    Q_PROPERTY(double scaleX MEMBER scaleX CONSTANT FINAL)
    Q_PROPERTY(double scaleY MEMBER scaleY CONSTANT FINAL)
    Q_PROPERTY(double x MEMBER x CONSTANT FINAL)
    Q_PROPERTY(double y MEMBER y CONSTANT FINAL)
    Q_PROPERTY(double rotation MEMBER rotation CONSTANT FINAL)
    Q_PROPERTY(double tilt MEMBER tilt CONSTANT FINAL)
    Q_PROPERTY(double blur MEMBER blur CONSTANT FINAL)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT FINAL)

public:
    /// Horizontal scale, anchored at the top centre.
    double scaleX = 1;
    /// Vertical scale, anchored at the top centre.
    double scaleY = 1;
    /// Horizontal offset in points.
    double x = 0;
    /// Vertical offset in points; negative moves the content up.
    double y = 0;
    /// In-plane rotation in degrees.
    double rotation = 0;
    /// Rotation in degrees about the horizontal axis through the top edge.
    double tilt = 0;
    /// Blur radius in points.
    double blur = 0;
    /// 0 to 1.
    double opacity = 1;

    NotchMotionSample() = default;
    /// The sample of `style` at `phase` (0 fully shown, 1 fully gone; out-of-range and
    /// non-finite phases are limited, not a number counting as 0). `amplitude` is the strength
    /// of the movement, limited to 0...1 except by `wobble`; a non-finite amplitude moves
    /// nothing.
    NotchMotionSample(NotchAnimationStyle style, double phase, double amplitude = 1);

    friend bool operator==(const NotchMotionSample &, const NotchMotionSample &) = default;
};

[[nodiscard]] size_t qHash(const NotchMotionSample &sample, size_t seed = 0) noexcept;
