#pragma once

#include "CorvaneServices/PDF/PDFEditDocument.h"

#include <QCoro/Task>

/// Writes the edited document with qpdf: the source's pages in their new order and rotation,
/// each mark as an Ink or FreeText annotation with its own appearance. The file is written
/// whole or not at all (a temporary file renamed over the target).
class PDFCopyWriter
{
public:
    /// Writes it to `path`; false when it cannot be made or written.
    static bool write(const PDFEditDocument &document, const QString &path);
    static QCoro::Task<bool> writeInBackground(std::shared_ptr<const PDFEditDocument> document, QString path);
    /// Whether `target` names the same file as `source` (through links, too).
    static bool sameFile(const QString &source, const QString &target);
};
