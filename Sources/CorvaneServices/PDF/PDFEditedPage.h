#pragma once

#include "CorvaneServices/PDF/PDFMark.h"

#include <QtCore/QSizeF>

#include <utility>

/// One page of the edited document: which page of the source file it shows, its size before
/// rotation, its rotation in degrees (0, 90, 180, 270, clockwise) and the marks made on it.
/// Pages are shared by pointer: a move or delete takes the same object out and puts it back.
struct PDFEditedPage {
    int sourceIndex = 0;
    QSizeF size;
    int rotation = 0;
    QList<PDFMarkPtr> marks;
    /// The ink and text annotations the opened file has on this page, as read: each is also one
    /// of `marks` until it is deleted, and the copy writes each once.
    QList<std::pair<PDFMark::Kind, QRectF>> fileMarks;
};

using PDFPagePtr = std::shared_ptr<PDFEditedPage>;
