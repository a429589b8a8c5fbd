#pragma once

#include "CorvaneFeatures/AudioOutputs/AudioOutputsState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneModels/Media/AudioOutputDevice.h"
#include "PrayerGlyphPart.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>

/// The small rules of the lock-screen views, as the singleton `LockScreenLogic`: the prayer
/// card's countdown, day rail, badges and header, the glance row's battery, the media card's
/// texts, tilt and wallpaper badge, and the deck's scale. Stateless.
class LockScreenLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The deck's design size in points.
    Q_PROPERTY(double deckWidth READ designWidth CONSTANT FINAL)
    Q_PROPERTY(double deckHeight READ designHeight CONSTANT FINAL)

public:
    /// The deck's design size in points; it is scaled as a whole, never laid out again.
    static constexpr double deckWidth = 660;
    static constexpr double deckHeight = 600;

    using QObject::QObject;

    [[nodiscard]] static double designWidth() { return deckWidth; }
    [[nodiscard]] static double designHeight() { return deckHeight; }

    /// Whole seconds left as "m:ss" below an hour, "h:mm:ss" from an hour on (hours are not
    /// capped); the fraction is dropped, and a negative or unreadable time reads 0:00.
    Q_INVOKABLE [[nodiscard]] static QString countdownText(double seconds);
    /// Seconds from `now` to `target`; 0 once it has passed or when either is unknown.
    Q_INVOKABLE [[nodiscard]] static double secondsUntil(const QDateTime &target, const QDateTime &now);

    /// The icon file of a prayer ("sun-horizon-duotone" for Fajr, in any letter case).
    Q_INVOKABLE [[nodiscard]] static QString glyphFile(const QString &prayerName);
    /// The symbol drawn when the icon file is missing ("moon.stars.fill" for Isha and others).
    Q_INVOKABLE [[nodiscard]] static QString glyphSymbol(const QString &prayerName);
    /// The parts of the prayer's shipped icon; empty when the file cannot be read, so the
    /// symbol shows instead.
    Q_INVOKABLE [[nodiscard]] static QList<PrayerGlyphPart> glyphArt(const QString &prayerName);
    /// The glyph's edge in a badge of `size` points.
    Q_INVOKABLE [[nodiscard]] static double glyphSize(double badgeSize) { return badgeSize * 0.56; }
    /// A prayer column's badge: 48 points for the next prayer, 40 otherwise.
    Q_INVOKABLE [[nodiscard]] static double columnBadgeSize(bool next) { return next ? 48 : 40; }
    /// A column's opacity: dimmed to 0.42 when passed and not hovered.
    Q_INVOKABLE [[nodiscard]] static double columnOpacity(bool passed, bool hovered);
    /// A column's accessible value: "Next prayer", "Passed", or empty for an upcoming one.
    Q_INVOKABLE [[nodiscard]] static QString columnValue(const QString &status);
    /// The column's tooltip; empty while adhan alerts are off.
    Q_INVOKABLE [[nodiscard]] static QString adhanTooltip(bool adhanEnabled, const QString &prayerName, bool adhanOn);

    /// `moment` as a relative text from `now` ("in 2 hours"), in the user's language.
    Q_INVOKABLE [[nodiscard]] static QString relativeText(const QDateTime &moment, const QDateTime &now);

    /// The day rail's tick of row `index` of `count`: its left edge on a rail `width` wide.
    Q_INVOKABLE [[nodiscard]] static double railTickX(int index, int count, double width);

    /// The header's place: the located place when following the location and known, else the city.
    Q_INVOKABLE [[nodiscard]] static QString placeText(bool useCurrentLocation, const QString &placeName,
                                                       const QString &city);
    /// Today in the user's calendar: wide weekday, day and wide month ("Wednesday, March 11").
    Q_INVOKABLE [[nodiscard]] static QString dayText(const QDateTime &date);
    [[nodiscard]] static QString dayText(const QDateTime &date, const QLocale &locale);
    /// Today in the Umm al-Qura calendar, in the locale's long form ("Ramadan 1, 1445 AH").
    Q_INVOKABLE [[nodiscard]] static QString hijriText(const QDateTime &date);
    [[nodiscard]] static QString hijriText(const QDateTime &date, const QLocale &locale);

    /// The glance row's battery symbol for a level in percent.
    Q_INVOKABLE [[nodiscard]] static QString batterySymbol(double level, bool charging);
    /// Red from 20% down while not charging.
    Q_INVOKABLE [[nodiscard]] static bool batteryIsLow(double level, bool charging);

    /// The notch's progress bar: the position over the length, a length of a second or less
    /// counting as one second; held to 0…1.
    Q_INVOKABLE [[nodiscard]] static double progressFraction(double position, double duration);
    /// "m:ss" of a time, as the scrubber's labels.
    Q_INVOKABLE [[nodiscard]] static QString timeLabel(double seconds);
    /// "-m:ss" of the time left.
    Q_INVOKABLE [[nodiscard]] static QString remainingLabel(double position, double duration);
    /// The artist and album, the empty ones left out, joined by " · ".
    Q_INVOKABLE [[nodiscard]] static QString subtitle(const QString &artist, const QString &album);
    /// The artwork's tilt for the pointer at (x, y) over a square of `side` points: each
    /// component -1 at the left or top edge, 0 at the centre, 1 at the far edge, held to -1…1.
    Q_INVOKABLE [[nodiscard]] static QPointF tilt(double x, double y, double side);

    /// A volume below 0.01 counts as muted.
    Q_INVOKABLE [[nodiscard]] static bool isMuted(double volume);
    /// The volume unmuting returns to: the one remembered at muting, but at least 0.1.
    Q_INVOKABLE [[nodiscard]] static double unmutedVolume(double remembered);
    /// The output button's symbol, name and spoken name for the default one of `devices`:
    /// "hifispeaker", "Output" and "Audio output, unknown" without one.
    [[nodiscard]] static QString outputSymbol(const QList<AudioOutputDevice> &devices);
    [[nodiscard]] static QString outputName(const QList<AudioOutputDevice> &devices);
    [[nodiscard]] static QString outputAccessibleName(const QList<AudioOutputDevice> &devices);
    /// The same for the sound outputs feature's outputs (none without its state).
    Q_INVOKABLE [[nodiscard]] static QString outputSymbol(AudioOutputsState *outputs);
    Q_INVOKABLE [[nodiscard]] static QString outputName(AudioOutputsState *outputs);
    Q_INVOKABLE [[nodiscard]] static QString outputAccessibleName(AudioOutputsState *outputs);

    /// The media card's wash behind its content: the artwork shrunk to 6 by 6 pixels, its
    /// colours 1.3 times as saturated and 0.12 darker; a null image without artwork.
    [[nodiscard]] static QImage washImage(const QImage &artwork);

    /// The deck's scale on a screen of `width` by `height` points: the smallest of the height
    /// bound (two thirds of the screen over 600), the width bound (the width less 64 over
    /// 660) and 1.
    Q_INVOKABLE [[nodiscard]] static double deckScale(double width, double height);
    /// The deck window's frame, centred on `screen`.
    Q_INVOKABLE [[nodiscard]] static QRectF deckFrame(const QRectF &screen);
};
