#pragma once

#include "CorvaneServices/PDF/PDFEditDocument.h"
#include "CorvaneServices/PDF/PDFTextPages.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

/// The PDF writing engine library's work (qpdf), behind PDFEncoder. The document's types are
/// plain structs in headers, so the engine reads them as they are.
class PDFWriterEngine
{
public:
    /// Draws a free-text mark's lines for its appearance (the engine has no text layout of its own).
    using TextPagesMaker = std::function<PDFTextPages(const PDFMark &)>;

    /// The edited document as PDF bytes; empty when qpdf cannot make it, with qpdf's reason in
    /// `error` when it gave one.
    [[nodiscard]] virtual QByteArray write(const PDFEditDocument &document, const TextPagesMaker &textPages,
                                           QString &error) const = 0;

protected:
    ~PDFWriterEngine() = default;
};
