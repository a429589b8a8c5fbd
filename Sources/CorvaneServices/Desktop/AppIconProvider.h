#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QIcon>

#include <optional>

/// Icons of installed applications. An application is named by its desktop-entry identifier
/// ("org.gnome.Nautilus"; a trailing ".desktop" is accepted), found in the XDG applications
/// folders; its Icon= is a theme icon name or a file path.
///
/// Found icons are kept for the life of the process; a miss is not kept, so an application
/// installed later is found on the next call. GUI thread only: the cache has no lock.
namespace AppIconProvider {

/// The application's icon, or none when there is no identifier or no installed application
/// has it. An application whose own icon cannot be found gets the theme's generic one (not
/// kept, so its icon is looked up again next time).
[[nodiscard]] std::optional<QIcon> icon(const std::optional<QString> &bundleID);

/// The desktop entry file that defines the identifier: the first found in
/// $XDG_DATA_HOME/applications and then each of $XDG_DATA_DIRS/applications, where
/// "vendor-app" may also be "vendor/app.desktop". None when there is none, when the identifier
/// is not a plain name, or when the entry found is marked Hidden (deleted by the user).
[[nodiscard]] std::optional<QString> desktopEntryPath(const QString &bundleID);
/// The XDG data folders in order of precedence: $XDG_DATA_HOME first, then $XDG_DATA_DIRS.
[[nodiscard]] QStringList dataDirectories();

} // namespace AppIconProvider
