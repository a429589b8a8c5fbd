#pragma once

#include "CorvaneServices/PDF/PDFMark.h"
#include "CorvaneServices/PDF/PDFTextPages.h"

/// Draws a free-text mark's lines as the canvas does (PDFTextBox) into a PDF of their own, so
/// the copy shows the same glyphs in the same places with the fonts they were drawn with.
namespace PDFTextAppearance {

/// The mark's pages; an empty PDF when it cannot be drawn. Safe on a worker thread.
PDFTextPages pages(const PDFMark &mark);

} // namespace PDFTextAppearance
