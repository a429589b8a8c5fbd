#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

/// A free-text mark's appearance as the copy embeds it: a PDF with one page per shown line,
/// each page holding that line alone where it lies in the box (the box's top left at the
/// page's top left, fonts embedded as subsets), and the lines' texts in the same order.
struct PDFTextPages {
    QByteArray pdf;
    /// Each line's text as typed, for readers to take in place of its glyphs; empty for a
    /// line with right-to-left text, which readers put back in reading order from the glyphs'
    /// own places and characters (given as typed, they would reverse it again).
    QStringList lines;
};
