/*
 * Stores the line's points for the current series and frame, renewed by any setter that sees a
 * change, while the fill and the midline test are worked out on each read.
 */
#include "SparklinePoints.h"

#include "SparklineGeometry.h"

void SparklinePoints::setValues(const QList<double> &values)
{
    if (values == m_values)
        return;
    m_values = values;
    recompute();
}

void SparklinePoints::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    recompute();
}

void SparklinePoints::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    recompute();
}

bool SparklinePoints::showsMidline() const
{
    return SparklineGeometry::showsMidline(m_values);
}

QList<QPointF> SparklinePoints::fillPoints() const
{
    return SparklineGeometry::fillPoints(m_values, m_width, m_height);
}

void SparklinePoints::recompute()
{
    // Stored before the signal, because its handlers may read points() and lastPoint() at once.
    m_points = SparklineGeometry::points(m_values, m_width, m_height);
    emit inputChanged();
}

#include "moc_SparklinePoints.cpp"
