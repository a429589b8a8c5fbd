#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

/// The blurred shadow of a rounded card as large as the item, spreading beyond its edges. The
/// blur is made once, on a small image of one corner's worth of shadow on every side, and drawn
/// in nine pieces stretched to the item's size: the shadow follows a card that grows on every
/// frame with nothing blurred again, on the software renderer as on the graphics card.
class MushafShadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The card's corner radius.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    /// The blur's radius, twice the Gaussian's deviation, as a drop shadow's is given.
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY blurChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    /// One of the nine pieces: where in the shadow image it is taken from and where, in the
    /// item's coordinates, it is drawn.
    struct Piece {
        QRectF source;
        QRectF target;

        friend bool operator==(const Piece &, const Piece &) = default;
    };

    explicit MushafShadow(QQuickItem *parent = nullptr);

    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] double blur() const { return m_blur; }
    void setBlur(double blur);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

    /// How far the shadow reaches beyond the card's edges: three deviations, in whole pixels.
    [[nodiscard]] static int reach(double blur);
    /// The shadow image: a square card whose straight edges are long enough that, at its middle
    /// row and column, the blur no longer feels the corners, blurred in its margin of `reach`.
    [[nodiscard]] static QImage patch(double radius, double blur, const QColor &color);
    /// The pieces that draw `patch` over a card of `size`: the corners as they are, the edges'
    /// middle line stretched. A card too small for whole corners takes each corner piece up to
    /// its middle, where the two sides' pieces meet.
    [[nodiscard]] static QList<Piece> pieces(QSizeF size, double radius, double blur);

signals:
    void radiusChanged();
    void blurChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void patchChanged();

    double m_radius = 0;
    double m_blur = 0;
    QColor m_color = Qt::black;
    bool m_patchChanged = true;
};
