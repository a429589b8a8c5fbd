/*
 * Lays out a mark's text once, in the constructor, and afterwards only reads or draws the lines
 * that start within the box. Baselines are set at a fixed pitch derived from the font size, in box
 * coordinates with y down from the top. Drawing line by line or all at once goes through the same
 * drawLine(), so both give the same placement.
 */
#include "PDFTextBox.h"

#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

QFont PDFTextBox::font(const PDFMark &mark)
{
    // Stands for every font name not matched below, an empty one included.
    QString family = u"Liberation Sans"_s;
    if (mark.fontName == "Times New Roman"_L1)
        family = u"Liberation Serif"_s;
    else if (mark.fontName == "Menlo"_L1)
        family = u"Liberation Mono"_s;
    QFont font(family);
    // Qt rejects a pixel size of 0 or less, hence the floor of 1.
    font.setPixelSize(std::max(1, qRound(mark.fontSize)));
    font.setBold(mark.bold);
    font.setItalic(mark.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

PDFTextBox::PDFTextBox(const PDFMark &mark)
    : m_size(mark.bounds.size())
    , m_color(mark.color.isValid() ? mark.color : QColor(Qt::black))
{
    // The pair is replaced before the lone carriage return; the other way round, one typed "\r\n"
    // would become two breaks.
    QString text = mark.text;
    // Typed line breaks end a paragraph; the layout knows them as line separators.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(text, font(mark));
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);

    // Must round as font() does, or the pitch would not match the glyphs' size.
    const double size = double(std::max(1, qRound(mark.fontSize)));
    const double pitch = size * lineHeightFactor;
    const double width = std::max(1.0, m_size.width());
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // m_shown is both the count and the next slot. With a pitch of 20 and a box 39.6 high,
        // lines at 0 and 20 are shown; the one at 40 is not, and the count stops there.
        const double slotTop = m_shown * pitch;
        // Lines below the box are laid out (so the layout ends cleanly) but not shown.
        if (slotTop < m_size.height())
            ++m_shown;
        // Subtracting the ascent puts the baseline at the same depth in each slot, even if a
        // fallback font makes one line taller.
        line.setPosition(QPointF(0, slotTop + size * baselineFactor - line.ascent()));
    }
    m_layout->endLayout();
}

PDFTextBox::~PDFTextBox() = default;

qsizetype PDFTextBox::lineCount() const
{
    return m_shown;
}

QString PDFTextBox::lineText(qsizetype index) const
{
    const QTextLine line = m_layout->lineAt(int(index));
    QString text = m_layout->text().mid(line.textStart(), line.textLength());
    // The separator that ended the line belongs to its range but is not visible text.
    while (!text.isEmpty() && text.back() == QChar::LineSeparator)
        text.chop(1);
    return text;
}

void PDFTextBox::drawLine(QPainter &painter, qsizetype index) const
{
    if (index < 0 || index >= m_shown)
        return;
    painter.save();
    // The last shown line may start inside the box and run past its bottom, so it is cut there;
    // intersecting keeps any clip the caller has set.
    painter.setClipRect(QRectF(QPointF(0, 0), m_size), Qt::IntersectClip);
    painter.setPen(m_color);
    m_layout->lineAt(int(index)).draw(&painter, QPointF(0, 0));
    painter.restore();
}

void PDFTextBox::draw(QPainter &painter) const
{
    for (qsizetype i = 0; i < m_shown; ++i)
        drawLine(painter, i);
}
