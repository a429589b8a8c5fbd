#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QFileDevice>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QIODevice;

/// Every file the application writes is replaced in one step: the contents go to a temporary
/// file beside it, which is flushed and checked before it takes the file's name. A reader sees
/// the old contents or the new, never a part, and a write that fails (a full disk, a quota, a
/// folder that cannot be written) leaves the old file exactly as it was.
///
/// QSaveFile alone is not enough: write() only fills Qt's buffer, and commit() replaces the
/// file even when flushing that buffer failed, leaving an empty or cut-off file.
namespace AtomicFile {

/// What became of a write.
struct Result
{
    /// Empty when the file holds the new contents; else why it does not, in the system's
    /// words ("No space left on device"). The old file, if any, is then unchanged.
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

struct Options
{
    /// Given to the new file before its first byte is written; none keeps QSaveFile's (those
    /// of the file it replaces, else the umask's). A failure to set them fails the write.
    std::optional<QFileDevice::Permissions> permissions;
    /// Never replace a file: the write fails when one appeared at the path meanwhile.
    bool keepExisting = false;
};

[[nodiscard]] Result write(const QString &path, QByteArrayView bytes, const Options &options = {});

/// Writes what `fill` writes into the device it is given. `fill` returns false when it could
/// not produce the contents; the file is then left as it was.
[[nodiscard]] Result write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                           const Options &options = {});

} // namespace AtomicFile
