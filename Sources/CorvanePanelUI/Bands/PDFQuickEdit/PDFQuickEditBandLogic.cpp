/*
 * Turns plain values of the PDF editor's state into the band's texts and enabled flags, and passes
 * page commands and dropped files on to the feature. The methods are static and keep nothing
 * between calls. A command's name ties three of them together: pageCommands() issues it,
 * commandEnabled() decides on it and runPageCommand() dispatches it, so a new or renamed command
 * has to change in all three.
 */
#include "PDFQuickEditBandLogic.h"

#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

QString PDFQuickEditBandLogic::title(const QString &fileName)
{
    return fileName.isEmpty() ? tr("PDF document") : fileName;
}

QString PDFQuickEditBandLogic::pageCounter(double pageIndex, double pageCount)
{
    // The index counts from zero, so index 2 of 7 reads "3 / 7"; the casts drop any fraction.
    return u"%1 / %2"_s.arg(qint64(pageIndex) + 1).arg(qint64(pageCount));
}

QString PDFQuickEditBandLogic::statusLine(bool confirmingQuit, bool confirmingClose, bool confirmingReplace, bool dirty,
                                         const QString &status)
{
    // The confirmations are tested before `dirty`: with unsaved edits both can hold, and the
    // general sentence would hide what a second try does.
    if (confirmingQuit)
        return u"Unsaved changes. Quit again to discard them."_s;
    if (confirmingReplace)
        return u"Unsaved changes. Open or drop a PDF again to replace this one."_s;
    if (confirmingClose)
        return u"Unsaved changes. Press Discard changes to close anyway."_s;
    if (dirty)
        return u"Unsaved changes · Save a copy to keep them."_s;
    return status;
}

QString PDFQuickEditBandLogic::undoHelp(const std::optional<QString> &lastAction)
{
    // A missing action and an empty name read alike.
    const QString name = lastAction.value_or(QString());
    return name.isEmpty() ? tr("Nothing to undo") : tr("Undo %1").arg(name);
}

QString PDFQuickEditBandLogic::closeTitle(bool confirmingClose)
{
    return confirmingClose ? tr("Discard changes") : tr("Close");
}

QString PDFQuickEditBandLogic::closeHelp(bool dirty)
{
    return dirty ? tr("Close without saving (asks first)") : tr("Close this PDF");
}

QList<PDFPageCommand> PDFQuickEditBandLogic::pageCommands()
{
    return {{u"previous"_s, tr("Previous page"), u"chevron.left"_s, false},
            {u"moveLeft"_s, tr("Move page left"), u"arrow.left.to.line"_s, false},
            {u"rotate"_s, tr("Rotate page"), u"rotate.right"_s, false},
            {u"moveRight"_s, tr("Move page right"), u"arrow.right.to.line"_s, false},
            {u"next"_s, tr("Next page"), u"chevron.right"_s, false},
            {u"delete"_s, tr("Delete page"), u"trash"_s, true}};
}

bool PDFQuickEditBandLogic::commandEnabled(const QString &name, int pageIndex, int pageCount)
{
    if (name == "previous"_L1 || name == "moveLeft"_L1)
        return pageIndex > 0;
    // Of 7 pages, index 6 is the last: 6 < 6 fails and both commands are off.
    if (name == "moveRight"_L1 || name == "next"_L1)
        return pageIndex < pageCount - 1;
    // The only page left cannot be deleted.
    if (name == "delete"_L1)
        return pageCount >= 2;
    // Rotating needs no neighbouring page; an unknown name is never enabled.
    return name == "rotate"_L1;
}

QUrl PDFQuickEditBandLogic::firstPdf(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        // The suffix is what follows the last dot, so "a.PDF" matches and "a.pdf.zip" does not.
        if (QFileInfo(url.path()).suffix().toLower() == "pdf"_L1)
            return url;
    }
    return {};
}

bool PDFQuickEditBandLogic::openFirstPdf(PDFQuickEditFeature *feature, const QList<QUrl> &urls)
{
    const QUrl pdf = firstPdf(urls);
    if (!feature || pdf.isEmpty())
        return false;
    // Asked before the open, since openPdf() may change the state this answer rests on.
    const bool replaces = feature->pdfOpenReplaces();
    feature->openPdf(pdf);
    return replaces;
}

// An unknown name does nothing, and commandEnabled() is not consulted here.
void PDFQuickEditBandLogic::runPageCommand(PDFQuickEditFeature *feature, const QString &name)
{
    if (!feature)
        return;
    if (name == "previous"_L1)
        feature->previousPdfPage();
    else if (name == "moveLeft"_L1)
        feature->movePdfPage(-1);
    else if (name == "rotate"_L1)
        feature->rotatePdfPage();
    else if (name == "moveRight"_L1)
        feature->movePdfPage(1);
    else if (name == "next"_L1)
        feature->nextPdfPage();
    else if (name == "delete"_L1)
        feature->deletePdfPage();
}

DeckAnimation PDFQuickEditBandLogic::documentEntrance()
{
    return DeckAnimation::fromSpring(DeckSpring{0.34, 0.85});
}

#include "moc_PDFQuickEditBandLogic.cpp"
