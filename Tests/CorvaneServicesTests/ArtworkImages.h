#pragma once

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <initializer_list>

/// Images for the artwork tests, made at run time: solid colours side by side, encoded or not.
namespace ArtworkImages {

/// A `width` × `height` image whose columns are split evenly between `colours`, left to right.
inline QImage stripes(int width, int height, std::initializer_list<QColor> colours,
                      QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int index = 0;
    const int count = int(colours.size());
    for (const QColor &colour : colours) {
        const int left = width * index / count;
        const int right = width * (index + 1) / count;
        painter.fillRect(left, 0, right - left, height, colour);
        ++index;
    }
    return image;
}

/// `image` encoded as `format` ("PNG", "JPEG").
inline QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, format == QByteArrayView("JPEG") ? 95 : -1);
    return bytes;
}

/// A solid PNG of that size.
inline QByteArray png(int width, int height, QColor colour = Qt::darkCyan)
{
    return encoded(stripes(width, height, {colour}));
}

/// `jpeg` with an Exif block saying its pixels are stored turned: orientation 6, to be shown
/// turned a quarter clockwise.
inline QByteArray withQuarterTurnOrientation(const QByteArray &jpeg)
{
    // "Exif\0\0", a big-endian TIFF header, one directory of one entry: Orientation (0x0112),
    // SHORT, count 1, value 6; no next directory.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("MM\0\x2a\0\0\0\x08", 8)
        + QByteArray("\0\x01", 2) + QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + QByteArray(4, '\0');
    const qsizetype length = exif.size() + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += exif;
    // Right after the start-of-image marker.
    return jpeg.first(2) + segment + jpeg.sliced(2);
}

} // namespace ArtworkImages
