#pragma once

#include "LyricsResizeHandle.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The numbers and choices of the lyrics band and the floating lyrics card, for their QML views.
/// Stateless.
class LyricsViewLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The floating card's four edges and four corners, each a strip or square its window is
    /// resized by.
    Q_PROPERTY(QList<LyricsResizeHandle> resizeHandles READ resizeHandles CONSTANT FINAL)

public:
    using QObject::QObject;

    /// The floating card's width at which lines are drawn at their set size.
    static constexpr double referenceWidth = 720;

    // The lyrics band.
    /// The band shows the large centred texts: focus is on, or the band is at least the focus
    /// height.
    Q_INVOKABLE [[nodiscard]] static bool isFocusLayout(bool showsFocus, double height);
    /// The focused texts are drawn large: the band is at least 150 points tall.
    Q_INVOKABLE [[nodiscard]] static bool isLargeFocusText(double height);
    /// The part of the ring drawn for a line's progress: never less than 0.03, never more than 1.
    Q_INVOKABLE [[nodiscard]] static double pulseArc(double progress);

    // The floating card.
    [[nodiscard]] static QList<LyricsResizeHandle> resizeHandles();
    /// Width over the reference width, held to 0.72…1.35.
    Q_INVOKABLE [[nodiscard]] static double lineScale(double width);
    /// The line's point size: the set size scaled for the active line, about half of it (at least
    /// 13) for the others.
    Q_INVOKABLE [[nodiscard]] static double lineFontSize(double fontSize, double width, bool isCurrent);
    /// The line's least height: 1.3 × the set size within 42…66 for the active line, else 22.
    Q_INVOKABLE [[nodiscard]] static double lineMinimumHeight(double fontSize, bool isCurrent);
    /// Whether slot `slot` (index i − 1, i or i + 1 around the active index) shows its line; an
    /// index outside the list, or the next line while upcoming lines are off, leaves a spacer.
    Q_INVOKABLE [[nodiscard]] static bool slotShowsLine(int slot, int activeIndex, int lineCount,
                                                        bool showsUpcoming);
    /// The spacer's height in an empty slot: taller in the active slot.
    Q_INVOKABLE [[nodiscard]] static double spacerHeight(int slot, int activeIndex, double fontSize);
    /// Where a double click on a line seeks: so that, with the offset, the line becomes active.
    Q_INVOKABLE [[nodiscard]] static double seekTarget(double lineTime, double offset);
    /// "+0.0s", "+1.5s", "-0.5s" in the user's locale.
    Q_INVOKABLE [[nodiscard]] static QString offsetText(double seconds);
    /// The active line's colour: white, the custom colour when it parses, else the deck accent.
    Q_INVOKABLE [[nodiscard]] static QColor highlightColor(const QString &choice, const QString &customHex);
    /// The font family of a design: monospaced is the desktop's fixed font, serif the serif
    /// family; every other design the desktop's general font.
    Q_INVOKABLE [[nodiscard]] static QString fontFamily(const QString &design);

    /// The pointer's position on the desktop, in global coordinates (y down).
    Q_INVOKABLE [[nodiscard]] static QPointF cursorPosition();
};
