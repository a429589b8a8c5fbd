/*
 * Paints the gauge from five stored properties. The setters go through one store step that emits
 * the shared changed signal only for a new value, and that signal schedules a repaint. Painting
 * works in a coordinate system centred on the item, back to front: disc, ticks, track, value arc,
 * probe, needle and hub, so a later part covers an earlier one. The angles for the value arc and
 * the needle come from ToolBandsLogic, both from the same fraction.
 */
#include "SpeedTestGaugeItem.h"

#include "CorvanePanelUI/Bands/Tools/ToolBandsLogic.h"

#include <QtGui/QConicalGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

/// The sweep of the arcs, cyan over blue and purple back to cyan, clockwise from 3 o'clock
/// (Qt's conical gradient runs the other way, so the stops are laid out mirrored).
QConicalGradient sweep(QPointF centre, double alpha)
{
    // The first and last stops share one colour, so the circle closes without a seam. The stop at
    // 2/3 counter-clockwise is the point 1/3 clockwise, which is why blue stands there.
    QConicalGradient gradient(centre, 0);
    gradient.setColorAt(0, withAlpha(QColor(0, 200, 255), alpha));
    gradient.setColorAt(1.0 / 3, withAlpha(QColor(175, 82, 222), alpha));
    gradient.setColorAt(2.0 / 3, withAlpha(QColor(10, 132, 255), alpha));
    gradient.setColorAt(1, withAlpha(QColor(0, 200, 255), alpha));
    return gradient;
}

/// An arc of the outline from `from` to `to` (shares of the circle, from 3 o'clock clockwise),
/// turned `rotation` degrees clockwise.
void strokeArc(QPainter &painter, const QRectF &circle, double from, double to, double rotation)
{
    // At fraction 0 the value arc would end at 0.12, where it starts, so neither it nor its glow
    // is drawn.
    if (to <= from)
        return;
    // QPainter counts angles counter-clockwise in sixteenths of a degree, hence the minus signs
    // and the factor 16. The track, 0.12 to 0.88 turned by 117, starts at -160.2 degrees (-2563)
    // and spans -273.6 degrees (-4378).
    const double start = -(from * 360 + rotation);
    const double span = -(to - from) * 360;
    painter.drawArc(circle, int(std::lround(start * 16)), int(std::lround(span * 16)));
}

} // namespace

SpeedTestGaugeItem::SpeedTestGaugeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SpeedTestGaugeItem::changed, this, [this] { update(); });
}

// The template can be defined here because the setters that use it are all in this file.
template <typename T>
void SpeedTestGaugeItem::store(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
}

void SpeedTestGaugeItem::setFraction(double fraction)
{
    // Infinity and NaN become 0, while a finite 1.7 is held at 1. A stored NaN would never equal
    // itself, so store would signal on each call.
    store(m_fraction, std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0);
}

void SpeedTestGaugeItem::setActive(bool active)
{
    store(m_active, active);
}

void SpeedTestGaugeItem::setPulse(bool pulse)
{
    store(m_pulse, pulse);
}

void SpeedTestGaugeItem::setProbeAngle(double angle)
{
    store(m_probeAngle, angle);
}

void SpeedTestGaugeItem::setAccent(const QColor &accent)
{
    store(m_accent, accent);
}

void SpeedTestGaugeItem::paint(QPainter *painter)
{
    // Drawn in a 70-point square scaled to the item, centred.
    const double side = std::min(width(), height());
    if (side <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(width() / 2, height() / 2);
    // Pen widths scale along with the shapes: in a 140-pixel square one unit is 2 pixels.
    painter->scale(side / 70, side / 70);
    const QPointF centre(0, 0);
    // With radius 32.5 the 5-wide track reaches 35, the edge of the 70-unit square.
    const QRectF circle(-32.5, -32.5, 65, 65);

    // Disc.
    QRadialGradient disc(centre, 39);
    disc.setColorAt(4.0 / 39, withAlpha(m_accent, m_active ? 0.18 : 0.08));
    disc.setColorAt(1, Qt::transparent);
    painter->setPen(Qt::NoPen);
    painter->setBrush(disc);
    painter->drawEllipse(QRectF(-35, -35, 70, 70));

    // Ticks: 0 degrees is straight up.
    for (int tick = 0; tick <= 8; ++tick) {
        // Saving and restoring keeps the turns from adding up. Tick 0 stands at -117 degrees, tick
        // 4 at 0 and tick 8 at 117.
        painter->save();
        painter->rotate(tick * 29.25 - 117);
        const double length = tick % 2 == 0 ? 5 : 3;
        const double alpha = tick == 0 || tick == 8 ? 0.45 : 0.18;
        painter->setBrush(withAlpha(Qt::white, alpha));
        painter->drawRoundedRect(QRectF(-0.5, -31 - length / 2, 1, length), 0.5, 0.5);
        painter->restore();
    }

    painter->setBrush(Qt::NoBrush);
    // Track and its line.
    painter->setPen(QPen(withAlpha(Qt::white, 0.11), 5, Qt::SolidLine, Qt::RoundCap));
    strokeArc(*painter, circle, 0.12, 0.88, 117);
    QPen trackLine(QBrush(sweep(centre, 0.22)), 2, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(trackLine);
    strokeArc(*painter, circle, 0.12, 0.88, 117);

    // Value arc, glowing while a run is active.
    const double end = ToolBandsLogic::arcEnd(m_fraction);
    if (m_active) {
        // The glow goes under the value arc; 11 wide against 5, it shows 3 units on either side.
        painter->setPen(QPen(withAlpha(m_accent, m_pulse ? 0.3 : 0.14), 11, Qt::SolidLine, Qt::RoundCap));
        strokeArc(*painter, circle, 0.12, end, 117);
    }
    painter->setPen(QPen(QBrush(sweep(centre, 1)), 5, Qt::SolidLine, Qt::RoundCap));
    strokeArc(*painter, circle, 0.12, end, 117);

    // Probe.
    if (m_active) {
        painter->setPen(QPen(withAlpha(Qt::white, 0.9), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The probe covers 0.07 of the circle, 25.2 degrees. At an angle of 117 it begins where
        // the track begins.
        strokeArc(*painter, circle, 0.12, 0.19, m_probeAngle);
    }

    // Needle, pivoting on the centre.
    painter->save();
    // A fraction of 0.5 turns the needle by 0, straight up. The gradient below is set in turned
    // coordinates, so its white end stays at the tip.
    painter->rotate(ToolBandsLogic::needleAngle(m_fraction));
    QLinearGradient needle(QPointF(0, -26), QPointF(0, 0));
    needle.setColorAt(0, Qt::white);
    needle.setColorAt(1, m_accent);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(m_accent, 0.3));
    painter->drawRoundedRect(QRectF(-2, -27, 4, 28), 2, 2);
    painter->setBrush(needle);
    painter->drawRoundedRect(QRectF(-1, -26, 2, 26), 1, 1);
    painter->restore();

    // Hub.
    painter->setBrush(withAlpha(m_accent, 0.4));
    painter->drawEllipse(centre, 4, 4);
    painter->setBrush(Qt::white);
    painter->drawEllipse(centre, 2.5, 2.5);
}

#include "moc_SpeedTestGaugeItem.cpp"
