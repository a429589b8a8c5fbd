#pragma once

#include <QtCore/QString>

/// The desktop entry that names Corvane the handler of corvane: links, so a launcher or a
/// browser starts (or reaches) it with the link.
namespace DesktopEntry {

inline constexpr auto fileName = "com.corvane.native.desktop";

/// The entry's text for the executable at `executablePath`.
[[nodiscard]] QString text(const QString &executablePath);
/// `$XDG_DATA_HOME/applications` (the platform's default when unset).
[[nodiscard]] QString applicationsFolder();

enum class Result { unchanged, written, failed };

/// Writes the entry into `folder` when it is missing or differs (another build, a moved
/// binary); atomically, so a reader never sees half of it and a failed write keeps the old
/// entry. On failure `error`, when given, receives why.
Result ensure(const QString &folder, const QString &executablePath, QString *error = nullptr);

} // namespace DesktopEntry
