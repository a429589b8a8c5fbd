#pragma once

#include <QtQuick/QQuickItem>

/// The panel window's root item: as large as the window, it keeps every child centred
/// horizontally (rounded to whole points, halves away from zero) with its top edge at its own
/// top edge, so a child larger than the window stays pinned top-centre whatever the window's
/// size and never lays itself out again.
class TopPinnedContainer final : public QQuickItem
{
    Q_OBJECT

public:
    explicit TopPinnedContainer(QQuickItem *parent = nullptr);

    void pinChildren();

    /// The x at which a child `childWidth` wide sits in a container `containerWidth` wide.
    [[nodiscard]] static qreal pinnedX(qreal containerWidth, qreal childWidth);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
};
