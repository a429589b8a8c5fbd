#pragma once

#include "M3UError.h"

#include "CorvaneModels/Media/M3UChannel.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// Loading a playlist from an https address or a local file. Stateless: nothing is kept
/// between loads, and any number may run at once.
namespace M3ULoader {

using Result = Expected<QList<M3UChannel>, M3UError>;

/// Playlists larger than this many bytes (20 MiB) are refused; exactly this size loads.
inline constexpr qint64 sizeLimit = 20 * 1024 * 1024;

/// The address to read for `source` (trimmed of white space and line breaks): a path
/// beginning with "/" or "~" is a file; otherwise only https and file addresses.
[[nodiscard]] Expected<QUrl, M3UError> sourceURL(QStringView source);

/// The channels of the playlist at `source`, never an empty list. A remote playlist must
/// answer 200 and stops downloading past the limit; a local one must be a regular file and
/// is read no further than the limit. Decoding and parsing run off the calling thread,
/// which the call never blocks.
QCoro::Task<Result> load(QString source);

/// `path` read whole when it names a regular file of at most `limit` bytes; never more than
/// limit + 1 bytes are read. Blocks: call it off the GUI thread.
[[nodiscard]] Expected<QByteArray, M3UError> readLocalFile(const QString &path, qint64 limit = sizeLimit);

/// The channels of the playlist `bytes` read from `source`: one channel for a single HLS
/// stream, else the parsed entries; `empty` when there are none. Pure; any thread.
[[nodiscard]] Result channels(QByteArrayView bytes, const QUrl &source);

} // namespace M3ULoader
