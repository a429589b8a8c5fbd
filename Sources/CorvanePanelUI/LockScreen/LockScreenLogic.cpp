/*
 * Turns plain values such as times, levels, names, device lists and artwork into the texts,
 * symbols, images and geometry the lock-screen views draw. Nothing is stored between calls, so the
 * methods can run in any order; the texts still depend on the installed translations and the
 * default locale. The icon file, symbol and drawn parts of a prayer come from one lookup table, so
 * they stay in step. The date texts and sound output answers have a convenience overload that
 * fetches the locale or device list and hands over to the one doing the work, and the deck's frame
 * is built on its scale.
 */
#include "LockScreenLogic.h"
#include "PrayerGlyphArt.h"

#include "CorvaneModels/LockScreen/LockScreenMediaTime.h"
#include "CorvanePlatform/Localization/IslamicCalendar.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The name must be stored in lower case, because the lookup lowers only the name it is given.
struct PrayerGlyph {
    QLatin1StringView name;
    QLatin1StringView file;
    QLatin1StringView symbol;
};

const std::array<PrayerGlyph, 4> prayerGlyphs{{
    {"fajr"_L1, "sun-horizon-duotone"_L1, "sun.horizon.fill"_L1},
    {"dhuhr"_L1, "sun-duotone"_L1, "sun.max.fill"_L1},
    {"asr"_L1, "sun-dim-duotone"_L1, "sun.min.fill"_L1},
    {"maghrib"_L1, "cloud-moon-duotone"_L1, "sunset.fill"_L1},
}};
// Kept outside the table, so its empty name is never compared: it answers for whatever the table
// lacks, including an empty name.
const PrayerGlyph otherPrayer{""_L1, "moon-stars-duotone"_L1, "moon.stars.fill"_L1};

// The reference is to a constant that lives as long as the program, so callers may read its fields
// without copying the entry.
const PrayerGlyph &glyphOf(const QString &prayerName)
{
    const QString name = prayerName.toLower();
    for (const PrayerGlyph &glyph : prayerGlyphs) {
        if (name == glyph.name)
            return glyph;
    }
    return otherPrayer;
}

} // namespace

QString LockScreenLogic::countdownText(double seconds)
{
    // Infinity lands here too and reads 0:00 rather than a huge count.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Beyond any countdown the card can show; keeps the whole-number conversion defined.
    const auto s = static_cast<qlonglong>(std::min(seconds, 1e15));
    const QLatin1Char zero('0');
    // 3599.9 is cut to 3599 and gives "59:59"; 3600 gives "1:00:00".
    if (s < 3600)
        return u"%1:%2"_s.arg(s / 60).arg(s % 60, 2, 10, zero);
    return u"%1:%2:%3"_s.arg(s / 3600).arg(s / 60 % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
}

double LockScreenLogic::secondsUntil(const QDateTime &target, const QDateTime &now)
{
    if (!target.isValid() || !now.isValid())
        return 0;
    return std::max(0.0, double(now.msecsTo(target)) / 1000.0);
}

QString LockScreenLogic::glyphFile(const QString &prayerName)
{
    return glyphOf(prayerName).file;
}

QString LockScreenLogic::glyphSymbol(const QString &prayerName)
{
    return glyphOf(prayerName).symbol;
}

QList<PrayerGlyphPart> LockScreenLogic::glyphArt(const QString &prayerName)
{
    // The name picks the icon file, the file its resource, and the resource is read into parts.
    return PrayerGlyphArt::parts(PrayerGlyphArt::resourceFile(glyphFile(prayerName)));
}

double LockScreenLogic::columnOpacity(bool passed, bool hovered)
{
    return passed && !hovered ? 0.42 : 1;
}

QString LockScreenLogic::columnValue(const QString &status)
{
    if (status == "next"_L1)
        return tr("Next prayer");
    if (status == "passed"_L1)
        return tr("Passed");
    return {};
}

QString LockScreenLogic::adhanTooltip(bool adhanEnabled, const QString &prayerName, bool adhanOn)
{
    if (!adhanEnabled)
        return {};
    // The name goes in after translation, so each language can place %1 where its grammar wants
    // it.
    return (adhanOn ? tr("Turn off adhan for %1") : tr("Turn on adhan for %1")).arg(prayerName);
}

QString LockScreenLogic::relativeText(const QDateTime &moment, const QDateTime &now)
{
    if (!moment.isValid() || !now.isValid())
        return {};
    return RelativeDateText::describe(moment, now, RelativeDateText::Style::named);
}

double LockScreenLogic::railTickX(int index, int count, double width)
{
    // Guards the division below; -2 is that formula's result with no slot offset.
    if (count <= 0)
        return -2;
    // The rail is cut into equal slots and the tick starts 2 before the slot's middle: index 0 of
    // 5 on a rail 500 wide gives 50 - 2 = 48.
    return (index + 0.5) * width / count - 2;
}

QString LockScreenLogic::placeText(bool useCurrentLocation, const QString &placeName, const QString &city)
{
    return useCurrentLocation && !placeName.isEmpty() ? placeName : city;
}

QString LockScreenLogic::dayText(const QDateTime &date)
{
    return dayText(date, QLocale());
}

QString LockScreenLogic::dayText(const QDateTime &date, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    // Converted to local time first, since a UTC moment late in the evening can already be the
    // next day for the user. The pattern fixes the order of the parts; the locale supplies the
    // names.
    return locale.toString(date.toLocalTime().date(), u"dddd, MMMM d"_s);
}

QString LockScreenLogic::hijriText(const QDateTime &date)
{
    return hijriText(date, QLocale());
}

QString LockScreenLogic::hijriText(const QDateTime &date, const QLocale &locale)
{
    return IslamicCalendar::ummAlQuraDateText(date, locale);
}

QString LockScreenLogic::batterySymbol(double level, bool charging)
{
    // Tested before the level, so a charging battery shows the bolt even when nearly empty.
    if (charging)
        return u"battery.100percent.bolt"_s;
    // The limits sit about midway between the drawn steps, so a whole percentage gets the nearest
    // one: 37 shows 25, 38 shows 50. The tests rely on running in ascending order.
    if (level < 13)
        return u"battery.0percent"_s;
    if (level < 38)
        return u"battery.25percent"_s;
    if (level < 63)
        return u"battery.50percent"_s;
    if (level < 88)
        return u"battery.75percent"_s;
    return u"battery.100percent"_s;
}

bool LockScreenLogic::batteryIsLow(double level, bool charging)
{
    return !charging && level <= 20;
}

double LockScreenLogic::progressFraction(double position, double duration)
{
    // A NaN duration fails the comparison as well and becomes 1.
    const double length = duration > 1 ? duration : 1;
    const double fraction = position / length;
    // Must come before the clamp, which would let NaN through; an infinite position therefore
    // gives 0, not 1.
    if (!std::isfinite(fraction))
        return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

QString LockScreenLogic::timeLabel(double seconds)
{
    return LockScreenMediaTime::label(seconds);
}

QString LockScreenLogic::remainingLabel(double position, double duration)
{
    return LockScreenMediaTime::remainingLabel(position, duration);
}

namespace {

const AudioOutputDevice *lockDefaultOutput(const QList<AudioOutputDevice> &devices)
{
    const auto found = std::find_if(devices.cbegin(), devices.cend(),
                                    [](const AudioOutputDevice &device) { return device.isDefault; });
    // Points into the caller's list, so it is valid only while that list lives unchanged.
    return found == devices.cend() ? nullptr : &*found;
}

} // namespace

bool LockScreenLogic::isMuted(double volume)
{
    // Compared in float precision; exactly 0.01 is not muted.
    return static_cast<float>(volume) < 0.01F;
}

double LockScreenLogic::unmutedVolume(double remembered)
{
    // The float is widened on return, so the floor is a hair above the double 0.1; don't test the
    // result for equality with 0.1.
    return std::max(static_cast<float>(remembered), 0.1F);
}

QString LockScreenLogic::outputSymbol(AudioOutputsState *outputs)
{
    // A null state becomes an empty list, so the list overload alone decides the fallback.
    return outputSymbol(outputs ? outputs->audioOutputs() : QList<AudioOutputDevice>());
}

QString LockScreenLogic::outputName(AudioOutputsState *outputs)
{
    return outputName(outputs ? outputs->audioOutputs() : QList<AudioOutputDevice>());
}

QString LockScreenLogic::outputAccessibleName(AudioOutputsState *outputs)
{
    return outputAccessibleName(outputs ? outputs->audioOutputs() : QList<AudioOutputDevice>());
}

QString LockScreenLogic::outputSymbol(const QList<AudioOutputDevice> &devices)
{
    const AudioOutputDevice *current = lockDefaultOutput(devices);
    return current ? current->symbol() : u"hifispeaker"_s;
}

QString LockScreenLogic::outputName(const QList<AudioOutputDevice> &devices)
{
    const AudioOutputDevice *current = lockDefaultOutput(devices);
    return current ? current->name : QCoreApplication::translate("LockScreenLogic", "Output");
}

QString LockScreenLogic::outputAccessibleName(const QList<AudioOutputDevice> &devices)
{
    const AudioOutputDevice *current = lockDefaultOutput(devices);
    return QCoreApplication::translate("LockScreenLogic", "Audio output, %1")
        .arg(current ? current->name : QCoreApplication::translate("LockScreenLogic", "unknown"));
}

QString LockScreenLogic::subtitle(const QString &artist, const QString &album)
{
    QStringList parts;
    for (const QString &part : {artist, album}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u" \u00B7 "_s);
}

QPointF LockScreenLogic::tilt(double x, double y, double side)
{
    // A side of zero or less would divide by zero or flip the tilt, so half falls back to 1.
    const double half = side > 0 ? side / 2 : 1;
    // With a side of 200, x = 150 gives 150 / 100 - 1 = 0.5.
    return {std::clamp(x / half - 1, -1.0, 1.0), std::clamp(y / half - 1, -1.0, 1.0)};
}

QImage LockScreenLogic::washImage(const QImage &artwork)
{
    if (artwork.isNull())
        return {};
    // Scaling premultiplied pixels keeps the colour of transparent ones from bleeding into their
    // neighbours; the change back lets the loop edit plain colours. The aspect ratio is ignored,
    // so the result is always 6 by 6.
    QImage wash = artwork.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(6, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < wash.height(); ++y) {
        for (int x = 0; x < wash.width(); ++x) {
            QColor color = wash.pixelColor(x, y);
            float hue = 0;
            float saturation = 0;
            float value = 0;
            float alpha = 0;
            // Greys report a hue of -1, which setHsvF accepts; their saturation of 0 stays 0, so
            // they gain no tint.
            color.getHsvF(&hue, &saturation, &value, &alpha);
            color.setHsvF(hue, std::min(1.0f, saturation * 1.3f), value, alpha);
            // Applied to the already saturated colour: 0.5 becomes 0.38, and 0.1 stops at 0.
            const auto darker = [](float channel) { return std::clamp(channel - 0.12f, 0.0f, 1.0f); };
            color.setRgbF(darker(color.redF()), darker(color.greenF()), darker(color.blueF()), alpha);
            wash.setPixelColor(x, y, color);
        }
    }
    return wash;
}

double LockScreenLogic::deckScale(double width, double height)
{
    // On 1440 by 900 the bounds are 0.99 and about 2.08, so the scale is 0.99; the final 1.0 stops
    // larger screens from enlarging the deck.
    return std::min({height * 0.66 / deckHeight, (width - 64) / deckWidth, 1.0});
}

QRectF LockScreenLogic::deckFrame(const QRectF &screen)
{
    const double scale = deckScale(screen.width(), screen.height());
    const double width = scale * deckWidth;
    const double height = scale * deckHeight;
    // Measured from the screen's own centre, so a screen whose origin is not 0,0 works too. At
    // 1440 by 900 from the origin the frame is 653.4 by 594 at (393.3, 153).
    return {screen.center().x() - width * 0.5, screen.center().y() - height * 0.5, width, height};
}

#include "moc_LockScreenLogic.cpp"
