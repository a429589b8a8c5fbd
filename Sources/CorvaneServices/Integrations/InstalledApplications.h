#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

/// The applications installed here, known by the untranslated Name= of their desktop entries:
/// where another desktop keeps "/Applications/Zed.app", Linux has an entry named "Zed".
namespace InstalledApplications {

/// The names of the entries in `applicationFolders` and their sub-folders. An entry masks
/// entries of the same identifier in later folders; one marked Hidden (deleted by the user)
/// names no application. Blocking file reads: call it off the GUI thread.
[[nodiscard]] QSet<QString> names(const QStringList &applicationFolders);

} // namespace InstalledApplications
