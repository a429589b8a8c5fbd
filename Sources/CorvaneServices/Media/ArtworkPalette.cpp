#include "ArtworkPalette.h"

namespace ArtworkPalette {

namespace {

/// `image` blended down to `width` × 1 pixels of premultiplied RGBA bytes; null for a null image.
QImage sampled(const QImage &image, int width)
{
    if (image.isNull())
        return {};
    const QImage premultiplied = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return premultiplied.scaled(width, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

/// The colour of the pixel at `pixel`, its premultiplied bytes read as they are, opaque.
QColor opaqueColor(const uchar *pixel)
{
    return QColor(pixel[0], pixel[1], pixel[2]);
}

} // namespace

QList<QColor> colors(const QImage &image)
{
    const QImage thirds = sampled(image, 3);
    if (thirds.isNull())
        return {};
    QList<QColor> accents;
    accents.reserve(3);
    const uchar *row = thirds.constScanLine(0);
    for (int pixel = 0; pixel < 3; ++pixel) {
        float hue = 0;
        float saturation = 0;
        float brightness = 0;
        opaqueColor(row + 4 * pixel).getHsvF(&hue, &saturation, &brightness);
        // Qt gives greys no hue (-1); they count as red, hue 0, once saturation is raised.
        accents.append(QColor::fromHsvF(std::max(hue, 0.0f), std::max(saturation, float(minimumSaturation)),
                                        std::max(brightness, float(minimumBrightness))));
    }
    return accents;
}

std::optional<QColor> average(const QImage &image)
{
    const QImage pixel = sampled(image, 1);
    if (pixel.isNull())
        return std::nullopt;
    const uchar *bytes = pixel.constScanLine(0);
    if (bytes[3] == 0)
        return std::nullopt;
    return opaqueColor(bytes);
}

} // namespace ArtworkPalette
