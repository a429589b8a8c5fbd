@doc The PDF quick-edit band: the open document's name, page and status, its undo history's
@doc newest edit, the close, replace and quit confirmations, the current page's picture, and the band's
@doc page commands.

pdfDocumentOpen
pdfFileName
pdfPageIndex
pdfPageCount
pdfStatus
pdfLastAction
pdfConfirmingClose
pdfConfirmingReplace
pdfConfirmingQuit
pdfPageImage

@include <QtCore/QUrl>
@action openPdf(const QUrl &url)
@action choosePdf()
@action savePdfCopy()
@action closePdf()
@action movePdfPage(int step)
@action rotatePdfPage()
@action deletePdfPage()
@action previousPdfPage()
@action nextPdfPage()
@action undoPdfEdit()
@query bool pdfOpenReplaces() = !pdfLastAction() || pdfConfirmingClose() || pdfConfirmingReplace()
