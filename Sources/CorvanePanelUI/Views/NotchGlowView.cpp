/*
 * Turns the glow's plain figures into properties of a QML drawing and decides when its pulse,
 * hover shadow and outline may move. Setters only store values; applyAppearance() sends the
 * colours, strengths and blurs, while updateGeometry() works out the outline and either animates
 * to it or jumps. Outline changes reach the screen through showOutline(), which also records what
 * is presented, so a later animation can start from there. Pulse decisions meet in updatePulse(),
 * called whenever the window, motion settings, renderer or appearance change. The view works
 * without a drawing, and createDrawing() later hands over the state gathered until then.
 */
#include "NotchGlowView.h"

#include "NotchGlowAppearance.h"
#include "NotchShoulderGeometry.h"
#include "PathSvg.h"
#include "QmlDrawing.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlProperty>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The layers of the drawing, by object name: the three ambient ones in palette order.
constexpr const char *ambientNames[3] = {"primaryGlow", "secondaryGlow", "lowerGlow"};

// The figures' offsets grow upwards; the drawing's y grows downwards.
QPointF flipped(QPointF offset)
{
    // An offset of (3, -5), five points down in the figures, becomes (3, 5), five points down in
    // the drawing.
    return {offset.x(), -offset.y()};
}

QVariant sizeValue(QSizeF size)
{
    return QVariant::fromValue(size);
}

// Where an outline's line runs: its bounding box, and how far in from the box's edges a
// segment reaches (a corner's curve; a straight edge lies on the box). Each segment keeps
// inside the box of its end points and control points.
struct LineExtent {
    QRectF bounds;
    double reach = 0;
};

// Builds one box per segment, unites the boxes into the bounds and keeps the largest of their
// shorter sides as the reach. A horizontal or vertical edge has a box with no thickness and adds
// nothing, while a corner whose box is 12 by 8 gives a reach of 8. An empty outline yields an
// empty box and a reach of 0.
LineExtent lineExtent(const QList<PathElement> &outline)
{
    LineExtent extent;
    QPointF current;
    bool started = false;
    const auto include = [&extent, &started](const QRectF &box) {
        // The first box is taken as it is; uniting it with the default rectangle could otherwise
        // depend on a box at the origin that belongs to no segment.
        extent.bounds = started ? extent.bounds.united(box) : box;
        started = true;
        extent.reach = std::max(extent.reach, std::min(box.width(), box.height()));
    };
    for (const PathElement &element : outline) {
        switch (element.kind) {
        case PathElement::Kind::moveTo:
            include(QRectF(element.point, QSizeF(0, 0)));
            current = element.point;
            break;
        case PathElement::Kind::lineTo:
            // A line running left or up gives a rectangle of negative size, which would spoil both
            // the union and the shorter side, so it is normalized first.
            include(QRectF(current, element.point).normalized());
            current = element.point;
            break;
        case PathElement::Kind::curveTo: {
            // The curve lies within the hull of these four points, so their box encloses it
            // without solving for its extremes. The box may be larger than the curve itself.
            const std::array<QPointF, 4> points{current, element.control1, element.control2, element.point};
            const auto [minX, maxX] = std::minmax({points[0].x(), points[1].x(), points[2].x(), points[3].x()});
            const auto [minY, maxY] = std::minmax({points[0].y(), points[1].y(), points[2].y(), points[3].y()});
            include(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)));
            current = element.point;
            break;
        }
        // The closing line joins two points already inside the bounds, so it adds no box.
        case PathElement::Kind::closeSubpath:
            break;
        }
    }
    return extent;
}

} // namespace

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
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The curve leaves quickly and settles slowly: control points (0.2, 0) and (0, 1) on the way
    // from (0, 0) to (1, 1).
    curve.addCubicBezierSegment({0.2, 0}, {0, 1}, {1, 1});
    m_pathAnimation.setEasingCurve(curve);
    m_pathAnimation.setStartValue(0.0);
    m_pathAnimation.setEndValue(1.0);
    connect(&m_pathAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &progress) {
        // A value can also be reported while the animation is stopped, for instance when its
        // duration is set. Drawing that one would show a blend nobody asked for.
        if (m_pathAnimation.state() == QAbstractAnimation::Running)
            showOutline(NotchGlowAppearance::interpolated(m_animationStart, m_targetOutline, progress.toDouble()));
    });
    // Emitted only when the animation reaches its end by itself. stop() does not emit it, so code
    // that stops a running animation must show the target outline on its own.
    connect(&m_pathAnimation, &QVariantAnimation::finished, this, [this] { showOutline(m_targetOutline); });
    connect(&m_pulseSteps, &SharedFrameTimer::timeout, this, &NotchGlowView::stepPulse);
    // Made inside a window, the scene change came before this class was complete.
    watchWindow(window());
    // There is no drawing yet, so this settles only the pulse state.
    applyAppearance();
}

NotchGlowView::~NotchGlowView()
{
    // m_drawing is declared after the animation and so is destroyed before it; stopping here keeps
    // the animation's callbacks from running while the members go away.
    m_pathAnimation.stop();
}

std::array<QColor, 3> NotchGlowView::paletteColors() const
{
    return NotchGlowAppearance::paletteColors(m_palette);
}

// Makes the drawing once; further calls return at once while it exists. The two environment flags
// are read before applyAppearance(), because the updatePulse() inside it needs them to decide
// whether the pulse runs and who moves it. Outline and hover level are then sent as they stand,
// the hover with no duration so that it does not animate on first sight.
void NotchGlowView::createDrawing(QQmlEngine &engine)
{
    if (m_drawing)
        return;
    m_drawing = QmlDrawing::create(engine, "NotchGlowDrawing", *this);
    if (!m_drawing)
        return;
    QQmlProperty(m_drawing, u"desktopReducesMotion"_s).connectNotifySignal(this, SLOT(desktopMotionChanged()));
    m_desktopReducesMotion = m_drawing->property("desktopReducesMotion").toBool();
    // The drawing learns its renderer with its window's scene graph.
    QQmlProperty(m_drawing, u"effects"_s).connectNotifySignal(this, SLOT(drawingEffectsChanged()));
    m_stepsPulse = !m_drawing->property("effects").toBool();
    showOutline(m_presentedOutline);
    applyAppearance();
    applyHover(0);
}

// Without a drawing the desktop counts as not reducing motion. An unchanged reading returns early,
// and a changed one does not restart a pulse that goes on running.
void NotchGlowView::desktopMotionChanged()
{
    const bool reduce = m_drawing && m_drawing->property("desktopReducesMotion").toBool();
    if (reduce == m_desktopReducesMotion)
        return;
    m_desktopReducesMotion = reduce;
    updatePulse(false);
}

// A switch of renderer passes the pulse between the drawing's own animation and the view's timer;
// updatePulse() starts or stops the timer to match.
void NotchGlowView::drawingEffectsChanged()
{
    const bool steps = m_drawing && !m_drawing->property("effects").toBool();
    if (steps == m_stepsPulse)
        return;
    m_stepsPulse = steps;
    updatePulse(false);
}

// The pulse follows immediately, while hover and outline changes read these flags when they next
// begin.
void NotchGlowView::setMotionEnvironment(bool reduceMotion, bool conservesEnergy)
{
    if (m_reduceMotion == reduceMotion && m_conservesEnergy == conservesEnergy)
        return;
    m_reduceMotion = reduceMotion;
    m_conservesEnergy = conservesEnergy;
    updatePulse(false);
}

bool NotchGlowView::windowShown() const
{
    return window() && window()->isVisible();
}

double NotchGlowView::scaleFactor() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return NotchShoulderGeometry::scaleFactor(
        window() ? std::optional<double>(window()->effectiveDevicePixelRatio()) : std::nullopt,
        primary ? std::optional<double>(primary->devicePixelRatio()) : std::nullopt);
}

void NotchGlowView::applyAppearance()
{
    const double scale = scaleFactor();
    if (m_drawing) {
        for (int index = 0; index < 3; ++index) {
            const NotchGlowAppearance::AmbientLayer layer =
                NotchGlowAppearance::ambientLayer(m_palette, index, m_spread, m_brightness, m_pulseSpeed);
            // An infinite duration has no meaning in milliseconds, so 0 is sent in its place;
            // updatePulse() keeps the pulse off when the primary layer's duration is infinite.
            const bool finite = std::isfinite(layer.pulseDuration);
            QmlDrawing::assign(
                m_drawing->findChild<QObject *>(QLatin1String(ambientNames[index])),
                {
                    {u"color"_s, layer.color},
                    {u"restOpacity"_s, layer.opacity},
                    {u"blurRadius"_s, NotchGlowAppearance::blurRadius(layer.radius, scale)},
                    {u"strokeWidth"_s, 2.0},
                    {u"restOffset"_s, flipped(layer.offset)},
                    {u"pulseOpacityFrom"_s, layer.pulseOpacityFrom},
                    {u"pulseOpacityTo"_s, layer.pulseOpacityTo},
                    {u"pulseOffsetTo"_s, flipped(layer.pulseOffsetTo)},
                    {u"pulseDuration"_s, finite ? layer.pulseDuration * 1000 : 0.0},
                    {u"pulseDelay"_s, layer.pulseDelay * 1000},
                });
        }
        // The hover shadow is blurred at its resting radius only. Its raised opacity and the scale
        // that imitates the raised radius are sent by updateLayerScales().
        const NotchGlowAppearance::HoverLayer hover = NotchGlowAppearance::hoverLayer(m_palette, m_spread, false);
        QmlDrawing::assign(m_drawing->findChild<QObject *>(u"hoverGlow"_s),
                           {
                               {u"color"_s, hover.color},
                               {u"blurRadius"_s, NotchGlowAppearance::blurRadius(hover.radius, scale)},
                               {u"strokeWidth"_s, 2.0},
                               {u"restOffset"_s, flipped(hover.offset)},
                           });
        updateLayerScales();
    }
    // Restarting makes the pulse begin again from the figures just sent.
    updatePulse(true);
    emit appearanceApplied();
}

// The scales depend on both the panel's size and the layers' radii, so this runs after a change of
// either. Each is measured against the radius the layer was blurred at, which lets the radius
// appear to swing without blurring again.
void NotchGlowView::updateLayerScales()
{
    if (!m_drawing)
        return;
    const QSizeF panel = m_panelRect.size();
    const QPointF centre = m_panelRect.center();
    for (int index = 0; index < 3; ++index) {
        const NotchGlowAppearance::AmbientLayer layer =
            NotchGlowAppearance::ambientLayer(m_palette, index, m_spread, m_brightness, m_pulseSpeed);
        QmlDrawing::assign(
            m_drawing->findChild<QObject *>(QLatin1String(ambientNames[index])),
            {
                {u"origin"_s, centre},
                {u"pulseScaleFrom"_s,
                 sizeValue(NotchGlowAppearance::radiusScale(panel, layer.radius, layer.pulseRadiusFrom))},
                {u"pulseScaleTo"_s, sizeValue(NotchGlowAppearance::radiusScale(panel, layer.radius, layer.pulseRadiusTo))},
            });
    }
    const double rest = NotchGlowAppearance::hoverLayer(m_palette, m_spread, false).radius;
    const NotchGlowAppearance::HoverLayer raised = NotchGlowAppearance::hoverLayer(m_palette, m_spread, true);
    QmlDrawing::assign(m_drawing,
                       {
                           {u"hoverOrigin"_s, centre},
                           {u"hoverPeakOpacity"_s, raised.opacity},
                           {u"hoverPeakScale"_s, sizeValue(NotchGlowAppearance::radiusScale(panel, rest, raised.radius))},
                       });
}

void NotchGlowView::updatePulse(bool restart)
{
    // The primary layer's duration answers for the three layers: when it is infinite there is no
    // pulse at all.
    const bool runs = NotchGlowAppearance::pulseRuns(m_isAnimating, reduceMotion(), m_conservesEnergy, windowShown())
        && std::isfinite(NotchGlowAppearance::ambientLayer(m_palette, 0, m_spread, m_brightness, m_pulseSpeed).pulseDuration);
    if (m_drawing) {
        for (const char *name : ambientNames) {
            QObject *layer = m_drawing->findChild<QObject *>(QLatin1String(name));
            // Writing true over true changes nothing in a QML property, so a restart has to pass
            // through false first.
            if (restart)
                QmlDrawing::assign(layer, {{u"pulsing"_s, false}});
            QmlDrawing::assign(layer, {{u"pulsing"_s, runs}});
        }
    }
    const bool steps = runs && m_drawing && m_stepsPulse;
    // A timer already stepping is left alone unless a restart is asked for; starting the clock
    // again would make the glow jump back to the beginning of its breath.
    if (steps && (restart || !m_pulseSteps.isActive())) {
        // The pulse begins anew, as the drawing's animation would when it starts again.
        m_pulseClock.start();
        m_pulseSteps.start();
        // Shows the starting position now instead of waiting for the timer's first tick.
        stepPulse();
    } else if (!steps) {
        m_pulseSteps.stop();
    }
    // Listeners hear only of a change between running and stopped; a restart of a running pulse
    // emits nothing.
    if (runs == m_pulseRunning)
        return;
    m_pulseRunning = runs;
    emit pulseRunningChanged();
}

// The position comes from elapsed time and not from a count of ticks, so a late tick neither slows
// the pulse nor lets the three layers drift apart.
void NotchGlowView::stepPulse()
{
    if (!m_drawing)
        return;
    const double seconds = double(m_pulseClock.elapsed()) / 1000;
    for (int index = 0; index < 3; ++index) {
        const NotchGlowAppearance::AmbientLayer layer =
            NotchGlowAppearance::ambientLayer(m_palette, index, m_spread, m_brightness, m_pulseSpeed);
        // With a delay of 0.5 s, a clock at 0.2 s gives -0.3, so the layer has not begun; at 2 s
        // it gives 1.5 s into the pulse.
        const double since = seconds - layer.pulseDelay;
        QmlDrawing::assign(m_drawing->findChild<QObject *>(QLatin1String(ambientNames[index])),
                           {
                               {u"pulse"_s, NotchGlowAppearance::pulseAt(since, layer.pulseDuration)},
                               {u"pulseBegun"_s, since >= 0},
                           });
    }
}

void NotchGlowView::updateGeometry(double duration)
{
    // Written as negated comparisons so that a NaN size is turned away along with zero and
    // negative ones. Nothing is recorded or emitted then, and the next call with a real panel
    // still counts as new.
    if (!(m_panelRect.width() > 0) || !(m_panelRect.height() > 0))
        return;
    const Geometry geometry{m_panelRect, size(), {m_topRadius, m_bottomRadius, m_rightTopRadius, m_rightBottomRadius}};
    // A pass with nothing new must not interrupt a running outline animation.
    if (m_lastGeometry == geometry)
        return;
    m_lastGeometry = geometry;

    m_targetOutline =
        NotchGlowAppearance::outline(m_panelRect, m_topRadius, m_bottomRadius, m_rightTopRadius, m_rightBottomRadius);
    // Starts from what is on screen, so a change arriving halfway through an animation carries on
    // from the blended outline without a jump.
    m_animationStart = m_presentedOutline;
    m_pathAnimation.stop();
    // The first outline has nothing to start from and is shown at once, as it is in a hidden
    // window or with motion reduced.
    const bool animate = duration > 0 && !reduceMotion() && windowShown() && !m_animationStart.isEmpty();
    updateLayerScales();
    if (animate) {
        m_pathAnimation.setDuration(static_cast<int>(duration * 1000));
        m_pathAnimation.start();
    } else {
        showOutline(m_targetOutline);
    }
    emit geometryUpdated(duration);
}

// The only writer of m_presentedOutline. It records the outline even before a drawing exists, and
// createDrawing() sends the recorded one later.
void NotchGlowView::showOutline(const QList<PathElement> &outline)
{
    m_presentedOutline = outline;
    const LineExtent extent = lineExtent(outline);
    QmlDrawing::assign(m_drawing, {
                                      {u"outlineBounds"_s, extent.bounds},
                                      {u"outlineReach"_s, extent.reach},
                                      {u"outlinePath"_s, svgPathData(outline)},
                                  });
}

void NotchGlowView::setAnimationActive(bool active)
{
    if (m_isAnimating == active)
        return;
    m_isAnimating = active;
    if (active) {
        applyAppearance();
    } else {
        // Everything stops where it would have ended.
        if (m_pathAnimation.state() == QAbstractAnimation::Running) {
            // Stopping leaves a half-blended outline on screen, so the target is shown explicitly.
            m_pathAnimation.stop();
            showOutline(m_targetOutline);
        }
        updatePulse(false);
    }
    emit animationActiveChanged();
}

void NotchGlowView::setHoverBoost(bool boost)
{
    if (m_hoverBoost == boost)
        return;
    m_hoverBoost = boost;
    // Nobody sees a transition in a hidden window, so the hover level jumps there.
    applyHover(windowShown() ? NotchGlowAppearance::hoverTransitionDuration(reduceMotion(), m_conservesEnergy) : 0);
    emit hoverBoostChanged();
}

void NotchGlowView::applyHover(double duration)
{
    // The duration first: it decides whether the level change animates.
    QmlDrawing::assign(m_drawing, {{u"hoverDuration"_s, duration * 1000}});
    QmlDrawing::assign(m_drawing, {{u"hoverLevel"_s, m_hoverBoost ? 1.0 : 0.0}});
}

void NotchGlowView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move is ignored because the panel rectangle is in the view's own coordinates. The
    // view's size is part of Geometry, so a resize passes the check for nothing new.
    if (newGeometry.size() != oldGeometry.size())
        updateGeometry(0);
}

void NotchGlowView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The window comes from the change itself and is null when the item leaves its scene, in which
    // case watchWindow() only drops the old connection.
    watchWindow(value.window);
    updatePulse(false);
}

void NotchGlowView::watchWindow(QQuickWindow *window)
{
    // The former window must be let go first, or its visibility would go on steering this view.
    disconnect(m_windowVisibility);
    if (!window)
        return;
    // An ordered-out glow window runs nothing.
    m_windowVisibility = connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        // An outline caught in mid-animation jumps to its target, so the window has the finished
        // outline when it is shown again.
        if (!visible && m_pathAnimation.state() == QAbstractAnimation::Running) {
            m_pathAnimation.stop();
            showOutline(m_targetOutline);
        }
        updatePulse(false);
    });
}

#include "moc_NotchGlowView.cpp"
