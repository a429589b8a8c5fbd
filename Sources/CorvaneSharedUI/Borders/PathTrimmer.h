#pragma once

#include <QtCore/QList>
#include <QtGui/QPainterPath>

#include <utility>

/// Cuts stretches out of an outline by fractions of its length, measured from where its path
/// begins in the direction it is drawn. The outline is flattened once; every cut after that is
/// a walk along the flattened points.
class PathTrimmer
{
public:
    PathTrimmer() = default;
    explicit PathTrimmer(const QPainterPath &path);

    [[nodiscard]] double length() const { return m_length; }
    /// The part of the outline from `from` to `to` (0 ≤ from ≤ to ≤ 1) as an open path.
    [[nodiscard]] QPainterPath segment(double from, double to) const;
    /// The stretches of the outline, as fractions `from` ≤ `to` in order, whose flattened
    /// edges come within `margin` of `area`. Each ends at a point farther than `margin` from
    /// `area`, or at the outline's start or end, so a stroke no wider than twice `margin` drawn
    /// along these stretches alone paints in `area` what it paints drawn whole.
    [[nodiscard]] QList<std::pair<double, double>> stretchesNear(const QRectF &area, double margin) const;

private:
    [[nodiscard]] QPointF pointAt(double distance, qsizetype &index) const;

    QList<QPointF> m_points;
    /// Distance along the outline to each point.
    QList<double> m_distances;
    double m_length = 0;
};
