#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

/// Reading artwork a player keeps on this computer (its mpris:artUrl naming a local file).
namespace ArtworkFile {

/// The bytes of the regular file at `path`; none when it is no regular file (a folder, a pipe,
/// a device: nothing that could keep the read waiting), cannot be read, is empty, or holds more
/// than `maxBytes`, which is checked while reading, so no more is ever read.
[[nodiscard]] std::optional<QByteArray> readNow(const QString &path, qint64 maxBytes);
/// readNow() on a worker thread.
[[nodiscard]] QCoro::Task<std::optional<QByteArray>> read(QString path, qint64 maxBytes);

} // namespace ArtworkFile
