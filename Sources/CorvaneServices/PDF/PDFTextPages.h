#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

/// A free-text mark's appearance as the copy embeds it: a PDF with one page per shown line,
/// each page holding that line alone where it lies in the box (the box's top left at the
/// page's top left, fonts embedded as subsets), and the lines' texts in the same order.
struct PDFTextPages {
    QByteArray pdf;
    QStringList lines;
};
