#include "SystemSparklinePoints.h"

#include "SystemMonitorCardLogic.h"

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
    area.append(QPointF(m_width, m_height));
    area.append(QPointF(0, m_height));
    return area;
}

void SystemSparklinePoints::recompute()
{
    m_points = SystemMonitorCardLogic::sparkline(m_values, m_ceiling, m_width, m_height);
    emit inputChanged();
}
