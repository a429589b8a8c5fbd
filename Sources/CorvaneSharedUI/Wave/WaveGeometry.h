#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

/// Where the compact wave's styles draw, in points of a view of the given size. Pure functions,
/// evaluated once per drawing.
namespace WaveGeometry {

/// Relative heights of the equalizer's seven bars, left to right.
inline constexpr double equalizerHeights[7] = {0.48, 0.72, 0.94, 1.0, 0.86, 0.64, 0.44};
/// Points of each ribbon wave.
inline constexpr int ribbonPointCount = 97;
/// Points a ribbon wave takes to repeat itself.
inline constexpr double ribbonWavelength = 18;
/// The slowest speed the styles animate at, so a speed of 0 cannot stop or break them.
inline constexpr double minimumSpeed = 0.1;

/// Frame of equalizer bar `index` (0…6): 2.2 wide at a pitch of 4.7, the group centred.
[[nodiscard]] QRectF equalizerBar(QSizeF bounds, double intensity, int index);
/// Frame of spectrum bar `index` (0…11): 2 wide at a pitch of 4.2, the group centred.
[[nodiscard]] QRectF spectrumBar(QSizeF bounds, double intensity, int index);

/// The two ribbon waves: the main one (0) and its echo (1) half a wave behind.
struct RibbonWave {
    double phase;
    double amplitude; ///< of the view's height, times the intensity
    double alpha; ///< of the stroke colour
    double lineWidth;
    double shadowOpacity; ///< while playing
    double driftEnd; ///< the drift's end, in points: one wavelength left or right
    double driftSeconds; ///< at speed 1
};
[[nodiscard]] const RibbonWave &ribbonWave(int wave);
/// The wave's 97 points from one width left of the view to one width right of it.
[[nodiscard]] QList<QPointF> ribbonPath(QSizeF bounds, double intensity, int wave);

/// Diameter of the pulse's rings at rest.
[[nodiscard]] double pulseDiameter(QSizeF bounds, double intensity);
/// Radius of the orbit's track.
[[nodiscard]] double orbitRadius(QSizeF bounds, double intensity);
/// Centre of orbit dot `index` (0…3), a quarter turn apart from the right.
[[nodiscard]] QPointF orbitDot(QSizeF bounds, double intensity, int index);
/// Diameter of orbit dot `index`: the first is larger.
[[nodiscard]] double orbitDotSize(int index);

/// How long the styles' motions take at a speed, in seconds.
struct Timing {
    double ribbonDrift[2]; ///< one wavelength of the main wave and of the echo
    double pulseCycle; ///< one ring's swell and fade
    double pulseStagger; ///< between the starts of consecutive rings
    double orbitTurn; ///< one turn of the orbit

    friend bool operator==(const Timing &, const Timing &) = default;
};
/// The durations divided by the speed, taken as at least 0.1.
[[nodiscard]] Timing timing(double speed);

} // namespace WaveGeometry
