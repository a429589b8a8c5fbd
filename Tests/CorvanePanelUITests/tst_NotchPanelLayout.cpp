/*
 * Drives a panel controller through layout passes and checks the window frame, the animation
 * targets and the pending wakes on a clock that moves only when a test advances it. Most tests
 * build a fake model, a fake screen source and a TestPanel, change the model, then call
 * refreshLayout for a pass at once or requestLayout for one that waits for the event loop. Growing
 * is immediate, while an animated shrink is held back by one timed wake. Because the model is read
 * during the pass, a test must change it before asking for layout.
 */
#include "TestPanel.h"

#include "CorvanePanelUI/State/NotchPanelState.h"

#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

namespace NotchPanelLayoutTest {

/// The layout pass over time: the staged resize, coalescing, the retry without a screen and
/// the teardown, on a fake clock.
class tst_NotchPanelLayout : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the application, so the variable is set before Qt
    // Quick chooses its renderer. Setting it inside a test would be too late. It must stay public
    // and static for the generated main to reach it.
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void expansionGrowsAtOnce();
    void collapseShrinksAfterTheAnimation();
    void repeatedCollapseChangesNothing();
    void expansionCancelsThePendingShrink();
    void calmResizesAreInstant_data();
    void calmResizesAreInstant();
    void requestsOfOneTurnGiveOnePass();
    void oneRetryWithoutScreen();
    void closePanelHidesEverything();
    void menuBarPanelNeverShows();
    void displayForEveryScreenAsksForNewPanels();
    void motionEnvironmentChange();
};

// No refreshLayout comes before the first check, so building the panel must already have laid it
// out. The window has to take the large frame before the content animates, or the growing content
// would be cut off.
void tst_NotchPanelLayout::expansionGrowsAtOnce()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
    QVERIFY(panel.controller.panel().isVisible());

    model.expanded = true;
    panel.controller.refreshLayout(true);
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);
    QVERIFY(panel.controller.panelState().animatesGeometry());
    QCOMPARE(panel.controller.panelState().targetWidth(), 680.0);
    QCOMPARE(panel.controller.panelState().targetHeight(), 420.0);
    // With no wake pending, the growth cannot have a delayed second stage. The jump of a whole
    // second then confirms that nothing moves the frame later.
    QCOMPARE(panel.clock.pendingWakes(), 0);
    panel.clock.advance(1);
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);
}

// The window may shrink only once the content has finished shrinking inside it. Until then three
// values differ on purpose: the target width is already 220, panelFrame() is still the expanded
// one and visualPanelFrame() is already compact.
void tst_NotchPanelLayout::collapseShrinksAfterTheAnimation()
{
    FakePanelModel model;
    model.expanded = true;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);

    model.expanded = false;
    panel.controller.refreshLayout(true);
    // The content animates to the compact size inside the still large window.
    QCOMPARE(panel.controller.panelState().targetWidth(), 220.0);
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);
    QCOMPARE(panel.controller.visualPanelFrame(), compactFrame);
    // The two steps bracket the deadline: at 0.3 the frame is still large, at 0.31 it is compact.
    // A change to the delay has to stay inside that gap or move these numbers too.
    panel.clock.advance(0.3);
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);
    panel.clock.advance(0.01);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
    QCOMPARE(panel.controller.pendingShrinkTarget(), std::nullopt);
    // Same mid x and top edge throughout.
    QCOMPARE(compactFrame.center().x(), expandedFrame.center().x());
    // Frames of different heights agree on y plus height only if their y values differ by the same
    // amount, so a resize has to move the origin as well as change the size.
    QCOMPARE(compactFrame.y() + compactFrame.height(), expandedFrame.y() + expandedFrame.height());
}

void tst_NotchPanelLayout::repeatedCollapseChangesNothing()
{
    FakePanelModel model;
    model.expanded = true;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    model.expanded = false;
    panel.controller.refreshLayout(true);
    panel.clock.advance(0.2);
    // A second collapse to the same target keeps the first shrink's deadline.
    panel.controller.refreshLayout(true);
    // The first shrink was asked for at 0 and the repeat at 0.2. Advancing 0.11 more reaches 0.31,
    // just past the first deadline. Had the repeat restarted the delay, the frame would still be
    // expanded here.
    QCOMPARE(panel.clock.pendingWakes(), 1);
    panel.clock.advance(0.11);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
}

void tst_NotchPanelLayout::expansionCancelsThePendingShrink()
{
    FakePanelModel model;
    model.expanded = true;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    model.expanded = false;
    panel.controller.refreshLayout(true);
    QCOMPARE(panel.clock.pendingWakes(), 1);

    model.expanded = true;
    panel.controller.refreshLayout(true);
    // Dropping the wake is not enough, the stored target must go too. A shrink that survived would
    // fire within the next second and cut the expanded panel down to the compact frame.
    QCOMPARE(panel.clock.pendingWakes(), 0);
    QCOMPARE(panel.controller.pendingShrinkTarget(), std::nullopt);
    panel.clock.advance(1);
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);
}

// Qt Test pairs this with the test of the same name without the suffix and runs that test once per
// row. Each row turns on one setting alone, so either one must be sufficient to stop the
// animation.
void tst_NotchPanelLayout::calmResizesAreInstant_data()
{
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<bool>("lowPower");
    QTest::newRow("reduce motion") << true << false;
    QTest::newRow("power saver") << false << true;
}

void tst_NotchPanelLayout::calmResizesAreInstant()
{
    QFETCH(bool, reduceMotion);
    QFETCH(bool, lowPower);
    FakePanelModel model;
    model.expanded = true;
    model.values.reduceMotion = reduceMotion;
    model.values.lowPower = lowPower;
    model.values.shoulderWidth = 14;
    model.values.shoulderHeight = 10;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    // Only low power feeds this flag: in the reduce motion row it stays false, although that row's
    // resize is instant as well.
    QCOMPARE(panel.controller.panelState().conservesEnergy(), lowPower);

    model.expanded = false;
    panel.controller.refreshLayout(true);
    QVERIFY(!panel.controller.panelState().animatesGeometry());
    // With no content animation to wait for, the shrink skips the delayed stage: the frame is
    // compact straight after the pass and no wake is left.
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
    QCOMPARE(panel.clock.pendingWakes(), 0);
    // The shoulders come back at once, without a fade.
    QCOMPARE(panel.controller.leftShoulderPanel().opacity(), 1.0);
}

void tst_NotchPanelLayout::requestsOfOneTurnGiveOnePass()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    // The count of expanded reads stands in for a count of passes, since a pass reads the flag
    // exactly once. Reading it a second time within a pass would break this test.
    const int before = model.expandedReads;

    model.expanded = true;
    // The animated request sits between two plain ones, so letting the first or the last request
    // decide would fail. The flags have to be combined, and one true is enough.
    panel.controller.requestLayout(false);
    panel.controller.requestLayout(true);
    panel.controller.requestLayout(false);
    QCOMPARE(model.expandedReads, before);
    QCoreApplication::processEvents();
    QCOMPARE(model.expandedReads, before + 1);
    // One request asked for animation, so the pass animated.
    QVERIFY(panel.controller.panelState().animatesGeometry());

    // The intent was consumed: the next pass does not animate.
    panel.controller.requestLayout(false);
    QCoreApplication::processEvents();
    QCOMPARE(model.expandedReads, before + 2);
    QVERIFY(!panel.controller.panelState().animatesGeometry());
}

void tst_NotchPanelLayout::oneRetryWithoutScreen()
{
    FakePanelModel model;
    FakeScreenSource source;
    TestPanel panel(model, source);
    // The screen list is empty, so the pass made while building the panel can only schedule a
    // retry.
    QCOMPARE(panel.clock.pendingWakes(), 1);

    // Further passes join the pending retry instead of starting chains of their own.
    for (int pass = 0; pass < 5; ++pass)
        panel.controller.refreshLayout(false);
    QCOMPARE(panel.clock.pendingWakes(), 1);
    panel.clock.advance(0.1);
    QCOMPARE(panel.clock.pendingWakes(), 1);

    // A screen arrives: the next retry lays the panel out and retries no more.
    source.list = {plainScreen(laptop)};
    panel.clock.advance(0.1);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
    QCOMPARE(panel.clock.pendingWakes(), 0);

    // Losing the screens again starts a new retry, which shows that the earlier success did not
    // use it up. Closing the panel must cancel it.
    source.list.clear();
    panel.controller.refreshLayout(false);
    QCOMPARE(panel.clock.pendingWakes(), 1);
    panel.controller.closePanel();
    QCOMPARE(panel.clock.pendingWakes(), 0);
}

void tst_NotchPanelLayout::closePanelHidesEverything()
{
    FakePanelModel model;
    model.expanded = true;
    model.values.shoulderWidth = 14;
    model.values.shoulderHeight = 10;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    model.expanded = false;
    panel.controller.refreshLayout(true);
    // Guards the loop below: at least one secondary window must be showing first, or finding them
    // all hidden would prove little.
    QVERIFY(panel.controller.glowPanel().isVisible() || panel.controller.leftShoulderPanel().isVisible());

    panel.controller.closePanel();
    for (QQuickWindow *window : {&panel.controller.panel(), &panel.controller.glowPanel(),
                                 &panel.controller.menuBarPanel(), &panel.controller.leftShoulderPanel(),
                                 &panel.controller.rightShoulderPanel()})
        QVERIFY(!window->isVisible());
    // The animated collapse above left a shrink waiting, so closing must cancel it.
    QCOMPARE(panel.clock.pendingWakes(), 0);

    // Nothing shows it again: not a layout, not a screen change, not un-hiding.
    panel.controller.refreshLayout(false);
    source.change({plainScreen(laptop)});
    panel.controller.setPanelsHidden(false);
    panel.controller.requestLayout(true);
    // requestLayout only queues a pass, so the events must run before the check can catch a window
    // that reappears.
    QCoreApplication::processEvents();
    QVERIFY(!panel.controller.panel().isVisible());
}

void tst_NotchPanelLayout::menuBarPanelNeverShows()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    const QQuickWindow &menuBar = panel.controller.menuBarPanel();
    QVERIFY(!menuBar.isVisible());
    panel.controller.setPanelsHidden(true);
    QVERIFY(!panel.controller.panel().isVisible());
    panel.controller.setPanelsHidden(false);
    QVERIFY(panel.controller.panel().isVisible());
    model.expanded = true;
    panel.controller.refreshLayout(true);
    QVERIFY(!menuBar.isVisible());
    QCOMPARE(menuBar.color(), QColor(Qt::black));
    // The controller exposes five windows here but reports four numbers, leaving out the menu bar
    // panel.
    QCOMPARE(panel.controller.ownedWindowNumbers().size(), 4);
    QVERIFY(!panel.controller.ownedWindowNumbers().contains(static_cast<qint64>(menuBar.winId())));
}

void tst_NotchPanelLayout::displayForEveryScreenAsksForNewPanels()
{
    FakePanelModel model;
    model.values.selectedDisplay = -2;
    FakeScreenSource source;
    source.list = {plainScreen(laptop, 1), plainScreen(QRectF(1512, 0, 1920, 1080), 2)};
    ManualClock clock;
    // Both controllers share the model, source and clock, which are declared first and therefore
    // outlive them.
    NotchPanelController first(model, source, 0, clock, std::make_unique<PlainPanelWindowSystem>(true));
    NotchPanelController second(model, source, 1, clock, std::make_unique<PlainPanelWindowSystem>(true));
    // The second screen starts at x 1512 and is 1920 wide, so its middle is 1512 + 960 = 2472.
    QCOMPARE(second.panelFrame().center().x(), 1512 + 960.0);

    source.change({plainScreen(laptop, 1)});
    // Two controllers share the source, yet removing one screen must reach the model as a single
    // layout change, not one per controller.
    QCOMPARE(model.layoutChanges, 1);
}

void tst_NotchPanelLayout::motionEnvironmentChange()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    QVERIFY(!panel.controller.panelState().conservesEnergy());
    model.values.lowPower = true;
    panel.controller.motionEnvironmentChanged();
    // Running the events first lets the update arrive either at once or through a queued pass.
    QCoreApplication::processEvents();
    QVERIFY(panel.controller.panelState().conservesEnergy());
}

} // namespace NotchPanelLayoutTest

// The tests create real QQuickWindow objects, so they need a main with a GUI application.
QTEST_MAIN(NotchPanelLayoutTest::tst_NotchPanelLayout)
#include "tst_NotchPanelLayout.moc"
