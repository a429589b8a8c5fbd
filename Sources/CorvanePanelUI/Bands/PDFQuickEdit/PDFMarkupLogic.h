#pragma once

#include "PDFMarkupTool.h"

#include "CorvaneFeatures/PDFQuickEdit/PDFShownPage.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The PDF markup editor's choices and the canvas's geometry (for QML through PDFMarkupColumn), as the singleton
/// `PDFMarkupLogic`: tools, hints, inks, fonts and the size label; where the page lies in the
/// canvas and how a point or frame maps between the canvas and the page's own space (points,
/// y up, turned by the page's rotation).
class PDFMarkupLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The four tools in order.
    Q_INVOKABLE [[nodiscard]] static QList<PDFMarkupTool> tools();
    /// The hint of a PDFMarkupTool.Tool.
    Q_INVOKABLE [[nodiscard]] static QString hint(int tool);
    Q_INVOKABLE [[nodiscard]] static QStringList inks();
    Q_INVOKABLE [[nodiscard]] static QColor inkColor(const QString &ink);
    /// "Red ink".
    Q_INVOKABLE [[nodiscard]] static QString inkLabel(const QString &ink);
    /// The three fonts' titles in order.
    Q_INVOKABLE [[nodiscard]] static QStringList fontTitles();
    /// The font name of the font at `index` in that order; Helvetica's for none.
    Q_INVOKABLE [[nodiscard]] static QString fontNameAt(int index);
    Q_INVOKABLE [[nodiscard]] static int fontIndex(const QString &fontName);
    /// "18 pt".
    Q_INVOKABLE [[nodiscard]] static QString sizeLabel(double fontSize);

    /// Room the column keeps around each page, in page points: the sides, and above and below
    /// (two pages apart are twice this).
    static constexpr double pageMarginX = 4;
    static constexpr double pageMarginY = 4.75;
    /// Every page as the column shows it in a canvas `width` wide: turned by its rotation,
    /// scaled alike so that the widest fits the width with its margins, centred, one under the
    /// other from the top.
    [[nodiscard]] static QList<QRectF> column(const QList<PDFShownPage> &pages, double width);
    /// Height of the whole column, with the margin below the last page.
    [[nodiscard]] static double columnHeight(const QList<PDFShownPage> &pages, double width);
    /// Canvas points per page point in the column.
    [[nodiscard]] static double columnScale(const QList<PDFShownPage> &pages, double width);
    /// The page under the height `y` of the column or, beside or between pages, the nearest;
    /// -1 without pages.
    [[nodiscard]] static int pageNear(const QList<QRectF> &rects, double y);
    /// The first and last page (x and y) that reach into the heights `top` to `bottom`; (0, -1)
    /// for none.
    [[nodiscard]] static QPoint shownPages(const QList<QRectF> &rects, double top, double bottom);

    /// Where the turned page lies in a `width` × `height` area: fitted whole and centred,
    /// `inset` points in from the edges.
    Q_INVOKABLE [[nodiscard]] static QRectF pageFrame(double width, double height, double pageWidth,
                                                      double pageHeight, int rotation, double inset);
    /// A canvas point in the space of the page shown in `frame`.
    Q_INVOKABLE [[nodiscard]] static QPointF toPage(double x, double y, const QRectF &frame, double pageWidth,
                                                    double pageHeight, int rotation);
    /// A page point in the canvas.
    Q_INVOKABLE [[nodiscard]] static QPointF toView(double x, double y, const QRectF &frame, double pageWidth,
                                                    double pageHeight, int rotation);
    /// A page rectangle in the canvas.
    Q_INVOKABLE [[nodiscard]] static QRectF rectToView(const QRectF &rect, const QRectF &frame, double pageWidth,
                                                       double pageHeight, int rotation);
    /// A press at this page point on the selected frame resizes it.
    Q_INVOKABLE [[nodiscard]] static bool inResizeZone(const QRectF &selection, double x, double y);
    /// A press at this page point lands on the frame (within the hit tolerance).
    Q_INVOKABLE [[nodiscard]] static bool hits(const QRectF &selection, double x, double y);
    /// The frame after a drag by (dx, dy) in page points.
    Q_INVOKABLE [[nodiscard]] static QRectF draggedFrame(const QRectF &original, double dx, double dy, bool resizing);
};
