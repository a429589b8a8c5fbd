#include "TopPinnedContainer.h"

#include <cmath>

TopPinnedContainer::TopPinnedContainer(QQuickItem *parent)
    : QQuickItem(parent)
{
}

qreal TopPinnedContainer::pinnedX(qreal containerWidth, qreal childWidth)
{
    return std::round((containerWidth - childWidth) * 0.5);
}

void TopPinnedContainer::pinChildren()
{
    for (QQuickItem *child : childItems())
        child->setPosition({pinnedX(width(), child->width()), 0});
}

void TopPinnedContainer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        pinChildren();
}

void TopPinnedContainer::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange)
        pinChildren();
}

#include "moc_TopPinnedContainer.cpp"
