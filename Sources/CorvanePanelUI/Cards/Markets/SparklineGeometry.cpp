/*
 * Scales a series to the frame by its own lowest and highest values, and builds the fill's outline
 * from the same points.
 */
#include "SparklineGeometry.h"

#include <algorithm>

QList<QPointF> SparklineGeometry::points(const QList<double> &values, double width, double height)
{
    if (showsMidline(values))
        return {};
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    const double lo = *lowest;
    double range = *highest - lo;
    // Avoids dividing by a spread near zero: each value then lands at, or within a hair of, the
    // full height.
    if (range < flatRange)
        range = 1;
    const double last = double(values.size() - 1);
    QList<QPointF> made;
    made.reserve(values.size());
    // The values 10, 20, 15 in a 100 by 40 frame give (0, 40), (50, 0), (100, 20).
    for (qsizetype i = 0; i < values.size(); ++i)
        made.append({width * double(i) / last, (1 - (values.at(i) - lo) / range) * height});
    return made;
}

QList<QPointF> SparklineGeometry::fillPoints(const QList<double> &values, double width, double height)
{
    QList<QPointF> made = points(values, width, height);
    if (made.isEmpty())
        return made;
    const QPointF first = made.constFirst();
    made.append({width, height});
    made.append({0, height});
    made.append(first);
    return made;
}

#include "moc_SparklineGeometry.cpp"
