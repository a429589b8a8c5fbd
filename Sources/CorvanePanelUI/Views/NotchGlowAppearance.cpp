/*
 * Works out the glow's colours, layers, pulse progress and outlines as functions of their
 * arguments, sharing only constant tables. An ambient layer joins one palette colour with the row
 * of layerShapes at the same index, scaled by brightness and spread. It carries the two ends of
 * its pulse, and pulseAt gives the progress from 0 to 1 for a layer's pulse duration. Outlines are
 * lists of path elements, which interpolated blends one by one.
 */
#include "NotchGlowAppearance.h"

#include "CorvaneModels/Geometry/NotchHaloPath.h"

#include <QtCore/QEasingCurve>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QColor rgb(float red, float green, float blue)
{
    return QColor::fromRgbF(red, green, blue);
}

// Strength, radius and offset of each ambient layer, as multiples of the brightness and the
// spread, and the pulse's one-way duration before dividing by the speed.
struct LayerShape {
    double opacity;
    double radius;
    QPointF offset;
    double duration;
};

// A row's position is also the index of its palette colour, so reordering rows changes which
// colour gets which shape. The unequal durations let the layers drift out of step.
constexpr LayerShape layerShapes[3] = {
    {0.68, 1.1, QPointF(-0.08, -0.04), 3.4},
    {0.5, 0.86, QPointF(0.1, -0.03), 3.95},
    {0.38, 1.34, QPointF(0, -0.12), 4.5},
};

// Progress is not clamped: 0 gives `from`, 1 gives `to`, and values outside that range overshoot.
QPointF mix(QPointF from, QPointF to, double progress)
{
    return from + (to - from) * progress;
}

} // namespace

namespace NotchGlowAppearance {

std::array<QColor, 3> paletteColors(GlowPalette palette)
{
    const QColor white = rgb(1, 1, 1);
    switch (palette) {
    case GlowPalette::aurora: return {rgb(0.65f, 1.0f, 0.2f), rgb(0.0f, 0.9f, 0.55f), rgb(0.0f, 0.75f, 1.0f)};
    case GlowPalette::lime: return {rgb(0.35f, 1.0f, 0.15f), rgb(0.84f, 1.0f, 0.38f), white};
    case GlowPalette::ocean: return {rgb(0.0f, 0.65f, 1.0f), rgb(0.25f, 0.35f, 1.0f), rgb(0.6f, 0.3f, 1.0f)};
    case GlowPalette::sunset: return {rgb(1.0f, 0.3f, 0.55f), rgb(1.0f, 0.55f, 0.15f), rgb(1.0f, 0.8f, 0.3f)};
    case GlowPalette::pearl: return {white, rgb(0.75f, 0.85f, 1.0f), rgb(0.55f, 0.7f, 1.0f)};
    case GlowPalette::ultraviolet: return {rgb(0.6f, 0.25f, 1.0f), rgb(0.35f, 0.4f, 1.0f), rgb(0.0f, 0.8f, 1.0f)};
    case GlowPalette::ember: return {rgb(1.0f, 0.25f, 0.15f), rgb(1.0f, 0.55f, 0.1f), rgb(1.0f, 0.8f, 0.35f)};
    case GlowPalette::glacier: return {rgb(0.9f, 1.0f, 1.0f), rgb(0.35f, 0.85f, 1.0f), rgb(0.2f, 0.5f, 1.0f)};
    case GlowPalette::candy: return {rgb(1.0f, 0.35f, 0.7f), rgb(0.65f, 0.35f, 1.0f), rgb(0.25f, 0.85f, 1.0f)};
    case GlowPalette::solar: return {rgb(1.0f, 0.85f, 0.25f), rgb(1.0f, 0.55f, 0.15f), white};
    }
    // The recursion ends after one step, since aurora has its own case.
    return paletteColors(GlowPalette::aurora);
}

AmbientLayer ambientLayer(GlowPalette palette, int index, double spread, double brightness, double pulseSpeed)
{
    // Both the shapes and the colours hold three entries, so an index of -1 reads the first and 7
    // the last.
    const int i = std::clamp(index, 0, 2);
    const LayerShape &shape = layerShapes[i];
    AmbientLayer layer;
    layer.color = paletteColors(palette)[static_cast<std::size_t>(i)];
    layer.opacity = shape.opacity * brightness;
    layer.radius = shape.radius * spread;
    layer.offset = shape.offset * spread;
    // A speed of 0 or less gives an endless duration, which pulseAt answers with 0, the pulse's
    // starting end. Speed 2 halves the first layer's 3.4 to 1.7.
    layer.pulseDuration = pulseSpeed > 0 ? shape.duration / pulseSpeed : std::numeric_limits<double>::infinity();
    layer.pulseDelay = 0.7 * i;
    layer.pulseOpacityFrom = 0.58 * layer.opacity;
    layer.pulseOpacityTo = std::min(1.28 * layer.opacity, 1.0);
    // Only the first layer changes radius as it pulses: a spread of 20 gives radius 22, running
    // from 16.28 to 27.28.
    layer.pulseRadiusFrom = i == 0 ? 0.74 * layer.radius : layer.radius;
    layer.pulseRadiusTo = i == 0 ? 1.24 * layer.radius : layer.radius;
    // The 3 is added whatever the spread, so the layer sinks as it pulses: at spread 20 the first
    // layer's y goes from -0.8 to 1.8.
    layer.pulseOffsetTo = QPointF(1.5 * layer.offset.x(), 1.5 * layer.offset.y() + 3);
    return layer;
}

HoverLayer hoverLayer(GlowPalette palette, double spread, bool boost)
{
    // The values are positional and must follow the order of HoverLayer's fields.
    return {paletteColors(palette)[0], boost ? 0.55 : 0, (boost ? 1.28 : 1.1) * spread, QPointF(0, -0.06 * spread)};
}

double hoverTransitionDuration(bool reduceMotion, bool conservesEnergy)
{
    return reduceMotion || conservesEnergy ? 0 : 0.18;
}

bool pulseRuns(bool isAnimating, bool reduceMotion, bool conservesEnergy, bool shown)
{
    return isAnimating && !reduceMotion && !conservesEnergy && shown;
}

double pulseAt(double seconds, double duration)
{
    // The negated comparisons also catch NaN, which would pass a plain `<= 0` test. Times before
    // the start give 0.
    if (!(duration > 0) || !std::isfinite(duration) || !(seconds > 0) || !std::isfinite(seconds))
        return 0;
    // The curve of the drawing's pulse animation, each way.
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        bezier.addCubicBezierSegment({0.42, 0}, {0.58, 1}, {1, 1});
        return bezier;
    }();
    // One lap is a way out and a way back: with duration 3.4, second 3.4 gives 1 and second 6.8 is
    // back at 0.
    const double lap = std::fmod(seconds, 2 * duration);
    return lap < duration ? curve.valueForProgress(lap / duration)
                          : 1 - curve.valueForProgress((lap - duration) / duration);
}

int blurRadius(double radius, double scale)
{
    const double reach = 2 * std::max(radius, 0.0) * std::max(scale, 0.0);
    if (!(reach > 0) || !std::isfinite(reach))
        return 0;
    // Rounded up so the blur is not cut short, then capped: radius 11 at scale 2 gives 44, radius
    // 22 gives 64 instead of 88.
    return std::min(static_cast<int>(std::ceil(reach)), 64);
}

QSizeF radiusScale(const QSizeF &panel, double radius, double wanted)
{
    const double growth = wanted - radius;
    // Each side gains the growth at both ends: going from radius 10 to 20, a length of 200 scales
    // by 1.1 and one of 40 by 1.5. An empty length keeps 1, and shrinking stops at 0.
    const auto scale = [growth](double length) { return length > 0 ? std::max(0.0, (length + 2 * growth) / length) : 1.0; };
    return {scale(panel.width()), scale(panel.height())};
}

QList<PathElement> outline(const QRectF &panelRect, double topRadius, double bottomRadius, double rightTopRadius,
                           double rightBottomRadius)
{
    // The outline's "top" is its larger y; here y grows downwards, so the visual top corners
    // take the outline's bottom radii.
    return NotchHaloPath::make(panelRect, bottomRadius, rightBottomRadius, topRadius, rightTopRadius);
}

QList<PathElement> interpolated(const QList<PathElement> &from, const QList<PathElement> &to, double progress)
{
    // Elements are paired by position, so outlines of different length cannot be blended and the
    // target is taken at once.
    if (from.size() != to.size())
        return to;
    QList<PathElement> result = to;
    for (qsizetype index = 0; index < to.size(); ++index) {
        const PathElement &a = from.at(index);
        PathElement &b = result[index];
        // Returns the untouched target, not `result`, whose earlier elements are already blended.
        if (a.kind != b.kind)
            return to;
        b.point = mix(a.point, b.point, progress);
        b.control1 = mix(a.control1, b.control1, progress);
        b.control2 = mix(a.control2, b.control2, progress);
    }
    return result;
}

} // namespace NotchGlowAppearance
