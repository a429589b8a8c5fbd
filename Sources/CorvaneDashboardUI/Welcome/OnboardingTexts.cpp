/*
 * Turns what was found on the computer into the welcome view's rows. Each row starts as a fixed
 * description from row(); with() then adds the status, its text and the fix. Media, keyring and
 * X11 are plain yes-or-no rows and go through readyOrMissing(), while location and tray choose
 * their status in rows() itself. The functions keep no state, so equal arguments in the same
 * language give equal rows.
 */
#include "OnboardingTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>

namespace {

// A free function has no class to take a translation context from, so the context is spelled out;
// translations are found under exactly this name.
QString tr(const char *text)
{
    return QCoreApplication::translate("OnboardingTexts", text);
}

// Leaves status at its default, Missing, with statusText and fix empty, so a row is not complete
// until with() has run. The id and symbol must be Latin-1.
OnboardingCheck row(const char *id, const char *symbol, const QColor &tint, const QString &title, const QString &detail)
{
    return {.id = QString::fromLatin1(id),
            .symbol = QString::fromLatin1(symbol),
            .tint = tint,
            .title = title,
            .detail = detail};
}

// Takes the row by value and changes only that copy, so one description can serve several
// branches.
OnboardingCheck with(OnboardingCheck row, OnboardingStatus::Status status, const QString &statusText,
                     const QString &fix = QString())
{
    row.status = status;
    row.statusText = statusText;
    row.fix = fix;
    return row;
}

// When ready, both `missing` and `fix` are dropped and the fix stays empty, which keeps the rule
// that only a missing row carries one.
OnboardingCheck readyOrMissing(OnboardingCheck row, bool ready, const QString &missing, const QString &fix)
{
    if (ready)
        return with(std::move(row), OnboardingStatus::Ready, tr("On"));
    return with(std::move(row), OnboardingStatus::Missing, missing, fix);
}

} // namespace

QList<OnboardingCheck> OnboardingTexts::rows(bool mediaPlayerSeen, bool geoClueAvailable, bool keyringAvailable,
                                   const QString &trayProtocol, bool x11Session, bool useCurrentLocation,
                                   bool located, const QString &locationPlaceName)
{
    QList<OnboardingCheck> rows;
    rows.append(readyOrMissing(
        row("media", "music.note", QColor(0xFF, 0x37, 0x5F), tr("Media control"),
            tr("Lets play/pause reach Spotify and other players.")),
        mediaPlayerSeen, tr("No player found"),
        tr("Start Spotify or any player that speaks MPRIS; it shows here when you come back.")));

    // The order of the tests decides the status. With a position known but useCurrentLocation off,
    // the first test fails: geoClueAvailable then gives Enable, and without it the row is Missing.
    // A position without a place name reads "On".
    const OnboardingCheck location = row("location", "location", QColor(0x32, 0xD7, 0xE6), tr("Current location"),
                               tr("Local weather and prayer times without typing a city."));
    // A position in use counts as ready whatever the location service says now.
    if (useCurrentLocation && located)
        rows.append(with(location, OnboardingStatus::Ready, locationPlaceName.isEmpty() ? tr("On") : locationPlaceName));
    else if (geoClueAvailable)
        rows.append(with(location, OnboardingStatus::Enable, tr("Enable")));
    else
        rows.append(with(location, OnboardingStatus::Missing, tr("No location service"),
                         tr("Install and start GeoClue (the geoclue-2.0 package), then turn on Location Services "
                            "in Settings.")));

    rows.append(readyOrMissing(
        row("keyring", "key.fill", QColor(0xFF, 0x9F, 0x0A), tr("Keyring"),
            tr("Keeps the tokens of your integrations in the system keyring.")),
        keyringAvailable, tr("No keyring found"),
        tr("Install GNOME Keyring or KWallet and sign in again; integrations cannot keep tokens until then.")));
    // The protocol's name doubles as the flag: empty means no tray, and any other text is shown as
    // it comes, untranslated.
    const OnboardingCheck tray = row("tray", "menubar.rectangle", QColor(0x0A, 0x84, 0xFF), tr("Tray icon"),
                                 tr("Puts the Corvane menu and the lyric in the desktop's tray."));
    // The ready row names the tray the icon is in: a StatusNotifier host or an XEmbed tray.
    if (!trayProtocol.isEmpty())
        rows.append(with(tray, OnboardingStatus::Ready, trayProtocol));
    else
        rows.append(with(tray, OnboardingStatus::Missing, tr("No tray"),
                         tr("On GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and "
                            "log in again.")));
    rows.append(readyOrMissing(
        row("x11", "display", QColor(0xBF, 0x5A, 0xF2), tr("X11 session"),
            tr("Keeps the notch on top and the global shortcuts working everywhere.")),
        x11Session, tr("Not X11"),
        tr("Global shortcuts, the keyboard lock and the clipboard history need X11: choose an Xorg session "
           "at the login screen.")));
    return rows;
}
