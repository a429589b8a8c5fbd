#pragma once

#include <QtCore/QString>

/// Direction and distance from a point on Earth to the Kaaba, and the short text the
/// direction is shown in. Pure: no state, no requests, any thread.
namespace Qibla {

inline constexpr double kaabaLatitude = 21.4225;
inline constexpr double kaabaLongitude = 39.8262;
/// Twice the mean radius of the Earth, in kilometres; distances are on a sphere.
inline constexpr double earthDiameterKilometres = 12742.0176;

/// The initial great-circle bearing to the Kaaba in degrees clockwise from true north, in [0, 360).
[[nodiscard]] double bearing(double latitude, double longitude);
/// The great-circle distance to the Kaaba in kilometres.
[[nodiscard]] double distanceKilometres(double latitude, double longitude);
/// The nearest of the 16 compass points ("N", "NNE", …); any finite bearing.
[[nodiscard]] QString compassPoint(double bearing);
/// "292.5° WNW": the bearing as passed with one decimal, and its compass point.
[[nodiscard]] QString display(double bearing);

} // namespace Qibla
