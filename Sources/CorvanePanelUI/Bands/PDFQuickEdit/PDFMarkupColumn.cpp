/*
 * Holds the pages and the canvas width and caches where each page lies. Either setter signals its
 * own change first and then recomputes the places, which signal only if they differ. Height and
 * scale are worked out on each read, while the mappings pass a page's cached place and its size
 * and rotation to PDFMarkupLogic.
 */
#include "PDFMarkupColumn.h"

#include "PDFMarkupLogic.h"

void PDFMarkupColumn::setPages(const QList<PDFShownPage> &pages)
{
    if (pages == m_pages)
        return;
    m_pages = pages;
    // Handlers run before the places are redone, so for that moment m_rects still belongs to the
    // former pages; holds() checks both lists for this reason.
    emit pagesChanged();
    recompute();
}

void PDFMarkupColumn::setColumnWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit columnWidthChanged();
    recompute();
}

double PDFMarkupColumn::columnHeight() const
{
    return PDFMarkupLogic::columnHeight(m_pages, m_width);
}

double PDFMarkupColumn::columnScale() const
{
    return PDFMarkupLogic::columnScale(m_pages, m_width);
}

QRectF PDFMarkupColumn::rect(int page) const
{
    return holds(page) ? m_rects.at(page) : QRectF();
}

int PDFMarkupColumn::pageNear(double y) const
{
    return PDFMarkupLogic::pageNear(m_rects, y);
}

QPoint PDFMarkupColumn::shownPages(double top, double bottom) const
{
    return PDFMarkupLogic::shownPages(m_rects, top, bottom);
}

QPointF PDFMarkupColumn::toPage(int page, double x, double y) const
{
    // The index comes from QML and may be stale; at() requires one within the list.
    if (!holds(page))
        return {};
    const PDFShownPage &shown = m_pages.at(page);
    return PDFMarkupLogic::toPage(x, y, m_rects.at(page), shown.width, shown.height, int(shown.rotation));
}

QPointF PDFMarkupColumn::toView(int page, const QPointF &point) const
{
    if (!holds(page))
        return {};
    const PDFShownPage &shown = m_pages.at(page);
    return PDFMarkupLogic::toView(point.x(), point.y(), m_rects.at(page), shown.width, shown.height,
                                  int(shown.rotation));
}

QRectF PDFMarkupColumn::rectToView(int page, const QRectF &rect) const
{
    if (!holds(page))
        return {};
    const PDFShownPage &shown = m_pages.at(page);
    return PDFMarkupLogic::rectToView(rect, m_rects.at(page), shown.width, shown.height, int(shown.rotation));
}

void PDFMarkupColumn::recompute()
{
    QList<QRectF> rects = PDFMarkupLogic::column(m_pages, m_width);
    // The scale and the height follow from the places.
    if (rects == m_rects)
        return;
    m_rects = std::move(rects);
    emit columnChanged();
}

#include "moc_PDFMarkupColumn.cpp"
#include "moc_PDFMarkupTool.cpp"
#include "moc_PDFPageCommand.cpp"
