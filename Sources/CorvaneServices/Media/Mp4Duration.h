#pragma once

#include <QtCore/QString>

class QIODevice;

/// The length of an MPEG-4 file (.m4a, .mp4) from its movie header ("mvhd" inside "moov"),
/// read without decoding: a few small reads and seeks past the other boxes, however large
/// the file, and nothing trusted beyond what the file holds.
namespace Mp4Duration {

/// Seconds; 0 when `device` (open, seekable) holds no readable movie header or it gives no
/// length (a time scale of 0, or the "unknown" length of all ones).
[[nodiscard]] double read(QIODevice &device);
/// The same for the file at `path`; 0 when it cannot be opened.
[[nodiscard]] double read(const QString &path);

} // namespace Mp4Duration
