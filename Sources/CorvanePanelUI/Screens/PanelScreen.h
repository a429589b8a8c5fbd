#pragma once

#include <QtCore/QRectF>

#include <optional>

/// One connected screen as the panel sees it. Rectangles are points in the panel's screen
/// coordinates: origin at the bottom left of the primary screen, y growing upwards.
struct PanelScreen {
    QRectF frame;
    /// The frame without the desktop's bars and docks.
    QRectF visibleFrame;
    /// Height of a camera housing at the top edge; 0 where there is none (every Linux display).
    qreal topInset = 0;
    /// The top-bar areas left and right of a camera housing, when the screen reports them.
    std::optional<QRectF> auxiliaryTopLeftArea;
    std::optional<QRectF> auxiliaryTopRightArea;
    /// The stable display identifier; none when the screen tells nothing to build it from.
    std::optional<quint32> displayID;

    friend bool operator==(const PanelScreen &, const PanelScreen &) = default;
};
