#include "NotchMorphShapeItem.h"

#include <QtGui/QPainter>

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
    painter->fillPath(m_shape.path(QRectF(0, 0, width(), height())), m_color);
}
