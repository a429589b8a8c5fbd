#include "DashboardSurfaceStyle.h"

namespace {

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

QColor DashboardSurfaceStyle::borderColor(const QColor &tint, bool dark, bool hovered)
{
    if (tint.isValid() && tint.alpha() > 0)
        return withAlpha(tint, hovered ? 0.5 : 0.35);
    if (dark)
        return withAlpha(Qt::white, hovered ? 0.13 : 0.08);
    return withAlpha(Qt::black, hovered ? 0.08 : 0.06);
}

qreal DashboardSurfaceStyle::nearShadowOpacity(bool dark, bool hovered)
{
    return dark ? 0 : (hovered ? 0.08 : 0.06);
}

qreal DashboardSurfaceStyle::farShadowOpacity(bool dark, bool hovered)
{
    return dark ? 0 : (hovered ? 0.06 : 0.04);
}

QColor DashboardSurfaceStyle::fillColor(bool dark)
{
    return dark ? QColor(0x26, 0x26, 0x2a) : QColor(Qt::white);
}

QColor DashboardSurfaceStyle::windowColor(bool dark)
{
    return dark ? QColor(0x17, 0x17, 0x1a) : QColor(0xec, 0xec, 0xee);
}

QColor DashboardSurfaceStyle::sidebarColor(bool dark)
{
    return dark ? QColor(0x1f, 0x1f, 0x23) : QColor(0xe2, 0xe2, 0xe6);
}

QColor DashboardSurfaceStyle::textColor(bool dark, int rank)
{
    const QColor base = dark ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
    switch (rank) {
    case 0:
        return withAlpha(base, dark ? 0.92 : 0.88);
    case 1:
        return withAlpha(base, 0.55);
    default:
        return withAlpha(base, 0.3);
    }
}

QColor DashboardSurfaceStyle::separatorColor(bool dark)
{
    return dark ? withAlpha(Qt::white, 0.16) : withAlpha(Qt::black, 0.1);
}

#include "moc_DashboardSurfaceStyle.cpp"
#include "moc_DashboardFonts.cpp"
#include "moc_DashboardMetrics.cpp"
