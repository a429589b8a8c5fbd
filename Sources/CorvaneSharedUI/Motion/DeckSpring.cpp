#include "DeckSpring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// ζ this close to 1 takes the critically damped form, whose underdamped formula divides by ~0.
constexpr double criticalBand = 1e-6;

} // namespace

double DeckSpring::angularFrequency() const
{
    return 2.0 * std::numbers::pi / std::max(response, 1e-6);
}

double DeckSpring::value(double t) const
{
    const double w = angularFrequency();
    const double z = std::max(dampingFraction, 0.0);
    if (t <= 0)
        return 0;
    if (std::abs(z - 1.0) < criticalBand)
        return 1.0 - std::exp(-w * t) * (1.0 + w * t);
    if (z < 1.0) {
        const double wd = w * std::sqrt(1.0 - z * z);
        return 1.0 - std::exp(-z * w * t) * (std::cos(wd * t) + z * w / wd * std::sin(wd * t));
    }
    // Overdamped: two real decay rates.
    const double root = std::sqrt(z * z - 1.0);
    const double r1 = -w * (z - root);
    const double r2 = -w * (z + root);
    return 1.0 + (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r1 - r2);
}

double DeckSpring::velocity(double t) const
{
    const double w = angularFrequency();
    const double z = std::max(dampingFraction, 0.0);
    if (t <= 0)
        return 0;
    if (std::abs(z - 1.0) < criticalBand)
        return w * w * t * std::exp(-w * t);
    if (z < 1.0) {
        const double wd = w * std::sqrt(1.0 - z * z);
        return std::exp(-z * w * t) * (w * w / wd) * std::sin(wd * t);
    }
    const double root = std::sqrt(z * z - 1.0);
    const double r1 = -w * (z - root);
    const double r2 = -w * (z + root);
    return r1 * r2 * (std::exp(r1 * t) - std::exp(r2 * t)) / (r1 - r2);
}

double DeckSpring::settleTime() const
{
    const double w = angularFrequency();
    const double z = std::max(dampingFraction, 0.0);
    if (z > 0 && z < 1.0 - criticalBand) {
        // The response's distance from 1 is bounded by its decaying envelope.
        return std::log(1.0 / (settleTolerance * std::sqrt(1.0 - z * z))) / (z * w);
    }
    if (z <= 0)
        return 10.0 * std::max(response, 1e-6); // an undamped spring never settles: cut it off
    // Monotonic from here on: the first time within the tolerance is the settle time. Bisect on a
    // bracket that doubles until it holds the crossing.
    double high = 1.0 / w;
    while (1.0 - value(high) > settleTolerance)
        high *= 2.0;
    double low = 0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2.0;
        (1.0 - value(mid) > settleTolerance ? low : high) = mid;
    }
    return high;
}

int DeckSpring::durationMs() const
{
    return std::max(1, static_cast<int>(std::lround(settleTime() * 1000.0)));
}

QList<qreal> DeckSpring::bezierCurve() const
{
    const double total = settleTime();
    const bool overshoots = dampingFraction < 1.0 - criticalBand;
    // A Bézier piece stays inside the hull of its points: holding the points at 1 keeps a spring
    // that must not overshoot from doing so between samples.
    const auto held = [overshoots](double y) { return overshoots ? y : std::min(y, 1.0); };
    QList<qreal> points;
    points.reserve(segments * 6);
    const double step = 1.0 / segments;
    for (int i = 0; i < segments; ++i) {
        const double x0 = i * step;
        const double x1 = x0 + step;
        const double y0 = value(x0 * total);
        const bool last = i == segments - 1;
        const double y1 = last ? 1.0 : value(x1 * total);
        // Slopes in curve units (fraction of the value per fraction of the duration).
        const double m0 = velocity(x0 * total) * total;
        const double m1 = last ? 0.0 : velocity(x1 * total) * total;
        points << x0 + step / 3.0 << held(y0 + m0 * step / 3.0)
               << x1 - step / 3.0 << held(y1 - m1 * step / 3.0)
               << x1 << held(y1);
    }
    points[points.size() - 2] = 1.0;
    points[points.size() - 1] = 1.0;
    return points;
}
