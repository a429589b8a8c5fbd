/*
 * Positions and styles the glow window and the two shoulder windows around a panel frame that the
 * caller supplies. A shoulder pass shapes the views, moves the windows if their frames differ,
 * stacks them below the panel, refreshes the beam and only then fades them if the wanted opacity
 * changed. The glow pass is independent: it enlarges its window if needed, then tells the view
 * where the panel lies inside it. The last wanted shoulder opacity is the only value kept here
 * between calls.
 */
#include "NotchGlowAndShoulders.h"

#include "NotchPanelGeometry.h"
#include "NotchPanelWindows.h"

#include "CorvaneModels/Geometry/NotchMotionPolicy.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"
#include "CorvanePanelUI/Windows/NotchGlowPanel.h"
#include "CorvanePanelUI/Windows/NotchPanel.h"
#include "CorvanePanelUI/Windows/NotchShoulderPanel.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPropertyAnimation>

#include <algorithm>

namespace {

QEasingCurve bezier(qreal x1, qreal y1, qreal x2, qreal y2)
{
    // An easing curve has to end at (1, 1), so the two control points are enough to describe it.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({x1, y1}, {x2, y2}, {1, 1});
    return curve;
}

} // namespace

NotchGlowAndShoulders::NotchGlowAndShoulders(NotchPanelWindows &windows, PanelWindowSystem &windowSystem,
                                             const NotchPanelState &state)
    : m_windows(windows)
    , m_windowSystem(windowSystem)
    , m_state(state)
{
}

void NotchGlowAndShoulders::layoutShoulders(const QRectF &target, const NotchPanelSettings &settings, bool expanded,
                                            bool hovering, bool heldOut)
{
    const qreal sh = settings.shoulderHeight;
    const qreal sw = settings.shoulderWidth;
    const bool compositor = m_windowSystem.hasCompositor();
    const QList<QWindow *> shoulders = m_windows.shoulderPanels();
    // Resetting the wanted opacity to 0 lets the next compact pass with usable sizes see a change
    // to 1 and bring the shoulders back.
    if (sw <= 0 || sh <= 0 || !compositor) {
        // Without a compositing manager the shoulders' transparency would show black.
        m_shoulderAlpha = 0;
        for (QWindow *window : shoulders) {
            if (window->opacity() != 0)
                window->setOpacity(0);
            if (!compositor)
                NotchPanelWindows::orderOut(*window);
        }
        return;
    }

    // Room for the beam to spill into on each side: a spread of 8 and a width of 2 give 8 * 1.25 +
    // 2 = 12.
    const qreal pad = settings.hoverBeamEnabled ? settings.hoverBeamSpread * 1.25 + settings.hoverBeamWidth : 0;
    const qreal inset = std::min(settings.shoulderInset, sw);
    const std::pair<NotchShoulderView *, qreal> views[] = {
        {&m_windows.leftShoulderView(), expanded ? settings.expandedTopLeadingRadius : 0},
        {&m_windows.rightShoulderView(), expanded ? settings.expandedTopTrailingRadius : 0},
    };
    for (const auto &[view, topRadius] : views) {
        view->setRadius(settings.shoulderRadius);
        view->setTopRadius(topRadius);
        view->setBeamPadding(pad);
        view->setWallInset(inset);
    }

    // The y axis points up: with the panel's top at 1000, a height of 10 and a pad of 12, the
    // window runs from 978 to 1012.
    const qreal y = NotchPanelGeometry::maxY(target) - sh - pad;
    // With the panel at x 500, a width of 10, an inset of 2 and a pad of 12, the window starts at
    // 480. Its unpadded part covers 492 to 502 and so overlaps the panel by the inset.
    const QRectF left(target.x() - sw + inset - pad, y, sw + 2 * pad, sh + 2 * pad);
    const QRectF right(target.x() + target.width() - inset - pad, y, sw + 2 * pad, sh + 2 * pad);
    const bool unchanged = NotchPanelGeometry::sameRect(left, m_windows.leftShoulderFrame())
        && NotchPanelGeometry::sameRect(right, m_windows.rightShoulderFrame());
    // On the expanded panel the shoulders fade out where they stand; following the wider frame
    // would drag them along while still visible. The next compact pass compares the frames again.
    if (!unchanged && !expanded)
        m_windows.placeShoulders(left, right);
    for (QWindow *window : shoulders) {
        if (!window->isVisible() && !heldOut)
            window->show();
        if (window->isVisible())
            m_windowSystem.stackBelow(*window, m_windows.panel());
    }
    updateShoulderBeam(settings, hovering);

    const double wanted = expanded ? 0 : 1;
    // This compares wanted values, not the window's current opacity, so a layout pass in the
    // middle of a fade leaves that fade running.
    if (m_shoulderAlpha == wanted)
        return;
    m_shoulderAlpha = wanted;
    for (QWindow *window : shoulders) {
        if (!m_state.animatesGeometry()) {
            if (window->opacity() != wanted)
                window->setOpacity(wanted);
            continue;
        }
        // Without a start value the fade begins at the opacity the window has at that moment.
        auto *fade = new QPropertyAnimation(window, "opacity", window);
        fade->setEndValue(wanted);
        fade->setDuration(expanded ? 120 : 260);
        fade->setEasingCurve(expanded ? bezier(0.2, 0, 0, 1) : bezier(0.6, 0, 1, 1));
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void NotchGlowAndShoulders::updateShoulderBeam(const NotchPanelSettings &settings, bool hovering)
{
    const bool beamVisible = settings.hoverBeamEnabled && hovering && !m_state.isExpanded()
        && !m_state.conservesEnergy() && !settings.reduceMotion && settings.hoverBeamInCompact;
    for (NotchShoulderView *view : {&m_windows.leftShoulderView(), &m_windows.rightShoulderView()}) {
        view->setReduceMotion(settings.reduceMotion);
        view->setBeamStyle(settings.hoverBeamGradient);
        view->setBeamAnimation(settings.hoverBeamAnimation);
        view->setBeamSpeed(settings.hoverBeamSpeed);
        view->setBeamSpread(settings.hoverBeamSpread);
        view->setBeamBrightness(settings.hoverBeamBrightness);
        view->setBeamWidth(settings.hoverBeamWidth);
        view->setBeamVisible(beamVisible);
    }
}

void NotchGlowAndShoulders::updateGlow(bool visible, const QRectF &panelFrame, bool animated,
                                       const NotchPanelSettings &settings, bool heldOut)
{
    NotchGlowView &view = m_windows.glowView();
    NotchGlowPanel &glowPanel = m_windows.glowPanel();
    const bool conserves = m_state.conservesEnergy();
    view.setMotionEnvironment(settings.reduceMotion, conserves);
    // Set ahead of the early return, so that hiding the glow also switches its animation off.
    view.setAnimationActive(visible && !conserves && !settings.reduceMotion);
    if (!visible) {
        NotchPanelWindows::orderOut(glowPanel);
        return;
    }

    // A spread of 24 gives a pad of 30: the window is 60 wider and 60 taller than the panel. All
    // the extra height lies below, as the glow's top edge meets the panel's.
    const qreal pad = settings.ambientSpread + 6;
    const QRectF wanted(panelFrame.x() - pad, panelFrame.y() - 2 * pad, panelFrame.width() + 2 * pad,
                        panelFrame.height() + 2 * pad);
    // The glow window only grows, so ordinary expanding and collapsing never resize it.
    const QRectF glowFrame = m_windows.glowFrame();
    if (NotchPanelGeometry::sameRect(glowFrame, QRectF()) || !glowFrame.contains(wanted))
        m_windows.placeGlow(NotchMotionPolicy::stageFrame(glowFrame, wanted));
    // Read again after placing, because the panel's position is given relative to the window: a
    // glow at x 470 puts a panel at x 500 at 30 in the view.
    const QRectF placed = m_windows.glowFrame();

    const bool expanded = m_state.isExpanded();
    const qreal topRadius = expanded ? settings.expandedTopLeadingRadius : 0;
    const qreal bottomRadius = expanded ? settings.expandedBottomLeadingRadius : settings.cornerRadius;
    const qreal rightTopRadius = expanded ? settings.expandedTopTrailingRadius : 0;
    const qreal rightBottomRadius = expanded ? settings.expandedBottomTrailingRadius : settings.cornerRadius;
    // In the view's own coordinates, whose y grows downwards from the window's top.
    const QRectF panelRect(panelFrame.x() - placed.x(),
                           NotchPanelGeometry::maxY(placed) - NotchPanelGeometry::maxY(panelFrame),
                           panelFrame.width(), panelFrame.height());

    // Both comparisons must come before the setters, after which the view would hold the new
    // values and nothing would seem changed.
    const bool geometryChanged = !NotchPanelGeometry::sameRect(view.panelRect(), panelRect)
        || view.topRadius() != topRadius || view.bottomRadius() != bottomRadius
        || view.rightTopRadius() != rightTopRadius || view.rightBottomRadius() != rightBottomRadius;
    const bool appearanceChanged = view.spread() != settings.ambientSpread
        || view.brightness() != settings.ambientBrightness || view.pulseSpeed() != settings.ambientPulseSpeed
        || view.palette() != settings.ambientPalette;
    view.setTopRadius(topRadius);
    view.setBottomRadius(bottomRadius);
    view.setRightTopRadius(rightTopRadius);
    view.setRightBottomRadius(rightBottomRadius);
    view.setPanelRect(panelRect);
    view.setSpread(settings.ambientSpread);
    view.setBrightness(settings.ambientBrightness);
    view.setPulseSpeed(settings.ambientPulseSpeed);
    view.setPalette(settings.ambientPalette);
    if (appearanceChanged)
        view.applyAppearance();
    if (geometryChanged)
        view.updateGeometry(animated && !conserves ? NotchMotionPolicy::resizeDuration : 0);

    if (!glowPanel.isVisible() && !heldOut)
        glowPanel.show();
    if (glowPanel.isVisible())
        m_windowSystem.stackBelow(glowPanel, m_windows.panel());
}
