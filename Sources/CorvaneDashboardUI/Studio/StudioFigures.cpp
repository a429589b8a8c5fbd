/*
 * Supplies option lists built from enum tables, number read-outs and small display rules, none of
 * which keeps state between calls. Styles and animations travel as raw text, the same text the
 * option lists carry as values, so a picked value can be handed straight back to the functions
 * that take one. The read-outs come in two kinds: those filled in with arg() have plain digits,
 * while the others follow the default locale.
 */
#include "StudioFigures.h"

#include "CorvaneModels/Appearance/CompactWaveStyle.h"
#include "CorvaneModels/Appearance/CompactWaveTint.h"
#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneModels/Appearance/NotchAnimationStyle.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Walks the enum's table in its own order, so the order of the entries there is the order of the
// choices shown.
template <TitledEnum E>
QList<SettingsChoice> titledOptions()
{
    QList<SettingsChoice> options;
    for (const auto &entry : EnumTable<E>::entries)
        options.append({QString::fromLatin1(entry.raw), title(entry.value)});
    return options;
}

QString fixed(double value, int digits)
{
    return QLocale().toString(value, 'f', digits);
}

} // namespace

QList<SettingsChoice> StudioFigures::animationStyleOptions()
{
    return titledOptions<NotchAnimationStyle>();
}

QList<SettingsChoice> StudioFigures::paletteOptions()
{
    return titledOptions<GlowPalette>();
}

QList<SettingsChoice> StudioFigures::gradientOptions()
{
    return titledOptions<HoverBeamGradient>();
}

QList<SettingsChoice> StudioFigures::beamAnimationOptions()
{
    return titledOptions<HoverBeamAnimation>();
}

QList<SettingsChoice> StudioFigures::tintOptions()
{
    return titledOptions<CompactWaveTint>();
}

QString StudioFigures::styleTitle(const QString &style)
{
    // A text that matches no style gives no value here, and the result is then an empty string.
    const std::optional<NotchAnimationStyle> value = fromRaw<NotchAnimationStyle>(QStringView(style));
    return value ? title(*value) : QString();
}

QString StudioFigures::styleDetail(const QString &style)
{
    const std::optional<NotchAnimationStyle> value = fromRaw<NotchAnimationStyle>(QStringView(style));
    return value ? detail(*value) : QString();
}

QString StudioFigures::points(double value)
{
    // Rounded before the cast, which alone would cut the fraction off: 12.6 gives "13 pt", not "12
    // pt".
    return u"%1 pt"_s.arg(qint64(std::round(value)));
}

QString StudioFigures::wholePercent(double fraction)
{
    // std::round takes halves away from zero.
    return u"%1%"_s.arg(qint64(std::round(fraction * 100)));
}

QString StudioFigures::localePercent(double fraction)
{
    const QLocale locale;
    // Rounding first settles halves away from zero before the locale formats the number: 0.125
    // becomes 12.5, then 13. The percent sign is the locale's own.
    return locale.toString(std::round(fraction * 100), 'f', 0) + locale.percent();
}

QString StudioFigures::oneDecimal(double value)
{
    return fixed(value, 1);
}

QString StudioFigures::oneDecimalTimes(double value)
{
    return fixed(value, 1) + u"\u00D7"_s;
}

QString StudioFigures::wholeNumber(double value)
{
    return fixed(value, 0);
}

QString StudioFigures::twoDecimals(double value)
{
    return fixed(value, 2);
}

bool StudioFigures::waveStyleSelectable(const QString &style, bool hasGIF)
{
    return style != toRaw(CompactWaveStyle::customGIF) || hasGIF;
}

QList<SettingsChoice> StudioFigures::waveStyleOptions(bool hasGIF)
{
    QList<SettingsChoice> choices = titledOptions<CompactWaveStyle>();
    // A style that cannot be picked stays in the list but is disabled, by the same rule that
    // waveStyleSelectable() gives for a single style.
    for (SettingsChoice &choice : choices)
        choice.enabled = waveStyleSelectable(choice.value, hasGIF);
    return choices;
}

bool StudioFigures::tintShown(const QString &style)
{
    // Compares raw text, so any text other than the spectrum style's, even an unknown one, shows
    // the tint.
    return style != toRaw(CompactWaveStyle::spectrum);
}

QString StudioFigures::gifFileName(const QUrl &url)
{
    // Only the URL's path is used, so a query or fragment never ends up in the name; a path ending
    // in a slash gives an empty name.
    return url.isEmpty() ? QString() : QFileInfo(url.path()).fileName();
}

bool StudioFigures::motionReduced(bool reduceMotion, bool lowPower)
{
    return reduceMotion || lowPower;
}

QSizeF StudioFigures::stageSize(bool expanded)
{
    return expanded ? QSizeF(220, 76) : QSizeF(132, 28);
}

QString StudioFigures::previewCaption(bool reduced)
{
    return reduced ? localized(CORVANE_TR_NOOP("Motion is reduced to conserve energy or respect accessibility settings."))
                   : localized(CORVANE_TR_NOOP("Preview uses the same content transitions as the notch."));
}

double StudioFigures::beamLapSeconds(double speed)
{
    // Speeds below 0.4 count as 0.4, which rules out a division by zero and limits a lap to 3 /
    // 0.4 = 7.5 seconds. A speed of 2 gives 1.5 seconds.
    return 3.0 / std::max(speed, 0.4);
}

bool StudioFigures::beamPulses(const QString &animation)
{
    // An unknown animation text matches neither and so does not pulse.
    return animation == toRaw(HoverBeamAnimation::pulse) || animation == toRaw(HoverBeamAnimation::breathe);
}

#include "moc_StudioFigures.cpp"
