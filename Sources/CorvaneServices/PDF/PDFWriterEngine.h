#pragma once

#include "CorvaneServices/PDF/PDFEditDocument.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

/// The PDF writing engine library's work (qpdf), behind PDFEncoder. The document's types are
/// plain structs in headers, so the engine reads them as they are.
class PDFWriterEngine
{
public:
    /// The edited document as PDF bytes; empty when qpdf cannot make it, with qpdf's reason in
    /// `error` when it gave one.
    [[nodiscard]] virtual QByteArray write(const PDFEditDocument &document, QString &error) const = 0;

protected:
    ~PDFWriterEngine() = default;
};
