/*
 * Lays the mark out once with PDFTextBox, then takes from it both the text of each shown line and
 * a PDF with one page per line, so entry i of the lines belongs to page i.
 */
#include "PDFTextAppearance.h"

#include "PDFTextBox.h"

#include <QtCore/QBuffer>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

bool readsRightToLeft(const QString &text)
{
    // One right-to-left letter or control is enough, even in a line that is otherwise Latin.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE
               || direction == QChar::DirRLO || direction == QChar::DirRLI;
    });
}

} // namespace

PDFTextPages PDFTextAppearance::pages(const PDFMark &mark)
{
    PDFTextPages result;
    const PDFTextBox box(mark);
    for (qsizetype i = 0; i < box.lineCount(); ++i) {
        const QString line = box.lineText(i);
        // An empty string holds the line's place, keeping text and pages in step.
        result.lines.append(readsRightToLeft(line) ? QString() : line);
    }

    QBuffer buffer(&result.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One unit a point; whole points, so the page is never rounded smaller than the box.
    writer.setResolution(72);
    // A box of 220 by 39.6 gets a page of 220 by 40.
    const QSizeF size(std::max(1.0, std::ceil(mark.bounds.width())), std::max(1.0, std::ceil(mark.bounds.height())));
    writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    for (qsizetype i = 0; i < box.lineCount(); ++i) {
        // begin() has already opened the first page, so only later lines ask for a new one.
        if (i > 0 && !writer.newPage())
            return {};
        box.drawLine(painter, i);
    }
    // Ending the painter finishes the PDF, so it must come before the buffer is closed.
    if (!painter.end())
        return {};
    buffer.close();
    return result;
}
