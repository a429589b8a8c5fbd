// PDF quick edit: one document open in the PDF band, its page commands and marks recorded in
// one undo history, and the edited copy. Reading, rendering and writing run on workers; the
// state here changes only on the GUI thread, and the opened file is never written.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/PDF/PDFCopyWriter.h"
#include "CorvaneServices/PDF/PDFDocumentReader.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString pdfMimeType = u"application/pdf"_s;
/// Pixels per point of the rendered page: sharp on the canvas, which is under 600 points wide.
constexpr double pdfRenderScale = 2.0;

/// Shows the selected mark's frame; an empty one for none.
void showPdfSelection(AppModel *model, const QRectF &frame)
{
    model->setPdfSelectionX(frame.x());
    model->setPdfSelectionY(frame.y());
    model->setPdfSelectionWidth(frame.width());
    model->setPdfSelectionHeight(frame.height());
}

/// Another document would drop the unsaved edits: like a close, the first press only asks.
bool confirmsDiscardFirst(AppModel *model)
{
    if (!model->pdfSession().history.canUndo() || model->pdfConfirmingClose())
        return false;
    model->setPdfConfirmingClose(true);
    return true;
}

QString openingHint()
{
    return u"Open or drop a PDF to edit its pages."_s;
}

QCoro::Task<void> readPdf(AppModel *model, LivenessToken alive, QString path, quint64 generation)
{
    const PDFDocumentReader::Opened opened = co_await PDFDocumentReader::readInBackground(path);
    if (!alive || model->pdfSession().openGeneration != generation)
        co_return;
    PDFQuickEditSession &session = model->pdfSession();
    if (opened.failure == PDFDocumentReader::Failure::locked) {
        model->setPdfStatus(u"This PDF is password-protected. Unlock it in Preview first."_s);
        co_return;
    }
    if (opened.failure != PDFDocumentReader::Failure::none || !opened.document) {
        model->setPdfStatus(u"This PDF could not be opened."_s);
        co_return;
    }
    session.document = opened.document;
    session.sourcePath = path;
    session.selected.reset();
    session.selectedPage.reset();
    session.history.clear();
    model->setPdfFileName(QFileInfo(path).fileName());
    model->setPdfPageCount(opened.document->pages.size());
    model->setPdfConfirmingClose(false);
    model->setPdfStatus(u"Ready to edit."_s);
    model->setPdfPageImage(QImage());
    model->setPdfPageIndex(0);
    model->setPdfDocumentOpen(true);
    model->previousPdfPage(); // shows page 0: its size, rotation and picture
}

QCoro::Task<void> renderPage(AppModel *model, LivenessToken alive, QByteArray source, PDFEditedPage page,
                             quint64 generation)
{
    const QImage image = co_await PDFDocumentReader::renderInBackground(std::move(source), std::move(page),
                                                                        pdfRenderScale);
    if (!alive || model->pdfSession().renderGeneration != generation)
        co_return;
    model->setPdfPageImage(image);
}

QCoro::Task<void> choosePdfFile(AppModel *model, LivenessToken alive)
{
    const FilePanel panel{FilePanel::Kind::open, false, {pdfMimeType}, QString()};
    const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    if (!alive || !chosen)
        co_return;
    model->openPdf(*chosen);
}

QCoro::Task<void> writeCopy(AppModel *model, LivenessToken alive)
{
    PDFQuickEditSession &session = model->pdfSession();
    // The panel's own confirmation guards an existing file of another name.
    const FilePanel panel{FilePanel::Kind::save, false, {pdfMimeType},
                          PDFQuickEditSession::proposedCopyName(session.sourcePath)};
    const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    if (!alive || !chosen || !chosen->isLocalFile())
        co_return;
    PDFQuickEditSession &current = model->pdfSession();
    if (!current.document || !current.history.canUndo() || current.writing)
        co_return;
    const QString target = chosen->toLocalFile();
    if (!current.sourcePath.isEmpty() && PDFCopyWriter::sameFile(current.sourcePath, target)) {
        model->setPdfStatus(u"The opened PDF is never overwritten. Save the copy under another name."_s);
        co_return;
    }
    current.writing = true;
    const std::shared_ptr<const PDFEditDocument> snapshot = PDFQuickEditSession::detached(*current.document);
    const bool written = co_await PDFCopyWriter::writeInBackground(snapshot, target);
    if (!alive)
        co_return;
    PDFQuickEditSession &after = model->pdfSession();
    after.writing = false;
    if (!written) {
        model->setPdfStatus(u"Could not save the edited PDF."_s);
        co_return;
    }
    after.sourcePath = target;
    after.history.clear();
    model->setPdfFileName(QFileInfo(target).fileName());
    model->setPdfConfirmingClose(false);
    model->setPdfStatus(u"Saved "_s + QFileInfo(target).fileName() + u'.');
}

} // namespace

PDFQuickEditSession &AppModel::pdfSession()
{
    if (!m_pdfSession) {
        m_pdfSession = std::make_shared<PDFQuickEditSession>();
        connect(&m_pdfSession->history, &PDFEditHistory::lastActionChanged, this,
                [this] { setPdfLastAction(m_pdfSession->history.lastAction()); });
    }
    return *m_pdfSession;
}

void AppModel::openPdf(const QUrl &url)
{
    trace("openPdf"_L1);
    if (!url.isLocalFile()) {
        setPdfStatus(u"This PDF could not be opened."_s);
        return;
    }
    PDFQuickEditSession &session = pdfSession();
    if (session.writing || confirmsDiscardFirst(this))
        return;
    Async::detach(readPdf(this, m_liveness.token(), url.toLocalFile(), ++session.openGeneration));
}

void AppModel::choosePdf()
{
    trace("choosePdf"_L1);
    if (confirmsDiscardFirst(this))
        return;
    Async::detach(choosePdfFile(this, m_liveness.token()));
}

void AppModel::savePdfCopy()
{
    trace("savePdfCopy"_L1);
    const PDFQuickEditSession &session = pdfSession();
    if (!session.document || !session.history.canUndo() || session.writing)
        return;
    Async::detach(writeCopy(this, m_liveness.token()));
}

void AppModel::closePdf()
{
    trace("closePdf"_L1);
    PDFQuickEditSession &session = pdfSession();
    if (!session.document || session.writing)
        return;
    if (session.history.canUndo() && !pdfConfirmingClose()) {
        setPdfConfirmingClose(true);
        return;
    }
    ++session.openGeneration;
    ++session.renderGeneration;
    session.document.reset();
    session.sourcePath.clear();
    session.selected.reset();
    session.selectedPage.reset();
    session.history.clear();
    setPdfDocumentOpen(false);
    setPdfFileName(QString());
    setPdfPageIndex(0);
    setPdfPageCount(0);
    setPdfPageImage(QImage());
    setPdfPageWidth(0);
    setPdfPageHeight(0);
    setPdfPageRotation(0);
    showPdfSelection(this, QRectF());
    setPdfConfirmingClose(false);
    setPdfStatus(openingHint());
}

void AppModel::showPdfPage(qint64 index)
{
    const PDFQuickEditSession &session = pdfSession();
    if (!session.document)
        return;
    const qint64 count = session.document->pages.size();
    setPdfPageCount(count);
    const qint64 shown = std::clamp<qint64>(index, 0, std::max<qint64>(count - 1, 0));
    setPdfPageIndex(shown);
    renderPdfPage();
}

void AppModel::renderPdfPage()
{
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    if (!session.document || index < 0 || index >= session.document->pages.size())
        return;
    const PDFPagePtr &page = session.document->pages[index];
    setPdfPageWidth(page->size.width());
    setPdfPageHeight(page->size.height());
    setPdfPageRotation(page->rotation);
    const bool selectedHere = session.selected && session.selectedPage == page && page->marks.contains(session.selected);
    showPdfSelection(this, selectedHere ? session.selected->bounds : QRectF());
    Async::detach(renderPage(this, m_liveness.token(), session.document->source,
                             PDFQuickEditSession::detached(*page), ++session.renderGeneration));
}

void AppModel::movePdfPage(int step)
{
    trace("movePdfPage"_L1);
    PDFQuickEditSession &session = pdfSession();
    const qint64 from = pdfPageIndex();
    if (!session.document || session.writing || from < 0 || from >= session.document->pages.size())
        return;
    QList<PDFPagePtr> &pages = session.document->pages;
    const qint64 to = std::min<qint64>(std::max<qint64>(from + step, 0), pages.size() - 1);
    if (to == from)
        return;
    const PDFPagePtr page = pages.takeAt(from);
    pages.insert(to, page);
    showPdfPage(to);
    const std::shared_ptr<PDFEditDocument> document = session.document;
    session.history.record(u"move page"_s, [this, document, page, from, to] {
        document->pages.removeAt(to);
        document->pages.insert(from, page);
        showPdfPage(from);
    });
    setPdfConfirmingClose(false);
}

void AppModel::rotatePdfPage()
{
    trace("rotatePdfPage"_L1);
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    if (!session.document || session.writing || index < 0 || index >= session.document->pages.size())
        return;
    const PDFPagePtr page = session.document->pages[index];
    const int before = page->rotation;
    page->rotation = (before + 90) % 360;
    renderPdfPage();
    session.history.record(u"rotate"_s, [this, page, before, index] {
        page->rotation = before;
        showPdfPage(index);
    });
    setPdfConfirmingClose(false);
}

void AppModel::deletePdfPage()
{
    trace("deletePdfPage"_L1);
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    if (!session.document || session.writing || session.document->pages.size() < 2 || index < 0
        || index >= session.document->pages.size())
        return;
    const PDFPagePtr page = session.document->pages.takeAt(index);
    showPdfPage(std::min<qint64>(index, session.document->pages.size() - 1));
    const std::shared_ptr<PDFEditDocument> document = session.document;
    session.history.record(u"delete page"_s, [this, document, page, index] {
        document->pages.insert(index, page);
        showPdfPage(index);
    });
    setPdfConfirmingClose(false);
}

void AppModel::previousPdfPage()
{
    if (pdfSession().document)
        showPdfPage(std::max<qint64>(pdfPageIndex() - 1, 0));
}

void AppModel::nextPdfPage()
{
    if (pdfSession().document)
        showPdfPage(std::min<qint64>(pdfPageIndex() + 1, pdfPageCount() - 1));
}

void AppModel::undoPdfEdit()
{
    trace("undoPdfEdit"_L1);
    PDFQuickEditSession &session = pdfSession();
    if (!session.document || session.writing)
        return;
    session.history.undo();
}

void AppModel::recordPdfMark(const QString &name, const PDFPagePtr &page, const PDFMarkPtr &mark)
{
    PDFQuickEditSession &session = pdfSession();
    session.selected = mark;
    session.selectedPage = page;
    renderPdfPage();
    session.history.record(name, [this, page, mark] {
        page->marks.removeOne(mark);
        PDFQuickEditSession &current = pdfSession();
        if (current.selected == mark) {
            current.selected.reset();
            current.selectedPage.reset();
        }
        renderPdfPage();
    });
}

void AppModel::addPdfStroke(const QVariantList &points, bool highlight, const QString &ink)
{
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    if (!session.document || session.writing || index < 0 || index >= session.document->pages.size())
        return;
    QList<QPointF> stroke;
    for (const QVariant &point : points)
        stroke.append(point.toPointF());
    const std::optional<QColor> color = PDFMarkGeometry::inkColor(ink);
    const std::optional<PDFMark> mark = PDFMarkGeometry::strokeMark(stroke, highlight, color.value_or(Qt::red));
    if (!mark)
        return;
    const PDFPagePtr page = session.document->pages[index];
    const auto added = std::make_shared<PDFMark>(*mark);
    page->marks.append(added);
    recordPdfMark(highlight ? u"highlight"_s : u"drawing"_s, page, added);
}

void AppModel::placePdfText(double x, double y, const QString &text, const QString &fontName, double fontSize,
                            bool bold, bool italic, const QString &ink)
{
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    if (!session.document || session.writing || index < 0 || index >= session.document->pages.size())
        return;
    const std::optional<QColor> color = PDFMarkGeometry::inkColor(ink);
    const std::optional<PDFMark> mark = PDFMarkGeometry::textMark(QPointF(x, y), text, fontName, fontSize, bold,
                                                                  italic, color.value_or(Qt::red));
    if (!mark)
        return;
    const PDFPagePtr page = session.document->pages[index];
    const auto added = std::make_shared<PDFMark>(*mark);
    page->marks.append(added);
    recordPdfMark(u"text"_s, page, added);
}

void AppModel::selectPdfMark(double x, double y)
{
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    if (!session.document || index < 0 || index >= session.document->pages.size())
        return;
    const PDFPagePtr page = session.document->pages[index];
    const qsizetype hit = PDFMarkGeometry::hitMark(page->marks, QPointF(x, y));
    session.selected = hit >= 0 ? page->marks[hit] : nullptr;
    session.selectedPage = hit >= 0 ? page : nullptr;
    showPdfSelection(this, hit >= 0 ? session.selected->bounds : QRectF());
}

void AppModel::transformPdfMark(const QRectF &frame, bool resizing, bool recorded)
{
    PDFQuickEditSession &session = pdfSession();
    const PDFMarkPtr original = session.selected;
    const PDFPagePtr page = session.selectedPage;
    if (!session.document || session.writing || !original || !page || !page->marks.contains(original))
        return;
    const QRectF before = original->bounds;
    if (frame == before)
        return;
    PDFMarkPtr current = original;
    if (resizing && original->kind == PDFMark::Kind::ink && !original->paths.isEmpty()) {
        // A resized stroke is a new mark scaled from the old one; undo puts the old one back.
        current = std::make_shared<PDFMark>(PDFMarkGeometry::resizedInk(*original, before, frame));
        page->marks.replace(page->marks.indexOf(original), current);
        session.selected = current;
    } else {
        original->bounds = frame;
    }
    renderPdfPage();
    if (!recorded)
        return;
    session.history.record(resizing ? u"resize"_s : u"move"_s, [this, page, original, current, before] {
        if (current != original) {
            const qsizetype at = page->marks.indexOf(current);
            if (at >= 0)
                page->marks.replace(at, original);
            else
                page->marks.append(original);
        }
        original->bounds = before;
        PDFQuickEditSession &now = pdfSession();
        now.selected.reset();
        now.selectedPage.reset();
        renderPdfPage();
    });
}

void AppModel::deletePdfMark()
{
    PDFQuickEditSession &session = pdfSession();
    const PDFMarkPtr mark = session.selected;
    const PDFPagePtr page = session.selectedPage;
    if (!session.document || session.writing || !mark || !page || !page->marks.contains(mark))
        return;
    const qsizetype at = page->marks.indexOf(mark);
    page->marks.removeAt(at);
    session.selected.reset();
    session.selectedPage.reset();
    renderPdfPage();
    session.history.record(u"delete mark"_s, [this, page, mark] {
        page->marks.append(mark);
        renderPdfPage();
    });
}
