/*
 * Draws a card's soft shadow by blurring one small image and stretching pieces of it over the
 * item. A new radius, blur or colour marks the image as outdated, while a new size only asks for a
 * repaint. updatePaintNode() then makes the texture again only if it is outdated or the node is
 * new, and places the pieces every time. patch() and pieces() both measure with cornerExtent(),
 * which keeps the source rectangles matched to the image.
 */
#include "MushafShadow.h"

#include "CorvaneSharedUI/Borders/BoxBlur.h"

#include <QtGui/QPainter>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGImageNode>
#include <QtQuick/QSGTexture>

#include <array>
#include <cmath>
#include <memory>

namespace {

/// How far from the image's outer edge the corners still shape the shadow: the reach, the
/// radius, and the reach again, inside which the blur gathers from the rounded part.
int cornerExtent(double radius, double blur)
{
    // Blur 8 and radius 10 give a reach of 12 and an extent of 2 * 12 + 10 = 34.
    return 2 * MushafShadow::reach(blur) + int(std::ceil(std::max(0.0, radius)));
}

/// The nine image nodes, the texture they share, and the patch it was made from.
class ShadowNode final : public QSGNode
{
public:
    // The base class would delete the children only after the members, and with them the texture,
    // are gone; hence the loop here.
    ~ShadowNode() override
    {
        // The pieces draw from the texture: they go first.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    // Plain pointers: the nodes are owned as children of this node.
    std::array<QSGImageNode *, 9> pieces{};
    std::unique_ptr<QSGTexture> texture;
};

} // namespace

MushafShadow::MushafShadow(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void MushafShadow::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    patchChanged();
    emit radiusChanged();
}

void MushafShadow::setBlur(double blur)
{
    if (qFuzzyCompare(m_blur, blur))
        return;
    m_blur = blur;
    patchChanged();
    emit blurChanged();
}

void MushafShadow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    patchChanged();
    emit colorChanged();
}

void MushafShadow::patchChanged()
{
    m_patchChanged = true;
    update();
}

int MushafShadow::reach(double blur)
{
    // Three deviations are 3 * blur / 2, as blur is twice the deviation: blur 5 gives 7.5, rounded
    // up to 8. A blur of zero or less reaches nowhere.
    return blur > 0 ? int(std::ceil(3 * blur / 2)) : 0;
}

QImage MushafShadow::patch(double radius, double blur, const QColor &color)
{
    const int margin = reach(blur);
    // Two corners and one middle line, the line pieces() stretches; an extent of 34 gives a side
    // of 69.
    const int side = 2 * cornerExtent(radius, blur) + 1;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the blur works on the same image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double corner = std::max(0.0, radius);
        painter.drawRoundedRect(QRectF(margin, margin, side - 2 * margin, side - 2 * margin), corner, corner);
    }
    boxBlur(image, blur / 2);
    return image;
}

QList<MushafShadow::Piece> MushafShadow::pieces(QSizeF size, double radius, double blur)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    const double margin = reach(blur);
    const double extent = cornerExtent(radius, blur);
    const double side = 2 * extent + 1;
    // Along one axis: the near corner, the stretched middle line, the far corner, as
    // (source from, source to, target from, target to).
    struct Span {
        double sourceFrom, sourceTo, targetFrom, targetTo;
    };
    const auto spans = [&](double length) {
        // With margin 12 and extent 34, a length of 100 gives targets -12 to 22, 22 to 78 and 78
        // to 112. A length of 20 has an outer length of only 44, so each corner is cut to 22 and
        // the two meet at 10 with no middle span. Depending on the two axes, the result is thus
        // four, six or nine pieces.
        const double outer = length + 2 * margin;
        const double corner = std::min(extent, outer / 2);
        QList<Span> along{{0, corner, -margin, corner - margin}};
        if (outer > 2 * corner)
            along.append({extent, extent + 1, corner - margin, length + margin - corner});
        along.append({side - corner, side, length + margin - corner, length + margin});
        return along;
    };
    const QList<Span> columns = spans(size.width());
    const QList<Span> rows = spans(size.height());
    QList<Piece> result;
    for (const Span &row : rows) {
        for (const Span &column : columns) {
            result.append({QRectF(QPointF(column.sourceFrom, row.sourceFrom), QPointF(column.sourceTo, row.sourceTo)),
                           QRectF(QPointF(column.targetFrom, row.targetFrom), QPointF(column.targetTo, row.targetTo))});
        }
    }
    return result;
}

void MushafShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *MushafShadow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QList<Piece> placed = pieces(size(), m_radius, m_blur);
    // Deleting the node frees its pieces and texture too; the next visible paint arrives with no
    // old node and builds everything again.
    if (placed.isEmpty() || m_color.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<ShadowNode *>(oldNode);
    if (!node) {
        node = new ShadowNode;
        for (QSGImageNode *&piece : node->pieces) {
            piece = window()->createImageNode();
            // The texture is shared by nine nodes and owned by the ShadowNode, so none of them may
            // delete it.
            piece->setOwnsTexture(false);
            piece->setFiltering(QSGTexture::Linear);
            node->appendChildNode(piece);
        }
        // The flag may already have been cleared for an earlier node, but a new one has no texture
        // yet.
        m_patchChanged = true;
    }
    if (m_patchChanged) {
        m_patchChanged = false;
        // The previous texture is destroyed here, so every piece must get the new one before
        // anything is rendered.
        node->texture.reset(window()->createTextureFromImage(patch(m_radius, m_blur, m_color),
                                                             QQuickWindow::TextureHasAlphaChannel));
        for (QSGImageNode *piece : node->pieces)
            piece->setTexture(node->texture.get());
    }
    for (qsizetype i = 0; i < qsizetype(node->pieces.size()); ++i) {
        QSGImageNode *piece = node->pieces.at(size_t(i));
        if (i < placed.size()) {
            piece->setSourceRect(placed.at(i).source);
            piece->setRect(placed.at(i).target);
        } else {
            // A small card has fewer than nine pieces; the spare nodes are emptied, not removed,
            // and serve again when the card grows.
            piece->setRect(QRectF());
        }
    }
    return node;
}

#include "moc_MushafShadow.cpp"
