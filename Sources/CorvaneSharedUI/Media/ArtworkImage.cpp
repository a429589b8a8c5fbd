/*
 * Paints an image scaled to cover the item, with rounded corners. The setters store a value, emit
 * their signal and request a repaint only when something changed; paint() then works from the
 * stored image, the radius and the current size.
 */
#include "ArtworkImage.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

ArtworkImage::ArtworkImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ArtworkImage::setImage(const QImage &image)
{
    // Images share their data, so an unchanged artwork compares cheaply.
    if (image == m_image)
        return;
    m_image = image;
    emit imageChanged();
    update();
}

void ArtworkImage::setQmlImage(const QVariant &image)
{
    setImage(image.metaType() == QMetaType::fromType<QImage>() ? image.value<QImage>() : QImage());
}

void ArtworkImage::setRadius(double radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void ArtworkImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF target = boundingRect();
    // Fill the square, cutting the long side of the image evenly.
    const QSizeF source = m_image.size();
    // The larger ratio covers both sides: a 200 by 100 image in a 50 by 50 item gives 0.5, so
    // shown is 100 by 100 and the cut starts at x 50.
    const double scale = std::max(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    const QRectF cut(QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2), shown);
    QPainterPath clip;
    clip.addRoundedRect(target, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image, cut);
}

#include "moc_ArtworkImage.cpp"
