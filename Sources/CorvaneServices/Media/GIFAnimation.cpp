#include "GIFAnimation.h"

#include "GifFrameDelays.h"

#include <QtCore/QFile>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cmath>

namespace {

/// `size` scaled down, keeping its proportions, so its longer side is at most `maxPixel`.
QSize thumbnailSize(QSize size, int maxPixel)
{
    const int longer = std::max(size.width(), size.height());
    if (longer <= maxPixel)
        return size;
    const double scale = double(maxPixel) / double(longer);
    return {std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))};
}

} // namespace

GIFAnimation GIFAnimation::load(const QUrl &url, int maxPixel)
{
    if (!url.isLocalFile())
        return empty();
    maxPixel = std::max(1, maxPixel);

    const QString path = url.toLocalFile();
    QImageReader reader(path);
    if (!reader.canRead())
        return empty();

    // Qt reports a GIF's very short delays as a tenth of a second; take them from the file.
    std::optional<QList<int>> gifDelays;
    if (reader.format() == "gif") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            gifDelays = GifFrameDelays::read(file, maxFrames);
    }

    const QSize sourceSize = reader.size();
    if (sourceSize.isValid() && qint64(sourceSize.width()) * sourceSize.height() > maxSourcePixels) {
        // Formats such as JPEG decode straight to a small size; the others would need the
        // whole image in memory first.
        if (!reader.supportsOption(QImageIOHandler::ScaledSize))
            return empty();
        reader.setScaledSize(thumbnailSize(sourceSize, maxPixel));
    }

    GIFAnimation animation;
    qint64 keptPixels = 0;
    while (animation.frames.size() < maxFrames) {
        if (!animation.frames.isEmpty() && !reader.canRead())
            break;
        QImage image;
        // A frame that does not decode ends the animation: the rest of the stream cannot be
        // trusted to line up.
        if (!reader.read(&image) || image.isNull())
            break;
        const qsizetype index = animation.frames.size();
        const double duration = frameDuration(gifDelays && index < gifDelays->size() ? gifDelays->at(index) * 10
                                                                                     : reader.nextImageDelay());
        const QSize size = thumbnailSize(image.size(), maxPixel);
        if (size != image.size())
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        keptPixels += qint64(size.width()) * size.height();
        if (keptPixels > maxTotalPixels)
            break;
        image.setDevicePixelRatio(1.0);
        animation.frames.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        animation.delays.append(duration);
        animation.total += duration;
    }
    return animation;
}

double GIFAnimation::frameDuration(int delayMilliseconds)
{
    const double seconds = delayMilliseconds / 1000.0;
    if (seconds <= 0)
        return 0.1;
    return std::max(seconds, 0.02);
}

std::optional<qsizetype> GIFAnimation::frameIndex(const QDateTime &at) const
{
    if (frames.isEmpty())
        return std::nullopt;
    if (total <= 0 || !at.isValid())
        return 0;
    // The phase comes from the clock, so every view agrees; before 1970 it is negative and
    // lands on the first frame.
    double t = std::fmod(double(at.toMSecsSinceEpoch()) / 1000.0, total);
    const qsizetype count = std::min(frames.size(), delays.size());
    for (qsizetype index = 0; index < count; ++index) {
        if (t < delays[index])
            return index;
        t -= delays[index];
    }
    // Rounding at the end of the loop.
    return frames.size() - 1;
}

std::optional<QImage> GIFAnimation::frame(const QDateTime &at) const
{
    const std::optional<qsizetype> index = frameIndex(at);
    if (!index)
        return std::nullopt;
    return frames[*index];
}
