/*
 * Loads an image from its source into m_image and paints it under a rounded clip. Changes of
 * source, and of size for provider images, go through load(), which does nothing until the
 * component is complete; radius and crop only ask for a repaint. A source that gives no image
 * empties m_image, and paint() then draws nothing.
 */
#include "RoundedImage.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlFile>
#include <QtQuick/QQuickImageProvider>
#include <QtQuick/QQuickWindow>

RoundedImage::RoundedImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    load();
}

void RoundedImage::setRadius(double radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedImage::setCrop(bool crop)
{
    if (crop == m_crop)
        return;
    m_crop = crop;
    emit cropChanged();
    update();
}

void RoundedImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void RoundedImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Icons are drawn for the size they are shown at.
    if (newGeometry.size() != oldGeometry.size() && m_source.scheme() == u"image")
        load();
}

void RoundedImage::load()
{
    if (!isComponentComplete())
        return;
    // Read before m_image is replaced, as loaded() looks at it; swapping one good image for
    // another sends no loadedChanged.
    const bool was = loaded();
    QImage image;
    if (m_source.scheme() == u"image") {
        QQmlEngine *engine = qmlEngine(this);
        auto *provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(m_source.host()))
                                : nullptr;
        const qreal ratio = window() ? window()->devicePixelRatio() : 1.0;
        // An item of 20 by 20 at ratio 1.5 asks for 30 by 30; the floor of 16 keeps the request
        // valid before the item has a size.
        const QSize wanted = (boundingRect().size() * ratio).toSize().expandedTo({16, 16});
        // Drops the leading slash and keeps the percent-encoding, which AppIconImageProvider
        // decodes itself.
        const QString id = m_source.path(QUrl::FullyEncoded).mid(1);
        QSize size;
        if (provider && provider->imageType() == QQmlImageProviderBase::Pixmap)
            image = provider->requestPixmap(id, &size, wanted).toImage();
        else if (provider && provider->imageType() == QQmlImageProviderBase::Image)
            image = provider->requestImage(id, &size, wanted);
    } else if (const QString path = QQmlFile::urlToLocalFileOrQrc(m_source); !path.isEmpty()) {
        image.load(path);
    }
    m_image = image;
    if (was != loaded())
        emit loadedChanged();
    update();
}

void RoundedImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = boundingRect();
    QPainterPath clip;
    // At most half the short side: radius 50 on 40 by 20 becomes 10.
    const double radius = std::clamp(m_radius, 0.0, std::min(width(), height()) / 2);
    clip.addRoundedRect(bounds, radius, radius);
    painter->setClipPath(clip);

    // A 200 by 100 image in a 50 by 50 item becomes 100 by 50 when cropped, 50 by 25 when fitted.
    QSizeF drawn = QSizeF(m_image.size()).scaled(bounds.size(), m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRectF target(QPointF(), drawn);
    target.moveCenter(bounds.center());
    painter->drawImage(target, m_image);
}

#include "moc_RoundedImage.cpp"
