/*
 * Keeps only valid URLs with a non-empty local path, preserving order and duplicates; a
 * presentation yields an empty list.
 */
#include "ShelfDropFilter.h"

namespace ShelfDropFilter {

QList<QUrl> accepted(const QList<QUrl> &urls, bool presentationUp)
{
    QList<QUrl> files;
    if (presentationUp)
        return files;
    for (const QUrl &url : urls) {
        if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url);
    }
    return files;
}

} // namespace ShelfDropFilter
