#pragma once

#include <QtCore/QList>

#include <optional>

class QIODevice;

/// The frame delays a GIF file declares, as written. Qt's decoder reports delays under two
/// hundredths of a second as a tenth, which would slow down animations made that fast.
namespace GifFrameDelays {

/// The delay of each image in the stream, in hundredths of a second and in file order; 0 for
/// an image without a timing block. Reads at most `maxImages` images and stops early at the
/// end of the stream or at data that is not GIF, giving the images before it. None when the
/// stream does not start as a GIF.
[[nodiscard]] std::optional<QList<int>> read(QIODevice &device, qsizetype maxImages);

} // namespace GifFrameDelays
