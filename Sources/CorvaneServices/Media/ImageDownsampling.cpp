#include "ImageDownsampling.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include <QCoro/QCoroFuture>

#include <cmath>

namespace ImageDownsampling {

QImage decode(const QByteArray &data, int maxPixel)
{
    if (data.isEmpty() || maxPixel <= 0)
        return {};
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid())
        return {};
    // The size the reader reports is before the orientation is applied; a quarter turn only
    // swaps the sides, so the longer side is the same either way.
    const int longer = std::max(size.width(), size.height());
    if (longer > maxPixel) {
        const double scale = double(maxPixel) / longer;
        size = QSize(std::max(1, int(std::lround(size.width() * scale))),
                     std::max(1, int(std::lround(size.height() * scale))));
        reader.setScaledSize(size);
    }
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QCoro::Task<QImage> downsample(QByteArray data, int maxPixel)
{
    QFuture<QImage> decoding = QtConcurrent::run(ApplicationPool::current(),
        [data = std::move(data), maxPixel] { return decode(data, maxPixel); });
    co_return co_await decoding;
}

} // namespace ImageDownsampling
