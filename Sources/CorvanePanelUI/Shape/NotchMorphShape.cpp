#include "NotchMorphShape.h"

#include <algorithm>

namespace {

// A quarter turn of radius `radius` round `centre`, from `startDegrees` clockwise on screen.
// QPainterPath counts angles anticlockwise on screen, hence the signs. A zero radius is a
// sharp corner: the lines either side already meet there.
void corner(QPainterPath &path, QPointF centre, qreal radius, qreal startDegrees)
{
    if (radius <= 0)
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    path.arcTo(box, -startDegrees, -90);
}

} // namespace

QPainterPath NotchMorphShape::path(const QRectF &rect) const
{
    const QRectF r = rect.adjusted(insetAmount, insetAmount, -insetAmount, -insetAmount);
    const qreal flare = r.width() * 0.025 * bloom;
    const qreal left = r.left() - flare;
    const qreal right = r.right() + flare;
    const qreal top = r.top();
    const qreal bottom = r.bottom();

    const qreal limit = std::min(r.width(), r.height()) * 0.5;
    const qreal extra = 6 * bloom;
    const auto clamp = [&](qreal radius) { return std::max<qreal>(0, std::min(limit, radius + extra)); };
    const qreal tl = clamp(topLeading);
    const qreal tt = clamp(topTrailing);
    const qreal br = clamp(bottomTrailing);
    const qreal bl = clamp(bottomLeading);

    QPainterPath path;
    path.moveTo(left + tl, top);
    path.lineTo(right - tt, top);
    corner(path, {right - tt, top + tt}, tt, -90);
    path.lineTo(right, bottom - br);
    corner(path, {right - br, bottom - br}, br, 0);
    path.lineTo(left + bl, bottom);
    corner(path, {left + bl, bottom - bl}, bl, 90);
    path.lineTo(left, top + tl);
    corner(path, {left + tl, top + tl}, tl, 180);
    path.closeSubpath();
    return path;
}
