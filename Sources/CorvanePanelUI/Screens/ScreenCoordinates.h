#pragma once

#include <QtCore/QRectF>

/// Between the panel's screen coordinates (y up, origin at the bottom left of the primary
/// screen) and Qt's (y down, origin at the top left of the desktop). `primaryBottom` is the
/// Qt y of the primary screen's bottom edge. The flip is its own inverse.
[[nodiscard]] inline QRectF flipScreenRect(const QRectF &rect, qreal primaryBottom)
{
    return {rect.x(), primaryBottom - rect.y() - rect.height(), rect.width(), rect.height()};
}

[[nodiscard]] inline QPointF flipScreenPoint(const QPointF &point, qreal primaryBottom)
{
    return {point.x(), primaryBottom - point.y()};
}
