#include "AnimatedPerimeterBorder.h"

#include "BorderGradients.h"
#include "ReferenceClock.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// Strokes `path` inside itself: the half of a doubled stroke that lies within the outline.
void strokeInside(QPainter &painter, const QPainterPath &path, const QBrush &brush, double width,
                  Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setPen(QPen(brush, 2 * width, Qt::SolidLine, cap, join));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace

AnimatedPerimeterBorder::AnimatedPerimeterBorder(QQuickItem *parent) : BorderItem(frameIntervalMs, parent)
{
    connect(this, &AnimatedPerimeterBorder::settingsChanged, this, [this] { repaint(); });
}

template<typename T>
void AnimatedPerimeterBorder::store(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    emit settingsChanged();
}

QString AnimatedPerimeterBorder::mode() const
{
    return name(m_settings.mode);
}

void AnimatedPerimeterBorder::setMode(const QString &mode)
{
    if (const std::optional<AnimatedBorderMode> value = animatedBorderModeNamed(mode))
        return store(m_settings.mode, *value);
    qWarning("AnimatedPerimeterBorder: unknown mode \"%s\"", qPrintable(mode));
}

void AnimatedPerimeterBorder::setLineWidth(double width) { store(m_settings.lineWidth, width); }
void AnimatedPerimeterBorder::setBaseLineWidth(double width) { store(m_baseLineWidth, width); }
void AnimatedPerimeterBorder::setDuration(double seconds) { store(m_duration, seconds); }
void AnimatedPerimeterBorder::setGlowRadius(double radius) { store(m_settings.glowRadius, radius); }
void AnimatedPerimeterBorder::setBrightness(double brightness) { store(m_settings.brightness, brightness); }
void AnimatedPerimeterBorder::setPulses(bool pulses) { store(m_settings.pulses, pulses); }
void AnimatedPerimeterBorder::setTrailScale(double scale) { store(m_settings.trailScale, scale); }

double AnimatedPerimeterBorder::reach() const
{
    // The rings are stroked inside the outline at their width; the trail's strokes (their
    // widths do not change along a lap) are centred on it, their round ends included.
    const PerimeterTrail::Trail trail = PerimeterTrail::trail(m_settings, 0);
    return std::max({m_baseLineWidth, m_settings.lineWidth, trail.glow.width / 2, trail.core.width / 2,
                     trail.head.width / 2});
}

void AnimatedPerimeterBorder::paintBorder(QPainter &painter)
{
    const QPainterPath path = outline();
    const QPointF centre = boundingRect().center();
    if (m_baseLineWidth > 0)
        strokeInside(painter, path, QColor::fromRgbF(1, 1, 1, 0.14), m_baseLineWidth, Qt::FlatCap, Qt::MiterJoin);
    if (colorList().isEmpty())
        return;
    const QConicalGradient gradient = BorderGradients::outline(colorList(), centre);

    if (reduceMotion()) {
        painter.setOpacity(PerimeterTrail::stillOpacity(m_settings.mode));
        strokeInside(painter, path, gradient, m_settings.lineWidth, Qt::FlatCap, Qt::MiterJoin);
        painter.setOpacity(1);
        return;
    }

    const double progress = PerimeterTrail::progress(ReferenceClock::now(), m_duration);
    const PerimeterTrail::Trail trail = PerimeterTrail::trail(m_settings, progress);
    const auto draw = [&](const PerimeterTrail::Stroke &stroke, const QBrush &brush) {
        if (!(stroke.width > 0) || !(stroke.opacity > 0))
            return;
        painter.setOpacity(stroke.opacity);
        painter.setPen(QPen(brush, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        for (const PerimeterTrail::Span &span : PerimeterTrail::spans(stroke.end, stroke.length))
            painter.drawPath(trimmer().segment(span.from, span.to));
    };
    draw(trail.glow, gradient);
    draw(trail.core, gradient);
    draw(trail.head, BorderGradients::head(centre));
    painter.setOpacity(1);
}
