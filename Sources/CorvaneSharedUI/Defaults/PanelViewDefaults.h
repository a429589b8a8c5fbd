#pragma once

#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SettingsStore;

/// The starting values of the deck's cards, bands, button styles and the lyrics tray: one
/// table every builder of those views reads, in C++ through the static members and in QML as
/// the singleton `PanelViewDefaults`. Texts are the system's own; colours are named after
/// SystemColor, except the two bands whose accent is a fixed sRGB colour.
class PanelViewDefaults : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString deckRefreshSymbol READ deckRefreshSymbol CONSTANT FINAL)
    /// Points.
    Q_PROPERTY(double deckRefreshSize READ deckRefreshSize CONSTANT FINAL)
    Q_PROPERTY(QString copyButtonSystemImage READ copyButtonSystemImage CONSTANT FINAL)
    /// Points.
    Q_PROPERTY(double deckRowHoverCornerRadius READ deckRowHoverCornerRadius CONSTANT FINAL)
    /// Opacity of the white hover fill.
    Q_PROPERTY(double deckRowHoverBase READ deckRowHoverBase CONSTANT FINAL)
    Q_PROPERTY(double pressScale READ pressScale CONSTANT FINAL)
    Q_PROPERTY(bool mediaHeaderShowsDashboardButton READ mediaHeaderShowsDashboardButton CONSTANT FINAL)
    Q_PROPERTY(bool trackArtworkShowsBorder READ trackArtworkShowsBorder CONSTANT FINAL)
    /// Points.
    Q_PROPERTY(double lyricsBandHeight READ lyricsBandHeight CONSTANT FINAL)
    Q_PROPERTY(QString currencyConverterTarget READ currencyConverterTarget CONSTANT FINAL)
    Q_PROPERTY(QString deliverySelectedProvider READ deliverySelectedProvider CONSTANT FINAL)
    Q_PROPERTY(int colorPickerColumns READ colorPickerColumns CONSTANT FINAL)
    Q_PROPERTY(double colorPickerColumnMinimumWidth READ colorPickerColumnMinimumWidth CONSTANT FINAL)
    Q_PROPERTY(double colorPickerSpacing READ colorPickerSpacing CONSTANT FINAL)
    Q_PROPERTY(int quickTogglesColumns READ quickTogglesColumns CONSTANT FINAL)
    Q_PROPERTY(double quickTogglesColumnMinimumWidth READ quickTogglesColumnMinimumWidth CONSTANT FINAL)
    Q_PROPERTY(double quickTogglesSpacing READ quickTogglesSpacing CONSTANT FINAL)
    Q_PROPERTY(double quranCardTopInset READ quranCardTopInset CONSTANT FINAL)
    // The lyrics tray's menu.
    Q_PROPERTY(QString lyricsNowPlayingTitle READ lyricsNowPlayingTitle CONSTANT FINAL)
    Q_PROPERTY(QString lyricsCurrentLyricTitle READ lyricsCurrentLyricTitle CONSTANT FINAL)
    Q_PROPERTY(QString lyricsFloatingTitle READ lyricsFloatingTitle CONSTANT FINAL)
    Q_PROPERTY(QString lyricsMenuBarTitle READ lyricsMenuBarTitle CONSTANT FINAL)
    Q_PROPERTY(QString lyricsLockTitle READ lyricsLockTitle CONSTANT FINAL)
    Q_PROPERTY(QString lyricsOffsetTitle READ lyricsOffsetTitle CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString deckRefreshSymbol() { return QStringLiteral("arrow.clockwise"); }
    [[nodiscard]] static double deckRefreshSize() { return 20; }
    [[nodiscard]] static QString copyButtonSystemImage() { return QStringLiteral("doc.on.doc"); }
    [[nodiscard]] static double deckRowHoverCornerRadius() { return 6; }
    [[nodiscard]] static double deckRowHoverBase() { return 0.035; }
    [[nodiscard]] static double pressScale() { return 0.96; }
    [[nodiscard]] static bool mediaHeaderShowsDashboardButton() { return true; }
    [[nodiscard]] static bool trackArtworkShowsBorder() { return true; }
    [[nodiscard]] static double lyricsBandHeight() { return 65; }
    /// The settings table's defaults of the two choices the cards keep themselves.
    [[nodiscard]] static QString currencyConverterTarget();
    [[nodiscard]] static QString deliverySelectedProvider();
    [[nodiscard]] static int colorPickerColumns() { return 4; }
    [[nodiscard]] static double colorPickerColumnMinimumWidth() { return 10; }
    [[nodiscard]] static double colorPickerSpacing() { return 4; }
    [[nodiscard]] static int quickTogglesColumns() { return 2; }
    [[nodiscard]] static double quickTogglesColumnMinimumWidth() { return 10; }
    [[nodiscard]] static double quickTogglesSpacing() { return 5; }
    [[nodiscard]] static double quranCardTopInset() { return 0; }
    [[nodiscard]] static QString lyricsNowPlayingTitle();
    [[nodiscard]] static QString lyricsCurrentLyricTitle();
    [[nodiscard]] static QString lyricsFloatingTitle();
    [[nodiscard]] static QString lyricsMenuBarTitle();
    [[nodiscard]] static QString lyricsLockTitle();
    [[nodiscard]] static QString lyricsOffsetTitle();

    /// The named colour of a band's accent ("DictionaryBand" gives teal); none for a band
    /// whose accent is not a named colour, or for an unknown type.
    [[nodiscard]] static std::optional<SystemColor> bandAccentName(QStringView bandType);
    /// The accent of a band type as the panel draws it (always dark); transparent, with a
    /// warning, for an unknown type.
    Q_INVOKABLE [[nodiscard]] static QColor bandAccent(const QString &bandType);

    /// The currency card's target: the stored choice, else "MYR".
    [[nodiscard]] static QString storedCurrencyConverterTarget(const SettingsStore &settings);
    /// Stores a target chosen on the currency card; an empty code is ignored.
    static void storeCurrencyConverterTarget(SettingsStore &settings, const QString &code);
    /// The delivery band's provider: the stored choice, else "gitlab".
    [[nodiscard]] static QString storedDeliveryProvider(const SettingsStore &settings);
    /// Stores a provider chosen on the delivery band; an empty name is ignored.
    static void storeDeliveryProvider(SettingsStore &settings, const QString &provider);
};
