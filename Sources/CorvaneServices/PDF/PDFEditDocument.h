#pragma once

#include "CorvaneServices/PDF/PDFEditedPage.h"

#include <QtCore/QByteArray>

/// The open document as edited: the source file's bytes, read once when it was opened (so the
/// file on disk is never read or written again), and the pages in their current order.
struct PDFEditDocument {
    QByteArray source;
    QList<PDFPagePtr> pages;
};
