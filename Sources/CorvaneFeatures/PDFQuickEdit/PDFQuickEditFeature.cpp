// PDF quick edit: one document open in the PDF band, its page commands and marks recorded in
// one undo history, and the edited copy. Reading, rendering and writing run on workers; the
// state here changes only on the GUI thread, and the opened file is never written.
#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/PDF/PDFCopyWriter.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"

#include <QtCore/QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString pdfMimeType = u"application/pdf"_s;
/// Pictures are never finer than this many pixels per point, however large the canvas asks.
constexpr double pdfFinestScale = 4.0;

// Awaits the notification call and drops its number, which gives a task without a result like the
// others handed to Async::detach here. The call is taken by value, so the coroutine owns it until
// it finishes.
QCoro::Task<void> notifyPdfQuitHeld(QCoro::Task<std::optional<quint32>> call)
{
    co_await std::move(call);
}

QString openingHint()
{
    return u"Open or drop a PDF to edit its pages."_s;
}

} // namespace

PDFQuickEditServices PDFQuickEditServices::engine(decltype(choose) choose, decltype(notifications) notifications)
{
    return PDFQuickEditServices{
        .choose = std::move(choose),
        .read = &PDFDocumentReader::readInBackground,
        .render = &PDFDocumentReader::renderLayersInBackground,
        .write = &PDFCopyWriter::writeInBackground,
        .notifications = std::move(notifications),
    };
}

PDFQuickEditFeature::PDFQuickEditFeature(FeatureContext context, PDFQuickEditServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new PDFQuickEditState(this))
    , m_session(std::make_unique<PDFQuickEditSession>())
{
    // Both connections are tied to this history object, so the session must stay the same one for
    // the feature's life: readPdf and closePdf clear its fields in place instead of making a new
    // session.
    connect(&m_session->history, &PDFEditHistory::lastActionChanged, this,
            [this] { m_state->setPdfLastAction(m_session->history.lastAction()); });
    // An edit or an undo after a held quit, even one named as the last: the next quit asks again.
    connect(&m_session->history, &PDFEditHistory::changed, this, [this] { m_state->setPdfConfirmingQuit(false); });
}

PDFQuickEditFeature::~PDFQuickEditFeature()
{
    // Ends the tokens first, so a coroutine that resumes after its worker is done returns before
    // it touches m_session or m_state.
    m_liveness.end();
}

// An empty frame means no selection: the page becomes -1 whatever page was passed, so callers may
// hand over an empty rectangle with any index. QRectF counts a zero or negative width or height as
// empty.
void PDFQuickEditFeature::showPdfSelection(const QRectF &frame, qint64 page)
{
    m_state->setPdfSelectionX(frame.x());
    m_state->setPdfSelectionY(frame.y());
    m_state->setPdfSelectionWidth(frame.width());
    m_state->setPdfSelectionHeight(frame.height());
    m_state->setPdfSelectionPage(frame.isEmpty() ? -1 : page);
}

void PDFQuickEditFeature::publishPdfPages()
{
    const PDFQuickEditSession &session = *m_session;
    QList<PDFShownPage> shown;
    if (session.document) {
        for (const PDFPagePtr &page : session.document->pages) {
            PDFShownPage entry{page->size.width(), page->size.height(), page->rotation, {}};
            const auto render = session.renders.find(page.get());
            // A picture drawn at an older rotation is left out, since it would not fit the page as
            // it is turned now. One drawn at an older scale is still used until its successor
            // arrives.
            if (render != session.renders.end() && render->second.rotation == page->rotation)
                entry.image = render->second.shown;
            shown.append(entry);
        }
    }
    // The single-page image is replaced only by a real picture, so the previous one stays while
    // the current page is still being drawn.
    const qint64 current = m_state->pdfPageIndex();
    if (current >= 0 && current < shown.size() && !shown[current].image.isNull())
        m_state->setPdfPageImage(shown[current].image);
    m_state->setPdfPages(shown);
}

// Draws one page until its picture matches the latest request. renderPdfPageAt starts the loop and
// sets running; later requests only set again. Each pass clears again before it takes its
// snapshot, so a change made during the wait leads to another pass. Three changes during one pass
// cost one more pass, not three.
QCoro::Task<void> PDFQuickEditFeature::renderPdfLayers(PDFPagePtr page, quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    for (;;) {
        PDFQuickEditSession &session = *m_session;
        const auto found = session.renders.find(page.get());
        if (!session.document || found == session.renders.end())
            co_return;
        found->second.again = false;
        const double scale = session.pixelsPerPoint;
        const int rotation = page->rotation;
        // The stored page layer goes back to the renderer only while its rotation and scale still
        // match; otherwise a null image is passed. A mark edit changes neither, so it can reuse
        // the layer.
        const bool reusable = found->second.rotation == rotation && found->second.scale == scale;
        QImage rendered = reusable ? found->second.page : QImage();
        QByteArray source = session.document->source;
        // The worker gets a detached snapshot, because the page itself may be edited on the GUI
        // thread while the drawing goes on.
        PDFEditedPage snapshot = PDFQuickEditSession::detached(*page);
        const PDFDocumentReader::Layers layers =
            co_await m_services.render(std::move(source), std::move(snapshot), scale, std::move(rendered));
        // Another generation means that the document was replaced or closed and the cache cleared,
        // so this result belongs to nothing shown now. The cache may also have changed within a
        // generation, which is why the entry is looked up afresh below instead of using the
        // iterator from before the wait.
        if (!alive || m_session->renderGeneration != generation)
            co_return;
        PDFQuickEditSession &after = *m_session;
        const auto entry = after.renders.find(page.get());
        if (entry == after.renders.end())
            co_return;
        // A null page layer leaves the earlier picture in place. The rotation and scale stored are
        // those this pass began with, not the present ones, so renderPdfPage can tell that a
        // picture is outdated.
        if (!layers.page.isNull()) {
            entry->second.page = layers.page;
            entry->second.rotation = rotation;
            entry->second.scale = scale;
            entry->second.shown = layers.shown;
        }
        const bool again = entry->second.again;
        // Stays set when another pass follows, which leaves no gap for renderPdfPageAt to start a
        // second loop on the same page.
        entry->second.running = again;
        publishPdfPages();
        if (!again)
            co_return;
    }
}

// Callers must rule out a write in progress first: pdfOpenReplaces is false then too, and the
// question would be armed for no reason. With unsaved edits the first call arms it and returns
// true; the next call finds it armed and lets the open go on.
bool PDFQuickEditFeature::asksBeforeReplacing()
{
    // The status line says that the next open replaces the document.
    if (pdfOpenReplaces())
        return false;
    m_state->setPdfConfirmingReplace(true);
    return true;
}

void PDFQuickEditFeature::disarmPdfConfirmations()
{
    m_state->setPdfConfirmingClose(false);
    m_state->setPdfConfirmingReplace(false);
}

// Swaps the document only once the new one has been read. A failure changes the status alone; the
// open document, its history and its selection stay.
QCoro::Task<void> PDFQuickEditFeature::readPdf(QString path, quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const PDFDocumentReader::Opened opened = co_await m_services.read(path);
    // Only the latest open counts: with reads 1 and 2 under way the number is 2, and the result of
    // 1 is dropped whenever it arrives. closePdf raises the number as well.
    if (!alive || m_session->openGeneration != generation)
        co_return;
    PDFQuickEditSession &session = *m_session;
    if (opened.failure == PDFDocumentReader::Failure::locked) {
        m_state->setPdfStatus(u"This PDF is password-protected. Unlock it in Preview first."_s);
        co_return;
    }
    if (opened.failure != PDFDocumentReader::Failure::none || !opened.document) {
        m_state->setPdfStatus(u"This PDF could not be opened."_s);
        co_return;
    }
    session.document = opened.document;
    session.sourcePath = path;
    session.selected.reset();
    session.selectedPage.reset();
    session.drag.reset();
    // Cleared together with a new generation: the entries belong to the old pages, and the raised
    // number makes renders still running for those pages drop their results.
    session.renders.clear();
    ++session.renderGeneration;
    session.firstShown = 0;
    // First 0 and last -1 make an empty range, so only the current page is drawn until
    // showPdfPages reports what is in view.
    session.lastShown = -1;
    session.history.clear();
    m_state->setPdfFileName(QFileInfo(path).fileName());
    m_state->setPdfPageCount(opened.document->pages.size());
    disarmPdfConfirmations();
    m_state->setPdfStatus(u"Ready to edit."_s);
    m_state->setPdfPageImage(QImage());
    m_state->setPdfPageIndex(0);
    m_state->setPdfSelectionPage(-1);
    m_state->setPdfDocumentOpen(true);
    showPdfPage(0); // its size, rotation and picture
}

QCoro::Task<void> PDFQuickEditFeature::choosePdfFile()
{
    const LivenessToken alive = m_liveness.token();
    const FilePanel panel{FilePanel::Kind::open, false, {pdfMimeType}, QString()};
    const std::optional<QUrl> chosen = co_await m_services.choose(panel);
    if (!alive || !chosen)
        co_return;
    // openPdf asks about unsaved edits once more. A question that is still armed lets the file
    // through; if a page edit disarmed it while the panel was open, it is raised anew.
    openPdf(*chosen);
}

QCoro::Task<void> PDFQuickEditFeature::writeCopy()
{
    const LivenessToken alive = m_liveness.token();
    // The panel's own confirmation guards an existing file of another name.
    const FilePanel panel{FilePanel::Kind::save, false, {pdfMimeType},
                          PDFQuickEditSession::proposedCopyName(m_session->sourcePath)};
    const std::optional<QUrl> chosen = co_await m_services.choose(panel);
    if (!alive || !chosen || !chosen->isLocalFile())
        co_return;
    PDFQuickEditSession &current = *m_session;
    // Things may have changed while the panel was open, so the conditions checked by savePdfCopy
    // are checked again: the document may be closed, the edits undone or another save begun.
    if (!current.document || !current.history.canUndo() || current.writing)
        co_return;
    const QString target = chosen->toLocalFile();
    if (!current.sourcePath.isEmpty() && PDFCopyWriter::sameFile(current.sourcePath, target)) {
        m_state->setPdfStatus(u"The opened PDF is never overwritten. Save the copy under another name."_s);
        co_return;
    }
    // From here new edits, undo, open and close calls are refused until the flag drops. Success
    // clears the history, so an edit made meanwhile would be missing from the copy and yet count
    // as saved.
    current.writing = true;
    const std::shared_ptr<const PDFEditDocument> snapshot = PDFQuickEditSession::detached(*current.document);
    const bool written = co_await m_services.write(snapshot, target);
    if (!alive)
        co_return;
    PDFQuickEditSession &after = *m_session;
    // Dropped before the result is examined, so after a failed save the document can be edited and
    // saved again with its history intact.
    after.writing = false;
    if (!written) {
        m_state->setPdfStatus(u"Could not save the edited PDF."_s);
        co_return;
    }
    // The copy becomes the file being edited, so the next save may not overwrite it either. With
    // the history empty, closing, opening another file and quitting no longer ask.
    after.sourcePath = target;
    after.history.clear();
    m_state->setPdfFileName(QFileInfo(target).fileName());
    disarmPdfConfirmations();
    m_state->setPdfStatus(u"Saved "_s + QFileInfo(target).fileName() + u'.');
}

void PDFQuickEditFeature::openPdf(const QUrl &url)
{
    m_context.traceOperation("openPdf"_L1);
    if (!url.isLocalFile()) {
        m_state->setPdfStatus(u"This PDF could not be opened."_s);
        return;
    }
    PDFQuickEditSession &session = *m_session;
    if (session.writing || asksBeforeReplacing())
        return;
    Async::detach(readPdf(url.toLocalFile(), ++session.openGeneration));
}

void PDFQuickEditFeature::choosePdf()
{
    m_context.traceOperation("choosePdf"_L1);
    if (m_session->writing || asksBeforeReplacing())
        return;
    Async::detach(choosePdfFile());
}

// With nothing to undo, an open replaces the document at once. With edits, either armed question
// is enough, so a user just warned by closePdf is not asked again. The reverse does not hold:
// closePdf looks only at its own flag.
bool PDFQuickEditFeature::pdfOpenReplaces() const
{
    const PDFQuickEditSession &session = *m_session;
    return !session.writing
           && (!session.history.canUndo() || m_state->pdfConfirmingClose() || m_state->pdfConfirmingReplace());
}

void PDFQuickEditFeature::savePdfCopy()
{
    m_context.traceOperation("savePdfCopy"_L1);
    const PDFQuickEditSession &session = *m_session;
    if (!session.document || !session.history.canUndo() || session.writing)
        return;
    Async::detach(writeCopy());
}

void PDFQuickEditFeature::closePdf()
{
    m_context.traceOperation("closePdf"_L1);
    PDFQuickEditSession &session = *m_session;
    if (!session.document || session.writing)
        return;
    if (session.history.canUndo() && !m_state->pdfConfirmingClose()) {
        // The latest question is the one the status line asks.
        m_state->setPdfConfirmingReplace(false);
        m_state->setPdfConfirmingClose(true);
        return;
    }
    // Raising both numbers makes a read or a render still on its worker drop its result, which
    // would otherwise fill the state again after the close.
    ++session.openGeneration;
    ++session.renderGeneration;
    session.document.reset();
    session.sourcePath.clear();
    session.selected.reset();
    session.selectedPage.reset();
    session.drag.reset();
    session.renders.clear();
    session.history.clear();
    m_state->setPdfDocumentOpen(false);
    m_state->setPdfPages({});
    m_state->setPdfFileName(QString());
    m_state->setPdfPageIndex(0);
    m_state->setPdfPageCount(0);
    m_state->setPdfPageImage(QImage());
    m_state->setPdfPageWidth(0);
    m_state->setPdfPageHeight(0);
    m_state->setPdfPageRotation(0);
    showPdfSelection(QRectF());
    disarmPdfConfirmations();
    m_state->setPdfStatus(openingHint());
}

void PDFQuickEditFeature::showPdfPage(qint64 index)
{
    const PDFQuickEditSession &session = *m_session;
    if (!session.document)
        return;
    const qint64 count = session.document->pages.size();
    m_state->setPdfPageCount(count);
    // The inner maximum keeps the clamp's range valid when there are no pages. With three pages,
    // index 7 shows page 2 and index -1 shows page 0.
    const qint64 shown = std::clamp<qint64>(index, 0, std::max<qint64>(count - 1, 0));
    m_state->setPdfPageIndex(shown);
    renderPdfPage();
}

PDFPagePtr PDFQuickEditFeature::pdfPageAt(qint64 index) const
{
    const PDFQuickEditSession &session = *m_session;
    if (!session.document || index < 0 || index >= session.document->pages.size())
        return nullptr;
    return session.document->pages[index];
}

// Brings the state in line with the document: the current page's size and rotation, the selection
// frame and the pictures still to be drawn. Rotation and scale decide whether a picture is up to
// date, so a changed mark goes unnoticed here; code that alters marks calls renderPdfPageAt for
// that page first.
void PDFQuickEditFeature::renderPdfPage()
{
    PDFQuickEditSession &session = *m_session;
    if (!session.document)
        return;
    const QList<PDFPagePtr> &pages = session.document->pages;
    const qint64 index = m_state->pdfPageIndex();
    if (const PDFPagePtr page = pdfPageAt(index)) {
        m_state->setPdfPageWidth(page->size.width());
        m_state->setPdfPageHeight(page->size.height());
        m_state->setPdfPageRotation(page->rotation);
    }
    const qint64 selectedAt = session.selectedPage ? pages.indexOf(session.selectedPage) : -1;
    // The frame shows only while the selected page is in the document and the mark is on it. After
    // deletePdfPage takes that page out, the index is -1 and the frame goes; if the selection is
    // untouched until the undo, it comes back with the page.
    const bool selectedHere = selectedAt >= 0 && session.selected && session.selectedPage->marks.contains(session.selected);
    showPdfSelection(selectedHere ? session.selected->bounds : QRectF(), selectedAt);
    // The pages in view and the current one, unless their picture is already up to date.
    QList<qint64> wanted{index};
    // The reported range may be older than a page deletion, so both ends are cut to the document:
    // with lastShown 5 and four pages left, the loop stops at 3.
    for (qint64 i = std::max<qint64>(session.firstShown, 0); i <= std::min(session.lastShown, pages.size() - 1); ++i)
        wanted.append(i);
    for (const qint64 i : wanted) {
        const PDFPagePtr page = pdfPageAt(i);
        if (!page)
            continue;
        const auto render = session.renders.find(page.get());
        const bool current = render != session.renders.end() && render->second.rotation == page->rotation
                             && render->second.scale == session.pixelsPerPoint && !render->second.shown.isNull();
        if (!current)
            renderPdfPageAt(page);
    }
    publishPdfPages();
}

// Asks for a fresh picture whatever is stored. The lookup creates a missing cache entry, which
// must exist before the task starts because renderPdfLayers gives up when it finds none.
void PDFQuickEditFeature::renderPdfPageAt(const PDFPagePtr &page)
{
    PDFQuickEditSession &session = *m_session;
    PDFQuickEditSession::PageRender &render = session.renders[page.get()];
    if (render.running) {
        render.again = true;
        return;
    }
    render.running = true;
    Async::detach(renderPdfLayers(page, session.renderGeneration));
}

void PDFQuickEditFeature::showPdfPages(int first, int last, double pixelsPerPoint)
{
    PDFQuickEditSession &session = *m_session;
    // The negated comparison refuses NaN along with zero and negative scales.
    if (!session.document || !(pixelsPerPoint > 0))
        return;
    session.firstShown = first;
    session.lastShown = last;
    // A canvas asking for 6 gets 4. Stored pictures are compared with the limited value, so asking
    // for 8 afterwards draws nothing again.
    session.pixelsPerPoint = std::min(pixelsPerPoint, pdfFinestScale);
    // Pictures of pages out of view are let go; the current page's stays for the preview.
    const QList<PDFPagePtr> &pages = session.document->pages;
    const PDFPagePtr current = pdfPageAt(m_state->pdfPageIndex());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i >= first && i <= last)
            continue;
        const auto render = session.renders.find(pages[i].get());
        // A running entry is kept even out of view. Without it, scrolling back would start a
        // second loop for the page beside the one still at work.
        if (render != session.renders.end() && !render->second.running && pages[i] != current)
            session.renders.erase(render);
    }
    renderPdfPage();
}

void PDFQuickEditFeature::movePdfPage(int step)
{
    m_context.traceOperation("movePdfPage"_L1);
    PDFQuickEditSession &session = *m_session;
    const qint64 from = m_state->pdfPageIndex();
    if (!session.document || session.writing || from < 0 || from >= session.document->pages.size())
        return;
    QList<PDFPagePtr> &pages = session.document->pages;
    // With five pages, step 3 from index 3 gives 6, cut to 4; step -2 from index 1 gives -1,
    // raised to 0. A page already at the edge stays there and nothing is recorded.
    const qint64 to = std::min<qint64>(std::max<qint64>(from + step, 0), pages.size() - 1);
    if (to == from)
        return;
    const PDFPagePtr page = pages.takeAt(from);
    pages.insert(to, page);
    showPdfPage(to);
    const std::shared_ptr<PDFEditDocument> document = session.document;
    // The undo shares ownership of the document and the page and works by index, so it fits only
    // when later page edits have been undone before it.
    session.history.record(u"move page"_s, [this, document, page, from, to] {
        document->pages.removeAt(to);
        document->pages.insert(from, page);
        showPdfPage(from);
    });
    disarmPdfConfirmations();
}

void PDFQuickEditFeature::rotatePdfPage()
{
    m_context.traceOperation("rotatePdfPage"_L1);
    PDFQuickEditSession &session = *m_session;
    const qint64 index = m_state->pdfPageIndex();
    if (!session.document || session.writing || index < 0 || index >= session.document->pages.size())
        return;
    const PDFPagePtr page = session.document->pages[index];
    const int before = page->rotation;
    // Rotation wraps at a full turn: 270 becomes 0. The new value makes the stored picture
    // outdated, so renderPdfPage redraws the page without a call to renderPdfPageAt.
    page->rotation = (before + 90) % 360;
    renderPdfPage();
    session.history.record(u"rotate"_s, [this, page, before, index] {
        page->rotation = before;
        showPdfPage(index);
    });
    disarmPdfConfirmations();
}

void PDFQuickEditFeature::deletePdfPage()
{
    m_context.traceOperation("deletePdfPage"_L1);
    PDFQuickEditSession &session = *m_session;
    const qint64 index = m_state->pdfPageIndex();
    if (!session.document || session.writing || session.document->pages.size() < 2 || index < 0
        || index >= session.document->pages.size())
        return;
    const PDFPagePtr page = session.document->pages.takeAt(index);
    // Shows the page that moved into the gap, or the new last one: deleting index 4 of five pages
    // leaves four and shows 3. The check above keeps the only page from being deleted.
    showPdfPage(std::min<qint64>(index, session.document->pages.size() - 1));
    const std::shared_ptr<PDFEditDocument> document = session.document;
    // The closure keeps the removed page alive with its marks and rotation, so putting the same
    // object back restores them too.
    session.history.record(u"delete page"_s, [this, document, page, index] {
        document->pages.insert(index, page);
        showPdfPage(index);
    });
    disarmPdfConfirmations();
}

void PDFQuickEditFeature::previousPdfPage()
{
    m_context.traceOperation("previousPdfPage"_L1);
    if (m_session->document)
        showPdfPage(std::max<qint64>(m_state->pdfPageIndex() - 1, 0));
}

void PDFQuickEditFeature::nextPdfPage()
{
    m_context.traceOperation("nextPdfPage"_L1);
    if (m_session->document)
        showPdfPage(std::min<qint64>(m_state->pdfPageIndex() + 1, m_state->pdfPageCount() - 1));
}

void PDFQuickEditFeature::undoPdfEdit()
{
    m_context.traceOperation("undoPdfEdit"_L1);
    PDFQuickEditSession &session = *m_session;
    // Refused during a write, because a successful save clears the history: a step undone
    // meanwhile would leave the document different from the copy with nothing recorded to show it.
    if (!session.document || session.writing)
        return;
    session.history.undo();
}

// Expects the mark to be on the page already. It is selected before the rendering calls, so its
// frame shows at once. The undo finds the mark by pointer, not by position, and clears the
// selection only if it is still this mark.
void PDFQuickEditFeature::recordPdfMark(const QString &name, const PDFPagePtr &page, const PDFMarkPtr &mark)
{
    PDFQuickEditSession &session = *m_session;
    session.selected = mark;
    session.selectedPage = page;
    renderPdfPageAt(page);
    renderPdfPage();
    session.history.record(name, [this, page, mark] {
        page->marks.removeOne(mark);
        PDFQuickEditSession &current = *m_session;
        if (current.selected == mark) {
            current.selected.reset();
            current.selectedPage.reset();
        }
        renderPdfPageAt(page);
        renderPdfPage();
    });
}

void PDFQuickEditFeature::addPdfStroke(int pageIndex, const QList<QPointF> &points, bool highlight, const QString &ink)
{
    m_context.traceOperation("addPdfStroke"_L1);
    PDFQuickEditSession &session = *m_session;
    const PDFPagePtr page = pdfPageAt(pageIndex);
    if (!page || session.writing)
        return;
    const std::optional<QColor> color = PDFMarkGeometry::inkColor(ink);
    // An ink that gives no color falls back to red. When the points make no mark, nothing is added
    // or recorded.
    const std::optional<PDFMark> mark = PDFMarkGeometry::strokeMark(points, highlight, color.value_or(Qt::red));
    if (!mark)
        return;
    const auto added = std::make_shared<PDFMark>(*mark);
    page->marks.append(added);
    recordPdfMark(highlight ? u"highlight"_s : u"drawing"_s, page, added);
}

void PDFQuickEditFeature::placePdfText(qint64 pageIndex, double x, double y, const QString &text,
                                       const QString &fontName, double fontSize, bool bold, bool italic,
                                       const QString &ink)
{
    m_context.traceOperation("placePdfText"_L1);
    PDFQuickEditSession &session = *m_session;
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
    // This selects the new mark, and dragPdfMark needs the drag's mark to be the selected one
    // before it moves the box.
    recordPdfMark(u"text"_s, page, added);
}

// Finds the mark under the press; a miss or a page that does not exist clears the selection. A hit
// starts a drag whose original and current are the same object. The bounds are copied at this
// point because a move changes that object in place.
void PDFQuickEditFeature::selectPdfMark(qint64 pageIndex, double x, double y)
{
    m_context.traceOperation("selectPdfMark"_L1);
    PDFQuickEditSession &session = *m_session;
    session.drag.reset();
    const PDFPagePtr page = pdfPageAt(pageIndex);
    const qsizetype hit = page ? PDFMarkGeometry::hitMark(page->marks, QPointF(x, y)) : -1;
    session.selected = hit >= 0 ? page->marks[hit] : nullptr;
    session.selectedPage = hit >= 0 ? page : nullptr;
    if (hit >= 0)
        session.drag = PDFQuickEditSession::Drag{session.selected, session.selected->bounds, session.selected};
    showPdfSelection(hit >= 0 ? session.selected->bounds : QRectF(), pageIndex);
}

// Applies each step of a drag to the page at once and records nothing; endPdfMarkDrag makes one
// undo step of the whole. A drag whose mark has left the page or is no longer selected is ignored.
void PDFQuickEditFeature::dragPdfMark(const QRectF &frame, bool resizing)
{
    m_context.traceOperation("dragPdfMark"_L1);
    PDFQuickEditSession &session = *m_session;
    const PDFPagePtr page = session.selectedPage;
    if (!session.document || session.writing || !session.drag || !page)
        return;
    PDFQuickEditSession::Drag &drag = *session.drag;
    const qsizetype at = page->marks.indexOf(drag.current);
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
        // Until a resized stroke takes its place, current is the original mark itself and this
        // overwrites its bounds. originalBounds still holds the old frame for the undo.
        drag.current->bounds = frame;
    }
    renderPdfPageAt(page);
    renderPdfPage();
}

void PDFQuickEditFeature::endPdfMarkDrag()
{
    m_context.traceOperation("endPdfMarkDrag"_L1);
    PDFQuickEditSession &session = *m_session;
    if (!session.drag)
        return;
    const PDFQuickEditSession::Drag drag = *session.drag;
    session.drag.reset();
    const PDFPagePtr page = session.selectedPage;
    // A press without movement leaves the same mark with the same bounds and records nothing.
    // Neither does the drag of text just placed, whose recorded flag is false: its "text" step
    // already removes the box wherever it went.
    if (!drag.recorded || !page || (drag.current == drag.original && drag.original->bounds == drag.originalBounds))
        return;
    const PDFMarkPtr original = drag.original;
    const PDFMarkPtr current = drag.current;
    const QRectF before = drag.originalBounds;
    session.history.record(drag.resizing ? u"resize"_s : u"move"_s, [this, page, original, current, before] {
        // A resized stroke gives way to the original object, not to a copy, because older steps
        // hold a pointer to it: undoing "drawing" afterwards removes that very object. After a
        // plain move both pointers are equal, and restoring the bounds is enough.
        if (current != original) {
            const qsizetype at = page->marks.indexOf(current);
            if (at >= 0)
                page->marks.replace(at, original);
            else
                page->marks.append(original);
        }
        original->bounds = before;
        PDFQuickEditSession &now = *m_session;
        now.selected.reset();
        now.selectedPage.reset();
        renderPdfPageAt(page);
        renderPdfPage();
    });
}

void PDFQuickEditFeature::deletePdfMark()
{
    m_context.traceOperation("deletePdfMark"_L1);
    PDFQuickEditSession &session = *m_session;
    // Mark and page are copied out first, since the session's own pointers are reset below while
    // the undo still needs both.
    const PDFMarkPtr mark = session.selected;
    const PDFPagePtr page = session.selectedPage;
    if (!session.document || session.writing || !mark || !page || !page->marks.contains(mark))
        return;
    const qsizetype at = page->marks.indexOf(mark);
    page->marks.removeAt(at);
    session.selected.reset();
    session.selectedPage.reset();
    session.drag.reset();
    renderPdfPageAt(page);
    renderPdfPage();
    session.history.record(u"delete mark"_s, [this, page, mark] {
        page->marks.append(mark);
        renderPdfPageAt(page);
        renderPdfPage();
    });
}

// Returns true to hold a quit. The first call with unsaved edits arms the flag and sends the
// warning; the next finds it armed and returns false. A history change in between clears the flag
// through the constructor's connection, so the quit is held again.
bool PDFQuickEditFeature::holdQuitForPdfEdits()
{
    PDFQuickEditSession &session = *m_session;
    if (!session.document || !session.history.canUndo() || m_state->pdfConfirmingQuit())
        return false;
    m_state->setPdfConfirmingQuit(true);
    // The panel may be folded away: the desktop shows the warning wherever the user is.
    Async::detach(notifyPdfQuitHeld(m_services.notifications().notify(
        tr("Unsaved PDF edits"), tr("Quit again to discard them, or save a copy first."))));
    return true;
}

#include "moc_PDFQuickEditFeature.cpp"
