// PDF quick edit: one document open in the PDF band, its page commands and marks recorded in
// one undo history, and the edited copy. Reading, rendering and writing run on workers; the
// state here changes only on the GUI thread, and the opened file is never written.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/PDF/PDFCopyWriter.h"
#include "CorvaneServices/PDF/PDFDocumentReader.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// All editing goes through one PDFQuickEditSession, whose state is mirrored into the model's
// properties. An edit changes the shared pages at once, has the affected pictures rendered and
// records a closure that reverses it. Reading, rendering and writing are coroutines that test the
// liveness token after a wait; reads and renders also compare a generation counter, so results for
// a document replaced or closed meanwhile are dropped. canUndo() stands for unsaved edits: saving
// needs it, and closing, replacing and quitting ask first because of it. While a copy is being
// written, page edits, new marks and undo are refused.
const QString pdfMimeType = u"application/pdf"_s;
/// Pictures are never finer than this many pixels per point, however large the canvas asks.
constexpr double pdfFinestScale = 4.0;

/// Shows the selected mark's frame on page `page`; an empty one on page -1 for none.
void showPdfSelection(AppModel *model, const QRectF &frame, qint64 page = -1)
{
    model->setPdfSelectionX(frame.x());
    model->setPdfSelectionY(frame.y());
    model->setPdfSelectionWidth(frame.width());
    model->setPdfSelectionHeight(frame.height());
    // An empty frame forces page -1 whatever page was passed, so callers can hand over their page
    // index even when nothing is selected.
    model->setPdfSelectionPage(frame.isEmpty() ? -1 : page);
}

/// Every page with its size, rotation and latest picture for the canvas, and the current
/// page's picture for the preview.
void publishPdfPages(AppModel *model)
{
    PDFQuickEditSession &session = model->pdfSession();
    QList<PDFShownPage> shown;
    if (session.document) {
        for (const PDFPagePtr &page : session.document->pages) {
            PDFShownPage entry{page->size.width(), page->size.height(), page->rotation, {}};
            const auto render = session.renders.find(page.get());
            // A picture made before a rotation is left out, as it would not match the rotation
            // sent with it. One at another scale is still shown until its replacement arrives.
            if (render != session.renders.end() && render->second.rotation == page->rotation)
                entry.image = render->second.shown;
            shown.append(entry);
        }
    }
    const qint64 current = model->pdfPageIndex();
    // While the current page has no picture yet, the preview keeps the one it had instead of going
    // blank.
    if (current >= 0 && current < shown.size() && !shown[current].image.isNull())
        model->setPdfPageImage(shown[current].image);
    model->setPdfPages(shown);
}

/// Renders a page's picture with its marks on a worker, again while its marks changed meanwhile.
QCoro::Task<void> renderPdfLayers(AppModel *model, LivenessToken alive, PDFPagePtr page, quint64 generation)
{
    for (;;) {
        PDFQuickEditSession &session = model->pdfSession();
        const auto found = session.renders.find(page.get());
        if (!session.document || found == session.renders.end())
            co_return;
        // Cleared before the snapshot is taken: a change made from here on sets it again and
        // brings another turn of the loop, while earlier changes are already in the snapshot.
        found->second.again = false;
        const double scale = session.pixelsPerPoint;
        const int rotation = page->rotation;
        // Changed marks alter neither rotation nor scale, so the page picture goes back to the
        // worker for reuse. After a rotation or a zoom a null image goes instead.
        const bool reusable = found->second.rotation == rotation && found->second.scale == scale;
        QImage rendered = reusable ? found->second.page : QImage();
        QByteArray source = session.document->source;
        // The worker gets its own copy of the page, since the GUI thread may go on editing the
        // real one during the rendering.
        PDFEditedPage snapshot = PDFQuickEditSession::detached(*page);
        const PDFDocumentReader::Layers layers = co_await PDFDocumentReader::renderLayersInBackground(
            std::move(source), std::move(snapshot), scale, std::move(rendered));
        // The token comes first because the second test already uses the model. The generation
        // moves on when a document is opened or closed.
        if (!alive || model->pdfSession().renderGeneration != generation)
            co_return;
        PDFQuickEditSession &after = model->pdfSession();
        // Looked up afresh, as entries may have been added or erased during the wait and the
        // earlier iterator cannot be relied on.
        const auto entry = after.renders.find(page.get());
        if (entry == after.renders.end())
            co_return;
        if (!layers.page.isNull()) {
            entry->second.page = layers.page;
            // Stores the values the picture was made with, not the present ones. If the page was
            // turned from 0 to 90 meanwhile, the entry says 0 and is recognised as out of date.
            entry->second.rotation = rotation;
            entry->second.scale = scale;
            entry->second.shown = layers.shown;
        }
        const bool again = entry->second.again;
        // Stays set when another turn follows, so renderPdfPageAt() does not start a second worker
        // for the same page.
        entry->second.running = again;
        publishPdfPages(model);
        if (!again)
            co_return;
    }
}

QCoro::Task<void> notifyPdfQuitHeld(QCoro::Task<std::optional<quint32>> call)
{
    co_await std::move(call);
}

/// Another document would drop the unsaved edits: like a close, the first open only asks, and
/// the status line says that the next one replaces the document.
bool asksBeforeReplacing(AppModel *model)
{
    // Also false during a write, but both callers have ruled that out before. Here it means
    // unsaved edits with no question put yet.
    if (model->pdfOpenReplaces())
        return false;
    model->setPdfConfirmingReplace(true);
    return true;
}

/// A save, a close, an open or a page edit answers both questions.
void disarmPdfConfirmations(AppModel *model)
{
    model->setPdfConfirmingClose(false);
    model->setPdfConfirmingReplace(false);
}

QString openingHint()
{
    return u"Open or drop a PDF to edit its pages."_s;
}

QCoro::Task<void> readPdf(AppModel *model, LivenessToken alive, QString path, quint64 generation)
{
    const PDFDocumentReader::Opened opened = co_await PDFDocumentReader::readInBackground(path);
    // Each openPdf() that starts a read raises the generation, so of several reads under way only
    // the latest may install its document. A close raises it too.
    if (!alive || model->pdfSession().openGeneration != generation)
        co_return;
    PDFQuickEditSession &session = model->pdfSession();
    // Both failures return before the session is touched, so a document already open stays open
    // with its edits.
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
    session.drag.reset();
    // The keys are raw page pointers. A leftover entry could match a new page that happens to get
    // the address of an old one, so the pictures go together with the old document, and the new
    // generation turns away workers still busy with it.
    session.renders.clear();
    ++session.renderGeneration;
    session.firstShown = 0;
    // The range 0 to -1 is empty: until the canvas reports its view through showPdfPages(), only
    // the current page is rendered.
    session.lastShown = -1;
    session.history.clear();
    model->setPdfFileName(QFileInfo(path).fileName());
    model->setPdfPageCount(opened.document->pages.size());
    disarmPdfConfirmations(model);
    model->setPdfStatus(u"Ready to edit."_s);
    // publishPdfPages() keeps the last preview while a page has no picture, so the old document's
    // has to be removed here.
    model->setPdfPageImage(QImage());
    // Needed before the previousPdfPage() call below, which steps to -1, is clamped back to 0 and
    // so shows the first page.
    model->setPdfPageIndex(0);
    model->setPdfSelectionPage(-1);
    model->setPdfDocumentOpen(true);
    model->previousPdfPage(); // shows page 0: its size, rotation and picture
}

QCoro::Task<void> choosePdfFile(AppModel *model, LivenessToken alive)
{
    const FilePanel panel{FilePanel::Kind::open, false, {pdfMimeType}, QString()};
    const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    if (!alive || !chosen)
        co_return;
    // Goes through the same checks as a dropped file. The question answered in choosePdf() still
    // counts there, unless a page edit made while the panel was open has withdrawn it.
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
    // The checks of savePdfCopy() are repeated, as the document may have been closed, its edits
    // undone or another save begun while the panel was open.
    PDFQuickEditSession &current = model->pdfSession();
    if (!current.document || !current.history.canUndo() || current.writing)
        co_return;
    const QString target = chosen->toLocalFile();
    if (!current.sourcePath.isEmpty() && PDFCopyWriter::sameFile(current.sourcePath, target)) {
        model->setPdfStatus(u"The opened PDF is never overwritten. Save the copy under another name."_s);
        co_return;
    }
    // From here until the worker is done, page edits, new marks, undo, closing and the start of
    // another open or save return early.
    current.writing = true;
    const std::shared_ptr<const PDFEditDocument> snapshot = PDFQuickEditSession::detached(*current.document);
    const bool written = co_await PDFCopyWriter::writeInBackground(snapshot, target);
    if (!alive)
        co_return;
    PDFQuickEditSession &after = model->pdfSession();
    // Cleared on failure too, where the history is kept: the edits still count as unsaved and the
    // save can be tried again.
    after.writing = false;
    if (!written) {
        model->setPdfStatus(u"Could not save the edited PDF."_s);
        co_return;
    }
    // The copy now takes the place of the source: the next proposed name derives from it, and the
    // next save may not write over it.
    after.sourcePath = target;
    // With nothing left to undo the document counts as saved, so closing, replacing and quitting
    // no longer ask. The price is that undo cannot reach back past a save.
    after.history.clear();
    model->setPdfFileName(QFileInfo(target).fileName());
    disarmPdfConfirmations(model);
    model->setPdfStatus(u"Saved "_s + QFileInfo(target).fileName() + u'.');
}

} // namespace

// Creates the session on first use and connects its history in the same step, so the connections
// are made once per session. Callers may rely on a valid reference but must check
// session.document, which is null while no PDF is open.
PDFQuickEditSession &AppModel::pdfSession()
{
    if (!m_pdfSession) {
        m_pdfSession = std::make_shared<PDFQuickEditSession>();
        connect(&m_pdfSession->history, &PDFEditHistory::lastActionChanged, this,
                [this] { setPdfLastAction(m_pdfSession->history.lastAction()); });
        // An edit or an undo after a held quit, even one named as the last: the next quit asks again.
        connect(&m_pdfSession->history, &PDFEditHistory::changed, this, [this] { setPdfConfirmingQuit(false); });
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
    // The write test stands first, so an open during a save is ignored without raising the
    // question.
    if (session.writing || asksBeforeReplacing(this))
        return;
    Async::detach(readPdf(this, m_liveness.token(), url.toLocalFile(), ++session.openGeneration));
}

void AppModel::choosePdf()
{
    trace("choosePdf"_L1);
    if (pdfSession().writing || asksBeforeReplacing(this))
        return;
    Async::detach(choosePdfFile(this, m_liveness.token()));
}

// Tells whether an open would go ahead without asking. Without edits it does; with edits the first
// attempt gets false and arms the question, the second gets true. A pending close question counts
// as well, since the user has already been warned about the same edits. Being const, it looks at
// the pointer itself instead of creating a session through pdfSession().
bool AppModel::pdfOpenReplaces() const
{
    const PDFQuickEditSession *session = m_pdfSession.get();
    if (!session)
        return true;
    return !session->writing
           && (!session->history.canUndo() || pdfConfirmingClose() || pdfConfirmingReplace());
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
    // With unsaved edits the first call only arms the question and returns; the second finds it
    // armed and closes.
    if (session.history.canUndo() && !pdfConfirmingClose()) {
        // The latest question is the one the status line asks.
        setPdfConfirmingReplace(false);
        setPdfConfirmingClose(true);
        return;
    }
    // A read still under way would otherwise open its document after the close, and a late picture
    // would be published for pages that are gone.
    ++session.openGeneration;
    ++session.renderGeneration;
    session.document.reset();
    session.sourcePath.clear();
    session.selected.reset();
    session.selectedPage.reset();
    session.drag.reset();
    session.renders.clear();
    session.history.clear();
    setPdfDocumentOpen(false);
    setPdfPages({});
    setPdfFileName(QString());
    setPdfPageIndex(0);
    setPdfPageCount(0);
    setPdfPageImage(QImage());
    setPdfPageWidth(0);
    setPdfPageHeight(0);
    setPdfPageRotation(0);
    showPdfSelection(this, QRectF());
    disarmPdfConfirmations(this);
    setPdfStatus(openingHint());
}

void AppModel::showPdfPage(qint64 index)
{
    const PDFQuickEditSession &session = pdfSession();
    if (!session.document)
        return;
    const qint64 count = session.document->pages.size();
    setPdfPageCount(count);
    // Of five pages, index 7 becomes 4 and -1 becomes 0; with no pages the result is 0. The page
    // count is renewed first because deletions, and undoing them, reach it through this method.
    const qint64 shown = std::clamp<qint64>(index, 0, std::max<qint64>(count - 1, 0));
    setPdfPageIndex(shown);
    renderPdfPage();
}

PDFPagePtr AppModel::pdfPageAt(qint64 index)
{
    const PDFQuickEditSession &session = pdfSession();
    if (!session.document || index < 0 || index >= session.document->pages.size())
        return nullptr;
    return session.document->pages[index];
}

void AppModel::renderPdfPage()
{
    PDFQuickEditSession &session = pdfSession();
    if (!session.document)
        return;
    const QList<PDFPagePtr> &pages = session.document->pages;
    const qint64 index = pdfPageIndex();
    if (const PDFPagePtr page = pdfPageAt(index)) {
        setPdfPageWidth(page->size.width());
        setPdfPageHeight(page->size.height());
        setPdfPageRotation(page->rotation);
    }
    // The page is searched for again each time, so the frame follows a moved page. It disappears
    // when the page or the mark has left the document, as after deleting the page that holds it.
    const qint64 selectedAt = session.selectedPage ? pages.indexOf(session.selectedPage) : -1;
    const bool selectedHere = selectedAt >= 0 && session.selected && session.selectedPage->marks.contains(session.selected);
    showPdfSelection(this, selectedHere ? session.selected->bounds : QRectF(), selectedAt);
    // The pages in view and the current one, unless their picture is already up to date.
    QList<qint64> wanted{index};
    for (qint64 i = std::max<qint64>(session.firstShown, 0); i <= std::min(session.lastShown, pages.size() - 1); ++i)
        wanted.append(i);
    for (const qint64 i : wanted) {
        const PDFPagePtr page = pdfPageAt(i);
        if (!page)
            continue;
        const auto render = session.renders.find(page.get());
        // Marks are not part of this test. Code that changes marks therefore has to call
        // renderPdfPageAt() itself, while a new rotation or scale is noticed here.
        const bool current = render != session.renders.end() && render->second.rotation == page->rotation
                             && render->second.scale == session.pixelsPerPoint && !render->second.shown.isNull();
        if (!current)
            renderPdfPageAt(page);
    }
    publishPdfPages(this);
}

void AppModel::renderPdfPageAt(const PDFPagePtr &page)
{
    PDFQuickEditSession &session = pdfSession();
    // The subscript creates a missing entry, which renderPdfLayers() must find or it ends at once.
    PDFQuickEditSession::PageRender &render = session.renders[page.get()];
    // One worker per page: further requests only leave a note, and several of them during one
    // rendering are met by a single extra turn.
    if (render.running) {
        render.again = true;
        return;
    }
    render.running = true;
    Async::detach(renderPdfLayers(this, m_liveness.token(), page, session.renderGeneration));
}

void AppModel::showPdfPages(int first, int last, double pixelsPerPoint)
{
    PDFQuickEditSession &session = pdfSession();
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!session.document || !(pixelsPerPoint > 0))
        return;
    session.firstShown = first;
    session.lastShown = last;
    session.pixelsPerPoint = std::min(pixelsPerPoint, pdfFinestScale);
    // Pictures of pages out of view are let go; the current page's stays for the preview.
    const QList<PDFPagePtr> &pages = session.document->pages;
    const PDFPagePtr current = pdfPageAt(pdfPageIndex());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i >= first && i <= last)
            continue;
        const auto render = session.renders.find(pages[i].get());
        // An entry with a worker running is kept, because the worker stores its result there and
        // the running flag in it prevents a second worker.
        if (render != session.renders.end() && !render->second.running && pages[i] != current)
            session.renders.erase(render);
    }
    renderPdfPage();
}

void AppModel::movePdfPage(int step)
{
    trace("movePdfPage"_L1);
    PDFQuickEditSession &session = pdfSession();
    const qint64 from = pdfPageIndex();
    if (!session.document || session.writing || from < 0 || from >= session.document->pages.size())
        return;
    QList<PDFPagePtr> &pages = session.document->pages;
    // A step beyond either end stops at that end: -1 on page 0 gives 0 again, and the call returns
    // without a history entry.
    const qint64 to = std::min<qint64>(std::max<qint64>(from + step, 0), pages.size() - 1);
    if (to == from)
        return;
    const PDFPagePtr page = pages.takeAt(from);
    // The target index counts after the removal: moving A in A, B, C by one takes it out and
    // inserts it at 1, giving B, A, C.
    pages.insert(to, page);
    showPdfPage(to);
    const std::shared_ptr<PDFEditDocument> document = session.document;
    // The closure shares ownership of the document its indexes belong to. Those indexes hold only
    // once every later page edit has been undone.
    session.history.record(u"move page"_s, [this, document, page, from, to] {
        document->pages.removeAt(to);
        document->pages.insert(from, page);
        showPdfPage(from);
    });
    disarmPdfConfirmations(this);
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
    // A quarter turn each time, wrapping from 270 back to 0. The cached picture now has the wrong
    // rotation, so renderPdfPage() requests a new one without further help.
    page->rotation = (before + 90) % 360;
    renderPdfPage();
    session.history.record(u"rotate"_s, [this, page, before, index] {
        page->rotation = before;
        showPdfPage(index);
    });
    disarmPdfConfirmations(this);
}

void AppModel::deletePdfPage()
{
    trace("deletePdfPage"_L1);
    PDFQuickEditSession &session = pdfSession();
    const qint64 index = pdfPageIndex();
    // The last remaining page cannot be deleted, so an open document keeps at least one page
    // through this command.
    if (!session.document || session.writing || session.document->pages.size() < 2 || index < 0
        || index >= session.document->pages.size())
        return;
    const PDFPagePtr page = session.document->pages.takeAt(index);
    // The following page moves into the gap. After deleting index 4 of five pages there is none,
    // and the view falls back to 3.
    showPdfPage(std::min<qint64>(index, session.document->pages.size() - 1));
    const std::shared_ptr<PDFEditDocument> document = session.document;
    session.history.record(u"delete page"_s, [this, document, page, index] {
        document->pages.insert(index, page);
        showPdfPage(index);
    });
    disarmPdfConfirmations(this);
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

// Selects a mark the caller has already appended to the page and makes its addition undoable. Undo
// finds the mark by pointer, not by position, so the same object has to be on the page again by
// then; undoing a resize or a deletion puts it back.
void AppModel::recordPdfMark(const QString &name, const PDFPagePtr &page, const PDFMarkPtr &mark)
{
    PDFQuickEditSession &session = pdfSession();
    session.selected = mark;
    session.selectedPage = page;
    renderPdfPageAt(page);
    renderPdfPage();
    session.history.record(name, [this, page, mark] {
        page->marks.removeOne(mark);
        PDFQuickEditSession &current = pdfSession();
        if (current.selected == mark) {
            current.selected.reset();
            current.selectedPage.reset();
        }
        renderPdfPageAt(page);
        renderPdfPage();
    });
}

void AppModel::addPdfStroke(int pageIndex, const QVariantList &points, bool highlight, const QString &ink)
{
    PDFQuickEditSession &session = pdfSession();
    const PDFPagePtr page = pdfPageAt(pageIndex);
    if (!page || session.writing)
        return;
    QList<QPointF> stroke;
    for (const QVariant &point : points)
        stroke.append(point.toPointF());
    const std::optional<QColor> color = PDFMarkGeometry::inkColor(ink);
    // An unrecognised ink falls back to red. Without a resulting mark neither the page nor the
    // history changes.
    const std::optional<PDFMark> mark = PDFMarkGeometry::strokeMark(stroke, highlight, color.value_or(Qt::red));
    if (!mark)
        return;
    const auto added = std::make_shared<PDFMark>(*mark);
    page->marks.append(added);
    recordPdfMark(highlight ? u"highlight"_s : u"drawing"_s, page, added);
}

void AppModel::placePdfText(qint64 pageIndex, double x, double y, const QString &text, const QString &fontName,
                            double fontSize, bool bold, bool italic, const QString &ink)
{
    PDFQuickEditSession &session = pdfSession();
    const PDFPagePtr page = pdfPageAt(pageIndex);
    if (!page || session.writing)
        return;
    const std::optional<QColor> color = PDFMarkGeometry::inkColor(ink);
    const std::optional<PDFMark> mark = PDFMarkGeometry::textMark(QPointF(x, y), text, fontName, fontSize, bold,
                                                                  italic, color.value_or(Qt::red));
    if (!mark)
        return;
    const auto added = std::make_shared<PDFMark>(*mark);
    page->marks.append(added);
    // The new box is this press's drag subject; undoing "text" removes it wherever it went.
    session.drag = PDFQuickEditSession::Drag{added, added->bounds, added, false, false};
    // Selecting the new mark here is what lets dragPdfMark() accept it. As the drag is marked
    // unrecorded, placing and dragging the box in one press leaves a single "text" entry.
    recordPdfMark(u"text"_s, page, added);
}

// Starts a press: picks the mark under the point and prepares a drag that remembers its bounds for
// undo. A miss, or a page index out of range, clears both the selection and the drag.
void AppModel::selectPdfMark(qint64 pageIndex, double x, double y)
{
    PDFQuickEditSession &session = pdfSession();
    session.drag.reset();
    const PDFPagePtr page = pdfPageAt(pageIndex);
    const qsizetype hit = page ? PDFMarkGeometry::hitMark(page->marks, QPointF(x, y)) : -1;
    session.selected = hit >= 0 ? page->marks[hit] : nullptr;
    session.selectedPage = hit >= 0 ? page : nullptr;
    if (hit >= 0)
        session.drag = PDFQuickEditSession::Drag{session.selected, session.selected->bounds, session.selected};
    showPdfSelection(this, hit >= 0 ? session.selected->bounds : QRectF(), pageIndex);
}

void AppModel::dragPdfMark(const QRectF &frame, bool resizing)
{
    PDFQuickEditSession &session = pdfSession();
    const PDFPagePtr page = session.selectedPage;
    if (!session.document || session.writing || !session.drag || !page)
        return;
    PDFQuickEditSession::Drag &drag = *session.drag;
    const qsizetype at = page->marks.indexOf(drag.current);
    // Ends the drag's effect once its mark has left the page or is no longer the selected one.
    if (at < 0 || drag.current != session.selected)
        return;
    drag.resizing = resizing;
    const PDFMark &original = *drag.original;
    if (resizing && original.kind == PDFMark::Kind::ink && !original.paths.isEmpty()) {
        // A resized stroke is scaled afresh from the mark the press began on, which stays as it
        // was, off the page, for undo; the page holds one version at any time.
        drag.current = std::make_shared<PDFMark>(PDFMarkGeometry::resizedInk(original, drag.originalBounds, frame));
        page->marks.replace(at, drag.current);
        session.selected = drag.current;
    } else {
        // The mark is changed in place, so original and current stay the same object and only the
        // remembered bounds can bring the old frame back.
        drag.current->bounds = frame;
    }
    renderPdfPageAt(page);
    renderPdfPage();
}

void AppModel::endPdfMarkDrag()
{
    PDFQuickEditSession &session = pdfSession();
    if (!session.drag)
        return;
    // Copied, because the reset on the next line destroys the session's own.
    const PDFQuickEditSession::Drag drag = *session.drag;
    session.drag.reset();
    const PDFPagePtr page = session.selectedPage;
    // A plain click ends here: same object, same bounds, nothing to undo.
    if (!drag.recorded || !page || (drag.current == drag.original && drag.original->bounds == drag.originalBounds))
        return;
    const PDFMarkPtr original = drag.original;
    const PDFMarkPtr current = drag.current;
    const QRectF before = drag.originalBounds;
    session.history.record(drag.resizing ? u"resize"_s : u"move"_s, [this, page, original, current, before] {
        // A resized stroke was replaced by a new object, so undo returns the original one, which
        // older history entries still refer to. A mark changed in place skips this and gets only
        // its bounds back.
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
        renderPdfPageAt(page);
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
    // A press still under way must not go on with a mark that has been removed.
    session.drag.reset();
    renderPdfPageAt(page);
    renderPdfPage();
    // The closure's pointer keeps the removed mark alive, so undo returns the very object that
    // earlier entries know.
    session.history.record(u"delete mark"_s, [this, page, mark] {
        page->marks.append(mark);
        renderPdfPageAt(page);
        renderPdfPage();
    });
}

// Returns true when the quit is to be held, and quitApp() then does nothing further. The first
// attempt with unsaved edits arms the question and warns; a second finds it armed and goes
// through, unless a change to the history has withdrawn it in between.
bool AppModel::holdQuitForPdfEdits()
{
    PDFQuickEditSession &session = pdfSession();
    if (!session.document || !session.history.canUndo() || pdfConfirmingQuit())
        return false;
    setPdfConfirmingQuit(true);
    // The panel may be folded away: the desktop shows the warning wherever the user is.
    Async::detach(notifyPdfQuitHeld(notifications().notify(
        tr("Unsaved PDF edits"), tr("Quit again to discard them, or save a copy first."))));
    return true;
}
