/*
 * Stores the outline's numbers and colour and paints them. A setter that changes something signals
 * first and then asks for a repaint with update().
 */
#include "NotchMorphShapeItem.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

NotchMorphShapeItem::NotchMorphShapeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void NotchMorphShapeItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

// `field` is one of m_shape's numbers or m_lineWidth. The comparison is exact, so even a tiny
// animation step repaints.
void NotchMorphShapeItem::assign(qreal &field, double value)
{
    if (field == value)
        return;
    field = value;
    emit shapeChanged();
    update();
}

void NotchMorphShapeItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, width(), height());
    // A negative width fills too.
    if (m_lineWidth <= 0) {
        painter->fillPath(m_shape.path(bounds), m_color);
        return;
    }
    // Inside the edge: the stroke's centre runs half a line in.
    painter->strokePath(m_shape.inset(m_lineWidth / 2).path(bounds), QPen(m_color, m_lineWidth));
}

#include "moc_NotchMorphShapeItem.cpp"
