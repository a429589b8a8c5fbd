/*
 * Computes the great-circle bearing and distance to the Kaaba on a sphere, and turns a bearing
 * into compass text. Coordinates arrive in degrees and become radians before any trigonometry;
 * bearing() converts its result back.
 */
#include "Qibla.h"

#include "CorvanePlatform/Text/CFormat.h"

#include <array>
#include <cmath>

namespace Qibla {

namespace {

constexpr double pi = 3.141592653589793;
// The Kaaba's latitude in radians and its sine and cosine, written out so every caller
// computes with the same values.
constexpr double kaabaLatitudeRadians = 0.37389315900848524;
constexpr double cosKaabaLatitude = 0.9309124572978149;
constexpr double sinKaabaLatitude = 0.36524238095782907;

constexpr std::array<const char *, 16> points = {"N",  "NNE", "NE", "ENE", "E",  "ESE", "SE", "SSE",
                                                 "S",  "SSW", "SW", "WSW", "W",  "WNW", "NW", "NNW"};

double radians(double degrees)
{
    return degrees * pi / 180;
}

} // namespace

double bearing(double latitude, double longitude)
{
    const double deltaLongitude = radians(kaabaLongitude - longitude);
    const double phi = radians(latitude);
    const double y = std::sin(deltaLongitude) * cosKaabaLatitude;
    const double x = std::cos(phi) * sinKaabaLatitude - std::sin(phi) * cosKaabaLatitude * std::cos(deltaLongitude);
    // atan2 gives -180 to 180 degrees, so 360 is added before the remainder: -67.5 becomes 292.5,
    // and 90 becomes 450 and then 90 again.
    const double theta = std::atan2(y, x) * 180 / pi;
    return std::fmod(theta + 360, 360);
}

double distanceKilometres(double latitude, double longitude)
{
    const double phi = radians(latitude);
    const double deltaLongitude = radians(kaabaLongitude - longitude);
    const double halfLatitude = std::sin((kaabaLatitudeRadians - phi) / 2);
    const double halfLongitude = std::sin(deltaLongitude / 2);
    const double a = halfLatitude * halfLatitude + std::cos(phi) * cosKaabaLatitude * halfLongitude * halfLongitude;
    // Near the point opposite the Kaaba, rounding can lift the root just above 1, where asin would
    // give NaN.
    return earthDiameterKilometres * std::asin(std::min(std::sqrt(a), 1.0));
}

QString compassPoint(double bearing)
{
    // fmod keeps the sign, so -390 gives -30, which the next step makes 330.
    double normalised = std::fmod(bearing, 360);
    if (normalised < 0)
        normalised += 360;
    // A tiny negative such as -1e-20 becomes exactly 360 when 360 is added.
    if (normalised >= 360)
        normalised -= 360;
    // Each point covers 22.5 degrees centred on itself. 292.5 gives 13, "WNW"; 350 gives 15.56,
    // rounded to 16, which wraps to 0, "N".
    const long index = std::lround(normalised / 22.5) % 16;
    return QString::fromLatin1(points[std::size_t(index)]);
}

QString display(double bearing)
{
    // "%.1f° %@": a full stop whatever the user's locale, and a tie rounded as printf does.
    return CFormat::fixed(bearing, 1) + QStringLiteral("° ") + compassPoint(bearing);
}

} // namespace Qibla
