/*
 * Runs a real panel controller on fake model and screen data and watches what hovering does to the
 * glow, the shoulders and the beam. Each test fills the model, builds the controller, then drives
 * it through handleHover, setExpanded or simulated pointer moves. Results are read from the views
 * and, for the beam, from the properties of the scene's named items. Waiting checks are used where
 * windows and animations settle through the event loop, plain ones where the change has to be
 * immediate.
 */
#include "PanelTestFakes.h"

#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace NotchPanelDecorationsTest {

namespace {

// The flag says whether the window system reports a compositing manager, which decides where the
// beam is drawn. The model and screens are taken by reference, and the tests declare them first so
// that they outlive the panel.
struct DecoratedPanel {
    explicit DecoratedPanel(FakePanelModel &model, FakeScreenSource &screens, bool compositor = true)
        : controller(model, screens, std::nullopt, clock, std::make_unique<PlainPanelWindowSystem>(compositor))
    {
    }
    // Must stay above the controller: members are built in declaration order and the controller's
    // constructor is handed the clock. On destruction the controller then goes first.
    ManualClock clock;
    NotchPanelController controller;
};

// A panel with shoulders and the hover beam, the glow on in both states.
void decorate(FakePanelModel &model)
{
    // The decorations follow the hover of a panel that stays as it is.
    model.hoverExpands = false;
    // The expected shoulder size in viewsAreDrawn is worked out from this width and height, so the
    // two change together.
    model.values.shoulderWidth = 14;
    model.values.shoulderHeight = 10;
    model.values.shoulderInset = 4;
    model.values.shoulderRadius = 6;
    model.values.hoverBeamSpread = 5;
    model.values.hoverBeamWidth = 2;
    model.values.ambientInCompactView = true;
}

// `item`'s bounds on the screen, in Qt's coordinates.
QRectF onScreen(const QQuickItem &item)
{
    // Global coordinates let items in two different windows be compared. Only the origin is
    // mapped; the size is the item's own, without any scaling applied to it.
    return {item.mapToGlobal(QPointF(0, 0)), item.size()};
}

bool sameFrame(const QRectF &a, const QRectF &b)
{
    // Half a pixel of slack absorbs the rounding of windows to whole pixels.
    const auto near = [](qreal x, qreal y) { return std::abs(x - y) < 0.5; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

} // namespace

/// The controller's side of the decorations: hover raises the glow and shows the beam where
/// the settings and the motion environment allow, and each view gets drawn.
class tst_NotchPanelDecorations : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application, early enough for Qt Quick to pick
    // its software renderer. Set later, the variable could come after the choice was made.
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void viewsAreDrawn();
    void hoverShowsTheBeamOnTheCompactPanel_data();
    void hoverShowsTheBeamOnTheCompactPanel();
    void hoverTwiceIsOneChange();
    void theBeamFollowsThePanelInAWindowOverIt_data();
    void theBeamFollowsThePanelInAWindowOverIt();
};

void tst_NotchPanelDecorations::viewsAreDrawn()
{
    FakePanelModel model;
    decorate(model);
    FakeScreenSource source;
    source.list = {plainScreen(QRectF(0, 0, 1512, 982))};
    DecoratedPanel panel(model, source);
    // Once the windows have taken their sizes, each view is drawn over the whole of its own.
    QTRY_VERIFY(!panel.controller.leftShoulderView().drawing()->property("outlinePath").toString().isEmpty());
    QTRY_VERIFY(!panel.controller.glowView().drawing()->property("outlinePath").toString().isEmpty());
    for (QQuickItem *drawing : {panel.controller.glowView().drawing(), panel.controller.leftShoulderView().drawing(),
                                panel.controller.rightShoulderView().drawing()}) {
        QVERIFY(drawing);
        QVERIFY(!drawing->size().isEmpty());
        // A drawing smaller than its parent would cut the glow or shoulder off at the edges.
        QCOMPARE(drawing->size(), drawing->parentItem()->size());
    }
    // 14 × 10 with 8.25 points of the beam's padding on every side, the window rounded to pixels.
    QCOMPARE(panel.controller.leftShoulderView().size(), QSizeF(31, 27));
}

// The first row shows the beam, and each later row changes one condition from it, so a failure
// names the condition that was ignored.
void tst_NotchPanelDecorations::hoverShowsTheBeamOnTheCompactPanel_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<bool>("lowPower");
    QTest::addColumn<bool>("beamEnabled");
    QTest::addColumn<bool>("beam");
    QTest::addColumn<bool>("moving");
    QTest::newRow("compact") << false << false << false << true << true << true;
    QTest::newRow("expanded: no beam") << true << false << false << true << false << false;
    QTest::newRow("reduce motion: no beam") << false << true << false << true << false << false;
    QTest::newRow("power saver: no beam") << false << false << true << true << false << false;
    QTest::newRow("beam switched off") << false << false << false << false << false << false;
}

void tst_NotchPanelDecorations::hoverShowsTheBeamOnTheCompactPanel()
{
    QFETCH(bool, expanded);
    QFETCH(bool, reduceMotion);
    QFETCH(bool, lowPower);
    QFETCH(bool, beamEnabled);
    QFETCH(bool, beam);
    QFETCH(bool, moving);
    FakePanelModel model;
    decorate(model);
    model.expanded = expanded;
    model.values.reduceMotion = reduceMotion;
    model.values.lowPower = lowPower;
    model.values.hoverBeamEnabled = beamEnabled;
    FakeScreenSource source;
    source.list = {plainScreen(QRectF(0, 0, 1512, 982))};
    DecoratedPanel panel(model, source);
    // Has the controller take up the motion settings; the waits after it let the energy state and
    // the shoulder sizes arrive before the hover starts.
    panel.controller.motionEnvironmentChanged();
    QTRY_COMPARE(panel.controller.panelState().conservesEnergy(), lowPower);
    QTRY_VERIFY(!panel.controller.leftShoulderView().size().isEmpty());
    QTRY_VERIFY(!panel.controller.rightShoulderView().size().isEmpty());

    panel.controller.handleHover(true);
    QVERIFY(panel.controller.isHovering());
    // The boost is expected in every row, even expanded or with motion reduced: those conditions
    // hold back the beam, not the glow.
    QVERIFY(panel.controller.glowView().hoverBoost());
    for (const NotchShoulderView *view : {&panel.controller.leftShoulderView(), &panel.controller.rightShoulderView()}) {
        QCOMPARE(view->beamVisible(), beam);
        QCOMPARE(view->beamMoving(), moving);
    }

    panel.controller.handleHover(false);
    QVERIFY(!panel.controller.glowView().hoverBoost());
    QVERIFY(!panel.controller.leftShoulderView().beamVisible());
    QVERIFY(!panel.controller.leftShoulderView().beamMoving());
}

void tst_NotchPanelDecorations::hoverTwiceIsOneChange()
{
    FakePanelModel model;
    decorate(model);
    FakeScreenSource source;
    source.list = {plainScreen(QRectF(0, 0, 1512, 982))};
    DecoratedPanel panel(model, source);
    // The spies are attached after construction, so signals sent while the panel is being set up
    // are not counted.
    QSignalSpy boosts(&panel.controller.glowView(), &NotchGlowView::hoverBoostChanged);
    QSignalSpy beams(&panel.controller.leftShoulderView(), &NotchShoulderView::beamUpdated);
    panel.controller.handleHover(true);
    // Repeating the same hover state must emit nothing, or each pointer event over the panel would
    // set off the change again.
    panel.controller.handleHover(true);
    QCOMPARE(boosts.count(), 1);
    QCOMPARE(beams.count(), 1);
}

void tst_NotchPanelDecorations::theBeamFollowsThePanelInAWindowOverIt_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::newRow("compositing manager: a window of its own") << true;
    QTest::newRow("none: drawn in the panel") << false;
}

void tst_NotchPanelDecorations::theBeamFollowsThePanelInAWindowOverIt()
{
    QFETCH(bool, compositor);
    FakePanelModel model;
    decorate(model);
    FakeScreenSource source;
    source.list = {plainScreen(QRectF(0, 0, 1512, 982))};
    DecoratedPanel panel(model, source, compositor);
    QQuickWindow &window = panel.controller.panel();
    QQuickWindow &beamWindow = panel.controller.beamPanel();
    QTRY_VERIFY(window.isVisible());
    // The pointer passes through it to the panel under it.
    QVERIFY(beamWindow.flags().testFlag(Qt::WindowTransparentForInput));
    // Nothing hovers yet, so the beam's window stays hidden even where a compositing manager is
    // present.
    QVERIFY(!beamWindow.isVisible());
    // Found by object name, so renaming one of these items in the scene makes the lookup return
    // null and stops the test at the check below.
    auto *beam = panel.controller.rootView()->findChild<QQuickItem *>(QStringLiteral("hoverBeam"));
    const auto *chassis = panel.controller.rootView()->findChild<QQuickItem *>(QStringLiteral("chassis"));
    const auto *fill = panel.controller.rootView()->findChild<QQuickItem *>(QStringLiteral("chassisFill"));
    QVERIFY(beam && chassis && fill);
    QQuickWindow *const drawnIn = compositor ? &beamWindow : &window;

    // The pointer on the notch, then on the panel it opens into: the beam runs round the
    // chassis's outline, corners and all, wherever it is drawn.
    for (const bool expanded : {false, true}) {
        panel.controller.setExpanded(expanded);
        // Moved, as a pointer that comes to rest does.
        QTest::mouseMove(&window, QPoint(window.width() / 2 - 4, 9));
        // The second position differs from the first, so the window sees real movement over the
        // panel on both passes.
        QTest::mouseMove(&window, QPoint(window.width() / 2, 5));
        QTRY_VERIFY(beam->property("active").toBool());
        // Read only once the beam is active, and again on each pass, since there may be no item to
        // fetch before that.
        auto *border = beam->property("item").value<QQuickItem *>();
        QVERIFY(border);
        QCOMPARE(border->window(), drawnIn);
        QTRY_VERIFY(border->property("animating").toBool());
        QCOMPARE(beamWindow.isVisible(), compositor);
        // The beam's window keeps the panel's geometry even when it is not shown, so this holds
        // for both rows.
        QCOMPARE(beamWindow.geometry(), window.geometry());
        // The chassis may still be changing size after setExpanded, so the frames are given time
        // to meet. The message prints the beam's last frame if they do not.
        QTRY_VERIFY2(sameFrame(onScreen(*border), onScreen(*chassis)),
                     qPrintable(QStringLiteral("beam %1,%2 %3x%4").arg(onScreen(*border).x()).arg(onScreen(*border).y())
                                    .arg(border->width()).arg(border->height())));
        // One bottom and one top corner, on opposite sides, so a swap of left with right or top
        // with bottom shows wherever those radii differ.
        QTRY_COMPARE(border->property("bottomLeftRadius").toDouble(), fill->property("bottomLeading").toDouble());
        QCOMPARE(border->property("topRightRadius").toDouble(), fill->property("topTrailing").toDouble());
    }

    // Hidden with the panel, its frames stopped; back with it.
    auto *border = beam->property("item").value<QQuickItem *>();
    panel.controller.setPanelsHidden(true);
    // Both windows must be gone as soon as the call returns, with no waiting; only the animation
    // is given time to stop.
    QVERIFY(!window.isVisible());
    QVERIFY(!beamWindow.isVisible());
    QTRY_VERIFY(!border->property("animating").toBool());
    panel.controller.setPanelsHidden(false);
    QTRY_VERIFY(window.isVisible());
    // The pointer has not moved since, so the hover has to outlast the hiding for the beam's
    // window to come back with the panel.
    QCOMPARE(beamWindow.isVisible(), compositor);
    QCOMPARE(beamWindow.geometry(), window.geometry());
}

} // namespace NotchPanelDecorationsTest

// Real windows are created here, so a GUI application is needed, unlike in the tests of plain
// values and paths.
QTEST_MAIN(NotchPanelDecorationsTest::tst_NotchPanelDecorations)
#include "tst_NotchPanelDecorations.moc"
