#pragma once

#include "CorvaneFeatures/PDFQuickEdit/PDFShownPage.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtQml/qqmlregistration.h>

/// The markup canvas's column of pages for the view that holds it: the pages and the canvas
/// width go in, each page's place, the column's height and scale come out, worked out again
/// whenever either changes; the mappings between the canvas and a page's own space take the
/// page by its index. PDFMarkupLogic's geometry, with no list passing through a call.
class PDFMarkupColumn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<PDFShownPage> pages READ pages WRITE setPages NOTIFY pagesChanged FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged FINAL)
    /// Each page's place in the column, in the column's own coordinates.
    Q_PROPERTY(QList<QRectF> rects READ rects NOTIFY columnChanged FINAL)
    /// The whole column's height, with the margin below the last page.
    Q_PROPERTY(double columnHeight READ columnHeight NOTIFY columnChanged FINAL)
    /// Canvas points per page point.
    Q_PROPERTY(double columnScale READ columnScale NOTIFY columnChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<PDFShownPage> pages() const { return m_pages; }
    void setPages(const QList<PDFShownPage> &pages);
    [[nodiscard]] double columnWidth() const { return m_width; }
    void setColumnWidth(double width);
    [[nodiscard]] QList<QRectF> rects() const { return m_rects; }
    [[nodiscard]] double columnHeight() const;
    [[nodiscard]] double columnScale() const;

    /// Page `page`'s place; an empty rectangle for no such page.
    Q_INVOKABLE [[nodiscard]] QRectF rect(int page) const;
    /// The page under the height `y` or, beside or between pages, the nearest; -1 without pages.
    Q_INVOKABLE [[nodiscard]] int pageNear(double y) const;
    /// The first and last page (x and y) that reach into the heights `top` to `bottom`; (0, -1)
    /// for none.
    Q_INVOKABLE [[nodiscard]] QPoint shownPages(double top, double bottom) const;
    /// A canvas point in page `page`'s own space; the origin for no such page.
    Q_INVOKABLE [[nodiscard]] QPointF toPage(int page, double x, double y) const;
    /// A point of page `page` in the canvas.
    Q_INVOKABLE [[nodiscard]] QPointF toView(int page, const QPointF &point) const;
    /// A rectangle of page `page` in the canvas.
    Q_INVOKABLE [[nodiscard]] QRectF rectToView(int page, const QRectF &rect) const;

signals:
    void pagesChanged();
    void columnWidthChanged();
    /// The places, the height or the scale changed; not for new pictures of the same pages.
    void columnChanged();

private:
    [[nodiscard]] bool holds(int page) const { return page >= 0 && page < m_pages.size() && page < m_rects.size(); }
    void recompute();

    QList<PDFShownPage> m_pages;
    double m_width = 0;
    QList<QRectF> m_rects;
};
