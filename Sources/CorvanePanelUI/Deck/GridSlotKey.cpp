/*
 * Holds one card's grid placement in a QML attached object, parented to the card and so destroyed
 * with it. Each setter copies the placement, changes one part and passes the copy to store(),
 * which alone writes the field, emits the one signal the properties share and asks the card's
 * parent item to lay out again.
 */
#include "GridSlotKey.h"

#include "CardGridGeometry.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

GridSlotKey::GridSlotKey(QObject *card)
    : QObject(card), m_placement(CardGridGeometry::defaultPlacement())
{
}

GridSlotKey *GridSlotKey::qmlAttachedProperties(QObject *card)
{
    return new GridSlotKey(card);
}

GridPlacement GridSlotKey::placementOf(const QObject *card)
{
    // The false argument looks up an existing attached object only, so asking about a card without
    // one creates nothing.
    const auto *slot = qobject_cast<GridSlotKey *>(qmlAttachedPropertiesObject<GridSlotKey>(card, false));
    return slot ? slot->placement() : CardGridGeometry::defaultPlacement();
}

void GridSlotKey::setModule(Module::ID module)
{
    GridPlacement next = m_placement;
    // An id that known() does not recognise becomes the default placement's module.
    next.module = Module::known(module).value_or(CardGridGeometry::defaultPlacement().module);
    store(next);
}

void GridSlotKey::setColumn(int column)
{
    GridPlacement next = m_placement;
    next.column = column;
    store(next);
}

void GridSlotKey::setRow(int row)
{
    GridPlacement next = m_placement;
    next.row = row;
    store(next);
}

void GridSlotKey::setWidth(int width)
{
    GridPlacement next = m_placement;
    // The size is clamped before store() compares it, so a width of 5 on a card already 3 wide
    // counts as no change and emits nothing.
    next.size = CardSize(width, m_placement.size.height());
    store(next);
}

void GridSlotKey::setHeight(int height)
{
    GridPlacement next = m_placement;
    next.size = CardSize(m_placement.size.width(), height);
    store(next);
}

void GridSlotKey::store(const GridPlacement &placement)
{
    if (placement == m_placement)
        return;
    m_placement = placement;
    emit placementChanged();
    // The attached object can appear after the card joined its grid, so it tells the grid
    // itself rather than waiting to be connected.
    if (const auto *card = qobject_cast<QQuickItem *>(parent()); card && card->parentItem())
        card->parentItem()->polish();
}

#include "moc_GridSlotKey.cpp"
