/*
 * Holds the text a remembrance widget shows and picks the size its Arabic is drawn at. show()
 * copies an item into the properties and announces them with one signal. fittedArabicSize() starts
 * at the family's arabicSize() and measures the text through arabicLines(), one pixel smaller each
 * time, until it fits.
 */
#include "RemembranceWidgetState.h"

#include "UthmaniFont.h"

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextLayout>

#include <cmath>

namespace {

/// The lines `text` takes at `width`, and their height with the view's line spacing.
std::pair<int, qreal> arabicLines(const QString &text, const QFont &font, qreal width, qreal lineFactor)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it is set before the height is read
        // and the next line is created.
        line.setLineWidth(width);
        ++lines;
        height += line.height() * lineFactor;
    }
    layout.endLayout();
    return {lines, height};
}

} // namespace

void RemembranceWidgetState::show(const Remembrance &item)
{
    m_arabic = item.arabic;
    m_transliteration = item.transliteration;
    m_meaning = item.meaning;
    m_source = item.source.value_or(QString());
    emit itemChanged();
}

int RemembranceWidgetState::arabicSize() const
{
    switch (family()) {
    case Small:
        return 34;
    case Large:
        return 64;
    case Medium:
        break;
    }
    return 46;
}

QString RemembranceWidgetState::arabicFamily() const
{
    return UthmaniFont::isAvailable() ? QString(UthmaniFont::familyName) : QGuiApplication::font().family();
}

int RemembranceWidgetState::fittedArabicSize(const QString &text, const QString &fontFamily, qreal width,
                                             qreal height) const
{
    const int full = arabicSize();
    // Rounded up: 34 gives 14, 46 gives 19 and 64 gives 26.
    const int smallest = int(std::ceil(full * 0.4));
    QFont font = QGuiApplication::font();
    if (!fontFamily.isEmpty())
        font.setFamily(fontFamily);
    // A pixel to spare: the view lays the text out again and may round differently.
    const qreal room = width - 1;
    for (int size = full; size > smallest; --size) {
        font.setPixelSize(size);
        // The spacing is 15 % of the full size, so the line factor is 1.15 whatever size is being
        // tried.
        const auto [lines, linesHeight] = arabicLines(text, font, room, 1 + arabicLineSpacing() / full);
        if (lines <= 2 && linesHeight <= height)
            return size;
    }
    // This size is returned without being measured, as the loop stops just above it.
    return smallest;
}

#include "moc_RemembranceWidgetState.cpp"
