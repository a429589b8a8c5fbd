#pragma once

#include <QtCore/QString>

#include <optional>

/// The application the desktop opens a kind of file with, as the freedesktop MIME
/// applications files say.
namespace DefaultApplication {

/// The desktop entry file of the default application for `mimeType` ("text/calendar"): the
/// first installed entry a mimeapps.list names under [Default Applications] (the user's
/// configuration first, then the system's, then the applications folders'), else the first
/// installed entry the applications folders' mimeinfo.cache lists for it. None when no
/// installed application handles it. Reads a few small files; GUI thread only (the entry
/// lookup shares the icon cache's thread).
[[nodiscard]] std::optional<QString> entryFor(const QString &mimeType);

} // namespace DefaultApplication
