#pragma once

#include "DesktopEntry.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <optional>

/// Reading desktop entry files, the one parser for every feature that looks at installed
/// applications.
namespace DesktopEntryReader {

/// Desktop entries are a few kilobytes; a larger file is not one.
inline constexpr qint64 maxFileSize = 256 * 1024;

/// The entry in a file's bytes: the first [Desktop Entry] group, the first value of each key
/// (later groups, such as actions, and translated keys such as Name[de] never count). None
/// when there is no such group.
[[nodiscard]] std::optional<DesktopEntry> parse(QByteArrayView bytes);
/// The entry of a file; none when it cannot be read, is larger than maxFileSize, or has no
/// [Desktop Entry] group.
[[nodiscard]] std::optional<DesktopEntry> read(const QString &path);

/// The file name of the program an Exec= line runs: its first argument, quoted or not
/// ("\"/opt/My App/app\" %U" runs "app"); empty when there is none.
[[nodiscard]] QString commandName(const QString &exec);

/// The identifier of a desktop file by its path below an applications folder
/// ("kde/foo.desktop" is "kde-foo").
[[nodiscard]] QString identifier(const QString &relativePath);

} // namespace DesktopEntryReader
