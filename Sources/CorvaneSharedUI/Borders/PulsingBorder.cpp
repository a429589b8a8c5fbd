#include "PulsingBorder.h"

#include "BorderGradients.h"
#include "BoxBlur.h"
#include "ReferenceClock.h"

#include <QtGui/QPainter>

namespace {

// The glows are drawn and blurred at this fraction of the item's size: a blur hides the
// coarser pixels, and a small image keeps each frame cheap.
constexpr double glowScale = 0.5;

} // namespace

PulsingBorder::PulsingBorder(QQuickItem *parent) : BorderItem(frameIntervalMs, parent)
{
    connect(this, &PulsingBorder::settingsChanged, this, [this] { update(); });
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

void PulsingBorder::paintGlow(QPainter &painter, QImage &layer, const QBrush &brush, double width, double blur,
                              double opacity)
{
    const QSize size = (boundingRect().size() * glowScale).toSize().expandedTo({1, 1});
    if (layer.size() != size)
        layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.scale(glowScale, glowScale);
        const QPainterPath path = outline();
        layerPainter.setClipPath(path);
        layerPainter.setPen(QPen(brush, 2 * width));
        layerPainter.drawPath(path);
    }
    // A blur of radius r spreads about as far as a Gaussian of deviation r / 2.
    boxBlur(layer, blur / 2 * glowScale);
    painter.setOpacity(opacity);
    painter.drawImage(boundingRect(), layer);
    painter.setOpacity(1);
}

void PulsingBorder::paintBorder(QPainter &painter)
{
    if (colorList().isEmpty())
        return;
    const PulsingBorderFrame frame = currentFrame();
    const QPointF centre = boundingRect().center();
    const QPainterPath path = outline();
    const QConicalGradient spotsA = BorderGradients::spots(colorList(), centre, frame.angleA);

    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    paintGlow(painter, m_wideGlow, spotsA, frame.wideGlowWidth, PulsingBorderFrame::wideGlowBlur, frame.wideGlowOpacity);
    paintGlow(painter, m_counterGlow, BorderGradients::spots(colorList(), centre, frame.angleB),
              frame.counterGlowWidth, PulsingBorderFrame::counterGlowBlur, frame.counterGlowOpacity);
    painter.setOpacity(frame.lineOpacity);
    painter.setPen(QPen(spotsA, 2 * m_lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}
