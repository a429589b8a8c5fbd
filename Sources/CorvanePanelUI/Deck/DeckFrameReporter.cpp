/*
 * Ties one item to one registry channel: it watches the item's geometry and visibility, asks the
 * registry for a pass when something changes, and measures when that pass calls back. No frame is
 * stored here, so each pass reads current geometry.
 */
#include "DeckFrameReporter.h"

#include "DeckFrameRegistry.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtQuick/QQuickItem>

DeckFrameReporter::DeckFrameReporter(QObject *parent)
    : QObject(parent)
{
}

DeckFrameReporter::~DeckFrameReporter()
{
    // Runs before the QObject base clears guarded pointers, so the registry can still find this
    // entry by its address.
    if (m_registry)
        m_registry->withdraw(this);
}

void DeckFrameReporter::setRegistry(DeckFrameRegistry *registry)
{
    if (registry == m_registry)
        return;
    if (m_registry)
        m_registry->withdraw(this);
    // The old registry is left before the new one is joined, so a reporter is never enrolled in
    // two.
    m_registry = registry;
    if (m_registry)
        m_registry->enroll(this);
    emit registryChanged();
}

void DeckFrameReporter::setChannel(Channel channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    emit channelChanged();
    changed();
}

void DeckFrameReporter::setKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit keyChanged();
    changed();
}

void DeckFrameReporter::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    changed();
}

void DeckFrameReporter::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    watch(item);
    emit itemChanged();
    changed();
}

void DeckFrameReporter::componentComplete()
{
    // QML has assigned the declared properties by now, so an explicit item takes precedence over
    // the parent.
    if (!m_item)
        watch(qobject_cast<QQuickItem *>(parent()));
    changed();
}

void DeckFrameReporter::watch(QQuickItem *item)
{
    // Dropping the old connections first keeps a former item from triggering further passes.
    StatePropertyWatch::drop(m_itemConnections);
    m_item = item;
    // The item's own moves; a move of an ancestor alone is caught by the next collect().
    for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                        &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        StatePropertyWatch::add(m_itemConnections, item, signal, this, &DeckFrameReporter::changed);
}

void DeckFrameReporter::changed()
{
    // Without a registry there is nobody to ask; enrolling schedules its own pass, so properties
    // may be set in any order.
    if (m_registry)
        m_registry->scheduleCollect();
}

std::optional<QRectF> DeckFrameReporter::measure(const QQuickItem *root) const
{
    // An item not laid out yet (a card just made, before its grid placed it) has no frame.
    if (!m_active || !m_item || !m_item->isVisible() || m_item->width() <= 0 || m_item->height() <= 0)
        return std::nullopt;
    // The item's own rectangle starts at its origin; its position comes from the mapping below.
    const QRectF bounds(0, 0, m_item->width(), m_item->height());
    if (root)
        return m_item->mapRectToItem(root, bounds);
    return QRectF(m_item->mapToGlobal(QPointF(0, 0)), bounds.size());
}

#include "moc_DeckFrameReporter.cpp"
