#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <utility>

/// Query strings built with every character outside the unreserved set percent-encoded, so a
/// typed "+", "&" or "=" reaches the server as typed (a bare "+" would read as a space).
namespace QueryEncoding {

using Items = QList<std::pair<QString, QString>>;

/// `items` as "name=value&…", in their order.
[[nodiscard]] QString encode(const Items &items);
/// `url` with its query replaced by `items`; invalid when `url` is.
[[nodiscard]] QUrl withQuery(QUrl url, const Items &items);

} // namespace QueryEncoding
