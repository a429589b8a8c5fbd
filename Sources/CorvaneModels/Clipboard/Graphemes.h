#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

/// Text lengths in user-perceived characters (grapheme clusters), so a limit never splits an
/// emoji or a letter from its combining marks.
namespace Graphemes {

/// The number of user-perceived characters in `text`.
[[nodiscard]] qsizetype count(QStringView text);
/// The first `limit` user-perceived characters of `text` (all of it when shorter; none for a
/// limit of 0 or less).
[[nodiscard]] QString prefix(const QString &text, qsizetype limit);

} // namespace Graphemes
