#pragma once

#include <QtQuick/QQuickPaintedItem>

class BorderItem;

/// One band of a border item along its edges, painting the part of the owner's frame that
/// falls in it. A frame then repaints these bands alone: a single item of the outline's size
/// would make the renderer redraw everything the outline encloses in every frame.
class BorderStrip final : public QQuickPaintedItem
{
public:
    /// `countsFrames`: this band's paints are the owner's frames (the one band that always paints).
    BorderStrip(BorderItem &owner, bool countsFrames);

    void paint(QPainter *painter) override;

private:
    BorderItem &m_owner;
    bool m_countsFrames;
};
