/*
 * Each setter that changes an input runs recompute(), which rebuilds the stored line and emits the
 * one signal shared by the properties. The closed area is built from that line on each read.
 */
#include "SystemSparklinePoints.h"

#include <algorithm>

void SystemSparklinePoints::setValues(const QList<double> &values)
{
    if (values == m_values)
        return;
    m_values = values;
    recompute();
}

void SystemSparklinePoints::setCeiling(double ceiling)
{
    if (ceiling == m_ceiling)
        return;
    m_ceiling = ceiling;
    recompute();
}

void SystemSparklinePoints::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    recompute();
}

void SystemSparklinePoints::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    recompute();
}

QList<QPointF> SystemSparklinePoints::area() const
{
    if (m_points.size() < 2)
        return {};
    QList<QPointF> area = m_points;
    // The line ends at the right edge, so the right corner comes first; swapping the two would
    // make the outline cross itself.
    area.append(QPointF(m_width, m_height));
    area.append(QPointF(0, m_height));
    return area;
}

void SystemSparklinePoints::recompute()
{
    // The points are replaced before the signal, so its handlers read the new line.
    m_points = sparkline(m_values, m_ceiling, m_width, m_height);
    emit inputChanged();
}

QList<QPointF> SystemSparklinePoints::sparkline(const QList<double> &values, double ceiling, double width,
                                                double height)
{
    if (values.size() < 2 || !(ceiling > 0))
        return {};
    // Two values or more are certain here, so the divisor is at least 1; five values across 100
    // lie 25 apart.
    const double step = width / double(values.size() - 1);
    QList<QPointF> points;
    points.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        points.append({step * double(i), height * (1 - std::min(values.at(i) / ceiling, 1.0))});
    return points;
}

#include "moc_SystemSparklinePoints.cpp"
