/*
 * Tests two decorative views, a shoulder with a running beam and a pulsing glow, through the QML
 * drawings they create. Most tests host a view in a window that starts hidden, change a property
 * or show the window, and then read the drawing's properties, its animations and the view's signal
 * counts. Motion depends on several conditions together: the window must be shown, the view's own
 * switch must be on, and neither reduced motion nor energy saving may apply. The software renderer
 * is chosen before the application starts, so the view itself steps the glow's pulse and the
 * drawing's pulse animations stay stopped. The last test reads pixels from grabbed windows.
 */
#include "CorvanePanelUI/Views/NotchGlowAppearance.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace NotchDecorationViewsTest {

namespace {

// The running state of every animation of the drawing with that object name.
QList<bool> running(const QQuickItem *drawing, const QString &name)
{
    // A null drawing gives an empty list, which equals neither {true} nor {false}, so a comparison
    // with either fails instead of crashing.
    QList<bool> states;
    if (!drawing)
        return states;
    // The search goes through all descendants. The glow has one such animation in each of its four
    // layers and so gives four entries, while the shoulder's dash gives one.
    for (const QObject *animation : drawing->findChildren<QObject *>(name))
        states.append(animation->property("running").toBool());
    return states;
}

bool anyRunning(const QQuickItem *drawing, const QString &name)
{
    return running(drawing, name).contains(true);
}

// Which of the glow's layers pulse: the three ambient ones, then the hover one.
QList<bool> pulsingLayers(const QQuickItem *drawing)
{
    // The order of the names fixes the order of the result, which callers compare with lists such
    // as {true, true, true, false}. All four layers must exist in the drawing, since each is
    // dereferenced as it is found.
    QList<bool> states;
    for (const QString &name : {u"primaryGlow"_s, u"secondaryGlow"_s, u"lowerGlow"_s, u"hoverGlow"_s})
        states.append(drawing->findChild<QObject *>(name)->property("pulsing").toBool());
    return states;
}

// A view in a window of its own, filling it.
template<class View>
struct Hosted {
    // The window is held by value and is not shown by the constructor, so a test can look at the
    // hidden state first and call show() when it wants.
    QQuickWindow window;
    View *view = nullptr;

    // The arguments go to the view's constructor ahead of the parent item. The engine is only
    // borrowed and must outlive this object, which is why a test with its own engine declares it
    // first.
    template<class... Arguments>
    Hosted(QQmlEngine &engine, QSize size, Arguments... arguments)
    {
        window.resize(size);
        view = new View(arguments..., window.contentItem());
        view->setSize(size);
        // The drawing is created last, when the view already has its parent and its size.
        view->createDrawing(engine);
    }
};

} // namespace

/// The shoulder and glow views with their QML drawings, rendered offscreen by Qt Quick's
/// software renderer: what they redraw, what runs, and when nothing may run.
class tst_NotchDecorationViews : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it constructs the application, so the rendering backend is set
    // before any window exists. Motion is switched on explicitly, so that the tests of running
    // animations do not depend on the desktop they run on.
    static void initMain()
    {
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("CORVANE_REDUCE_MOTION", "0");
    }

private slots:
    // Qt Test runs these slots in the order of their declaration. Each one builds its own views,
    // so what they share is the engine below and the process environment.
    void shoulderRedrawsOnlyOnRealChange();
    void shoulderDrawsItsFigures();
    void beamStandsStillUnderReduceMotion();
    void beamStandsStillUnderTheDesktopsReduceMotion();
    void hiddenShoulderRunsNothing();
    void glowGeometryChangesOnlyWhenSomethingIsNew();
    void glowPathAnimatesFromWhatIsShown();
    void hoverBoostRunsOneTransition();
    void hoverBoostJumpsWhenCalm();
    void animationActiveTwiceDoesNotRestartThePulse();
    void pulseRunsOnlyWhenAllowedAndShown();
    void softwarePulseStepsTheLayersFromOneClock();
    void softwareRendererDrawsPlainLines();

private:
    // QML singletons exist once per engine, so the views made with this one share one Motion
    // object. The test of the desktop's setting needs an engine of its own for that reason.
    QQmlEngine m_engine;
};

void tst_NotchDecorationViews::shoulderRedrawsOnlyOnRealChange()
{
    NotchShoulderView view(true);
    // The size is set before the spy is attached, so this first layout is not counted.
    view.setSize({20, 16});
    QSignalSpy updates(&view, &NotchShoulderView::beamUpdated);

    // Every property, first to the value it holds, then to another.
    view.setRadius(6);
    // These values are the ones a new view holds. Changing a default in the view therefore makes
    // the count below differ from zero, and the matching line here has to change with it.
    view.setTopRadius(0);
    view.setBeamVisible(false);
    view.setBeamStyle(HoverBeamGradient::accent);
    view.setBeamAnimation(HoverBeamAnimation::comet);
    view.setBeamSpeed(1);
    view.setBeamSpread(5);
    view.setBeamBrightness(0.85);
    view.setBeamWidth(2);
    view.setBeamPadding(0);
    view.setWallInset(0);
    view.setReduceMotion(false);
    QCOMPARE(updates.count(), 0);

    view.setRadius(7);
    view.setTopRadius(3);
    view.setBeamVisible(true);
    view.setBeamStyle(HoverBeamGradient::ember);
    view.setBeamAnimation(HoverBeamAnimation::spark);
    view.setBeamSpeed(2);
    view.setBeamSpread(4);
    view.setBeamBrightness(0.5);
    view.setBeamWidth(3);
    view.setBeamPadding(1);
    view.setWallInset(2);
    view.setReduceMotion(true);
    // Twelve setters were given a new value, and each of them signals once. A setter that
    // signalled twice, or not at all, would show here.
    QCOMPARE(updates.count(), 12);

    // The same size again is no layout change.
    view.setSize({20, 16});
    QCOMPARE(updates.count(), 12);
    view.setSize({22, 16});
    QCOMPARE(updates.count(), 13);
}

void tst_NotchDecorationViews::shoulderDrawsItsFigures()
{
    Hosted<NotchShoulderView> left(m_engine, {20, 16}, true);
    QQuickItem *drawing = left.view->drawing();
    QVERIFY(drawing);
    // The padding moves the figures in from the item's edges. In a width of 20, the top edge runs
    // from x 3 to 20 - 3 = 17.
    left.view->setBeamPadding(3);
    QVERIFY(drawing->property("outlinePath").toString().startsWith(u"M 3 3 L 17 3"_s)); // flipped: top edge at y 3
    QVERIFY(drawing->property("beamPath").toString().startsWith(u"M 3 3 C"_s));
    QCOMPARE(drawing->property("glowOpacity").toDouble(), 0.0);
    QCOMPARE(drawing->property("baseOpacity").toDouble(), 0.0);

    left.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&left.window));
    left.view->setBeamVisible(true);
    // The same 0.85 is the brightness that the first test finds in a new view.
    QCOMPARE(drawing->property("glowOpacity").toDouble(), 0.85);
    QCOMPARE(drawing->property("baseOpacity").toDouble(), 1.0);
    QVERIFY(drawing->property("headOpacity").toDouble() > 0.9);
    QVERIFY(left.view->beamMoving());
    QCOMPARE(running(drawing, u"dashAnimation"_s), QList<bool>{true});
    // The dash pattern counts in line widths: [dash, gap] / 4.25 points for the coloured one.
    const QVariantList dash = drawing->property("glowDash").toList();
    QCOMPARE(dash.size(), 2);
    // The pattern's entries were divided by the line width, so their sum times 4.25 has to give
    // back the whole dash length. The division leaves rounding errors, hence the fuzzy comparison.
    QVERIFY(qFuzzyCompare((dash[0].toDouble() + dash[1].toDouble()) * 4.25, drawing->property("dashTotal").toDouble()));
    // This goes with the beam's speed left at its initial 1.
    QCOMPARE(drawing->property("period").toDouble(), 3000.0);

    // The dash must stop along with the opacity, or an invisible beam would go on asking for
    // frames.
    left.view->setBeamVisible(false);
    QCOMPARE(running(drawing, u"dashAnimation"_s), QList<bool>{false});
    QCOMPARE(drawing->property("glowOpacity").toDouble(), 0.0);
}

void tst_NotchDecorationViews::beamStandsStillUnderReduceMotion()
{
    Hosted<NotchShoulderView> right(m_engine, {20, 16}, false);
    right.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&right.window));
    // Reduced motion is set before the beam is shown, so the beam has to appear without ever
    // having run.
    right.view->setReduceMotion(true);
    right.view->setBeamVisible(true);
    QQuickItem *drawing = right.view->drawing();
    // Drawn with its visible opacities, but standing still.
    QCOMPARE(drawing->property("glowOpacity").toDouble(), 0.85);
    QCOMPARE(drawing->property("baseOpacity").toDouble(), 1.0);
    QVERIFY(drawing->property("headOpacity").toDouble() > 0.9);
    QVERIFY(!right.view->beamMoving());
    QCOMPARE(running(drawing, u"dashAnimation"_s), QList<bool>{false});

    // Lifting the restriction is enough to start the dash. The beam does not have to be hidden and
    // shown again.
    right.view->setReduceMotion(false);
    QCOMPARE(running(drawing, u"dashAnimation"_s), QList<bool>{true});
}

void tst_NotchDecorationViews::beamStandsStillUnderTheDesktopsReduceMotion()
{
    // The desktop's setting is read by the drawing from its engine's Motion singleton.
    qputenv("CORVANE_REDUCE_MOTION", "1");
    // The engine is made while the variable says 1, and the view's drawing is created in the next
    // line, still under that value. The variable goes back to 0 right after, so later tests do not
    // inherit it.
    QQmlEngine calm;
    Hosted<NotchShoulderView> left(calm, {20, 16}, true);
    qputenv("CORVANE_REDUCE_MOTION", "0");
    left.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&left.window));
    left.view->setBeamVisible(true);
    // The view reports reduced motion although setReduceMotion() was never called on it, so the
    // value has come from the desktop's setting.
    QVERIFY(left.view->reduceMotion());
    QVERIFY(!left.view->beamMoving());
    QCOMPARE(running(left.view->drawing(), u"dashAnimation"_s), QList<bool>{false});
    QCOMPARE(left.view->drawing()->property("glowOpacity").toDouble(), 0.85);

    // The variable is 0 again by now, but the glow is made with the same engine, whose Motion
    // object keeps the setting it read earlier.
    Hosted<NotchGlowView> glow(calm, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::aurora);
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    QVERIFY(!glow.view->pulseRunning());
    QVERIFY(!anyRunning(glow.view->drawing(), u"pulseAnimation"_s));
}

void tst_NotchDecorationViews::hiddenShoulderRunsNothing()
{
    Hosted<NotchShoulderView> left(m_engine, {20, 16}, true);
    // The beam is switched on while the window is still hidden. The request is remembered, and
    // showing the window below starts the dash without another call.
    left.view->setBeamVisible(true);
    QVERIFY(!left.view->beamMoving());
    QCOMPARE(running(left.view->drawing(), u"dashAnimation"_s), QList<bool>{false});

    left.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&left.window));
    QCOMPARE(running(left.view->drawing(), u"dashAnimation"_s), QList<bool>{true});

    left.window.hide();
    // No event loop runs between hide() and this check, so the stop has to happen within hide()
    // itself.
    QVERIFY(!left.view->beamMoving());
    QCOMPARE(running(left.view->drawing(), u"dashAnimation"_s), QList<bool>{false});
}

void tst_NotchDecorationViews::glowGeometryChangesOnlyWhenSomethingIsNew()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::aurora);
    NotchGlowView &view = *glow.view;
    QSignalSpy updates(&view, &NotchGlowView::geometryUpdated);
    const QString before = view.drawing()->property("outlinePath").toString();

    // A zero-sized rectangle changes nothing, not even the geometry kept.
    view.setPanelRect(QRectF(40, 0, 0, 38));
    // The first rectangle has no width and the second no height. Either one alone is enough to
    // make the pass do nothing.
    view.updateGeometry(0);
    view.setPanelRect(QRectF(40, 0, 220, 0));
    view.updateGeometry(0);
    QCOMPARE(updates.count(), 0);
    // lastGeometry() is still empty, so a skipped rectangle cannot later pass for the geometry
    // last drawn.
    QVERIFY(!view.lastGeometry());
    QCOMPARE(view.drawing()->property("outlinePath").toString(), before);

    view.setPanelRect(QRectF(40, 0, 220, 38));
    view.updateGeometry(0);
    QCOMPARE(updates.count(), 1);
    QVERIFY(view.lastGeometry());
    QCOMPARE(view.lastGeometry()->panelRect, QRectF(40, 0, 220, 38));
    // The bounds are the view's own size, not the panel's.
    QCOMPARE(view.lastGeometry()->bounds, QSizeF(300, 100));
    // The top edge ends at 40 + 220 = 260.
    QVERIFY(view.drawing()->property("outlinePath").toString().startsWith(u"M 40 0 L 260 0"_s));

    // The same again returns at once.
    view.updateGeometry(0.26);
    // The duration of 0.26 makes no difference to this: with equal geometry there is nothing to
    // animate towards.
    QCOMPARE(updates.count(), 1);
    // A new radius is new geometry.
    view.setRightTopRadius(4);
    view.updateGeometry(0);
    // The setter and the pass after it give one signal between them.
    QCOMPARE(updates.count(), 2);
}

void tst_NotchDecorationViews::glowPathAnimatesFromWhatIsShown()
{
    Hosted<NotchGlowView> glow(m_engine, {800, 500}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::ocean);
    NotchGlowView &view = *glow.view;
    // Both rectangles used here are centred in the view's width of 800: 290 + 110 and 60 + 340 are
    // both 400.
    view.setPanelRect(QRectF(290, 0, 220, 38));
    view.updateGeometry(0.26);
    // Nothing shown yet, and the window is hidden: no animation.
    QVERIFY(!view.pathAnimating());
    // Kept as text, to be compared with the outline after later changes.
    const QString compact = view.drawing()->property("outlinePath").toString();

    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    view.setPanelRect(QRectF(60, 0, 680, 420));
    view.setTopRadius(10);
    view.updateGeometry(0.26);
    QVERIFY(view.pathAnimating());
    // An unchanged pass does not interrupt it.
    view.updateGeometry(0.26);
    QVERIFY(view.pathAnimating());
    // This runs the event loop until the animation ends. Only then is the outline the final one
    // and fit to be kept for comparison.
    QTRY_VERIFY(!view.pathAnimating());
    const QString expanded = view.drawing()->property("outlinePath").toString();
    QVERIFY(expanded != compact);

    // Switched off mid-way, the outline lands where it was going.
    view.setPanelRect(QRectF(290, 0, 220, 38));
    view.setTopRadius(0);
    view.updateGeometry(0.26);
    QVERIFY(view.pathAnimating());
    view.setAnimationActive(false);
    QVERIFY(!view.pathAnimating());
    // The text must match exactly, so the outline has to be set from the target itself and not
    // left at the last interpolated step.
    QCOMPARE(view.drawing()->property("outlinePath").toString(), compact);

    // Under reduce motion the outline jumps.
    view.setMotionEnvironment(true, false);
    view.setPanelRect(QRectF(60, 0, 680, 420));
    view.setTopRadius(10);
    view.updateGeometry(0.26);
    QVERIFY(!view.pathAnimating());
    // A jump and a finished animation end in the same outline, character for character.
    QCOMPARE(view.drawing()->property("outlinePath").toString(), expanded);
}

void tst_NotchDecorationViews::hoverBoostRunsOneTransition()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::candy);
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    NotchGlowView &view = *glow.view;
    QSignalSpy changes(&view, &NotchGlowView::hoverBoostChanged);
    // The drawing is a QML object whose signals exist only in its meta-object, so the spy has to
    // name the signal as text.
    QSignalSpy levels(view.drawing(), SIGNAL(hoverLevelChanged()));
    view.setHoverBoost(true);
    view.setHoverBoost(true);
    // The second call repeats the value and must neither signal nor begin the transition again.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(view.drawing()->property("hoverDuration").toDouble(), 180.0);
    // The level rises over several frames to its end.
    QTRY_COMPARE(view.drawing()->property("hoverLevel").toDouble(), 1.0);
    // More than one change shows that the level went through values in between. The jump in the
    // next test gives exactly one.
    QVERIFY(levels.count() > 1);
    QCOMPARE(view.drawing()->findChild<QObject *>(u"hoverGlow"_s)->property("restOpacity").toDouble(), 0.55);
}

void tst_NotchDecorationViews::hoverBoostJumpsWhenCalm()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::candy);
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    glow.view->setMotionEnvironment(false, true); // saving energy
    QSignalSpy levels(glow.view->drawing(), SIGNAL(hoverLevelChanged()));
    glow.view->setHoverBoost(true);
    QCOMPARE(glow.view->drawing()->property("hoverDuration").toDouble(), 0.0);
    // The level is read with no event loop in between, so it must reach its end inside
    // setHoverBoost().
    QCOMPARE(glow.view->drawing()->property("hoverLevel").toDouble(), 1.0);
    QCOMPARE(levels.count(), 1);
}

void tst_NotchDecorationViews::animationActiveTwiceDoesNotRestartThePulse()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::aurora);
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    NotchGlowView &view = *glow.view;
    QVERIFY(view.pulseRunning());
    QSignalSpy appearance(&view, &NotchGlowView::appearanceApplied);
    QSignalSpy pulse(&view, &NotchGlowView::pulseRunningChanged);
    QObject *primary = view.drawing()->findChild<QObject *>(u"primaryGlow"_s);
    // The layer's own signal would reveal a pulse that was stopped and started again within one
    // call, which the final state alone could not show.
    QSignalSpy pulsing(primary, SIGNAL(pulsingChanged()));

    view.setAnimationActive(true);
    QCOMPARE(appearance.count(), 0);
    QCOMPARE(pulse.count(), 0);
    QCOMPARE(pulsing.count(), 0);

    view.setAnimationActive(false);
    // These animations are stopped under the software renderer in any case, so the two checks
    // after this one are what tell that the pulse has ended.
    QCOMPARE(running(view.drawing(), u"pulseAnimation"_s), (QList<bool>{false, false, false, false}));
    QCOMPARE(pulsingLayers(view.drawing()), (QList<bool>{false, false, false, false}));
    QVERIFY(!view.pulseStepping());
    view.setAnimationActive(true);
    // The count covers switching off and on together: the appearance is applied once for the pair.
    QCOMPARE(appearance.count(), 1);
    QVERIFY(view.pulseRunning());
    QVERIFY(view.pulseStepping());
}

void tst_NotchDecorationViews::pulseRunsOnlyWhenAllowedAndShown()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::aurora);
    NotchGlowView &view = *glow.view;
    QQuickItem *drawing = view.drawing();
    // The three ambient layers pulse; the hover layer never does. Without effects (here) the
    // view steps their pulse, and no animation of the drawing runs.
    const QList<bool> none{false, false, false, false};
    // The order is that of pulsingLayers(), with the hover layer last.
    const QList<bool> ambient{true, true, true, false};
    QCOMPARE(pulsingLayers(drawing), none);
    QVERIFY(!view.pulseStepping());
    QVERIFY(!view.pulseRunning());

    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    QCOMPARE(pulsingLayers(drawing), ambient);
    QVERIFY(view.pulseStepping());
    QCOMPARE(running(drawing, u"pulseAnimation"_s), none);

    // Reduced motion comes first and energy saving second. Each is tried alone, because either one
    // must stop the pulse, and clearing both brings it back without showing the window again.
    view.setMotionEnvironment(true, false);
    QCOMPARE(pulsingLayers(drawing), none);
    QVERIFY(!view.pulseStepping());
    view.setMotionEnvironment(false, true);
    QCOMPARE(pulsingLayers(drawing), none);
    QVERIFY(!view.pulseStepping());
    view.setMotionEnvironment(false, false);
    QCOMPARE(pulsingLayers(drawing), ambient);
    QVERIFY(view.pulseStepping());

    glow.window.hide();
    QCOMPARE(pulsingLayers(drawing), none);
    QVERIFY(!view.pulseStepping());
    QVERIFY(!view.pulseRunning());

    // Without a pulse speed there is nothing to run.
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    view.setPulseSpeed(0);
    // The layers are read only after the appearance has been applied with the new speed. The
    // window is shown at this point, so the speed alone accounts for the stillness.
    view.applyAppearance();
    QCOMPARE(pulsingLayers(drawing), none);
    QVERIFY(!view.pulseStepping());
    QCOMPARE(running(drawing, u"pulseAnimation"_s), none);
}

void tst_NotchDecorationViews::softwarePulseStepsTheLayersFromOneClock()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 0.5, 1.0, GlowPalette::aurora);
    NotchGlowView &view = *glow.view;
    QObject *layers[3] = {};
    // The positions must agree with the indices 0 to 2 given to ambientLayer() below, since each
    // layer is compared with the figures of its own index.
    const QString names[3] = {u"primaryGlow"_s, u"secondaryGlow"_s, u"lowerGlow"_s};
    for (int index = 0; index < 3; ++index)
        layers[index] = view.drawing()->findChild<QObject *>(names[index]);
    // Attached before the window is shown, so that the first steps are counted too.
    QSignalSpy primary(layers[0], SIGNAL(pulseChanged()));
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    QVERIFY(view.pulseStepping());
    // Nothing animates at the display's rate.
    QCOMPARE(running(view.drawing(), u"pulseAnimation"_s), (QList<bool>{false, false, false, false}));

    // The primary begins at once and moves at the steps; the lower one after its delay.
    QTRY_VERIFY(primary.count() >= 3);
    // The search below includes the lower layer, so the test waits until that layer's delay has
    // passed and its pulse has begun.
    QTRY_VERIFY_WITH_TIMEOUT(layers[2]->property("pulseBegun").toBool(), 5000);

    // One moment on one clock, less each layer's delay, gives all three pulses shown: the
    // moment, to the millisecond, that fits them best.
    double worst = 1;
    // Tries each millisecond of the first minute as the clock's reading. For a layer delayed by
    // 0.4 s, say, ms = 1500 asks for the pulse at 1.1 s. No events are processed during the
    // search, so the pulses shown stay as they are while it runs.
    for (int ms = 0; ms < 60'000; ++ms) {
        double misfit = 0;
        for (int index = 0; index < 3; ++index) {
            const NotchGlowAppearance::AmbientLayer layer =
                NotchGlowAppearance::ambientLayer(GlowPalette::aurora, index, 10.0, 0.5, 1.0);
            const double expected = NotchGlowAppearance::pulseAt(ms / 1000.0 - layer.pulseDelay, layer.pulseDuration);
            // A moment is only as good as its worst layer. Taking the largest error rejects a
            // moment that suits two layers and not the third.
            misfit = std::max(misfit, std::abs(expected - layers[index]->property("pulse").toDouble()));
        }
        worst = std::min(worst, misfit);
    }
    // The search knows whole milliseconds only, so a small remainder is allowed even when the
    // layers do share one clock.
    QVERIFY2(worst < 0.002, qPrintable(QString::number(worst)));
    // A pulse shown moves the layer's figures from its rest.
    QObject *first = layers[0];
    QVERIFY(first->property("pulseShown").toBool());
    const double from = first->property("pulseOpacityFrom").toDouble();
    const double to = first->property("pulseOpacityTo").toDouble();
    // The opacity shown lies on a straight line between the two ends. From 0.4 to 0.8, for
    // example, a pulse of 0.25 would give 0.5.
    QCOMPARE(first->property("shownOpacity").toDouble(), from + (to - from) * first->property("pulse").toDouble());

    view.setAnimationActive(false);
    QVERIFY(!view.pulseStepping());
    // Once stopped, the layers no longer show a pulse value and are back at their rest figures.
    for (QObject *layer : layers)
        QVERIFY(!layer->property("pulseShown").toBool());
}

void tst_NotchDecorationViews::softwareRendererDrawsPlainLines()
{
    Hosted<NotchGlowView> glow(m_engine, {300, 100}, 0.0, 12.0, 10.0, 1.0, 1.0, GlowPalette::ember);
    NotchGlowView &view = *glow.view;
    view.setMotionEnvironment(true, false); // still, so the picture is the rest figures
    view.setPanelRect(QRectF(40, 0, 220, 38));
    view.updateGeometry(0);
    glow.window.setColor(Qt::black);
    glow.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glow.window));
    QVERIFY(!view.drawing()->property("effects").toBool());

    QImage image;
    // Each try grabs a new picture through the comma operator and then looks at the middle of the
    // panel's bottom edge, at y 38. An exposed window may not have the line in its first frame.
    QTRY_VERIFY((image = glow.window.grabWindow(), !image.isNull() && image.pixelColor(150, 38).red() > 40));
    const QString path = QDir::temp().filePath(u"corvane-glow-software.png"_s);
    // Saved before the pixels are compared, because a failing check leaves the function and the
    // picture would then be missing.
    image.save(path);
    qInfo().noquote() << "screenshot:" << path;
    QCOMPARE(image.size(), QSize(300, 100) * glow.window.devicePixelRatio());
    // The bottom edge of the outline is a reddish line; away from it, nothing is drawn.
    const QColor line = image.pixelColor(150, 38);
    QVERIFY2(line.red() > line.blue() + 20, qPrintable(line.name()));
    // This point is 42 below the edge, well beyond the line, and shows the window's own black.
    QCOMPARE(image.pixelColor(150, 80), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10, 90), QColor(Qt::black));

    // The shoulder: black flare on transparent, a white window behind it.
    Hosted<NotchShoulderView> left(m_engine, {14, 10}, true);
    left.view->setWallInset(4);
    // White makes the black flare visible, and a window not drawn yet cannot pass the wait for a
    // black pixel below.
    left.window.setColor(Qt::white);
    left.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&left.window));
    QImage shoulder;
    QTRY_VERIFY((shoulder = left.window.grabWindow(), !shoulder.isNull() && shoulder.pixelColor(12, 8) == Qt::black));
    QCOMPARE(shoulder.size(), QSize(14, 10) * left.window.devicePixelRatio());
    QCOMPARE(shoulder.pixelColor(12, 1), QColor(Qt::black)); // beside the inner wall, at the top
    // The column at x 12 is black at both heights, while x 1 is already clear at y 8: the flare
    // reaches outwards only near the top.
    QCOMPARE(shoulder.pixelColor(1, 8), QColor(Qt::white));  // under the flare, at the outer edge
}

} // namespace NotchDecorationViewsTest

// Creates the GUI application that the windows need, after initMain() has set the environment.
QTEST_MAIN(NotchDecorationViewsTest::tst_NotchDecorationViews)
#include "tst_NotchDecorationViews.moc"
