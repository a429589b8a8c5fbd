/*
 * Turns a media snapshot and raw playback numbers into the texts, fractions and counts that the
 * media views show. Loosely typed input is first made into a MediaSnapshot, and the text functions
 * then read that snapshot, falling back to fixed wording when nothing is available. The numeric
 * functions take plain values and bound missing lengths, NaN and out-of-range input themselves, so
 * callers need not check first. Nothing is kept between calls except two compiled patterns.
 */
#include "MediaSurfaceTexts.h"

#include "CorvaneModels/Markets/ClockText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QVariantMap>
#include <QtQml/QJSValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace MediaSurfaceTexts {

namespace {

QString mediaTr(const char *text)
{
    // The context "MediaSurface" is part of the lookup key: translations filed under another
    // context are not found, and the English text is returned instead.
    return QCoreApplication::translate("MediaSurface", text);
}

// Keeps an absent or null field apart from one that holds an empty text: the first gives nullopt,
// the second an empty string.
std::optional<QString> optionalText(const QVariantMap &fields, QLatin1StringView key)
{
    const QVariant value = fields.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

MediaSnapshot snapshotOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<MediaSnapshot>())
        return value.value<MediaSnapshot>();
    QVariant plain = value;
    // An object literal from QML can arrive wrapped in a QJSValue. Unwrapping turns it into a map;
    // without this step the type test below would reject it and give an empty snapshot.
    if (plain.metaType() == QMetaType::fromType<QJSValue>())
        plain = plain.value<QJSValue>().toVariant();
    if (plain.metaType() != QMetaType::fromType<QVariantMap>())
        return {};
    const QVariantMap fields = plain.toMap();
    MediaSnapshot media;
    // The source is set only when the field is present. The plain fields below need no such test,
    // since a missing key converts to an empty string, 0 or false.
    if (const std::optional<QString> source = optionalText(fields, "source"_L1))
        media.source = fromRaw<PlayerSource>(*source);
    media.title = fields.value(u"title"_s).toString();
    media.artist = fields.value(u"artist"_s).toString();
    media.album = fields.value(u"album"_s).toString();
    media.duration = fields.value(u"duration"_s).toDouble();
    media.position = fields.value(u"position"_s).toDouble();
    media.isPlaying = fields.value(u"isPlaying"_s).toBool();
    media.clientBundleID = optionalText(fields, "clientBundleID"_L1);
    media.clientDisplayName = optionalText(fields, "clientDisplayName"_L1);
    media.canSeek = fields.value(u"canSeek"_s).toBool();
    return media;
}

MediaShown shown(const MediaSnapshot &media)
{
    // Designated initialisers must follow the declaration order of MediaShown, so a field moved
    // there has to move here too. Absent optionals become empty strings.
    return {
        .available = media.isAvailable(),
        .playing = media.isPlaying,
        .title = media.title,
        .artist = media.artist,
        .album = media.album,
        .duration = media.duration,
        .position = media.position,
        .source = media.source ? toRaw(*media.source) : QString(),
        .sourceLabel = media.sourceLabel(),
        .bundleID = media.effectiveBundleID().value_or(QString()),
    };
}

QString headerTitle(const MediaSnapshot &media)
{
    return media.isAvailable() ? media.title : mediaTr("No media session");
}

QString headerDetail(const MediaSnapshot &media)
{
    if (!media.isAvailable())
        return mediaTr("Play Spotify, Music, or a browser tab");
    // Both values go in through one arg() call, so an artist name that itself contains "%2" is not
    // substituted again.
    return mediaTr("%1 · %2").arg(media.artist, media.sourceLabel());
}

QString badgeBundleID(const MediaSnapshot &media, bool showPlatformIcon)
{
    if (!showPlatformIcon)
        return {};
    return media.effectiveBundleID().value_or(QString());
}

QString detailLine(const MediaSnapshot &media)
{
    QStringList parts;
    // Trimming comes before the emptiness test, so an album of blanks leaves no dangling dot:
    // "Ana" and "  " give "Ana".
    for (const QString &part : {media.artist.trimmed(), media.album.trimmed()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.isEmpty() ? media.sourceLabel() : parts.join(u" · "_s);
}

double progress(double position, double duration)
{
    // Written as a negated comparison so that a NaN duration is refused along with zero and
    // negative ones. With 30 of 120 seconds the result is 0.25.
    if (!(duration > 0) || !std::isfinite(position))
        return 0;
    return std::clamp(position / duration, 0.0, 1.0);
}

QString elapsedText(double position, double duration, std::optional<double> preview)
{
    // The preview is a fraction, not seconds: 0.5 of a 240 second track shows the clock text for
    // 120.
    return clockText(preview ? duration * *preview : position);
}

QString totalText(double duration)
{
    return duration > 0 ? clockText(duration) : mediaTr("LIVE");
}

// A browser passes only when its snapshot has canSeek set; for other sources that flag is not
// read. An absent source compares unequal to browser and passes as well.
bool canSeek(const MediaSnapshot &media, double duration)
{
    // The system's other players are sought too, each when it says it can be.
    return duration > 0 && (media.source != PlayerSource::browser || media.canSeek);
}

int tickInterval(bool playing)
{
    return playing ? 500 : 0;
}

int litCapsules(double level)
{
    int lit = 0;
    // Dividing by 16.0 keeps the fraction; integer division would give 0 for every i. Level 0.5
    // lights i = 0 to 7, so 8. Level 0 or NaN lights none, and anything above 15/16 lights all 16.
    for (int i = 0; i < 16; ++i) {
        if (i / 16.0 < level)
            ++lit;
    }
    return lit;
}

double capsuleHeight(int index)
{
    return (index % 4) * 4 + 8;
}

double sliderFraction(double x, double width)
{
    // The width test also keeps a slider that has not been laid out, with width 0, from dividing
    // by zero. NaN is tested separately because std::clamp would pass it through.
    const double fraction = width > 1 ? x / width : x;
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

double adjustedFraction(double value, double step)
{
    const double moved = value + step;
    if (std::isnan(moved))
        return 0;
    return std::clamp(moved, 0.0, 1.0);
}

QString percentText(double fraction)
{
    const double hundredths = fraction * 100;
    // The clamp comes before the cast because converting a double outside the range of qint64 is
    // undefined. Truncation makes 0.456 read as 45 and -0.056 as -5.
    const qint64 whole = std::isfinite(hundredths)
        ? static_cast<qint64>(std::trunc(std::clamp(hundredths, -1e15, 1e15)))
        : 0;
    return mediaTr("%1 percent").arg(whole);
}

QString topBarTime(const QTime &time, const QLocale &locale)
{
    // Starts from the locale's own pattern so that its hour style and separators survive: "h:mm:ss
    // AP" loses ":ss" and becomes "h:mm AP". The character class in the first pattern keeps an
    // hour, minute or AM/PM letter standing directly before the seconds from being removed with
    // them.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Seconds with their separator, and any time zone, leave the short form.
    static const QRegularExpression seconds(u"[^hHmaApP]?s+"_s);
    static const QRegularExpression zone(u"\\s*t+"_s);
    format.remove(seconds).remove(zone);
    return locale.toString(time, format.trimmed());
}

QString topBarDate(const QDate &date, const QLocale &locale)
{
    // The pattern is fixed, so the weekday comes before the day everywhere; the locale supplies
    // the weekday's name.
    return locale.toString(date, u"ddd d"_s);
}

int msToNextMinute(qint64 nowMs)
{
    constexpr qint64 minute = 60'000;
    // The remainder of a negative number is negative in C++, so a minute is added and the
    // remainder taken again: -1 gives 59999, leaving 1 ms. A time of 125000 is 5000 into its
    // minute and leaves 55000; an exact minute leaves the full 60000.
    const qint64 into = ((nowMs % minute) + minute) % minute;
    return static_cast<int>(std::max<qint64>(1, minute - into));
}

} // namespace MediaSurfaceTexts
