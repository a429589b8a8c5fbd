/*
 * Computes frames, points and durations from a size, an intensity, a speed or an index, with no
 * state but a constant table of the two ribbon waves. Both bar functions find a centre x and leave
 * the vertical centring to `bar`. `orbitDot` builds on `orbitRadius`, while `ribbonPath` and
 * `timing` read the same wave table.
 */
#include "WaveGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Each `driftEnd` is one `ribbonWavelength` (18) in size, so a finished drift looks like its
// start; change them together or the loop will jump.
constexpr WaveGeometry::RibbonWave ribbonWaves[2] = {
    {.phase = 0, .amplitude = 0.24, .alpha = 1.0, .lineWidth = 2.2, .shadowOpacity = 0.35, .driftEnd = -18, .driftSeconds = 0.9},
    {.phase = std::numbers::pi, .amplitude = 0.13, .alpha = 0.62, .lineWidth = 1.1, .shadowOpacity = 0, .driftEnd = 18, .driftSeconds = 1.35},
};

/// A bar of the given width and height centred at x on the middle line.
QRectF bar(QSizeF bounds, double centreX, double width, double height)
{
    return {centreX - width / 2, bounds.height() / 2 - height / 2, width, height};
}

} // namespace

namespace WaveGeometry {

QRectF equalizerBar(QSizeF bounds, double intensity, int index)
{
    // The group width is six pitches plus one bar: 6 * 4.7 + 2.2 = 30.4. In a view 40 wide, bar 0
    // is centred at 4.8 + 1.1 = 5.9.
    constexpr double width = 2.2, pitch = 4.7, groupWidth = 30.4;
    const double centreX = (bounds.width() - groupWidth) * 0.5 + width / 2 + index * pitch;
    return bar(bounds, centreX, width, equalizerHeights[std::clamp(index, 0, 6)] * bounds.height() * intensity);
}

QRectF spectrumBar(QSizeF bounds, double intensity, int index)
{
    // Eleven pitches plus one bar: 11 * 4.2 + 2 = 48.2.
    constexpr double width = 2, pitch = 4.2, groupWidth = 48.2;
    const double centreX = (bounds.width() - groupWidth) * 0.5 + width / 2 + index * pitch;
    return bar(bounds, centreX, width, bounds.height() * 0.92 * intensity);
}

const RibbonWave &ribbonWave(int wave)
{
    return ribbonWaves[std::clamp(wave, 0, 1)];
}

QList<QPointF> ribbonPath(QSizeF bounds, double intensity, int wave)
{
    const RibbonWave &shape = ribbonWave(wave);
    const double w = bounds.width(), h = bounds.height();
    QList<QPointF> points;
    points.reserve(ribbonPointCount);
    for (int j = 0; j < ribbonPointCount; ++j) {
        // x runs from -w at j = 0 through 0 at j = 32 to 2w at j = 96. The spare width on each
        // side lets the line drift by up to w without showing an end.
        const double x = 3 * w * j / double(ribbonPointCount - 1) - w;
        const double y = h / 2 + intensity * shape.amplitude * h * std::sin(shape.phase + 2 * std::numbers::pi * x / ribbonWavelength);
        points.append({x, y});
    }
    return points;
}

double pulseDiameter(QSizeF bounds, double intensity)
{
    return std::min(bounds.width(), bounds.height()) * (intensity * 0.25 + 0.45);
}

double orbitRadius(QSizeF bounds, double intensity)
{
    return intensity * std::min(bounds.width(), bounds.height()) * 0.34;
}

QPointF orbitDot(QSizeF bounds, double intensity, int index)
{
    // A quarter turn per index; as y grows downwards in Qt Quick, dot 0 is at the right and dot 1
    // at the bottom.
    const double angle = index * 2 * std::numbers::pi * 0.25;
    const double radius = orbitRadius(bounds, intensity);
    return {bounds.width() / 2 + radius * std::cos(angle), bounds.height() / 2 + radius * std::sin(angle)};
}

double orbitDotSize(int index)
{
    return index == 0 ? 5 : 3.2;
}

Timing timing(double speed)
{
    // NaN and anything below the floor animate at the floor.
    const double s = speed >= minimumSpeed ? speed : minimumSpeed;
    // At speed 2 a pulse cycle takes 0.675 s; at speed 0 the floor of 0.1 makes it 13.5 s.
    return {.ribbonDrift = {ribbonWaves[0].driftSeconds / s, ribbonWaves[1].driftSeconds / s},
            .pulseCycle = 1.35 / s,
            .pulseStagger = 0.28 / s,
            .orbitTurn = 1.8 / s};
}

} // namespace WaveGeometry
