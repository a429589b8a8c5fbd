#pragma once

#include "CorvaneServices/PDF/PDFEditDocument.h"

/// The edited document as PDF bytes, made with qpdf: the source's pages in their new order
/// and rotation, each mark an Ink or FreeText annotation with its own appearance stream. Qpdf
/// lives in the "pdfwriter" engine library, loaded on first use.
namespace PDFEncoder {

/// Empty when qpdf cannot make it (a damaged source, a page the source lacks) or its engine
/// library cannot be loaded.
QByteArray encode(const PDFEditDocument &document);

} // namespace PDFEncoder
