#pragma once

#include "NotchMorphVector.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>

/// The outline of the notch chassis: a rectangle with four independent corner radii, an
/// outward flare (`bloom`) and an inset. y grows downwards here, as on screen.
struct NotchMorphShape {
    qreal topLeading = 0;
    qreal topTrailing = 0;
    qreal bottomLeading = 0;
    qreal bottomTrailing = 0;
    qreal bloom = 0;
    qreal insetAmount = 0;

    /// The outline in `rect`: each unit of bloom widens it by 2.5 % of the width on either
    /// side and adds 6 to every radius; radii never exceed half the shorter side of the inset
    /// (unflared) rectangle. Starts on the top edge and runs clockwise on screen.
    [[nodiscard]] QPainterPath path(const QRectF &rect) const;

    /// A copy drawn `amount` further inside the edge.
    [[nodiscard]] NotchMorphShape inset(qreal amount) const
    {
        NotchMorphShape copy = *this;
        copy.insetAmount += amount;
        return copy;
    }

    [[nodiscard]] NotchMorphVector animatableData() const
    {
        return {topLeading, topTrailing, bottomLeading, bottomTrailing, bloom, insetAmount};
    }
    void setAnimatableData(const NotchMorphVector &data)
    {
        topLeading = data.topLeading;
        topTrailing = data.topTrailing;
        bottomLeading = data.bottomLeading;
        bottomTrailing = data.bottomTrailing;
        bloom = data.bloom;
        insetAmount = data.inset;
    }

    friend bool operator==(const NotchMorphShape &, const NotchMorphShape &) = default;
};
