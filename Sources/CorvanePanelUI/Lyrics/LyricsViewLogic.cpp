#include "LyricsViewLogic.h"

#include "../Media/MediaSurfaceTexts.h"

#include "LyricsPresentationState.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneModels/Markets/LyricsTimeline.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneSharedUI/Colors/DeckAccent.h"
#include "CorvaneSharedUI/Colors/LyricColorHex.h"

#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtQml/QJSValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The model hands its own list; views under test hand plain objects with time and text.
QList<LyricLine> lyricLinesOf(const QVariant &value)
{
    if (value.canConvert<QList<LyricLine>>() && value.metaType() == QMetaType::fromType<QList<LyricLine>>())
        return value.value<QList<LyricLine>>();
    QVariant plain = value;
    if (plain.metaType() == QMetaType::fromType<QJSValue>())
        plain = plain.value<QJSValue>().toVariant();
    QList<LyricLine> lines;
    const QVariantList items = plain.toList();
    lines.reserve(items.size());
    for (const QVariant &item : items) {
        // A state's own list may reach here as a list of its lines.
        if (item.metaType() == QMetaType::fromType<LyricLine>()) {
            lines.append(item.value<LyricLine>());
            continue;
        }
        const QVariantMap map = item.toMap();
        lines.append({.id = lines.size(),
                      .time = map.value(u"time"_s).toDouble(),
                      .text = map.value(u"text"_s).toString()});
    }
    return lines;
}

} // namespace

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
    if (!(width > 0))
        return 0.72;
    return std::clamp(width / referenceWidth, 0.72, 1.35);
}

double LyricsViewLogic::lineFontSize(double fontSize, double width, bool isCurrent)
{
    const double scale = lineScale(width);
    return isCurrent ? fontSize * scale : std::max(fontSize * 0.52 * scale, 13.0);
}

double LyricsViewLogic::lineMinimumHeight(double fontSize, bool isCurrent)
{
    return isCurrent ? std::clamp(fontSize * 1.3, 42.0, 66.0) : 22.0;
}

bool LyricsViewLogic::slotShowsLine(int slot, int activeIndex, int lineCount, bool showsUpcoming)
{
    return slot >= 0 && slot < lineCount && (slot <= activeIndex || showsUpcoming);
}

double LyricsViewLogic::spacerHeight(int slot, int activeIndex, double fontSize)
{
    return slot == activeIndex ? std::clamp(fontSize * 1.18, 38.0, 62.0) : 22.0;
}

double LyricsViewLogic::seekTarget(double lineTime, double offset)
{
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

double LyricsViewLogic::lineProgress(const QVariant &lines, double time, const QVariant &index)
{
    if (!index.isValid() || index.isNull())
        return 0;
    bool ok = false;
    const qsizetype at = index.toLongLong(&ok);
    if (!ok)
        return 0;
    return LyricsTimeline::progress(lyricLinesOf(lines), time, at);
}

int LyricsViewLogic::msUntilChange(const QVariant &lines, double time, bool showsProgress)
{
    // Five looks a second keep a progress ring or a karaoke fill moving smoothly enough.
    constexpr double progressTick = 0.2;
    const std::optional<double> seconds =
        LyricsTimeline::secondsUntilChange(lyricLinesOf(lines), time, showsProgress, progressTick);
    if (!seconds)
        return -1;
    // At least a millisecond, and the line is due when the wait ends, not just before.
    return std::max(1, int(std::ceil(*seconds * 1000)));
}

QVariant LyricsViewLogic::lines(const QVariant &fields)
{
    return QVariant::fromValue(lyricLinesOf(fields));
}

MediaShown LyricsViewLogic::mediaOf(const QVariant &media)
{
    // Every field of the snapshot, so a seek or a pause is a change the views follow.
    if (media.metaType() == QMetaType::fromType<MediaSnapshot>())
        return MediaSurfaceTexts::shown(media.value<MediaSnapshot>());
    QVariant plain = media;
    if (plain.metaType() == QMetaType::fromType<QJSValue>())
        plain = plain.value<QJSValue>().toVariant();
    const QVariantMap given = plain.toMap();
    return {.available = given.value(u"isAvailable"_s).toBool(),
            .playing = given.value(u"isPlaying"_s).toBool(),
            .title = given.value(u"title"_s).toString(),
            .artist = given.value(u"artist"_s).toString()};
}

QPointF LyricsViewLogic::cursorPosition()
{
    return QCursor::pos();
}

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
