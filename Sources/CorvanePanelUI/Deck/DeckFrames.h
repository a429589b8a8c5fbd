#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QUuid>

#include <optional>
#include <utility>

/// The frames the deck collected from its cells, rows and new-row zone, in the deck's own
/// coordinates: what an edit drag reads to decide what it grabbed and where a card lands.
/// Entries keep the order of their first report; each key occurs once.
struct DeckFrames {
    QList<std::pair<ModuleID, QRectF>> cards;
    QList<std::pair<QUuid, QRectF>> rows;
    std::optional<QRectF> newRow;

    [[nodiscard]] std::optional<QRectF> card(ModuleID module) const
    {
        for (const auto &[key, frame] : cards) {
            if (key == module)
                return frame;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<QRectF> row(const QUuid &id) const
    {
        for (const auto &[key, frame] : rows) {
            if (key == id)
                return frame;
        }
        return std::nullopt;
    }

    friend bool operator==(const DeckFrames &, const DeckFrames &) = default;
};

namespace DeckGeometry {

/// Whether `rect` holds `point`, its leading and top edges included and its trailing and
/// bottom edges not, so neighbouring frames never both hold a point.
[[nodiscard]] inline bool contains(const QRectF &rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

} // namespace DeckGeometry
