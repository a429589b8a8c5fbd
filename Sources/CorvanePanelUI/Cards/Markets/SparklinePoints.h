#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtQml/qqmlregistration.h>

/// A market sparkline's points for the view that holds it: the series and the frame go in,
/// SparklineGeometry's points come out, worked out again whenever either changes.
class SparklinePoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY inputChanged FINAL)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputChanged FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY inputChanged FINAL)
    Q_PROPERTY(bool showsMidline READ showsMidline NOTIFY inputChanged FINAL)
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY inputChanged FINAL)
    Q_PROPERTY(QList<QPointF> fillPoints READ fillPoints NOTIFY inputChanged FINAL)
    /// The newest value's point; the origin when there is no line.
    Q_PROPERTY(QPointF lastPoint READ lastPoint NOTIFY inputChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<double> values() const { return m_values; }
    void setValues(const QList<double> &values);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

    [[nodiscard]] bool showsMidline() const;
    [[nodiscard]] QList<QPointF> points() const { return m_points; }
    [[nodiscard]] QList<QPointF> fillPoints() const;
    [[nodiscard]] QPointF lastPoint() const { return m_points.isEmpty() ? QPointF() : m_points.constLast(); }

signals:
    void inputChanged();

private:
    void recompute();

    QList<double> m_values;
    double m_width = 0;
    double m_height = 0;
    QList<QPointF> m_points;
};
