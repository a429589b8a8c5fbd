#include "BorderGradients.h"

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

} // namespace BorderGradients
