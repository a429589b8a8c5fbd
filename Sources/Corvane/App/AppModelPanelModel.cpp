#include "AppModelPanelModel.h"

#include "CorvaneCore/State/AppModel.h"

NotchPanelSettings AppModelPanelModel::settings() const
{
    NotchPanelSettings settings;
    settings.compactWidth = m_model.compactWidth();
    settings.expandedWidth = m_model.expandedWidth();
    settings.expandedHeightPadding = m_model.expandedHeightPadding();
    settings.cornerRadius = m_model.cornerRadius();
    settings.expandedTopLeadingRadius = m_model.expandedTopLeadingRadius();
    settings.expandedTopTrailingRadius = m_model.expandedTopTrailingRadius();
    settings.expandedBottomLeadingRadius = m_model.expandedBottomLeadingRadius();
    settings.expandedBottomTrailingRadius = m_model.expandedBottomTrailingRadius();
    settings.shoulderWidth = m_model.shoulderWidth();
    settings.shoulderHeight = m_model.shoulderHeight();
    settings.shoulderRadius = m_model.shoulderRadius();
    settings.shoulderInset = m_model.shoulderInset();

    settings.ambientLightEnabled = m_model.ambientLightEnabled();
    settings.ambientInCompactView = m_model.ambientInCompactView();
    settings.ambientInExpandedView = m_model.ambientInExpandedView();
    settings.ambientSpread = m_model.ambientSpread();
    settings.ambientBrightness = m_model.ambientBrightness();
    settings.ambientPulseSpeed = m_model.ambientPulseSpeed();
    settings.ambientPalette = m_model.ambientPalette();

    settings.hoverBeamEnabled = m_model.hoverBeamEnabled();
    settings.hoverBeamInCompact = m_model.hoverBeamInCompact();
    settings.hoverBeamGradient = m_model.hoverBeamGradient();
    settings.hoverBeamAnimation = m_model.hoverBeamAnimation();
    settings.hoverBeamSpeed = m_model.hoverBeamSpeed();
    settings.hoverBeamBrightness = m_model.hoverBeamBrightness();
    settings.hoverBeamSpread = m_model.hoverBeamSpread();
    settings.hoverBeamWidth = m_model.hoverBeamWidth();

    settings.selectedDisplay = m_model.selectedDisplay();
    settings.selectedDisplayID = m_model.selectedDisplayID();
    settings.showOnLockScreen = m_model.showOnLockScreen();
    return settings;
}

bool AppModelPanelModel::isExpanded() const
{
    return m_model.isExpanded();
}

void AppModelPanelModel::layoutDidChange()
{
    if (m_model.onLayoutChange)
        m_model.onLayoutChange();
}
