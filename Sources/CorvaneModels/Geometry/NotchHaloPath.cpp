#include "NotchHaloPath.h"

#include <algorithm>
#include <cmath>

namespace {

// Places the control points of a cubic curve so it approximates a quarter circle.
constexpr qreal kappa = 0.5522847498307936;

qreal limitedRadius(qreal radius, qreal largest)
{
    if (!std::isfinite(radius) || radius < 0)
        return 0;
    return std::min(radius, largest);
}

PathElement lineTo(qreal x, qreal y)
{
    return {PathElement::Kind::lineTo, QPointF(x, y), {}, {}};
}

PathElement curveTo(QPointF point, QPointF control1, QPointF control2)
{
    return {PathElement::Kind::curveTo, point, control1, control2};
}

} // namespace

namespace NotchHaloPath {

QList<PathElement> make(const QRectF &rect, qreal topLeft, qreal topRight, qreal bottomLeft,
                        qreal bottomRight)
{
    const QRectF r = rect.normalized();
    const qreal minX = r.x();
    const qreal minY = r.y();
    const qreal maxX = r.x() + r.width();
    const qreal maxY = r.y() + r.height();

    const qreal largest = std::max(std::min(r.width(), r.height()) / 2, qreal(0));
    const qreal tl = limitedRadius(topLeft, largest);
    const qreal tr = limitedRadius(topRight, largest);
    const qreal bl = limitedRadius(bottomLeft, largest);
    const qreal br = limitedRadius(bottomRight, largest);

    return {
        {PathElement::Kind::moveTo, QPointF(minX + bl, minY), {}, {}},
        lineTo(maxX - br, minY),
        curveTo({maxX, minY + br}, {maxX - br + kappa * br, minY}, {maxX, minY + br - kappa * br}),
        lineTo(maxX, maxY - tr),
        curveTo({maxX - tr, maxY}, {maxX, maxY - tr + kappa * tr}, {maxX - tr + kappa * tr, maxY}),
        lineTo(minX + tl, maxY),
        curveTo({minX, maxY - tl}, {minX + tl - kappa * tl, maxY}, {minX, maxY - tl + kappa * tl}),
        lineTo(minX, minY + bl),
        curveTo({minX + bl, minY}, {minX, minY + bl - kappa * bl}, {minX + bl - kappa * bl, minY}),
        {PathElement::Kind::closeSubpath, {}, {}, {}},
    };
}

} // namespace NotchHaloPath
