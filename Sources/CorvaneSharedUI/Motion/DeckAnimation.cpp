#include "DeckAnimation.h"

#include <algorithm>

DeckAnimation DeckAnimation::fromSpring(const DeckSpring &spring)
{
    return {spring.bezierCurve(), spring.durationMs(), spring};
}

DeckAnimation DeckAnimation::easeOut(int durationMs)
{
    return {{0.0, 0.0, 0.58, 1.0, 1.0, 1.0}, durationMs, std::nullopt};
}

qreal DeckAnimation::valueAt(qreal progress) const
{
    if (!(progress > 0))
        return 0;
    if (progress >= 1)
        return 1;
    if (spring)
        return spring->value(progress * spring->settleTime());
    // Ease-out, cubic Bézier (0, 0) (0.58, 1): find the curve parameter whose time is `progress`
    // (time grows with it), then read the value there.
    const auto bezier = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    double low = 0;
    double high = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (bezier(0.0, 0.58, mid) < progress ? low : high) = mid;
    }
    return bezier(0.0, 1.0, (low + high) / 2);
}

#include "moc_DeckAnimation.cpp"
