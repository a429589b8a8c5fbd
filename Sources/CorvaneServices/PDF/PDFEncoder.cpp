/*
 * Hands the document to the lazily loaded writer engine along with a callback that draws text
 * marks, so the engine gets their glyphs without laying out text itself.
 */
#include "PDFEncoder.h"

#include "CorvanePlatform/Core/EngineLibrary.h"
#include "PDFTextAppearance.h"
#include "PDFWriterEngine.h"

#include <QtCore/QLoggingCategory>

Q_LOGGING_CATEGORY(lcPDFWriter, "corvane.pdf.writer")

QByteArray PDFEncoder::encode(const PDFEditDocument &document)
{
    const auto *writer = EngineLibrary::engine<PDFWriterEngine>("pdfwriter");
    if (!writer)
        return {};
    QString error;
    QByteArray bytes = writer->write(document, &PDFTextAppearance::pages, error);
    if (!error.isEmpty())
        qCWarning(lcPDFWriter, "cannot write the edited PDF: %s", qUtf8Printable(error));
    // A reported error is only logged; callers must judge success by whether these bytes are
    // empty.
    return bytes;
}
