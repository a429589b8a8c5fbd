/*
 * Pure functions that turn canvas gestures into marks and frames in page space, and page space
 * into image pixels. A stroke or text box becomes a mark, a press is tested against the marks and
 * the resize corner, and a drag gives a new frame, to which ink paths are then scaled. Ink paths
 * are stored relative to their box, so moving a mark changes only its bounds.
 */
#include "PDFMarkGeometry.h"

#include <QtCore/QLineF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PDFMarkGeometry {

std::optional<QColor> inkColor(const QString &ink)
{
    if (ink == "red"_L1)
        return QColor(255, 59, 48);
    if (ink == "blue"_L1)
        return QColor(0, 122, 255);
    if (ink == "black"_L1)
        return QColor(0, 0, 0);
    if (ink == "green"_L1)
        return QColor(52, 199, 89);
    return std::nullopt;
}

QColor highlightColor()
{
    QColor yellow(255, 204, 0);
    yellow.setAlphaF(0.45f);
    return yellow;
}

std::optional<PDFMark> strokeMark(const QList<QPointF> &points, bool highlight, const QColor &ink)
{
    if (points.size() < 2)
        return std::nullopt;
    double minX = points.first().x(), maxX = minX, minY = points.first().y(), maxY = minY;
    for (const QPointF &point : points) {
        minX = std::min(minX, point.x());
        maxX = std::max(maxX, point.x());
        minY = std::min(minY, point.y());
        maxY = std::max(maxY, point.y());
    }
    const double growth = highlight ? highlightGrowth : drawGrowth;
    // The growth leaves room around the path for the pen's width. A flat stroke still gets a side
    // of 1 before growing: drawing from (10, 20) to (10, 50) gives a box at (7.75, 17.75) of 5.5
    // by 34.5, and the path starts at (2.25, 2.25) inside it.
    const QRectF box = QRectF(minX, minY, std::max(maxX - minX, 1.0), std::max(maxY - minY, 1.0))
                           .adjusted(-growth, -growth, growth, growth);
    QPolygonF path;
    for (const QPointF &point : points)
        path.append(point - box.topLeft());
    PDFMark mark;
    mark.kind = PDFMark::Kind::ink;
    mark.bounds = box;
    mark.paths = {path};
    mark.color = highlight ? highlightColor() : ink;
    mark.lineWidth = highlight ? highlightLineWidth : drawLineWidth;
    return mark;
}

std::optional<PDFMark> textMark(QPointF origin, const QString &text, const QString &fontName,
                                double fontSize, bool bold, bool italic, const QColor &ink)
{
    // Trimming serves only this test; the mark keeps the text with its outer spaces.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    PDFMark mark;
    mark.kind = PDFMark::Kind::freeText;
    mark.bounds = QRectF(origin, QSizeF(textBoxWidth, fontSize * textBoxHeightFactor));
    mark.color = ink;
    mark.text = text;
    mark.fontName = fontName;
    mark.fontSize = fontSize;
    mark.bold = bold;
    mark.italic = italic;
    return mark;
}

qsizetype hitMark(const QList<PDFMarkPtr> &marks, QPointF point)
{
    // Walks backwards so that where marks overlap, the one later in the list wins.
    for (qsizetype i = marks.size() - 1; i >= 0; --i) {
        const QRectF grown = marks[i]->bounds.adjusted(-hitTolerance, -hitTolerance, hitTolerance, hitTolerance);
        if (grown.contains(point))
            return i;
    }
    return -1;
}

bool inResizeZone(const QRectF &bounds, QPointF point)
{
    // QRectF's bottom is its largest y, the top-right corner in page space.
    return QLineF(point, QPointF(bounds.right(), bounds.bottom())).length() < resizeZone;
}

QRectF draggedFrame(const QRectF &original, double dx, double dy, bool resizing)
{
    if (!resizing)
        return original.translated(dx, dy);
    // topLeft() holds the smallest x and y, the lower-left corner on the page, and stays fixed. A
    // 100 by 40 frame dragged by (-95, 10) becomes 12 by 50, so a resize can't turn the frame
    // inside out.
    return QRectF(original.topLeft(), QSizeF(std::max(original.width() + dx, smallestSide),
                                             std::max(original.height() + dy, smallestSide)));
}

PDFMark resizedInk(const PDFMark &original, const QRectF &originalBounds, const QRectF &frame)
{
    PDFMark resized = original;
    resized.bounds = frame;
    // The floor of 1 avoids dividing by zero. Going from 50 by 20 to 100 by 30 scales by 2 and
    // 1.5; as paths start from the box's origin, no shift is needed. The line width is not scaled.
    const double sx = frame.width() / std::max(originalBounds.width(), 1.0);
    const double sy = frame.height() / std::max(originalBounds.height(), 1.0);
    const QTransform scale = QTransform::fromScale(sx, sy);
    resized.paths.clear();
    for (const QPolygonF &path : original.paths)
        resized.paths.append(scale.map(path));
    return resized;
}

QTransform pageToImage(QSizeF pageSize, int rotation, double scale)
{
    // The rotation is first brought into 0 to 359, so -90 takes the 270 case; an angle that is no
    // quarter turn is mapped as unrotated.
    const double w = pageSize.width();
    const double h = pageSize.height();
    // Each row maps page (x, y) to image (X, Y): X = m11 x + m21 y + dx, Y = m12 x + m22 y + dy.
    switch (((rotation % 360) + 360) % 360) {
    case 90:
        // Swaps the axes: at scale 2, page point (100, 300) lands on pixel (600, 200).
        return QTransform(0, scale, scale, 0, 0, 0);
    case 180:
        return QTransform(-scale, 0, 0, scale, w * scale, 0);
    case 270:
        return QTransform(0, -scale, -scale, 0, h * scale, w * scale);
    default:
        // Only y is flipped: on a page 800 points high at scale 2, y = 0 lands on row 1600 and y =
        // 800 on row 0.
        return QTransform(scale, 0, 0, -scale, 0, h * scale);
    }
}

} // namespace PDFMarkGeometry
