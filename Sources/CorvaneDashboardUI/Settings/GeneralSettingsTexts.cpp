/*
 * Formats the values behind the settings controls as display text and supplies their choice lists.
 * The methods are static and keep no state; offset, size and opacity go through the default
 * QLocale and labels through `tr`, so each call uses the locale and translations then in force.
 */
#include "GeneralSettingsTexts.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneModels/App/WhatsNewContent.h"
#include "CorvaneSharedUI/Colors/LyricColorHex.h"

#include <QtCore/QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

QString GeneralSettingsTexts::versionText()
{
    return u"%1 (%2)"_s.arg(AppVersion::marketing, AppVersion::build);
}

bool GeneralSettingsTexts::hasWhatsNew()
{
    return WhatsNewContent::current().has_value();
}

namespace {

/// The stored highlight choice whose colour the user picks.
const QString customColorChoice = QStringLiteral("custom");

} // namespace

QList<SettingsChoice> GeneralSettingsTexts::lyricFontChoices()
{
    return {{u"default"_s, tr("Default")},
            {u"rounded"_s, tr("Rounded")},
            {u"monospaced"_s, tr("Monospaced")},
            {u"serif"_s, tr("Serif")}};
}

QList<SettingsChoice> GeneralSettingsTexts::lyricColorChoices()
{
    return {{u"accent"_s, tr("Accent")}, {u"white"_s, tr("White")}, {customColorChoice, tr("Custom")}};
}

bool GeneralSettingsTexts::usesCustomColor(const QString &choice)
{
    // Compares with the same constant that `lyricColorChoices` offers, so the list and this test
    // cannot drift apart.
    return choice == customColorChoice;
}

QString GeneralSettingsTexts::lyricsOffsetText(double seconds)
{
    const QLocale locale;
    // Rounded first, so a value just below zero that shows as zero takes the plus sign.
    double shown = std::round(seconds * 10) / 10;
    // NaN and infinity are shown as zero. -0.04 rounds to -0.0, which equals 0, and reads "+0.0
    // s"; -1.46 rounds to -1.5.
    if (shown == 0 || !std::isfinite(shown))
        shown = 0;
    // The digits are made without a sign, since `toString` writes a minus but no plus.
    const QString digits = locale.toString(std::abs(shown), 'f', 1);
    return (shown < 0 ? locale.negativeSign() : locale.positiveSign()) + digits + u" s"_s;
}

QString GeneralSettingsTexts::fontSizeText(double points)
{
    return QLocale().toString(qRound(points));
}

QString GeneralSettingsTexts::opacityText(double fraction)
{
    // Rounds because the product may fall just short: 0.29 * 100 is slightly below 29 and would be
    // cut to 28.
    return QLocale().toString(qRound(fraction * 100)) + u" %"_s;
}

QColor GeneralSettingsTexts::customColor(const QString &hex, const QColor &fallback)
{
    return LyricColorHex::parse(hex).value_or(fallback);
}

QString GeneralSettingsTexts::customColorHex(const QColor &color)
{
    return LyricColorHex::format(color).value_or(u"#D6FF61"_s);
}

#include "moc_GeneralSettingsTexts.cpp"
