#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtGui/QImage>

#include <optional>

/// HEIC/HEIF reading and writing through libheif, for the formats Qt's image plugins lack.
/// libheif is loaded on first use (EngineLibrary); without it nothing decodes or encodes.
/// Safe to call from worker threads.
namespace HeifCodec {

/// Whether libheif on this system has an HEVC encoder.
[[nodiscard]] bool canEncode();
/// Whether the bytes begin like an HEIF file libheif can read.
[[nodiscard]] bool canDecode(QByteArrayView bytes);
/// The primary image with its rotation and mirroring applied; a null image on failure, or when
/// its pixels would take more than `maxMegabytes` (a file can claim any size). Decoded in a
/// child process (HeifDecoderProcess): blocks, so call it from a worker thread.
[[nodiscard]] QImage decode(QByteArrayView bytes, int maxMegabytes);
/// The image as an HEIC file at `quality` (0 to 100); none on failure.
[[nodiscard]] std::optional<QByteArray> encode(const QImage &image, int quality);

} // namespace HeifCodec
