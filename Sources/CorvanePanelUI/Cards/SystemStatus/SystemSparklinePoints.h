#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtQml/qqmlregistration.h>

/// A system sparkline's points for the view that holds it: the history, its ceiling and the
/// frame go in, the line and the area under it come out, worked out again on any change.
class SystemSparklinePoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY inputChanged FINAL)
    Q_PROPERTY(double ceiling READ ceiling WRITE setCeiling NOTIFY inputChanged FINAL)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputChanged FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY inputChanged FINAL)
    /// sparkline() of the inputs; none for fewer than two values.
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY inputChanged FINAL)
    /// The line closed down to the bottom corners, right then left; none without a line.
    Q_PROPERTY(QList<QPointF> area READ area NOTIFY inputChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<double> values() const { return m_values; }
    void setValues(const QList<double> &values);
    [[nodiscard]] double ceiling() const { return m_ceiling; }
    void setCeiling(double ceiling);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

    [[nodiscard]] QList<QPointF> points() const { return m_points; }
    [[nodiscard]] QList<QPointF> area() const;

    /// The sparkline's points in a `width` by `height` frame, the ceiling on the top edge and
    /// anything above it too; none for fewer than two values or a ceiling of 0 or less.
    [[nodiscard]] static QList<QPointF> sparkline(const QList<double> &values, double ceiling, double width,
                                                  double height);

signals:
    void inputChanged();

private:
    void recompute();

    QList<double> m_values;
    double m_ceiling = 100;
    double m_width = 0;
    double m_height = 0;
    QList<QPointF> m_points;
};
