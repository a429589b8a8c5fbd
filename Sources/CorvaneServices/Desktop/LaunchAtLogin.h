#pragma once

#include <QtCore/QString>

#include <optional>

/// Whether the application opens at login: the desktop's autostart entry of the application.
namespace LaunchAtLogin {

/// The autostart entry's file name.
inline constexpr QLatin1StringView entryName{"com.corvane.native.desktop"};

/// True when `configFolder`/autostart/com.corvane.native.desktop exists and its desktop entry
/// is not marked `Hidden=true` (the desktop's way of switching an autostart entry off).
[[nodiscard]] bool isEnabled(const QString &configFolder);

/// Writes the autostart entry (starting `program`, the running application when empty) or
/// removes it. None on success, else the reason in a sentence; a missing entry is already off.
std::optional<QString> setEnabled(const QString &configFolder, bool enabled, const QString &program = QString());

} // namespace LaunchAtLogin
