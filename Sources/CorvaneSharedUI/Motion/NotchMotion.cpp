/*
 * Turns progress and phase into numbers QML can draw with. The durations derive from the policy's
 * resize length, the curves share one Bézier solver, and transform() hands known styles to
 * NotchContentTransform. Nothing here keeps state.
 */
#include "NotchMotion.h"

#include "NotchContentTransform.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A cubic Bézier timing curve through (0, 0), (x1, y1), (x2, y2), (1, 1): the value at the
// time `progress`, found by bisection on the curve's parameter (its time grows with it).
double timingCurve(double x1, double y1, double x2, double y2, double progress)
{
    // Written as a negation so that NaN also gives 0.
    if (!(progress > 0))
        return 0;
    if (progress >= 1)
        return 1;
    const auto bezier = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    double low = 0;
    double high = 1;
    // Forty halvings narrow the parameter to about 1e-12. For easeIn(0.5), the first midpoint 0.5
    // has time 0.6575, so the upper half is dropped; the search ends near 0.374 with value 0.315.
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (bezier(x1, x2, mid) < progress ? low : high) = mid;
    }
    return bezier(y1, y2, (low + high) / 2);
}

} // namespace

NotchMotion::NotchMotion(QObject *parent) : QObject(parent) {}

int NotchMotion::chassisDuration()
{
    return int(std::lround(NotchMotionPolicy::resizeDuration * 1000));
}

int NotchMotion::removalFadeDuration()
{
    return int(std::lround(NotchMotionPolicy::resizeDuration * removalFadeShare * 1000));
}

int NotchMotion::removalFadeDelay()
{
    // Subtracting the rounded numbers makes fade and resize end on the same millisecond: 400 and
    // 180 would give 220.
    return chassisDuration() - removalFadeDuration();
}

double NotchMotion::chassis(double progress)
{
    return timingCurve(0.2, 0, 0, 1, progress);
}

double NotchMotion::easeIn(double progress)
{
    return timingCurve(0.42, 0, 1, 1, progress);
}

double NotchMotion::amplitude(bool expanded)
{
    return expanded ? 1.0 : 0.5;
}

NotchMotionSample NotchMotion::transform(const QString &style, double phase, double amplitude, bool fades)
{
    NotchMotionSample value;
    if (const auto known = fromRaw<NotchAnimationStyle>(style))
        value = NotchContentTransform::at(*known, phase, amplitude, fades);
    else if (fades)
        value.opacity = 1 - std::clamp(std::isfinite(phase) ? phase : 0.0, 0.0, 1.0);
    return value;
}

#include "moc_NotchMotion.cpp"
