#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

/// The folders of one XDG base-directory kind in order of precedence: the user's own folder
/// (`homeVariable`, else `homeFallback` below the home folder), then each absolute folder of
/// `listVariable` (else `listFallback`), without repeats.
[[nodiscard]] QStringList xdgDirectories(const char *homeVariable, const QString &homeFallback,
                                         const char *listVariable, const QString &listFallback);
