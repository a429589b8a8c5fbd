#pragma once

#include "NotchPanelSettings.h"

#include <QtCore/QRectF>

class NotchPanelState;
class NotchPanelWindows;
class PanelWindowSystem;

/// The panel's ambient glow and its two shoulders: where their windows stand beside the panel,
/// how they look for the settings, the shoulders' fade between compact and expanded, and the
/// hover beam along them. Frames are in the panel's screen coordinates (y up). GUI thread.
class NotchGlowAndShoulders
{
public:
    NotchGlowAndShoulders(NotchPanelWindows &windows, PanelWindowSystem &windowSystem, const NotchPanelState &state);

    /// Places the shoulders beside `target` and fades them in on the compact panel, out on the
    /// expanded one; `heldOut` keeps hidden windows hidden.
    void layoutShoulders(const QRectF &target, const NotchPanelSettings &settings, bool expanded, bool hovering,
                         bool heldOut);
    /// The beam shows on the compact, hovered panel when the settings and the motion allow.
    void updateShoulderBeam(const NotchPanelSettings &settings, bool hovering);
    /// Shows the glow around `panelFrame`, or orders it out; `heldOut` keeps it hidden.
    void updateGlow(bool visible, const QRectF &panelFrame, bool animated, const NotchPanelSettings &settings,
                    bool heldOut);
    /// The shoulders' wanted opacity (reached at once or at the end of its fade).
    [[nodiscard]] double shoulderAlpha() const { return m_shoulderAlpha; }

private:
    NotchPanelWindows &m_windows;
    PanelWindowSystem &m_windowSystem;
    const NotchPanelState &m_state;
    double m_shoulderAlpha = 0;
};
