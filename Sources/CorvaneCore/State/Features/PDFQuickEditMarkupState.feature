@doc The PDF markup editor's canvas: every page of the open document with its size, rotation
@doc and picture, the selected mark's frame and page, and the marks the canvas makes, moves
@doc and removes.

pdfDocumentOpen
pdfPageIndex
pdfPages
pdfSelectionX
pdfSelectionY
pdfSelectionWidth
pdfSelectionHeight
pdfSelectionPage

@include <QtCore/QRectF>
@include <QtCore/QVariantList>
@action showPdfPages(int first, int last, double pixelsPerPoint)
@action addPdfStroke(int page, const QVariantList &points, bool highlight, const QString &ink)
@action placePdfText(qint64 page, double x, double y, const QString &text, const QString &fontName, double fontSize, bool bold, bool italic, const QString &ink)
@action selectPdfMark(qint64 page, double x, double y)
@action dragPdfMark(const QRectF &frame, bool resizing)
@action endPdfMarkDrag()
@action deletePdfMark()
