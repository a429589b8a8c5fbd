/*
 * Lays out child cards in the polish step, which runs before the next frame is drawn. Changes of
 * units, children or size only request a polish, so several of them in one frame cost one layout
 * pass. That pass reads each card's placement and writes the resulting frame to the card's
 * properties.
 */
#include "CardGridLayout.h"

#include "CardGridGeometry.h"
#include "GridSlotKey.h"

namespace {

// Writes through the property system, so a QML Behavior on the card sees the change.
void assign(QQuickItem *card, const char *name, qreal current, qreal value)
{
    // qFuzzyCompare is unreliable around zero, hence the shift by one; skipping equal values
    // avoids needless property writes.
    if (!qFuzzyCompare(current + 1, value + 1))
        card->setProperty(name, value);
}

} // namespace

CardGridLayout::CardGridLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
    updateImplicitSize();
}

void CardGridLayout::setUnits(int units)
{
    if (units == m_units)
        return;
    m_units = units;
    // The implicit size is updated before the signal, so handlers of unitsChanged read a matching
    // height.
    updateImplicitSize();
    emit unitsChanged();
    polish();
}

void CardGridLayout::updateImplicitSize()
{
    const QSizeF size = CardGridGeometry::sizeThatFits(std::nullopt, m_units);
    setImplicitSize(size.width(), size.height());
}

void CardGridLayout::updatePolish()
{
    const QRectF bounds(0, 0, width(), height());
    for (QQuickItem *card : childItems()) {
        // A Repeater that makes the cards is a child too, with nothing to draw.
        if (card->inherits("QQuickRepeater"))
            continue;
        const QRectF frame = CardGridGeometry::frame(GridSlotKey::placementOf(card), bounds);
        assign(card, "x", card->x(), frame.x());
        assign(card, "y", card->y(), frame.y());
        assign(card, "width", card->width(), frame.width());
        assign(card, "height", card->height(), frame.height());
    }
}

void CardGridLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
    QQuickItem::itemChange(change, value);
}

void CardGridLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Card frames are relative to this item, so moving it alone needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

#include "moc_CardGridLayout.cpp"
