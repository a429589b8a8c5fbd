#pragma once

#include <QtCore/QList>
#include <QtCore/QUrl>

/// Which dropped items reach the file shelf.
namespace ShelfDropFilter {

/// The local files among `urls`, in their order; none while the search palette or the agent
/// composer is up. A web address is never shelved, even when a local file happens to have
/// its path.
[[nodiscard]] QList<QUrl> accepted(const QList<QUrl> &urls, bool presentationUp);

} // namespace ShelfDropFilter
