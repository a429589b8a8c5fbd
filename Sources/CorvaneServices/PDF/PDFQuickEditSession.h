#pragma once

#include "CorvaneServices/PDF/PDFEditDocument.h"
#include "CorvaneServices/PDF/PDFEditHistory.h"

#include <QtCore/QRectF>
#include <QtGui/QImage>

#include <optional>
#include <unordered_map>

/// What the PDF quick editor holds beside its observable state: the open document, where it
/// came from, the undo history, the selected mark and the work in flight. Lives as long as
/// the feature; only its fields change.
struct PDFQuickEditSession {
    std::shared_ptr<PDFEditDocument> document;
    /// The file the document was opened from, or its last saved copy; empty for none.
    QString sourcePath;
    PDFEditHistory history;
    PDFMarkPtr selected;
    PDFPagePtr selectedPage;
    /// Counts the documents shown, so that a picture of a page of an earlier one is dropped.
    quint64 renderGeneration = 0;
    /// Counts opens, so that a slow read finishing after a newer one is dropped.
    quint64 openGeneration = 0;
    /// A copy is being written; the document is not changed meanwhile.
    bool writing = false;

    /// One page's pictures: rendered once for its rotation and scale, and with its marks drawn
    /// over it again after each change of them. One render runs per page at a time; a change
    /// meanwhile renders once more after it.
    struct PageRender {
        QImage page;
        int rotation = -1;
        double scale = 0;
        QImage shown;
        bool running = false;
        bool again = false;
    };
    std::unordered_map<const PDFEditedPage *, PageRender> renders;
    /// The pages the canvas shows and its pixels per point.
    qint64 firstShown = 0;
    qint64 lastShown = -1;
    double pixelsPerPoint = 2;

    /// The selection being dragged by the press in progress: the mark as it was when the press
    /// began (an ink resize replaces it on its page by `current`), and whether the drag is an
    /// edit of its own (not the drag of a text box the same press placed).
    struct Drag {
        PDFMarkPtr original;
        QRectF originalBounds;
        PDFMarkPtr current;
        bool resizing = false;
        bool recorded = true;
    };
    std::optional<Drag> drag;

    /// A copy of the page and its marks that shares nothing with the document.
    static PDFEditedPage detached(const PDFEditedPage &page);
    /// A copy of the document that shares nothing with it, for a worker.
    static std::shared_ptr<const PDFEditDocument> detached(const PDFEditDocument &document);
    /// The proposed name of the edited copy: the source's name without its extension, or
    /// "Document", followed by " edited.pdf".
    static QString proposedCopyName(const QString &sourcePath);
};
