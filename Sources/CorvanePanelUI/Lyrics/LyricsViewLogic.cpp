/*
 * Gives the lyric views their sizes, colours, fonts and resize areas through static functions that
 * keep nothing between calls. Most results follow from the arguments alone; the pointer position,
 * the font families and the offset's number format also depend on the desktop. Font sizes follow
 * the card's width through lineScale(), while line and spacer heights use the unscaled font size.
 */
#include "LyricsViewLogic.h"

#include "LyricsPresentationState.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneSharedUI/Colors/DeckAccent.h"
#include "CorvaneSharedUI/Colors/LyricColorHex.h"

#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

bool LyricsViewLogic::isFocusLayout(bool showsFocus, double height)
{
    return showsFocus || height >= DisplayMetrics::lyricsFocusBandHeight;
}

bool LyricsViewLogic::isLargeFocusText(double height)
{
    return height >= 150;
}

double LyricsViewLogic::pulseArc(double progress)
{
    if (!(progress >= 0.03)) // NaN too
        return 0.03;
    return std::min(progress, 1.0);
}

double LyricsViewLogic::lineScale(double width)
{
    // Catches NaN as well, which std::clamp would pass through. A width of 360 gives 0.5, held to
    // 0.72; 1080 gives 1.5, held to 1.35.
    if (!(width > 0))
        return 0.72;
    return std::clamp(width / referenceWidth, 0.72, 1.35);
}

double LyricsViewLogic::lineFontSize(double fontSize, double width, bool isCurrent)
{
    const double scale = lineScale(width);
    // The floor comes after scaling, so it holds on narrow cards: at scale 1 a size of 30 gives
    // 15.6 for the other lines, and 20 gives 13 instead of 10.4.
    return isCurrent ? fontSize * scale : std::max(fontSize * 0.52 * scale, 13.0);
}

double LyricsViewLogic::lineMinimumHeight(double fontSize, bool isCurrent)
{
    return isCurrent ? std::clamp(fontSize * 1.3, 42.0, 66.0) : 22.0;
}

bool LyricsViewLogic::slotShowsLine(int slot, int activeIndex, int lineCount, bool showsUpcoming)
{
    // With no active line (-1), slot 0 counts as upcoming and shows only when upcoming lines are
    // on.
    return slot >= 0 && slot < lineCount && (slot <= activeIndex || showsUpcoming);
}

double LyricsViewLogic::spacerHeight(int slot, int activeIndex, double fontSize)
{
    return slot == activeIndex ? std::clamp(fontSize * 1.18, 38.0, 62.0) : 22.0;
}

double LyricsViewLogic::seekTarget(double lineTime, double offset)
{
    // Undoes the offset that LyricsTimingModel adds to the position: a line at 12 with offset 1.5
    // seeks to 10.5. A line at 1 would give -0.5, so it seeks to the start.
    return std::max(lineTime - offset, 0.0);
}

QString LyricsViewLogic::offsetText(double seconds)
{
    return LyricsPresentationState::signedOffsetText(seconds);
}

QColor LyricsViewLogic::highlightColor(const QString &choice, const QString &customHex)
{
    if (choice == "white"_L1)
        return Qt::white;
    // A custom colour that does not parse falls through to the accent, as an unknown choice does.
    if (choice == "custom"_L1) {
        if (const auto parsed = LyricColorHex::parse(customHex))
            return *parsed;
    }
    // The card is always dark.
    return deckAccent(ColorScheme::dark);
}

QString LyricsViewLogic::fontFamily(const QString &design)
{
    if (design == "monospaced"_L1)
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    if (design == "serif"_L1)
        return u"serif"_s;
    return QGuiApplication::font().family();
}

QPointF LyricsViewLogic::cursorPosition()
{
    return QCursor::pos();
}

// On a 720 by 190 card the right strip covers x 714 to 720 and y 12 to 178, leaving both corner
// squares free, so no two handles overlap.
QList<LyricsResizeHandle> LyricsViewLogic::resizeHandles()
{
    // Strips 6 points deep along the edges, stopping 12 short of the corners, and 12-point
    // squares in the corners.
    return {
        {Qt::LeftEdge, 0, 12, 6, -24, Qt::SizeHorCursor},
        {Qt::RightEdge, -6, 12, 6, -24, Qt::SizeHorCursor},
        {Qt::TopEdge, 12, 0, -24, 6, Qt::SizeVerCursor},
        {Qt::BottomEdge, 12, -6, -24, 6, Qt::SizeVerCursor},
        {Qt::TopEdge | Qt::LeftEdge, 0, 0, 12, 12, Qt::SizeFDiagCursor},
        {Qt::BottomEdge | Qt::RightEdge, -12, -12, 12, 12, Qt::SizeFDiagCursor},
        {Qt::TopEdge | Qt::RightEdge, -12, 0, 12, 12, Qt::SizeBDiagCursor},
        {Qt::BottomEdge | Qt::LeftEdge, 0, -12, 12, 12, Qt::SizeBDiagCursor},
    };
}

#include "moc_LyricsViewLogic.cpp"
