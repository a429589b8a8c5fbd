@doc The PDF markup editor's canvas: the current page's picture and geometry, the selected
@doc mark's frame, and the marks the canvas makes, moves and removes.

pdfDocumentOpen
pdfPageIndex
pdfPageImage
pdfPageWidth
pdfPageHeight
pdfPageRotation
pdfSelectionX
pdfSelectionY
pdfSelectionWidth
pdfSelectionHeight

@include <QtCore/QRectF>
@include <QtCore/QVariantList>
@action addPdfStroke(const QVariantList &points, bool highlight, const QString &ink)
@action placePdfText(double x, double y, const QString &text, const QString &fontName, double fontSize, bool bold, bool italic, const QString &ink)
@action selectPdfMark(double x, double y)
@action transformPdfMark(const QRectF &frame, bool resizing, bool recorded)
@action deletePdfMark()
