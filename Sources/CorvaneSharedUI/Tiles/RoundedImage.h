#pragma once

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

/// An image clipped to a rounded rectangle, drawn by the item itself so the clip is smooth
/// with any renderer (the software one has no masks). The image comes from a local file, a
/// resource, or an image provider of the engine ("image://appicon/..."); never the network.
/// Either fitted inside the item or filling it with the excess cut off.
class RoundedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    /// Fill the item, cropping the long side; else fit inside it, centred.
    Q_PROPERTY(bool crop READ crop WRITE setCrop NOTIFY cropChanged FINAL)
    /// An image was found at `source`.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)

public:
    explicit RoundedImage(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] bool crop() const { return m_crop; }
    void setCrop(bool crop);
    [[nodiscard]] bool loaded() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void cropChanged();
    void loadedChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void load();

    QUrl m_source;
    double m_radius = 0;
    bool m_crop = false;
    QImage m_image;
};
