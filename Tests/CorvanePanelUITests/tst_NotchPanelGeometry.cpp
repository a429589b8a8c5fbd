/*
 * Builds a real panel controller over a fake model and fake screens and compares the frames it
 * reports with numbers worked out by hand. Most tests fill the model and the screen list,
 * construct a TestPanel, change a value and then call refreshLayout, which reads the model again
 * and moves the windows. Panel frames have y pointing up, so a panel hanging from the top edge
 * satisfies y + height = screen height, while Qt window geometry has y pointing down. Some tests
 * first check a static helper by itself and then check that the controller arrives at the same
 * values. The model and the screen source are locals declared before the panel, so they outlive
 * it.
 */
#include "TestPanel.h"

#include "CorvanePanelUI/Screens/ScreenCoordinates.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"
#include "CorvanePanelUI/Windows/TopPinnedContainer.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

namespace NotchPanelGeometryTest {

/// Where the panel stands and how large its windows are, on fake screens and a fake model.
class tst_NotchPanelGeometry : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object. The variable has to be
    // set that early because Qt Quick picks its scene graph backend when the first window needs
    // one; the software backend draws without a GPU.
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    // Qt Test runs private slots as tests. A slot whose name ends in _data is not a test of its
    // own: it fills the table that the slot of the same name is then run with, row by row.
    void selectedScreen_data();
    void selectedScreen();
    void forcedScreenFollowsItsDisplay();
    void housingMetrics_data();
    void housingMetrics();
    void restingFrameArguments_data();
    void restingFrameArguments();
    void presentationFrames_data();
    void presentationFrames();
    void pull_data();
    void pull();
    void pinnedChild_data();
    void pinnedChild();
    void hostSizedOnceToTheLargestScreen();
    void flipBetweenCoordinates();
    void shoulders_data();
    void shoulders();
    void glowOnlyGrows();
    void glowFollowsTheSettings();
    void noCompositorHidesGlowAndShoulders();
};

// The rows walk down the order in which a screen is picked: a valid forced index, the chosen
// identifier, the chosen index if no identifier is set, a screen with a housing, the main screen,
// and last the first in the list.
void tst_NotchPanelGeometry::selectedScreen_data()
{
    QTest::addColumn<QList<PanelScreen>>("screens");
    QTest::addColumn<std::optional<int>>("main");
    QTest::addColumn<std::optional<int>>("forced");
    // A value streamed into a row must have exactly the type of its column, or Qt Test stops with
    // an assertion. That is why the rows spell out qint64(-1), quint32(0) and
    // std::optional<int>(1).
    QTest::addColumn<qint64>("display");
    QTest::addColumn<quint32>("displayID");
    QTest::addColumn<std::optional<int>>("expected");

    // The identifiers 1 and 5 match neither list index 0 nor 1 of their own screen, so a mix-up of
    // identifier and index picks a wrong screen and fails.
    const QList<PanelScreen> two{plainScreen(laptop, 1), plainScreen(QRectF(1512, 0, 2560, 1440), 5)};
    // The housing is on index 1 while the rows name index 0 as the main screen, so a result of 1
    // cannot come from the main-screen fallback.
    const QList<PanelScreen> housingSecond{plainScreen(laptop, 1),
                                           housingScreen(QRectF(1512, 0, 1512, 982), 180, 32, 7)};
    // These screens are built without an identifier, and the forced index has to work on its own.
    // The main screen is 0, so the expected 1 comes from the forced index.
    QTest::newRow("forced index without identifier")
        << QList<PanelScreen>{plainScreen(laptop), plainScreen(QRectF(1512, 0, 800, 600))} << std::optional<int>(0)
        << std::optional<int>(1) << qint64(-1) << quint32(0) << std::optional<int>(1);
    // Index 7 does not exist in a list of two, so it is dropped as if nothing were forced, and the
    // model's display 1 is used rather than the main screen 0.
    QTest::newRow("forced index out of range follows the choice")
        << two << std::optional<int>(0) << std::optional<int>(7) << qint64(1) << quint32(0) << std::optional<int>(1);
    QTest::newRow("negative forced index follows the choice")
        << two << std::optional<int>(1) << std::optional<int>(-1) << qint64(-1) << quint32(0)
        << std::optional<int>(1);
    // Both choices are set and disagree: the index says 0, the identifier 5 belongs to index 1.
    // The identifier wins.
    QTest::newRow("choice by identifier") << two << std::optional<int>(0) << std::optional<int>() << qint64(0)
                                          << quint32(5) << std::optional<int>(1);
    // A nonzero identifier that matches no screen also disables the stored index. Index 1 would be
    // valid here, yet the result is the main screen 0.
    QTest::newRow("unknown identifier falls to the main screen")
        << two << std::optional<int>(0) << std::optional<int>() << qint64(1) << quint32(99) << std::optional<int>(0);
    // Identifier 0 counts as no identifier, which is what lets the stored index 1 through.
    QTest::newRow("choice by index with identifier 0") << two << std::optional<int>(0) << std::optional<int>()
                                                       << qint64(1) << quint32(0) << std::optional<int>(1);
    // Index 3 is past the end of the two screens, so the choice becomes automatic and the housing
    // on index 1 beats the main screen 0.
    QTest::newRow("index 3 with identifier 0 falls to the housing screen")
        << housingSecond << std::optional<int>(0) << std::optional<int>() << qint64(3) << quint32(0)
        << std::optional<int>(1);
    QTest::newRow("automatic prefers the housing screen")
        << housingSecond << std::optional<int>(0) << std::optional<int>() << qint64(-1) << quint32(0)
        << std::optional<int>(1);
    QTest::newRow("automatic without housing takes the main screen")
        << two << std::optional<int>(1) << std::optional<int>() << qint64(-1) << quint32(0) << std::optional<int>(1);
    QTest::newRow("no main screen takes the first") << two << std::optional<int>() << std::optional<int>()
                                                    << qint64(-1) << quint32(0) << std::optional<int>(0);
    // An empty list has to give an empty optional, not index 0, which a caller would use to read
    // past the end of the list.
    QTest::newRow("no screen") << QList<PanelScreen>{} << std::optional<int>() << std::optional<int>() << qint64(-1)
                               << quint32(0) << std::optional<int>();
}

void tst_NotchPanelGeometry::selectedScreen()
{
    QFETCH(QList<PanelScreen>, screens);
    QFETCH(std::optional<int>, main);
    QFETCH(std::optional<int>, forced);
    QFETCH(qint64, display);
    QFETCH(quint32, displayID);
    QFETCH(std::optional<int>, expected);
    FakePanelModel model;
    model.values.selectedDisplay = display;
    model.values.selectedDisplayID = displayID;
    FakeScreenSource source;
    source.list = screens;
    source.main = main;
    TestPanel panel(model, source, forced);
    QCOMPARE(panel.controller.selectedScreenIndex(), expected);
}

// A forced index is turned into the identifier of its display when the panel is built. From then
// on the panel follows the identifier, so reordering the screens does not move it to another
// display.
void tst_NotchPanelGeometry::forcedScreenFollowsItsDisplay()
{
    FakePanelModel model;
    // The model's own choice is the first screen, so falling back to it can be told apart from
    // staying on the forced second one.
    model.values.selectedDisplay = 0;
    FakeScreenSource source;
    const PanelScreen first = plainScreen(laptop, 1);
    const PanelScreen second = plainScreen(QRectF(1512, 0, 2560, 1440), 5);
    source.list = {first, second};
    TestPanel panel(model, source, 1);
    QCOMPARE(panel.controller.forcedDisplayID(), std::optional<quint32>(5));
    // The centres are far apart: 1512 + 2560 / 2 = 2792 for the second screen against 1512 / 2 =
    // 756 for the first.
    QCOMPARE(panel.controller.panelFrame().center().x(), second.frame.center().x());

    // Reordered: the same display, now at index 0.
    source.change({second, first});
    QCOMPARE(panel.controller.selectedScreenIndex(), std::optional<int>(0));
    QCOMPARE(panel.controller.panelFrame().center().x(), second.frame.center().x());

    // Unplugged: the model's choice (index 0) takes over.
    source.change({first});
    QCOMPARE(panel.controller.selectedScreenIndex(), std::optional<int>(0));
    // The selected index was 0 before the unplugging as well, so the index alone proves nothing.
    // The centre moving from 2792 to 756 shows that the panel changed displays.
    QCOMPARE(panel.controller.panelFrame().center().x(), first.frame.center().x());
}

// A housing is recognised only if the top inset is more than 1 point and both auxiliary areas
// exist. Otherwise width and height are both 0, while the centre is still that of the screen.
void tst_NotchPanelGeometry::housingMetrics_data()
{
    QTest::addColumn<PanelScreen>("screen");
    QTest::addColumn<qreal>("notchWidth");
    QTest::addColumn<qreal>("notchHeight");
    QTest::addColumn<qreal>("centerX");

    QTest::newRow("housing") << housingScreen(laptop, 180, 32) << 180.0 << 32.0 << 756.0;
    // Both auxiliary areas stay in place, so the zeros in this row can only come from the inset.
    PanelScreen lowInset = housingScreen(laptop, 180, 32);
    lowInset.topInset = 1;
    QTest::newRow("inset of 1 point") << lowInset << 0.0 << 0.0 << 756.0;
    PanelScreen oneArea = housingScreen(laptop, 180, 32);
    oneArea.auxiliaryTopRightArea.reset();
    QTest::newRow("one area missing") << oneArea << 0.0 << 0.0 << 756.0;
    // The frame starts at x 100, so the centre is 100 + 1000 / 2 = 600. Taking half the width
    // without the origin would give 500.
    QTest::newRow("Linux display") << plainScreen(QRectF(100, 0, 1000, 800)) << 0.0 << 0.0 << 600.0;
}

void tst_NotchPanelGeometry::housingMetrics()
{
    QFETCH(PanelScreen, screen);
    QFETCH(qreal, notchWidth);
    QFETCH(qreal, notchHeight);
    QFETCH(qreal, centerX);
    // The metrics come from a static function that needs no panel. The second half of the test
    // checks that the same numbers reach the panel state, which the views read.
    const DisplayMetrics metrics = NotchPanelController::metrics(screen);
    QCOMPARE(metrics.notchWidth, notchWidth);
    QCOMPARE(metrics.notchHeight, notchHeight);
    QCOMPARE(metrics.centerX, centerX);

    FakePanelModel model;
    FakeScreenSource source;
    source.list = {screen};
    TestPanel panel(model, source);
    QCOMPARE(panel.controller.panelState().hardwareNotchWidth(), notchWidth);
    QCOMPARE(panel.controller.panelState().hardwareNotchHeight(), notchHeight);
}

// Each row changes one input and adds its share to the base of 420. For translate and RSS that is
// 420 + 196 + 176 = 792, so several bands simply add up.
void tst_NotchPanelGeometry::restingFrameArguments_data()
{
    QTest::addColumn<QList<ModuleID>>("visible");
    QTest::addColumn<QList<ModuleID>>("cards");
    QTest::addColumn<qreal>("eventHeight");
    QTest::addColumn<bool>("pdfOpen");
    QTest::addColumn<qreal>("height");

    const QList<ModuleID> none;
    // Header 78 + card rows 346 - 4 = 420, plus whatever the row adds.
    QTest::newRow("nothing but cards") << none << none << 0.0 << false << 420.0;
    // The 112 is not a fixed height: the test puts it into lyricsBandHeight, and the frame has to
    // use that value.
    QTest::newRow("lyrics band at its layout height")
        << QList<ModuleID>{ModuleID::lyrics} << none << 0.0 << false << 420.0 + 112;
    QTest::newRow("translate and RSS bands")
        << QList<ModuleID>{ModuleID::translate, ModuleID::rss} << none << 0.0 << false << 420.0 + 196 + 176;
    QTest::newRow("AI usage and smart home bands")
        << QList<ModuleID>{ModuleID::aiUsage, ModuleID::smartHome} << none << 0.0 << false << 420.0 + 158 + 150;
    QTest::newRow("system event") << none << none << 72.0 << false << 420.0 + 72;
    // Weather is in both lists here, unlike the modules of the other rows, and the height stays at
    // 420.
    QTest::newRow("a band hidden is not counted")
        << QList<ModuleID>{ModuleID::weather} << QList<ModuleID>{ModuleID::weather} << 0.0 << false << 420.0;
    QTest::newRow("PDF band without a document") << QList<ModuleID>{ModuleID::pdfEditor} << none << 0.0 << false
                                                 << 420.0 + 164;
    // The same module takes 570 instead of 164 once pdfDocumentOpen is set, so the band's height
    // depends on more than the list of visible modules.
    QTest::newRow("PDF band with a document open") << QList<ModuleID>{ModuleID::pdfEditor} << none << 0.0 << true
                                                   << 420.0 + 570;
}

void tst_NotchPanelGeometry::restingFrameArguments()
{
    QFETCH(QList<ModuleID>, visible);
    QFETCH(QList<ModuleID>, cards);
    QFETCH(qreal, eventHeight);
    QFETCH(bool, pdfOpen);
    QFETCH(qreal, height);
    FakePanelModel model;
    model.values.pdfDocumentOpen = pdfOpen;
    model.values.visibleModules = visible;
    model.values.visibleCardModules = cards;
    model.values.systemEventHeight = eventHeight;
    model.values.lyricsBandHeight = 112;
    FakeScreenSource source;
    // The tallest row needs 420 + 570 = 990 points, more than the 982 of the laptop screen. At
    // 2000 points the screen's height cannot affect a result.
    source.list = {plainScreen(QRectF(0, 0, 1512, 2000))};
    TestPanel panel(model, source);
    const DisplayMetrics metrics = NotchPanelController::metrics(source.list.first());
    // restingFrame computes a frame from its arguments alone, so both sizes can be asked for in
    // turn without expanding the panel.
    const QRectF frame = panel.controller.restingFrame(metrics, true, model.values);
    QCOMPARE(frame.width(), 680.0);
    QCOMPARE(frame.height(), height);
    // With y pointing up, this sum is the top edge. It has to stay on the top of the screen
    // however tall the frame gets.
    QCOMPARE(frame.y() + frame.height(), 2000.0);

    const QRectF compact = panel.controller.restingFrame(metrics, false, model.values);
    // Bands do not count in the compact view, but a system event does: with the 72-point event the
    // height is 38 + 72 = 110, and with the lyrics band visible it is still 38.
    QCOMPARE(compact.size(), QSizeF(220, 38 + eventHeight));
}

// All rows share the width 400 - 32 = 368 because the visible frame is so narrow. The height tells
// which presentation won: 200 welcome, 360 agent, 420 search, and inset plus content for the lock
// screen.
void tst_NotchPanelGeometry::presentationFrames_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<bool>("lockScreen");
    QTest::addColumn<bool>("agent");
    QTest::addColumn<bool>("search");
    QTest::addColumn<QSizeF>("size");

    QTest::newRow("welcome on a 400-wide visible frame") << true << false << false << false << QSizeF(368, 200);
    // The lock screen adds the strip above the visible frame, 982 - 958 = 24, to its content
    // height of 300.
    QTest::newRow("lock screen") << false << true << false << false << QSizeF(368, 24 + 300);
    QTest::newRow("agent keeps the welcome's width") << true << false << true << false << QSizeF(368, 360);
    QTest::newRow("search wins over the welcome") << true << false << false << true << QSizeF(368, 420);
    QTest::newRow("search wins over everything") << true << true << true << true << QSizeF(368, 420);
}

void tst_NotchPanelGeometry::presentationFrames()
{
    QFETCH(bool, welcome);
    QFETCH(bool, lockScreen);
    QFETCH(bool, agent);
    QFETCH(bool, search);
    QFETCH(QSizeF, size);
    FakePanelModel model;
    model.values.lockScreenContentHeight = 300;
    model.values.agentComposerHeight = 360;
    model.expanded = true;
    FakeScreenSource source;
    PanelScreen narrow = plainScreen(QRectF(0, 0, 400, 982));
    // The visible frame ends 24 points below the top of the screen. Only this gap gives the lock
    // screen its top inset.
    narrow.visibleFrame = QRectF(0, 0, 400, 958);
    source.list = {narrow};
    TestPanel panel(model, source);
    NotchPanelState &state = panel.controller.panelState();
    state.setWelcomePresented(welcome);
    state.setLockScreenActive(lockScreen);
    state.setAgentPresented(agent);
    state.setSearchPresented(search);
    // The setters above change flags; this call turns them into a frame. With false the change is
    // not animated, so the final frame can be compared at once without advancing a clock.
    panel.controller.refreshLayout(false);

    // The size the content is laid out for and the size of the window are kept separately. At rest
    // the two have to agree.
    QCOMPARE(QSizeF(state.targetWidth(), state.targetHeight()), size);
    const QRectF frame = panel.controller.panelFrame();
    QCOMPARE(frame.size(), size);
    QCOMPARE(frame.center().x(), 200.0);
    QCOMPARE(frame.y() + frame.height(), 982.0);
    // This also covers the row in which the search wins: the inset is still recorded although the
    // search's height is the one used.
    if (lockScreen)
        QCOMPARE(state.lockScreenTopInset(), 24.0);
}

// The pull is added to the compact height of 38 and limited to between 1 point and the screen
// height: 38 + 500 = 538, 38 + 5000 becomes 982, and 38 - 100 = -62 becomes 1.
void tst_NotchPanelGeometry::pull_data()
{
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<qreal>("height");
    QTest::newRow("500 points down") << 500.0 << 538.0;
    QTest::newRow("beyond the screen clamps to its height") << 5000.0 << 982.0;
    QTest::newRow("up past the frame leaves one point") << -100.0 << 1.0;
    QTest::newRow("no pull") << 0.0 << 38.0;
}

void tst_NotchPanelGeometry::pull()
{
    QFETCH(qreal, offset);
    QFETCH(qreal, height);
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    panel.controller.setGesturePullOffset(offset);
    // Runs the event loop once, so that a resize put off to the loop has happened before the frame
    // is read.
    QCoreApplication::processEvents();

    const QRectF frame = panel.controller.panelFrame();
    QCOMPARE(frame.height(), height);
    QCOMPARE(frame.width(), 220.0);
    // A pull moves the bottom edge only. At a height of 538 the frame starts at y 444, and its top
    // is still 982.
    QCOMPARE(frame.y() + frame.height(), 982.0);
    // The content keeps the resting size; only the window follows the finger.
    QCOMPARE(panel.controller.panelState().targetHeight(), 38.0);
}

// The child is centred at (container - child) / 2, rounded to a whole number with halves going
// away from zero: (301 - 1600) / 2 = -649.5 gives -650, and (401 - 100) / 2 = 150.5 gives 151. A
// child wider than its container gets a negative x.
void tst_NotchPanelGeometry::pinnedChild_data()
{
    QTest::addColumn<qreal>("container");
    QTest::addColumn<qreal>("child");
    QTest::addColumn<qreal>("x");
    QTest::newRow("1600 in 301: -649.5 rounds away from zero") << 301.0 << 1600.0 << -650.0;
    QTest::newRow("1600 in 300") << 300.0 << 1600.0 << -650.0;
    QTest::newRow("child narrower than the container") << 401.0 << 100.0 << 151.0;
    QTest::newRow("same width") << 220.0 << 220.0 << 0.0;
}

void tst_NotchPanelGeometry::pinnedChild()
{
    QFETCH(qreal, container);
    QFETCH(qreal, child);
    QFETCH(qreal, x);
    QCOMPARE(TopPinnedContainer::pinnedX(container, child), x);

    TopPinnedContainer pinned;
    // The container is also the QObject parent. Declared second, the item is destroyed first and
    // leaves the container's children; in the reverse order the container would delete an object
    // on the stack.
    QQuickItem item(&pinned);
    item.setSize({child, 1000});
    pinned.setSize({container, 38});
    // The child is 1000 high in a container of 38, yet y stays 0: what does not fit hangs below
    // the bottom edge instead of being centred vertically.
    QCOMPARE(item.position(), QPointF(x, 0));
}

// The host's size is settled when the panel is built. A 1512 × 982 screen gives 1600 × 1000, a
// floor larger than the screen itself, and a 2560 × 1440 screen in the list gives its own size.
void tst_NotchPanelGeometry::hostSizedOnceToTheLargestScreen()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel single(model, source);
    QCOMPARE(single.controller.rootView()->size(), QSizeF(1600, 1000));

    source.change({plainScreen(laptop), plainScreen(QRectF(1512, 0, 2560, 1440))});
    // Plugging in a larger screen leaves the existing host as it is. Only the panel built
    // afterwards takes the new size.
    QCOMPARE(single.controller.rootView()->size(), QSizeF(1600, 1000));
    TestPanel later(model, source);
    QCOMPARE(later.controller.rootView()->size(), QSizeF(2560, 1440));

    // Pinned top-centre in the panel window, whatever the window's size.
    const QQuickItem *host = single.controller.rootView();
    QCOMPARE(host->y(), 0.0);
    // In a window 220 wide this is (220 - 1600) / 2 = -690, so the middle of the host lies under
    // the middle of the window.
    QCOMPARE(host->x(), TopPinnedContainer::pinnedX(single.controller.panel().width(), 1600));
}

// Flipping replaces y by primary height - y - height, and doing it twice gives the first rectangle
// back: 982 - 944 - 38 = 0, then 982 - 0 - 38 = 944.
void tst_NotchPanelGeometry::flipBetweenCoordinates()
{
    // The top 38 points of a 982-point primary screen are Qt's first 38 rows.
    QCOMPARE(flipScreenRect(QRectF(646, 944, 220, 38), 982), QRectF(646, 0, 220, 38));
    QCOMPARE(flipScreenRect(QRectF(646, 0, 220, 38), 982), QRectF(646, 944, 220, 38));
    // A screen above the primary one has Qt coordinates above 0.
    QCOMPARE(flipScreenRect(QRectF(0, 982, 1920, 1080), 982), QRectF(0, -1080, 1920, 1080));
    // A point has no height to subtract, so the top of the screen goes straight to 982 - 982 = 0.
    QCOMPARE(flipScreenPoint({10, 982}, 982), QPointF(10, 0));

    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    // The window itself is placed in Qt's coordinates. The compact frame at y 944 therefore shows
    // up as y 0 here.
    QCOMPARE(panel.controller.panel().geometry(), QRect(646, 0, 220, 38));
}

// Each shoulder sits beside a top corner of the compact panel and reaches 4 points into it. The
// left one starts at 646 - 14 + 4 = 636 and the right one at 866 - 4 = 862. With the beam on, the
// window grows by 8.25 on all four sides, so the left one starts at 627.75.
void tst_NotchPanelGeometry::shoulders_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<bool>("beam");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QRectF>("left");
    QTest::addColumn<QRectF>("right");
    QTest::addColumn<double>("alpha");

    // Compact 220 × 38 at x 646...866, top 982; inset 4, beam padding 5 × 1.25 + 2 = 8.25.
    QTest::newRow("compact with the beam") << 14.0 << 10.0 << true << false
                                           << QRectF(646 - 14 + 4 - 8.25, 982 - 10 - 8.25, 14 + 16.5, 10 + 16.5)
                                           << QRectF(866 - 4 - 8.25, 982 - 10 - 8.25, 14 + 16.5, 10 + 16.5) << 1.0;
    QTest::newRow("compact without the beam") << 14.0 << 10.0 << false << false
                                              << QRectF(646 - 14 + 4, 982 - 10, 14, 10)
                                              << QRectF(866 - 4, 982 - 10, 14, 10) << 1.0;
    // The frames are still worked out from the 220-wide compact panel, not from the expanded 680.
    // Only the opacity hides them.
    QTest::newRow("expanded keeps the compact frames and hides them")
        << 14.0 << 10.0 << false << true << QRectF(646 - 14 + 4, 982 - 10, 14, 10)
        << QRectF(866 - 4, 982 - 10, 14, 10) << 0.0;
    QTest::newRow("zero width hides both") << 0.0 << 10.0 << false << false << QRectF() << QRectF() << 0.0;
    // The beam is on in this row, yet its padding must not turn a shoulder without height into a
    // visible 16.5-point strip.
    QTest::newRow("zero height hides both") << 14.0 << 0.0 << true << false << QRectF() << QRectF() << 0.0;
}

void tst_NotchPanelGeometry::shoulders()
{
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(bool, beam);
    QFETCH(bool, expanded);
    QFETCH(QRectF, left);
    QFETCH(QRectF, right);
    QFETCH(double, alpha);
    FakePanelModel model;
    model.values.shoulderWidth = width;
    model.values.shoulderHeight = height;
    model.values.shoulderInset = 4;
    model.values.shoulderRadius = 8;
    model.values.hoverBeamEnabled = beam;
    model.values.hoverBeamSpread = 5;
    model.values.hoverBeamWidth = 2;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    // Changed after construction, so the expanded row also checks that refreshLayout takes the
    // flag from the model again.
    model.expanded = expanded;
    panel.controller.refreshLayout(false);

    QCOMPARE(panel.controller.leftShoulderFrame(), left);
    QCOMPARE(panel.controller.rightShoulderFrame(), right);
    QCOMPARE(panel.controller.shoulderAlpha(), alpha);
    QCOMPARE(panel.controller.leftShoulderPanel().opacity(), alpha);
    QCOMPARE(panel.controller.rightShoulderPanel().opacity(), alpha);
    // With a zero width or height no shoulder is placed, so the view's values are not checked for
    // those rows.
    if (width > 0 && height > 0) {
        const NotchShoulderView &view = panel.controller.leftShoulderView();
        QCOMPARE(view.radius(), 8.0);
        QCOMPARE(view.wallInset(), 4.0);
        QCOMPARE(view.beamPadding(), beam ? 8.25 : 0.0);
        QVERIFY(view.isLeft());
        QVERIFY(!panel.controller.rightShoulderView().isLeft());
        // Nobody hovers: the beam stays off.
        QVERIFY(!view.beamVisible());
    }
}

// The glow window grows to hold the expanded panel and does not shrink back. Inside it the view
// draws around panelRect, which has to be updated on each change of the panel's size, or the glow
// would stay around the old outline.
void tst_NotchPanelGeometry::glowOnlyGrows()
{
    FakePanelModel model;
    // Without this setting the glow window is not shown around a compact panel.
    model.values.ambientInCompactView = true;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    // Spread 10: pad 16 on either side and 32 below the 220 × 38 panel.
    const QRectF compactGlow(646 - 16, 944 - 32, 220 + 32, 38 + 32);
    QCOMPARE(panel.controller.glowFrame(), compactGlow);
    QVERIFY(panel.controller.glowPanel().isVisible());

    model.expanded = true;
    panel.controller.refreshLayout(false);
    // The expanded panel spans 756 - 340 = 416 across and starts at 982 - 420 = 562. The same
    // padding of 16 and 32 applies as for the compact one.
    const QRectF expandedGlow(416 - 16, 562 - 32, 680 + 32, 420 + 32);
    QCOMPARE(panel.controller.glowFrame(), expandedGlow);
    // The rectangle is relative to the glow window: 16 in from its left edge, and 0 from its top
    // because nothing is padded above the panel.
    QCOMPARE(panel.controller.glowView().panelRect(), QRectF(16, 0, 680, 420));

    // Collapsing keeps the large glow window; the view is told where the panel now is.
    model.expanded = false;
    panel.controller.refreshLayout(false);
    QCOMPARE(panel.controller.glowFrame(), expandedGlow);
    // The window still starts at x 400 while the compact panel starts at 646, hence 646 - 400 =
    // 246.
    QCOMPARE(panel.controller.glowView().panelRect(), QRectF(246, 0, 220, 38));
    QCOMPARE(panel.controller.glowView().bottomRadius(), 12.0);
    QCOMPARE(panel.controller.glowView().topRadius(), 0.0);
}

// The glow view reports changes of appearance and of geometry by separate signals. Counting both
// shows that a layout pass hands on just what changed.
void tst_NotchPanelGeometry::glowFollowsTheSettings()
{
    FakePanelModel model;
    model.values.ambientInCompactView = true;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    NotchGlowView &view = panel.controller.glowView();
    // The spies are attached after construction, so the signals of the first layout are not in the
    // counts.
    QSignalSpy appearance(&view, &NotchGlowView::appearanceApplied);
    QSignalSpy geometry(&view, &NotchGlowView::geometryUpdated);

    // An unchanged pass touches nothing.
    panel.controller.refreshLayout(true);
    QCOMPARE(appearance.size(), 0);
    QCOMPARE(geometry.size(), 0);

    model.values.ambientBrightness = 0.9;
    panel.controller.refreshLayout(true);
    QCOMPARE(appearance.size(), 1);
    QCOMPARE(geometry.size(), 0);

    model.expanded = true;
    panel.controller.refreshLayout(true);
    // The panel goes from 220 × 38 to 680 × 420, and the glow is told once, not once for each
    // value that changed.
    QCOMPARE(geometry.size(), 1);
    QCOMPARE(geometry.first().first().toDouble(), 0.26);

    // Off in the compact view: ordered out and its pulse stopped.
    model.expanded = false;
    // Both values must change to hide the glow: the setting concerns the compact view, so the
    // panel has to be collapsed as well.
    model.values.ambientInCompactView = false;
    panel.controller.refreshLayout(false);
    QVERIFY(!panel.controller.glowPanel().isVisible());
    QVERIFY(!view.isAnimating());
}

// Without a compositor translucent windows cannot be blended, so the glow and the shoulders stay
// hidden, although the model asks for all of them. Only the panel itself is shown.
void tst_NotchPanelGeometry::noCompositorHidesGlowAndShoulders()
{
    FakePanelModel model;
    model.values.ambientInCompactView = true;
    model.values.shoulderWidth = 14;
    model.values.shoulderHeight = 10;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    // nullopt forces no screen. It is passed so that the fourth argument can say there is no
    // compositor.
    TestPanel panel(model, source, std::nullopt, false);
    QVERIFY(panel.controller.panel().isVisible());
    QVERIFY(!panel.controller.glowPanel().isVisible());
    QVERIFY(!panel.controller.leftShoulderPanel().isVisible());
    QVERIFY(!panel.controller.rightShoulderPanel().isVisible());

    // Resizes are instant and the panel is masked to what it draws.
    model.expanded = true;
    panel.controller.refreshLayout(true);
    // The call asked for animation with true, and the state still reports none: the missing
    // compositor overrides the argument.
    QVERIFY(!panel.controller.panelState().animatesGeometry());
    QCOMPARE(panel.controller.panelFrame().size(), QSizeF(680, 420));
    model.expanded = false;
    panel.controller.refreshLayout(true);
    // The clock is not advanced between the collapse and this line, so the window has to shrink at
    // once and not after a delay.
    QCOMPARE(panel.controller.panelFrame().size(), QSizeF(220, 38));
    QCOMPARE(panel.controller.panel().mask(), QRegion(0, 0, 220, 38));
}

} // namespace NotchPanelGeometryTest

// QTEST_MAIN creates the application, calls initMain and runs the slots. The .moc include that
// follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(NotchPanelGeometryTest::tst_NotchPanelGeometry)
#include "tst_NotchPanelGeometry.moc"
