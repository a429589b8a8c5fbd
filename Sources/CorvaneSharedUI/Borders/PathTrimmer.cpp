/*
 * Flattens a path into points and their running distances from the start, then answers queries
 * from those two parallel lists. Cuts find their ends by binary search, while the search for
 * stretches near an area tests the edges one by one. An outline without length gives empty
 * results, since fractions of it would mean nothing.
 */
#include "PathTrimmer.h"

#include <QtCore/QLineF>

#include <algorithm>

PathTrimmer::PathTrimmer(const QPainterPath &path)
{
    // Subpaths follow one another, as the outline's length is measured.
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &point : polygon) {
            if (!m_points.isEmpty())
                m_length += QLineF(m_points.last(), point).length();
            m_points.append(point);
            m_distances.append(m_length);
        }
    }
}

QPointF PathTrimmer::pointAt(double distance, qsizetype &index) const
{
    // The first point at or past `distance`, then back one for the edge that holds it.
    const auto found = std::lower_bound(m_distances.cbegin(), m_distances.cend(), distance);
    // Distance 0 finds point 0, which has no edge before it, so the index starts at 1. The caller
    // must make sure there are two points.
    index = std::clamp<qsizetype>(found - m_distances.cbegin(), 1, m_points.size() - 1);
    const double start = m_distances[index - 1];
    const double span = m_distances[index] - start;
    // Repeated points make an edge of no length, which would divide by zero.
    const double t = span > 0 ? (distance - start) / span : 0;
    return m_points[index - 1] + (m_points[index] - m_points[index - 1]) * t;
}

QPainterPath PathTrimmer::segment(double from, double to) const
{
    QPainterPath piece;
    if (m_points.size() < 2 || !(m_length > 0))
        return piece;
    from = std::clamp(from, 0.0, 1.0) * m_length;
    to = std::clamp(to, 0.0, 1.0) * m_length;
    if (to < from)
        return piece;
    qsizetype first = 0;
    qsizetype last = 0;
    piece.moveTo(pointAt(from, first));
    const QPointF end = pointAt(to, last);
    // With points at distances 0, 10, 20 and 30, a cut from 5 to 25 gets first 1 and last 3, so
    // points 1 and 2 go between its ends.
    for (qsizetype i = first; i < last; ++i)
        piece.lineTo(m_points[i]);
    piece.lineTo(end);
    return piece;
}

QList<std::pair<double, double>> PathTrimmer::stretchesNear(const QRectF &area, double margin) const
{
    QList<std::pair<double, double>> stretches;
    if (m_points.size() < 2 || !(m_length > 0))
        return stretches;
    const QRectF near = area.adjusted(-margin, -margin, margin, margin);
    for (qsizetype i = 1; i < m_points.size(); ++i) {
        const QPointF &a = m_points[i - 1];
        const QPointF &b = m_points[i];
        // Compared by hand: QRectF::intersects() takes an edge along an axis for empty.
        const bool meets = std::max(a.x(), b.x()) >= near.left() && std::min(a.x(), b.x()) <= near.right()
            && std::max(a.y(), b.y()) >= near.top() && std::min(a.y(), b.y()) <= near.bottom();
        if (!meets)
            continue;
        const double from = m_distances[i - 1] / m_length;
        const double to = m_distances[i] / m_length;
        // Neighbouring edges divide the same stored distance by the same length, so exact equality
        // joins them.
        if (!stretches.isEmpty() && stretches.last().second == from)
            stretches.last().second = to;
        else
            stretches.append({from, to});
    }
    return stretches;
}
