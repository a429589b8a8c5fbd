#pragma once

#include <QtCore/QPointF>

/// One element of an outline path, in the coordinates of the rectangle it was made for. A
/// plain value so the models stay free of QtGui; views turn a list of them into their own
/// path type.
struct PathElement {
    enum class Kind {
        moveTo,
        lineTo,
        /// A cubic Bézier curve from the current point to `point`.
        curveTo,
        closeSubpath,
    };

    Kind kind = Kind::moveTo;
    /// The end point; unused by `closeSubpath`.
    QPointF point;
    /// The first control point of a `curveTo`.
    QPointF control1;
    /// The second control point of a `curveTo`.
    QPointF control2;

    friend bool operator==(const PathElement &, const PathElement &) = default;
};
