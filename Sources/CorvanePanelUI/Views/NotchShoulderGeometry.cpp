/*
 * Computes the shape of a panel shoulder and the figures of a beam that runs along its flare.
 * outline() and beamPath() share one flare, worked out in a frame with its origin at the
 * lower-left corner and then shifted to the rectangle, so the beam lies exactly on the outline's
 * edge. The dash figures build on a reference length, and the beam's phase on the wall clock and a
 * period. The functions keep no changing state, so equal arguments give equal results.
 */
#include "NotchShoulderGeometry.h"

#include <QtCore/QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = PathElement::Kind;

// The dash's share of the reference length and its longest length, per animation.
struct DashShape {
    // Multiplied by the scale and the reference length to give the wished dash length.
    double fraction;
    // Upper limit of the dash before scaling; unscaled, it also lengthens the whole dash pattern.
    double cap;
};

DashShape dashShape(HoverBeamAnimation animation)
{
    switch (animation) {
    case HoverBeamAnimation::subtle: return {0.12, 24};
    case HoverBeamAnimation::comet: return {0.16, 30};
    case HoverBeamAnimation::processing: return {0.22, 38};
    case HoverBeamAnimation::pulse: return {0.20, 34};
    case HoverBeamAnimation::spark: return {0.09, 18};
    case HoverBeamAnimation::longTrail: return {0.28, 48};
    case HoverBeamAnimation::breathe: return {0.22, 38};
    }
    // Reached only by a value outside the enumerators; it uses the comet's figures.
    return {0.16, 30};
}

// The flare of a shoulder in R's own frame (origin at its lower-left corner, y up).
struct Flare {
    QPointF top;      // the outer top corner, where the flare starts
    QPointF end;      // its lower end on the bottom edge
    QPointF control1; // leaves the top corner horizontally
    QPointF control2; // meets the bottom edge vertically
};

// With a size of 20 by 30, radius 12 and inset 4, the left flare runs from (0, 30) to (16, 0) with
// controls (12, 30) and (16, 22.5); the right one is its mirror image, from (20, 30) to (4, 0). An
// inset wider than the shoulder is clamped, which puts the lower end straight below the outer
// corner.
Flare flare(const QSizeF &size, bool isLeft, double radius, double wallInset)
{
    const double w = size.width();
    const double h = size.height();
    const double tension = NotchShoulderGeometry::flareTension(radius);
    const double outerX = isLeft ? 0 : w;
    const double endX = isLeft ? std::max(w - wallInset, 0.0) : std::min(wallInset, w);
    return {QPointF(outerX, h), QPointF(endX, 0), QPointF(outerX + (endX - outerX) * tension, h),
            QPointF(endX, h * tension)};
}

// Only curves carry control points and a closing element carries no coordinates, so those are left
// untouched.
QList<PathElement> moved(QList<PathElement> elements, QPointF by)
{
    for (PathElement &element : elements) {
        if (element.kind == Kind::closeSubpath)
            continue;
        element.point += by;
        if (element.kind == Kind::curveTo) {
            element.control1 += by;
            element.control2 += by;
        }
    }
    return elements;
}

QPointF bezier(const std::array<QPointF, 4> &p, double t)
{
    const double u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

double chordLength(const std::array<QPointF, 4> &segment)
{
    double length = 0;
    QPointF previous = segment[0];
    // Ten straight chords stand in for the curve, so the sum is never longer than the curve
    // itself.
    for (int step = 1; step <= 10; ++step) {
        const QPointF point = bezier(segment, step / 10.0);
        length += std::hypot(point.x() - previous.x(), point.y() - previous.y());
        previous = point;
    }
    return length;
}

} // namespace

namespace NotchShoulderGeometry {

// Insets the bounds on four sides: 40 by 30 with a padding of 5 gives a rectangle at (5, 5) of 30
// by 20.
QRectF shoulderRect(const QSizeF &bounds, double padding)
{
    return QRectF(padding, padding, bounds.width() - 2 * padding, bounds.height() - 2 * padding);
}

// Grows in a straight line from 0.35 to 0.75 as the radius goes from 0 to 12, and stays there
// beyond: a radius of 6 gives 0.55. A NaN radius takes the lowest value.
double flareTension(double radius)
{
    if (!(radius > 0))
        return 0.35;
    return 0.35 + 0.4 * std::min(radius, 12.0) / 12;
}

QList<PathElement> outline(const QRectF &rect, bool isLeft, double radius, double topRadius, double wallInset)
{
    const double w = rect.width();
    const double h = rect.height();
    const Flare curve = flare(rect.size(), isLeft, radius, wallInset);
    const double innerX = isLeft ? w : 0;
    // The corner may take at most 0.6 of the shorter side: a 20 by 30 shoulder asked for 15 gets
    // 12. A negative radius becomes 0, and the corner curve is then left out.
    const double corner = std::max(0.0, std::min(0.6 * std::min(w, h), topRadius));

    QList<PathElement> elements{{Kind::moveTo, curve.top, {}, {}},
                                {Kind::lineTo, QPointF(isLeft ? innerX - corner : innerX + corner, h), {}, {}}};
    if (corner > 0)
        elements.append({Kind::curveTo, QPointF(innerX, h - corner), QPointF(innerX, h), QPointF(innerX, h - corner)});
    elements.append({Kind::lineTo, QPointF(innerX, 0), {}, {}});
    elements.append({Kind::lineTo, curve.end, {}, {}});
    // The flare is walked upwards here, from its lower end to the top, so its control points swap
    // places compared with beamPath().
    elements.append({Kind::curveTo, curve.top, curve.control2, curve.control1});
    elements.append({Kind::closeSubpath, {}, {}, {}});
    // topLeft() holds the smallest x and y, which is the lower-left corner in a frame whose y
    // grows upwards.
    return moved(elements, rect.topLeft());
}

QList<PathElement> beamPath(const QRectF &rect, bool isLeft, double radius, double wallInset)
{
    const Flare curve = flare(rect.size(), isLeft, radius, wallInset);
    return moved({{Kind::moveTo, curve.top, {}, {}}, {Kind::curveTo, curve.end, curve.control1, curve.control2}},
                 rect.topLeft());
}

// Measures three joined curves instead of the drawn flare. The corner size e is at least 2 but
// never more than half the height: at a height of 30, a radius of 20 gives 15.
double referenceLength(const QSizeF &size, bool isLeft, double radius)
{
    const double w = size.width();
    const double h = size.height();
    const double e = std::min(0.5 * h, std::max(radius, 2.0));
    const double inner = std::min(w, 8.0);
    const double k = 0.28 * h;
    std::array<std::array<QPointF, 4>, 3> segments{{
        {QPointF(w, e), QPointF(w, 0), QPointF(w - e, 0), QPointF(w - e, 0)},
        {QPointF(w - e, 0), QPointF(w - 0.35 * e, 0), QPointF(inner + 0.25 * e, k), QPointF(inner + e, k)},
        {QPointF(inner + e, k), QPointF(inner + 0.2 * e, k), QPointF(inner, k + 0.2 * e), QPointF(inner, k + e)},
    }};
    if (!isLeft) {
        // The mirror image, walked the other way round.
        std::reverse(segments.begin(), segments.end());
        for (auto &segment : segments) {
            std::reverse(segment.begin(), segment.end());
            for (QPointF &point : segment)
                point.setX(w - point.x());
        }
    }
    double length = 0;
    for (const auto &segment : segments)
        length += chordLength(segment);
    return length;
}

// The two figures add up to the length plus the cap, which is more than the length, so the pattern
// does not repeat within it. Comet at scale 1 over 100 gives a dash of 16 and a remainder of 114,
// together 130.
Dash dashPattern(HoverBeamAnimation animation, double scale, double referenceLength)
{
    const DashShape shape = dashShape(animation);
    const double length = std::max(referenceLength, 1.0);
    const double shortest = scale < 0.5 ? 3 : 7;
    // The cap has the last word over the minimum: subtle at scale 0.1 over 100 wishes for 1.2, is
    // raised to 3 and ends at 2.4.
    const double dash = std::min(shape.cap * scale, std::max(shape.fraction * scale * length, shortest));
    return {dash, length + shape.cap - dash};
}

double beamPeriod(double speed)
{
    // Speed 1 gives 3 seconds. Speeds below 0.4, zero and negative ones included, give 7.5, so
    // there is no division by zero.
    return 3 / std::max(speed, 0.4);
}

// Counting from a fixed instant gives callers with the same time and period the same phase, with
// no start time to share. The result lies from 0 up to the period.
double beamPhase(const QDateTime &now, double period)
{
    if (!(period > 0))
        return 0;
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const double seconds = static_cast<double>(reference.msecsTo(now)) / 1000.0;
    const double phase = std::fmod(seconds, period);
    // fmod keeps the sign of its first argument, so times before the reference come out negative:
    // one second before it, with a period of 3, gives -1 and is moved to 2.
    return phase < 0 ? phase + period : phase;
}

// The window's ratio comes before the screen's. A missing, zero or negative value passes the
// choice on, and 2 is used when neither will do.
double scaleFactor(std::optional<double> window, std::optional<double> screen)
{
    if (window && *window > 0)
        return *window;
    if (screen && *screen > 0)
        return *screen;
    return 2;
}

} // namespace NotchShoulderGeometry
