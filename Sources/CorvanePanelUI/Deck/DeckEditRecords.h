#pragma once

#include "CorvaneModels/Layout/CardSize.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

/// The card being moved and where the pointer held it, from the card's top-left corner.
struct CardDrag {
    ModuleID module = ModuleID::clock;
    QSizeF grab;

    friend bool operator==(const CardDrag &, const CardDrag &) = default;
};

/// The card being resized, its size when the resize began and the width of one of its
/// columns then.
struct ResizeStart {
    ModuleID module = ModuleID::clock;
    CardSize size;
    qreal columnWidth = 0;

    friend bool operator==(const ResizeStart &, const ResizeStart &) = default;
};

/// The band being resized and its height when the resize began.
struct BandResizeStart {
    ModuleID module = ModuleID::lyrics;
    qreal height = 0;

    friend bool operator==(const BandResizeStart &, const BandResizeStart &) = default;
};

/// One step of the deck's drag, in the deck's coordinates.
struct DeckDragValue {
    QPointF start;
    QPointF location;

    [[nodiscard]] QPointF translation() const { return location - start; }
};

/// The offsets that make a lifted card or row follow the pointer.
namespace PointerFollow {

/// Puts the grabbed point of the card under the pointer; none when inactive or the card's
/// frame was never reported.
[[nodiscard]] inline QPointF cardOffset(bool active, QPointF pointer, QSizeF grab, const std::optional<QRectF> &base)
{
    if (!active || !base)
        return {};
    return {pointer.x() - grab.width() - base->x(), pointer.y() - grab.height() - base->y()};
}

/// Moves a lifted row vertically only, from its top (0 when its frame is unknown).
[[nodiscard]] inline qreal rowOffset(bool active, QPointF pointer, qreal grabY, const std::optional<QRectF> &base)
{
    if (!active)
        return 0;
    return pointer.y() - grabY - (base ? base->y() : 0);
}

} // namespace PointerFollow
