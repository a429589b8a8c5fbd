#pragma once

/// The older X11 system tray, which takes icons embedded as windows (XEmbed): where no
/// StatusNotifier host is registered, Qt's tray icon goes there.
namespace XEmbedTray {

/// Whether a tray manages the X display in DISPLAY: the manager selection of its default screen
/// ("_NET_SYSTEM_TRAY_S<screen>") has an owner. Opens a connection of its own and waits for the
/// server's answers, so callers run it off the GUI thread. False without a reachable display.
[[nodiscard]] bool isManaged();

} // namespace XEmbedTray
