#include "PulsingBorder.h"

#include "BorderGradients.h"
#include "BoxBlur.h"
#include "ReferenceClock.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The glows are drawn and blurred at this fraction of the item's size: a blur hides the
// coarser pixels, and a small image keeps each frame cheap.
constexpr double glowScale = 0.5;

} // namespace

PulsingBorder::PulsingBorder(QQuickItem *parent) : BorderItem(frameIntervalMs, parent)
{
    connect(this, &PulsingBorder::settingsChanged, this, [this] { repaint(); });
}

void PulsingBorder::setLineWidth(double width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    emit settingsChanged();
}

void PulsingBorder::setPeriod(double seconds)
{
    if (seconds == m_period)
        return;
    m_period = seconds;
    emit settingsChanged();
}

void PulsingBorder::setSpin(double seconds)
{
    if (seconds == m_spin)
        return;
    m_spin = seconds;
    emit settingsChanged();
}

PulsingBorderFrame PulsingBorder::currentFrame() const
{
    return PulsingBorderFrame::at(ReferenceClock::now(), m_period, m_spin, reduceMotion());
}

const QImage &PulsingBorder::glowMask(double width, double blur)
{
    const QSize size = (boundingRect().size() * glowScale).toSize().expandedTo({1, 1});
    const QPainterPath path = outline();
    if (size != m_maskSize || path != m_maskOutline) {
        m_masks.clear();
        m_maskSize = size;
        m_maskOutline = path;
    }
    // Whole points: the breathing glow comes back to the same few widths, and half a pixel at
    // the glows' scale does not show under the blur.
    const int wholeWidth = int(std::lround(std::clamp(width, 0.0, 1000.0)));
    const int key = wholeWidth * 1024 + int(std::lround(std::clamp(blur, 0.0, 1000.0)));
    if (const auto found = m_masks.constFind(key); found != m_masks.constEnd())
        return *found;

    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.scale(glowScale, glowScale);
        maskPainter.setClipPath(path);
        maskPainter.setPen(QPen(Qt::white, 2.0 * wholeWidth));
        maskPainter.drawPath(path);
    }
    // A blur of radius r spreads about as far as a Gaussian of deviation r / 2.
    boxBlur(mask, blur / 2 * glowScale);
    return *m_masks.insert(key, std::move(mask));
}

void PulsingBorder::paintGlow(QPainter &painter, QImage &layer, const QBrush &brush, double width, double blur,
                              double opacity)
{
    const QImage &mask = glowMask(width, blur);
    if (layer.size() != mask.size())
        layer = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The spots' colours where the blurred ring lets light through: the colours move every
        // frame, the ring and its blur stay.
        QPainter layerPainter(&layer);
        layerPainter.setCompositionMode(QPainter::CompositionMode_Source);
        layerPainter.scale(glowScale, glowScale);
        layerPainter.fillRect(boundingRect(), brush);
        layerPainter.resetTransform();
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.drawImage(0, 0, mask);
    }
    painter.setOpacity(opacity);
    painter.drawImage(boundingRect(), layer);
    painter.setOpacity(1);
}

void PulsingBorder::paintBorder(QPainter &painter, const QRectF &)
{
    // Its glow reaches everywhere inside the outline: one tile, painted whole.
    if (colorList().isEmpty())
        return;
    const PulsingBorderFrame frame = currentFrame();
    const QPointF centre = boundingRect().center();
    const QPainterPath path = outline();
    const QConicalGradient spotsA = BorderGradients::spots(colorList(), centre, frame.angleA);

    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    // The glows are coloured after their blur, so their colours must close the turn without an
    // edge, which the blur used to soften.
    paintGlow(painter, m_wideGlow, BorderGradients::closedSpots(colorList(), centre, frame.angleA),
              frame.wideGlowWidth, PulsingBorderFrame::wideGlowBlur, frame.wideGlowOpacity);
    paintGlow(painter, m_counterGlow, BorderGradients::closedSpots(colorList(), centre, frame.angleB),
              frame.counterGlowWidth, PulsingBorderFrame::counterGlowBlur, frame.counterGlowOpacity);
    painter.setOpacity(frame.lineOpacity);
    painter.setPen(QPen(spotsA, 2 * m_lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

#include "moc_PulsingBorder.cpp"
