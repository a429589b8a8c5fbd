#pragma once

#include <QtCore/QMetaType>

/// What this computer offers the panel, as the welcome view's rows show it: each a yes or no
/// read from the desktop at one moment.
struct ReadinessReport {
    /// A Secret Service (GNOME Keyring, KWallet) runs or can be started on the session bus.
    bool keyring = false;
    /// GeoClue runs or can be started on the system bus.
    bool geoClue = false;
    /// At least one MPRIS player is on the session bus.
    bool mediaPlayer = false;
    /// A StatusNotifier host (a tray that shows icons) is registered.
    bool trayHost = false;
    /// The session is X11 (not Wayland, where Corvane runs through XWayland).
    bool x11Session = false;

    friend bool operator==(const ReadinessReport &, const ReadinessReport &) = default;
};

Q_DECLARE_METATYPE(ReadinessReport)
