#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

/// Where Corvane's tray icon shows, in the order Qt's tray icon picks: a StatusNotifier host
/// when one is registered, else an XEmbed tray on the X display.
enum class TrayProtocol { none, statusNotifierItem, xembed };

/// The protocol's own name, as the welcome view shows it; empty for none.
[[nodiscard]] inline QString trayProtocolName(TrayProtocol protocol)
{
    switch (protocol) {
    case TrayProtocol::statusNotifierItem:
        return QStringLiteral("StatusNotifierItem");
    case TrayProtocol::xembed:
        return QStringLiteral("XEmbed");
    case TrayProtocol::none:
        break;
    }
    return {};
}

/// What this computer offers the panel, as the welcome view's rows show it: each read from the
/// desktop at one moment.
struct ReadinessReport {
    /// A Secret Service (GNOME Keyring, KWallet) runs or can be started on the session bus.
    bool keyring = false;
    /// GeoClue runs or can be started on the system bus.
    bool geoClue = false;
    /// At least one MPRIS player is on the session bus.
    bool mediaPlayer = false;
    /// The tray that shows Corvane's icon; none when no tray would show it.
    TrayProtocol tray = TrayProtocol::none;
    /// The session is X11 (not Wayland, where Corvane runs through XWayland).
    bool x11Session = false;

    friend bool operator==(const ReadinessReport &, const ReadinessReport &) = default;
};

Q_DECLARE_METATYPE(ReadinessReport)
