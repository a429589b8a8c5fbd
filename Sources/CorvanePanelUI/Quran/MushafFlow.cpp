/*
 * Flows the visible children into lines by asking for a polish whenever something the lines depend
 * on changes, and doing the work once in updatePolish(). There the children's implicit sizes go to
 * MushafFlowLayout, whose height becomes this item's implicit height and whose origins are written
 * back to the children. The setters return early on an equal value, so rewriting the same number
 * causes neither a layout nor a signal.
 */
#include "MushafFlow.h"

#include "MushafFlowLayout.h"

MushafFlow::MushafFlow(QQuickItem *parent)
    : QQuickItem(parent)
{
    setImplicitWidth(MushafFlowLayout::unspecifiedWidth);
}

void MushafFlow::setSpacing(double spacing)
{
    // The comparison is relative, so starting from 0 every nonzero spacing counts as a change,
    // however small.
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    polish();
    Q_EMIT spacingChanged();
}

void MushafFlow::setLineSpacing(double lineSpacing)
{
    if (qFuzzyCompare(m_lineSpacing, lineSpacing))
        return;
    m_lineSpacing = lineSpacing;
    polish();
    Q_EMIT lineSpacingChanged();
}

void MushafFlow::setLayoutDirection(Qt::LayoutDirection direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    polish();
    Q_EMIT layoutDirectionChanged();
}

void MushafFlow::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        // Only the implicit sizes are watched: updatePolish() sets the actual size itself, and
        // listening to that would let a layout ask for the next one.
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A removed child can live on under another parent; still connected, its changes would go
        // on polishing this flow.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void MushafFlow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Height is left out because the lines break by width and place() reads only the bounds' top,
    // sides and width.
    if (newGeometry.width() != oldGeometry.width())
        polish();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

QList<QQuickItem *> MushafFlow::flowedChildren() const
{
    QList<QQuickItem *> flowed;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        // A Repeater is an item too; only what it makes is flowed.
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            flowed.append(child);
    }
    return flowed;
}

void MushafFlow::updatePolish()
{
    const QList<QQuickItem *> children = flowedChildren();
    QList<QSizeF> sizes;
    sizes.reserve(children.size());
    for (const QQuickItem *child : children)
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));

    // Without an explicit width the layout is offered none and falls back to unspecifiedWidth.
    const std::optional<double> proposed = widthValid() ? std::optional<double>(width()) : std::nullopt;
    const QSizeF fitted = MushafFlowLayout::sizeThatFits(sizes, proposed, m_spacing, m_lineSpacing);
    setImplicitHeight(fitted.height());

    const QRectF bounds(0, 0, widthValid() ? width() : fitted.width(), height());
    const QList<QPointF> origins = MushafFlowLayout::place(sizes, bounds, m_spacing, m_lineSpacing,
                                                           m_direction == Qt::RightToLeft);
    // `children`, `sizes` and `origins` share one index, so all three must come from the same
    // flowedChildren() call.
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(origins.at(i));
        children[i]->setSize(sizes.at(i));
    }
}

#include "moc_MushafFlow.cpp"
#include "moc_MushafItem.cpp"
#include "moc_QuranChoice.cpp"
#include "moc_QuranPageBadge.cpp"
