#include "NotchGlowView.h"

NotchGlowView::NotchGlowView(double topRadius, double bottomRadius, double spread, double brightness,
                             double pulseSpeed, GlowPalette palette, QQuickItem *parent)
    : QQuickItem(parent)
    , m_topRadius(topRadius)
    , m_bottomRadius(bottomRadius)
    , m_spread(spread)
    , m_brightness(brightness)
    , m_pulseSpeed(pulseSpeed)
    , m_palette(palette)
{
    applyAppearance();
}

void NotchGlowView::applyAppearance()
{
    emit appearanceApplied();
}

void NotchGlowView::updateGeometry(double duration)
{
    emit geometryUpdated(duration);
}

void NotchGlowView::setAnimationActive(bool active)
{
    if (m_isAnimating == active)
        return;
    m_isAnimating = active;
    emit animationActiveChanged();
}

void NotchGlowView::setHoverBoost(bool boost)
{
    if (m_hoverBoost == boost)
        return;
    m_hoverBoost = boost;
    emit hoverBoostChanged();
}
