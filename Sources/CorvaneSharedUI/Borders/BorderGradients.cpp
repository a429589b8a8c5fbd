#include "BorderGradients.h"

#include <algorithm>

namespace BorderGradients {

QConicalGradient angular(const QList<QColor> &colors, QPointF centre, double startAngle)
{
    // Qt's conical gradient turns anticlockwise from its angle: start at the mirrored angle
    // and lay the stops in from the far end.
    QConicalGradient gradient(centre, -startAngle);
    const qsizetype count = colors.size();
    if (count == 1) {
        gradient.setColorAt(0, colors.first());
        gradient.setColorAt(1, colors.first());
    }
    for (qsizetype i = 0; count > 1 && i < count; ++i)
        gradient.setColorAt(1.0 - double(i) / double(count - 1), colors[i]);
    return gradient;
}

QConicalGradient outline(const QList<QColor> &colors, QPointF centre)
{
    return angular(colors, centre, -90);
}

QConicalGradient head(QPointF centre)
{
    return angular({Qt::white, Qt::cyan, Qt::white}, centre, 0);
}

QConicalGradient spots(const QList<QColor> &colors, QPointF centre, double startAngle)
{
    QList<QColor> stops;
    for (const QColor &colour : colors)
        stops << colour << QColor(Qt::transparent);
    return angular(stops, centre, startAngle);
}

QConicalGradient closedSpots(const QList<QColor> &colors, QPointF centre, double startAngle)
{
    QConicalGradient gradient = spots(colors, centre, startAngle);
    QGradientStops stops = gradient.stops();
    if (colors.isEmpty() || stops.size() < 2)
        return gradient;
    // The stops stay where `spots` puts them; the first colour comes round again at the end of
    // the last clear stretch and fades out over a few degrees, about as far as the glow's blur
    // reaches, rather than breaking off.
    constexpr double fade = 0.02;
    stops[0].first = std::min(fade, stops[1].first / 2);
    stops.prepend({0.0, colors.first()});
    gradient.setStops(stops);
    return gradient;
}

} // namespace BorderGradients
