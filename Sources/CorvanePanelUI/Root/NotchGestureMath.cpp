#include "NotchGestureMath.h"

#include <algorithm>
#include <cmath>

double rubberBand(double x, double dimension, double coefficient)
{
    if (!(x > 0) || dimension <= 0)
        return 0;
    return dimension * (1 - 1 / (x * coefficient / dimension + 1));
}

double dampedHorizontalSwipe(double x)
{
    if (!std::isfinite(x))
        return 0;
    return std::copysign(std::min(std::abs(x) * 0.45, 46.0), x);
}

QPointF predictedEndTranslation(QPointF translation, QPointF velocity)
{
    // The usual deceleration projection: a flick keeps going for half a second.
    constexpr double carry = 0.5;
    return translation + velocity * carry;
}
