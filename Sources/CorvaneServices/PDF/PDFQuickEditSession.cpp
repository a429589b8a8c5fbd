/*
 * Makes deep copies of pages and documents, so a worker can read them while the originals are
 * edited, and names the saved copy.
 */
#include "PDFQuickEditSession.h"

#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

PDFEditedPage PDFQuickEditSession::detached(const PDFEditedPage &page)
{
    PDFEditedPage copy = page;
    // The member-wise copy still points at the original's marks, so the list is rebuilt with new
    // objects.
    copy.marks.clear();
    for (const PDFMarkPtr &mark : page.marks)
        copy.marks.append(std::make_shared<PDFMark>(*mark));
    return copy;
}

std::shared_ptr<const PDFEditDocument> PDFQuickEditSession::detached(const PDFEditDocument &document)
{
    auto copy = std::make_shared<PDFEditDocument>();
    copy->source = document.source;
    for (const PDFPagePtr &page : document.pages)
        copy->pages.append(std::make_shared<PDFEditedPage>(detached(*page)));
    return copy;
}

QString PDFQuickEditSession::proposedCopyName(const QString &sourcePath)
{
    // Only the last extension goes: "report.v2.pdf" proposes "report.v2 edited.pdf".
    const QString base = sourcePath.isEmpty() ? u"Document"_s : QFileInfo(sourcePath).completeBaseName();
    return base + u" edited.pdf"_s;
}
