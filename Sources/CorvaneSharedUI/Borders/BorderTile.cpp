#include "BorderTile.h"

#include "BorderItem.h"

#include <QtGui/QPainter>

BorderTile::BorderTile(BorderItem &owner) : QQuickPaintedItem(&owner), m_owner(owner)
{
    setAntialiasing(true);
}

void BorderTile::paint(QPainter *painter)
{
    // The owner draws in its own coordinates; what lies outside this tile is clipped away.
    painter->translate(-position());
    m_owner.paintTile(*painter, QRectF(position(), size()));
}
