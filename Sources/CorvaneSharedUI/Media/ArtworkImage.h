#pragma once

#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

/// The track's artwork as the model holds it (a decoded image), filling the item with the
/// excess cut off and clipped to a rounded rectangle. Draws nothing without an image.
class ArtworkImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// A QImage; anything else (undefined, null) is no image. A variant: QML has no image type.
    Q_PROPERTY(QVariant image READ qmlImage WRITE setQmlImage NOTIFY imageChanged FINAL)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    /// An image is set.
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged FINAL)

public:
    explicit ArtworkImage(QQuickItem *parent = nullptr);

    [[nodiscard]] QImage image() const { return m_image; }
    void setImage(const QImage &image);
    [[nodiscard]] QVariant qmlImage() const { return m_image.isNull() ? QVariant() : QVariant(m_image); }
    void setQmlImage(const QVariant &image);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] bool loaded() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void radiusChanged();

private:
    QImage m_image;
    double m_radius = 0;
};
