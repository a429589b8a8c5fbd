#pragma once

#include <QtQuick/QQuickPaintedItem>

class BorderItem;

/// One tile of a border item along its outline, painting the part of the owner's frame that
/// falls in it. A frame repaints only the tiles whose pixels change: a single item of the
/// outline's size would make the renderer redraw everything the outline encloses in every
/// frame, and a band along a whole edge everything beneath that edge.
class BorderTile final : public QQuickPaintedItem
{
public:
    explicit BorderTile(BorderItem &owner);

    void paint(QPainter *painter) override;

private:
    BorderItem &m_owner;
};
