/*
 * Turns the shoulder's properties into path strings, colours and dash figures and pushes them into
 * a QML child item. Setters, resizes, a change of window or screen, showing or hiding, and the
 * desktop's motion setting all end in updateBeam(), which recomputes from the held fields, so
 * setters may be called in any order. The child is optional: until createDrawing() succeeds, the
 * moving flag and scale factor are still kept and beamUpdated() is still emitted.
 */
#include "NotchShoulderView.h"

#include "NotchBeamStyle.h"
#include "NotchGlowAppearance.h"
#include "NotchShoulderGeometry.h"
#include "PathSvg.h"
#include "QmlDrawing.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlProperty>
#include <QtQuick/QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Qt's dash patterns count in line widths.
QVariantList inLineWidths(const NotchShoulderGeometry::Dash &dash, double width)
{
    // The floor keeps a zero width from dividing by zero: a 10 point dash gives 5 units at width 2
    // and 1000 at width 0.
    const double unit = std::max(width, 0.01);
    return {dash.dash / unit, dash.gap / unit};
}

} // namespace

// Computes nothing yet: the scale factor stays at its default of 2 until something first calls
// updateBeam().
NotchShoulderView::NotchShoulderView(bool isLeft, QQuickItem *parent)
    : QQuickItem(parent)
    , m_isLeft(isLeft)
{
    // Made inside a window, the scene change came before this class was complete.
    watchWindow(window());
}

void NotchShoulderView::createDrawing(QQmlEngine &engine)
{
    // A second call does nothing, while a call after a failed attempt tries again because
    // m_drawing is still null.
    if (m_drawing)
        return;
    m_drawing = QmlDrawing::create(engine, "NotchShoulderDrawing", *this);
    if (!m_drawing)
        return;
    // The property is known only by name at run time, hence the string-based slot; renaming
    // desktopMotionChanged() would still compile but break this connection.
    QQmlProperty(m_drawing, u"desktopReducesMotion"_s).connectNotifySignal(this, SLOT(desktopMotionChanged()));
    // The signal reports later changes only, so the first value is read here. It is stored
    // directly because assign() skips the update for an equal value, and the new drawing needs its
    // figures either way.
    m_desktopReducesMotion = m_drawing->property("desktopReducesMotion").toBool();
    updateBeam();
}

void NotchShoulderView::desktopMotionChanged()
{
    // This is the class's own assign(), which reruns updateBeam() on a change; without a drawing
    // the setting reads as not reduced.
    assign(m_desktopReducesMotion, m_drawing && m_drawing->property("desktopReducesMotion").toBool());
}

bool NotchShoulderView::windowShown() const
{
    return window() && window()->isVisible();
}

void NotchShoulderView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The paths are in the item's own coordinates, so a mere move needs no new figures.
    if (newGeometry.size() != oldGeometry.size())
        updateBeam();
}

void NotchShoulderView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The window is null when the item leaves its scene; watchWindow() then only drops the old
    // connections.
    watchWindow(value.window);
    updateBeam();
}

void NotchShoulderView::watchWindow(QQuickWindow *window)
{
    // Without this the previous window would keep triggering updates after a move to another one.
    disconnect(m_windowVisibility);
    disconnect(m_windowScreen);
    if (!window)
        return;
    // Shown or hidden starts or stops the dash; another screen may change the pixel ratio.
    m_windowVisibility = connect(window, &QWindow::visibleChanged, this, &NotchShoulderView::updateBeam);
    m_windowScreen = connect(window, &QWindow::screenChanged, this, &NotchShoulderView::updateBeam);
}

void NotchShoulderView::updateBeam()
{
    using namespace NotchShoulderGeometry;

    const QSizeF bounds = size();
    const QRectF rect = shoulderRect(bounds, m_beamPadding);
    // Padding can use up the bounds: a height of 30 with padding 15 leaves 0, which gives empty
    // paths and no motion.
    const bool drawable = rect.width() > 0 && rect.height() > 0;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // The qualifier is needed because the member scaleFactor() hides the namespace's function.
    m_scaleFactor = NotchShoulderGeometry::scaleFactor(
        window() ? std::optional<double>(window()->effectiveDevicePixelRatio()) : std::nullopt,
        primary ? std::optional<double>(primary->devicePixelRatio()) : std::nullopt);

    const NotchBeamStyle::Layers layers = NotchBeamStyle::layers(m_beamStyle, m_beamAnimation, m_beamBrightness,
                                                                 m_beamSpread, m_beamWidth, m_beamVisible);
    const double length = referenceLength(rect.size(), m_isLeft, m_radius);
    const Dash glowDash = dashPattern(m_beamAnimation, 1, length);
    const Dash headDash = dashPattern(m_beamAnimation, 0.38, length);
    // In seconds, while the drawing gets milliseconds. The start phase is the elapsed share of the
    // period times the pattern's total: 0.75 s into a 3 s period on an 80 point pattern gives 20
    // points.
    const double period = beamPeriod(m_beamSpeed);
    m_beamMoving = drawable && m_beamVisible && !reduceMotion() && windowShown();

    if (m_drawing) {
        // The flip uses the full height, not the inset rectangle's, because the paths are measured
        // in the view's bounds.
        const double height = bounds.height();
        // Stop first, so a running dash restarts from the new phase.
        QmlDrawing::assign(m_drawing, {{u"beamMoving"_s, false}});
        // The map is written in key order, so beamMoving placed in it would be set before
        // dashTotal, period and startPhase; stopping and starting therefore have calls of their
        // own.
        QmlDrawing::assign(
            m_drawing,
            {
                {u"outlinePath"_s,
                 drawable ? svgPathData(outline(rect, m_isLeft, m_radius, m_topRadius, m_wallInset), height) : QString()},
                {u"beamPath"_s, drawable ? svgPathData(beamPath(rect, m_isLeft, m_radius, m_wallInset), height) : QString()},
                {u"baseStroke"_s, layers.baseStroke},
                {u"baseWidth"_s, layers.baseWidth},
                {u"baseOpacity"_s, layers.baseOpacity},
                {u"glowStroke"_s, layers.glowStroke},
                {u"glowWidth"_s, layers.glowWidth},
                {u"glowDash"_s, inLineWidths(glowDash, layers.glowWidth)},
                {u"glowPhaseScale"_s, 1 / std::max(layers.glowWidth, 0.01)},
                {u"shadowColor"_s, [&] {
                     // The opacity replaces the colour's own alpha rather than multiplying it.
                     QColor color = layers.shadowColor;
                     color.setAlphaF(static_cast<float>(layers.shadowOpacity));
                     return color;
                 }()},
                {u"shadowRadius"_s, NotchGlowAppearance::blurRadius(layers.shadowRadius, m_scaleFactor)},
                {u"glowOpacity"_s, layers.glowOpacity},
                {u"headStroke"_s, layers.headStroke},
                {u"headOpacity"_s, layers.headOpacity},
                {u"headWidth"_s, layers.headWidth},
                {u"headDash"_s, inLineWidths(headDash, layers.headWidth)},
                {u"headPhaseScale"_s, 1 / std::max(layers.headWidth, 0.01)},
                {u"dashTotal"_s, glowDash.total()},
                {u"period"_s, period * 1000},
                // Where the clock puts the dash now, in points along its pattern.
                {u"startPhase"_s,
                 m_beamMoving ? beamPhase(QDateTime::currentDateTimeUtc(), period) / period * glowDash.total() : 0.0},
            });
        // A beam that stays stopped goes back to the start of its cycle instead of resting where
        // the last run left it.
        if (!m_beamMoving)
            QmlDrawing::assign(m_drawing, {{u"cycle"_s, 0.0}});
        QmlDrawing::assign(m_drawing, {{u"beamMoving"_s, m_beamMoving}});
    }
    emit beamUpdated();
}

#include "moc_NotchShoulderView.cpp"
