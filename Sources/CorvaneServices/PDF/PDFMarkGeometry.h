#pragma once

#include "CorvaneServices/PDF/PDFMark.h"

#include <QtGui/QTransform>

#include <optional>

/// The rules of the markup canvas in page space (points, y up): how a stroke becomes an ink
/// mark, where a text box goes, which mark a press hits, the resize zone, a dragged frame, and
/// how a page maps onto its rendered image.
namespace PDFMarkGeometry {

inline constexpr double drawLineWidth = 2.5;
inline constexpr double highlightLineWidth = 12;
inline constexpr double drawGrowth = 2.25;
inline constexpr double highlightGrowth = 7;
inline constexpr double hitTolerance = 4;
inline constexpr double resizeZone = 14;
inline constexpr double smallestSide = 12;
inline constexpr double textBoxWidth = 220;
inline constexpr double textBoxHeightFactor = 2.2;

/// The ink's colour by its name (red, blue, black, green); none for another name.
std::optional<QColor> inkColor(const QString &ink);
/// Translucent yellow of the highlighter.
QColor highlightColor();

/// The ink mark of a stroke of at least two points; none for fewer.
std::optional<PDFMark> strokeMark(const QList<QPointF> &points, bool highlight, const QColor &ink);
/// The text box placed at `origin` (its lower-left corner); none when the text is blank.
std::optional<PDFMark> textMark(QPointF origin, const QString &text, const QString &fontName,
                                double fontSize, bool bold, bool italic, const QColor &ink);
/// Index of the topmost mark whose bounds, grown by the hit tolerance, hold `point`; -1 for none.
qsizetype hitMark(const QList<PDFMarkPtr> &marks, QPointF point);
/// A press this close to the corner of largest x and y resizes instead of moving.
bool inResizeZone(const QRectF &bounds, QPointF point);
/// The frame after a drag by (dx, dy): moved, or resized from its fixed origin to at least
/// 12 by 12 points.
QRectF draggedFrame(const QRectF &original, double dx, double dy, bool resizing);
/// An ink mark's paths scaled from `originalBounds` to `frame`; other fields kept.
PDFMark resizedInk(const PDFMark &original, const QRectF &originalBounds, const QRectF &frame);
/// Maps page space onto the image of the page rendered at `scale` pixels per point and turned
/// `rotation` degrees clockwise (y down, origin at the image's top left).
QTransform pageToImage(QSizeF pageSize, int rotation, double scale);

} // namespace PDFMarkGeometry
