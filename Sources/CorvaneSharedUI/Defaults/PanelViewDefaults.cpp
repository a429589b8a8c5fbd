/*
 * Supplies starting values for the panel's views from three sources: translated texts, a table of
 * band accents, and the fallbacks of the settings rows. The accent lookups share one search
 * through the table and differ in what they return for a fixed colour. The stored choices are read
 * and written through the SettingsStore the caller passes in, with empty text treated as no choice
 * in both directions; nothing is cached here.
 */
#include "PanelViewDefaults.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>

namespace {

// A row's accent is either a named colour, which has a light and a dark value, or one fixed colour
// for every scheme.
struct BandAccentRow {
    const char *band;
    std::optional<SystemColor> named;
    QColor fixed; ///< used when `named` is none
};

// Filled as the program starts, since QColor::fromRgbF() has to run, so static initialisers in
// other source files must not count on it.
const BandAccentRow bandAccentRows[] = {
    {"DictionaryBand", SystemColor::teal, {}},
    {"DevToolsBand", SystemColor::orange, {}},
    {"GoogleAnalyticsBand", SystemColor::orange, {}},
    {"ImageConverterBand", SystemColor::orange, {}},
    {"RSSBand", SystemColor::orange, {}},
    {"ClickUpBand", SystemColor::purple, {}},
    {"AIBalanceBand", SystemColor::purple, {}},
    {"OCRBand", SystemColor::indigo, {}},
    {"SpeedTestBand", SystemColor::cyan, {}},
    {"TranslateBand", SystemColor::mint, {}},
    {"RecorderBand", SystemColor::red, {}},
    {"BigCalendarBand", SystemColor::red, {}},
    {"ShortcutsBand", SystemColor::pink, {}},
    {"SmartHomeBand", SystemColor::yellow, {}},
    {"AirDropBand", std::nullopt, QColor::fromRgbF(0.2f, 0.55f, 1.0f, 1.0f)},
    {"PDFQuickEditBand", std::nullopt, QColor::fromRgbF(0.94f, 0.42f, 0.28f, 1.0f)},
};

// The pointer leads into the static table, so callers need not free it; null means the band has no
// row.
const BandAccentRow *findBandAccent(QStringView bandType)
{
    for (const BandAccentRow &row : bandAccentRows) {
        if (bandType == QLatin1StringView(row.band))
            return &row;
    }
    return nullptr;
}

// Falls back to the row's default both when nothing is stored and when the stored text is empty.
QString nonEmptyStored(const SettingsStore &settings, const TextSetting &row)
{
    const std::optional<QString> stored = settings.string(row);
    return stored && !stored->isEmpty() ? *stored : QString(row.fallback);
}

} // namespace

QString PanelViewDefaults::lyricsNowPlayingTitle()
{
    // Looked up on each call, so the text follows the translator installed at that moment.
    return QCoreApplication::translate("PanelViewDefaults", "No active track");
}

QString PanelViewDefaults::lyricsCurrentLyricTitle()
{
    return QCoreApplication::translate("PanelViewDefaults", "Waiting for synced lyrics");
}

QString PanelViewDefaults::lyricsFloatingTitle()
{
    return QCoreApplication::translate("PanelViewDefaults", "Show Floating Lyrics");
}

QString PanelViewDefaults::lyricsMenuBarTitle()
{
    return QCoreApplication::translate("PanelViewDefaults", "Show Lyric in Menu Bar");
}

QString PanelViewDefaults::lyricsLockTitle()
{
    return QCoreApplication::translate("PanelViewDefaults", "Lock Floating Lyrics");
}

QString PanelViewDefaults::lyricsOffsetTitle()
{
    return QCoreApplication::translate("PanelViewDefaults", "Timing Offset · 0.0s");
}

std::optional<SystemColor> PanelViewDefaults::bandAccentName(QStringView bandType)
{
    const BandAccentRow *row = findBandAccent(bandType);
    // None has two meanings here: no such band, or a band with a fixed colour. "AirDropBand" gives
    // none, yet bandAccent() returns its blue.
    return row ? row->named : std::nullopt;
}

QColor PanelViewDefaults::bandAccent(const QString &bandType)
{
    const BandAccentRow *row = findBandAccent(bandType);
    if (!row) {
        qWarning("No accent colour for the band %s.", qPrintable(bandType));
        return Qt::transparent;
    }
    // The dark value is used whatever the desktop's scheme: "DictionaryBand" gives teal as
    // 0xFF40C8E0.
    return row->named ? SystemColors::color(*row->named, ColorScheme::dark) : row->fixed;
}

QString PanelViewDefaults::currencyConverterTarget()
{
    // Gives the settings row's default without looking at what the user has stored;
    // storedCurrencyConverterTarget() does that.
    return SettingKeys::currencyConverterTarget.fallback;
}

QString PanelViewDefaults::deliverySelectedProvider()
{
    return SettingKeys::deliverySelectedProvider.fallback;
}

QString PanelViewDefaults::storedCurrencyConverterTarget(const SettingsStore &settings)
{
    return nonEmptyStored(settings, SettingKeys::currencyConverterTarget);
}

void PanelViewDefaults::storeCurrencyConverterTarget(SettingsStore &settings, const QString &code)
{
    // An empty code leaves the earlier choice in place rather than clearing it.
    if (!code.isEmpty())
        settings.set(SettingKeys::currencyConverterTarget, code);
}

QString PanelViewDefaults::storedDeliveryProvider(const SettingsStore &settings)
{
    return nonEmptyStored(settings, SettingKeys::deliverySelectedProvider);
}

void PanelViewDefaults::storeDeliveryProvider(SettingsStore &settings, const QString &provider)
{
    // As with the currency target, an empty name does not reset the band to its default.
    if (!provider.isEmpty())
        settings.set(SettingKeys::deliverySelectedProvider, provider);
}

#include "moc_PanelViewDefaults.cpp"
