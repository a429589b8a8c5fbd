#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtQml/qqmlregistration.h>

/// Where the sparkline's points lie in a frame of a given size, as the singleton
/// `SparklineGeometry`; the view only draws what it is given.
class SparklineGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Below this spread a series counts as flat and is drawn along the bottom edge.
    static constexpr double flatRange = 1e-9;

    using QObject::QObject;

    /// Whether the series is too short for a line: the view then draws its dashed midline.
    Q_INVOKABLE [[nodiscard]] static bool showsMidline(const QList<double> &values) { return values.size() < 2; }
    /// One point per value, the first on the left edge and the last on the right, the highest
    /// value on the top edge and the lowest on the bottom (y grows downwards), no inset.
    /// Empty for fewer than two values.
    Q_INVOKABLE [[nodiscard]] static QList<QPointF> points(const QList<double> &values, double width, double height);
    /// The points closed down to the bottom corners, right then left: the area under the line.
    Q_INVOKABLE [[nodiscard]] static QList<QPointF> fillPoints(const QList<double> &values, double width, double height);
};
