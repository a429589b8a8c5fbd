#pragma once

#include <QtCore/QByteArrayView>
#include <QtGui/QImage>

/// Runs corvane-heif-decoder on HEIF bytes and reads the picture it answers. libheif's decoder
/// allocates whatever a stream's parameters ask (gigabytes for a crafted file of a few hundred
/// bytes, whatever size its header claims), so it runs in a child whose address space is
/// capped: such a file fails there and Corvane lives on. Blocks until the child ends: call it
/// from a worker thread.
namespace HeifDecoderProcess {

/// The picture, or a null image when the child failed, was killed at its cap, took longer than
/// `timeoutMs`, or answered something other than a picture of at most `maxMegabytes`.
[[nodiscard]] QImage decode(QByteArrayView bytes, int maxMegabytes, int timeoutMs = 60000);

/// The child's address-space cap for a picture of at most `maxMegabytes`, in bytes: the
/// decoder's planes, the converted picture and the libraries it maps, with room to spare.
[[nodiscard]] qint64 addressSpaceCap(int maxMegabytes);

} // namespace HeifDecoderProcess
