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

QList<QRectF> AnimatedPerimeterBorder::advance()
{
    const PerimeterTrail::Trail before = m_shown;
    // Every tile of one frame draws the trail where it stood when the frame was asked for.
    m_shown = PerimeterTrail::trail(m_settings, PerimeterTrail::progress(ReferenceClock::now(), m_duration));
    // A changed stretch of the outline changes the pixels within a stroke's half width of it
    // (the round ends included), and a point more for the antialiased edge.
    const double grow =
        std::max({m_shown.glow.width, m_shown.core.width, m_shown.head.width, before.glow.width, before.core.width,
                  before.head.width}) / 2 + 1;
    QList<QRectF> areas;
    for (const PerimeterTrail::Span &span : PerimeterTrail::changedSpans(before, m_shown))
        areas.append(trimmer().segment(span.from, span.to).boundingRect().adjusted(-grow, -grow, grow, grow));
    return areas;
}

QBrush AnimatedPerimeterBorder::outlineGradient(const QPainter &painter)
{
    // An angular gradient works out an angle for every pixel it fills, and every frame fills
    // the same pixels of it again: it is laid once into an image, over the tiles' areas, and
    // the strokes take their colours from there.
    const QPaintDevice *device = painter.device();
    const double ratio = device ? device->devicePixelRatioF() : 1.0;
    if (m_gradientImage.isNull() || m_gradientLayout != tileLayoutCount() || m_gradientRatio != ratio
        || m_gradientColors != colorList()) {
        const QSizeF size = boundingRect().size();
        m_gradientImage = QImage((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_gradientImage.setDevicePixelRatio(ratio);
        m_gradientImage.fill(Qt::transparent);
        QPainter image(&m_gradientImage);
        const QConicalGradient gradient = BorderGradients::outline(colorList(), boundingRect().center());
        for (const QRectF &area : paintedAreas())
            image.fillRect(area, gradient);
        image.end();
        m_gradientLayout = tileLayoutCount();
        m_gradientRatio = ratio;
        m_gradientColors = colorList();
    }
    return QBrush(m_gradientImage);
}

void AnimatedPerimeterBorder::paintBorder(QPainter &painter, const QRectF &area)
{
    const QPainterPath path = outline();
    const QPointF centre = boundingRect().center();
    if (m_baseLineWidth > 0)
        strokeInside(painter, path, QColor::fromRgbF(1, 1, 1, 0.14), m_baseLineWidth, Qt::FlatCap, Qt::MiterJoin);
    if (colorList().isEmpty())
        return;
    const QBrush gradient = outlineGradient(painter);

    if (reduceMotion()) {
        painter.setOpacity(PerimeterTrail::stillOpacity(m_settings.mode));
        strokeInside(painter, path, gradient, m_settings.lineWidth, Qt::FlatCap, Qt::MiterJoin);
        painter.setOpacity(1);
        return;
    }

    const PerimeterTrail::Trail &trail = m_shown;
    // A tile strokes only the stretches of the trail that can reach it: the corners' curves
    // are most of the points a whole trail would take the stroker through.
    const double margin = std::max({trail.glow.width, trail.core.width, trail.head.width}) / 2 + 2;
    const QList<std::pair<double, double>> near = trimmer().stretchesNear(area, margin);
    const auto draw = [&](const PerimeterTrail::Stroke &stroke, const QBrush &brush) {
        if (!(stroke.width > 0) || !(stroke.opacity > 0))
            return;
        painter.setOpacity(stroke.opacity);
        painter.setPen(QPen(brush, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        for (const PerimeterTrail::Span &span : PerimeterTrail::spans(stroke.end, stroke.length)) {
            for (const auto &[from, to] : near) {
                const double start = std::max(from, span.from);
                const double end = std::min(to, span.to);
                // A stroke of no length still shows its round ends, as drawn whole.
                if (start < end || (start == end && span.from == span.to))
                    painter.drawPath(trimmer().segment(start, end));
            }
        }
    };
    draw(trail.glow, gradient);
    draw(trail.core, gradient);
    draw(trail.head, BorderGradients::head(centre));
    painter.setOpacity(1);
}

#include "moc_AnimatedPerimeterBorder.cpp"
