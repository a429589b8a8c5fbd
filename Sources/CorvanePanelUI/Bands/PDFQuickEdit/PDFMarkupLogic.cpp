/*
 * Supplies the markup editor's fixed choices and the geometry between canvas and page. The column
 * is built from one scale, set by the widest page as turned, and its rectangles then serve as the
 * frames for mapping. Both mapping directions use the same page-to-canvas transform, the way back
 * being its inverse, so they agree with each other. Hit tests and drags work in page points, so
 * canvas positions must be mapped first.
 */
#include "PDFMarkupLogic.h"

#include "CorvaneServices/PDF/PDFMarkGeometry.h"

#include <QtGui/QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// Page space to canvas: the page's image transform at the frame's scale, moved to the frame.
QTransform pageToCanvas(const QRectF &frame, double pageWidth, double pageHeight, int rotation)
{
    // In C++ the remainder keeps its sign, so 180 is added before the second one: -90 gives -90,
    // then 90, and 270 gives 90 too. Both count as turned, with width and height swapped.
    const bool turned = ((rotation % 180) + 180) % 180 == 90;
    const double shownWidth = turned ? pageHeight : pageWidth;
    // Taken from the width alone, so the frame must keep the turned page's proportions, as column
    // and pageFrame do.
    const double scale = shownWidth > 0 ? frame.width() / shownWidth : 1;
    // Qt applies the left factor first: the page is turned and scaled, then moved to the frame.
    return PDFMarkGeometry::pageToImage(QSizeF(pageWidth, pageHeight), rotation, scale)
           * QTransform::fromTranslate(frame.x(), frame.y());
}

QSizeF shownSize(const PDFShownPage &page)
{
    const bool turned = ((page.rotation % 180) + 180) % 180 == 90;
    return turned ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
}

} // namespace

double PDFMarkupLogic::columnScale(const QList<PDFShownPage> &pages, double width)
{
    double widest = 0;
    for (const PDFShownPage &page : pages)
        widest = std::max(widest, shownSize(page).width());
    // The margins scale with the pages: a widest page of 612 in a canvas of 620 gives 620 / (612 +
    // 8) = 1, and in 310 gives 0.5. Zero stands for no pages or no width.
    return widest > 0 && width > 0 ? width / (widest + 2 * pageMarginX) : 0;
}

QList<QRectF> PDFMarkupLogic::column(const QList<PDFShownPage> &pages, double width)
{
    const double scale = columnScale(pages, width);
    QList<QRectF> rects;
    double y = 0;
    for (const PDFShownPage &page : pages) {
        const QSizeF size = shownSize(page) * scale;
        // Margins are added above and below each page, not shared. At scale 1, two pages 100 high
        // lie at 4.75 to 104.75 and 114.25 to 214.25, and the column ends at 219.
        y += pageMarginY * scale;
        rects.append(QRectF(QPointF((width - size.width()) / 2, y), size));
        y += size.height() + pageMarginY * scale;
    }
    return rects;
}

double PDFMarkupLogic::columnHeight(const QList<PDFShownPage> &pages, double width)
{
    const QList<QRectF> rects = column(pages, width);
    return rects.isEmpty() ? 0 : rects.last().bottom() + pageMarginY * columnScale(pages, width);
}

int PDFMarkupLogic::pageNear(const QList<QRectF> &list, double y)
{
    int nearest = -1;
    double distance = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Zero inside a page, otherwise the distance to its closer edge.
        const double away = y < list[i].top() ? list[i].top() - y : std::max(0.0, y - list[i].bottom());
        // The strict comparison leaves a tie with the earlier page: with pages ending at 104.75
        // and starting at 114.25, a height of 109.5 gives the first.
        if (nearest < 0 || away < distance) {
            nearest = int(i);
            distance = away;
        }
    }
    return nearest;
}

QPoint PDFMarkupLogic::shownPages(const QList<QRectF> &list, double top, double bottom)
{
    int first = -1;
    int last = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // A page that only touches the range still counts as shown.
        if (list[i].bottom() < top || list[i].top() > bottom)
            continue;
        if (first < 0)
            first = int(i);
        last = int(i);
    }
    // A loop from x to y runs zero times over (0, -1). The pair describes a full run of pages only
    // if the rectangles are ordered from top to bottom.
    return first < 0 ? QPoint(0, -1) : QPoint(first, last);
}

QList<PDFMarkupTool> PDFMarkupLogic::tools()
{
    using Tool = PDFMarkupTool::Tool;
    return {{Tool::Draw, u"draw"_s, u"Draw"_s, u"scribble.variable"_s},
            {Tool::Highlight, u"highlight"_s, u"Highlight"_s, u"highlighter"_s},
            {Tool::Select, u"select"_s, u"Select"_s, u"arrow.up.left.and.arrow.down.right"_s},
            {Tool::Text, u"text"_s, u"Text"_s, u"textformat"_s}};
}

QString PDFMarkupLogic::hint(int tool)
{
    using Tool = PDFMarkupTool::Tool;
    if (tool == int(Tool::Highlight))
        return u"Drag across text to highlight."_s;
    if (tool == int(Tool::Select))
        return u"Click to select, drag to move, corner to resize, Delete to remove."_s;
    if (tool == int(Tool::Text))
        return u"Type above, then click where it goes."_s;
    // Ctrl stands in for the Command key of the original wording.
    return u"Drag to draw. Ctrl+Z undoes."_s;
}

QStringList PDFMarkupLogic::inks()
{
    return {u"red"_s, u"blue"_s, u"black"_s, u"green"_s};
}

QColor PDFMarkupLogic::inkColor(const QString &ink)
{
    // An unknown ink gives an invalid colour, which callers can tell by isValid().
    return PDFMarkGeometry::inkColor(ink).value_or(QColor());
}

QString PDFMarkupLogic::inkLabel(const QString &ink)
{
    if (ink.isEmpty())
        return {};
    return tr("%1 ink").arg(ink.left(1).toUpper() + ink.mid(1));
}

QStringList PDFMarkupLogic::fontTitles()
{
    return {tr("Helvetica"), tr("Times"), tr("Monospace")};
}

// The indexes must follow the order of fontTitles: the titles are translated for display, while
// these names stay fixed.
QString PDFMarkupLogic::fontNameAt(int index)
{
    switch (index) {
    case 1:
        return u"Times New Roman"_s;
    case 2:
        return u"Menlo"_s;
    default:
        return u"Helvetica"_s;
    }
}

int PDFMarkupLogic::fontIndex(const QString &fontName)
{
    // Starts at 1 because 0 is the answer for Helvetica and for any unknown name alike.
    for (int index = 1; index < fontTitles().size(); ++index) {
        if (fontNameAt(index) == fontName)
            return index;
    }
    return 0;
}

QString PDFMarkupLogic::sizeLabel(double fontSize)
{
    // The cast cuts the fraction off rather than rounding: 18.7 reads "18 pt".
    return tr("%1 pt").arg(qint64(fontSize));
}

QRectF PDFMarkupLogic::pageFrame(double width, double height, double pageWidth, double pageHeight, int rotation,
                                 double inset)
{
    const bool turned = ((rotation % 180) + 180) % 180 == 90;
    const double shownWidth = turned ? pageHeight : pageWidth;
    const double shownHeight = turned ? pageWidth : pageHeight;
    const double roomWidth = width - 2 * inset;
    const double roomHeight = height - 2 * inset;
    // Keeps the divisions below from a zero size, and an area smaller than its insets from a
    // negative scale.
    if (shownWidth <= 0 || shownHeight <= 0 || roomWidth <= 0 || roomHeight <= 0)
        return {};
    // The smaller ratio lets the whole page fit: a 100 × 100 page in 220 × 120 with inset 10 has
    // room for 200 × 100, so the scale is 1 and the frame starts at (60, 10).
    const double scale = std::min(roomWidth / shownWidth, roomHeight / shownHeight);
    const QSizeF size(shownWidth * scale, shownHeight * scale);
    return QRectF(QPointF((width - size.width()) / 2, (height - size.height()) / 2), size);
}

QPointF PDFMarkupLogic::toPage(double x, double y, const QRectF &frame, double pageWidth, double pageHeight,
                               int rotation)
{
    return pageToCanvas(frame, pageWidth, pageHeight, rotation).inverted().map(QPointF(x, y));
}

QPointF PDFMarkupLogic::toView(double x, double y, const QRectF &frame, double pageWidth, double pageHeight,
                               int rotation)
{
    return pageToCanvas(frame, pageWidth, pageHeight, rotation).map(QPointF(x, y));
}

QRectF PDFMarkupLogic::rectToView(const QRectF &rect, const QRectF &frame, double pageWidth, double pageHeight,
                                  int rotation)
{
    // mapRect gives the upright bounding rectangle, so the result has its top left corner in
    // canvas terms even though the page's y axis points up.
    return pageToCanvas(frame, pageWidth, pageHeight, rotation).mapRect(rect);
}

bool PDFMarkupLogic::inResizeZone(const QRectF &selection, double x, double y)
{
    return !selection.isEmpty() && PDFMarkGeometry::inResizeZone(selection, QPointF(x, y));
}

bool PDFMarkupLogic::hits(const QRectF &selection, double x, double y)
{
    constexpr double tolerance = PDFMarkGeometry::hitTolerance;
    // Emptiness is tested before widening, as an empty frame grown by the tolerance would
    // otherwise take presses.
    return !selection.isEmpty() && selection.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(QPointF(x, y));
}

QRectF PDFMarkupLogic::draggedFrame(const QRectF &original, double dx, double dy, bool resizing)
{
    return PDFMarkGeometry::draggedFrame(original, dx, dy, resizing);
}

#include "moc_PDFMarkupLogic.cpp"
