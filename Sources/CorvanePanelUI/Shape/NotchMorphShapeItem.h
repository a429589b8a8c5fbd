/*
 * Offers the chassis outline to QML as an item, with the geometry in one plain struct and the
 * colour and line width beside it. The setters of the geometry and the line width share one
 * private helper that stores, signals and schedules a repaint; painting then builds the path
 * afresh from the struct and the item's current size.
 */
#pragma once

#include "NotchMorphShape.h"

#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

/// Fills the chassis outline (NotchMorphShape) over the item's bounds, or, with a line width,
/// strokes it inside its edge. Each of the six numbers can be animated on its own; a change
/// repaints only when the value differs.
class NotchMorphShapeItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NotchMorphShape)
    Q_PROPERTY(double topLeading READ topLeading WRITE setTopLeading NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double topTrailing READ topTrailing WRITE setTopTrailing NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double bottomLeading READ bottomLeading WRITE setBottomLeading NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double bottomTrailing READ bottomTrailing WRITE setBottomTrailing NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double bloom READ bloom WRITE setBloom NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double insetAmount READ insetAmount WRITE setInsetAmount NOTIFY shapeChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    /// 0 fills; above 0 strokes the outline inside its edge with this width.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY shapeChanged FINAL)

public:
    explicit NotchMorphShapeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] double topLeading() const { return m_shape.topLeading; }
    void setTopLeading(double value) { assign(m_shape.topLeading, value); }
    [[nodiscard]] double topTrailing() const { return m_shape.topTrailing; }
    void setTopTrailing(double value) { assign(m_shape.topTrailing, value); }
    [[nodiscard]] double bottomLeading() const { return m_shape.bottomLeading; }
    void setBottomLeading(double value) { assign(m_shape.bottomLeading, value); }
    [[nodiscard]] double bottomTrailing() const { return m_shape.bottomTrailing; }
    void setBottomTrailing(double value) { assign(m_shape.bottomTrailing, value); }
    [[nodiscard]] double bloom() const { return m_shape.bloom; }
    void setBloom(double value) { assign(m_shape.bloom, value); }
    [[nodiscard]] double insetAmount() const { return m_shape.insetAmount; }
    // A stroke adds half its width to this: an inset of 2 with a line width of 4 puts the stroke's
    // centre 4 inside the bounds and its outer edge 2 inside.
    void setInsetAmount(double value) { assign(m_shape.insetAmount, value); }
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double value) { assign(m_lineWidth, value); }

    [[nodiscard]] const NotchMorphShape &shape() const { return m_shape; }

    // Qt may call this on the render thread while the GUI thread is blocked, so it should only
    // read the members.
    void paint(QPainter *painter) override;

signals:
    // Shared by seven properties, so a change of one re-evaluates the bindings on all of them.
    void shapeChanged();
    void colorChanged();

private:
    void assign(qreal &field, double value);

    NotchMorphShape m_shape;
    QColor m_color = Qt::black;
    qreal m_lineWidth = 0;
};
