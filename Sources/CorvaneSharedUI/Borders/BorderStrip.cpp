#include "BorderStrip.h"

#include "BorderItem.h"

#include <QtGui/QPainter>

BorderStrip::BorderStrip(BorderItem &owner, bool countsFrames)
    : QQuickPaintedItem(&owner), m_owner(owner), m_countsFrames(countsFrames)
{
    setAntialiasing(true);
}

void BorderStrip::paint(QPainter *painter)
{
    // The owner draws in its own coordinates; what lies outside this band is clipped away.
    painter->translate(-position());
    m_owner.paintFrame(*painter, m_countsFrames);
}
