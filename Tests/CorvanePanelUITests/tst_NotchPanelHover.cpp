/*
 * Drives the panel's controller through hovering, clicks, keys and presentations and checks when
 * the panel opens, stays open or closes. Time and pointer are fakes: a test sets source.pointer,
 * calls handleHover or dismissIfOutside, and advances the panel's clock to just before and just
 * after a deadline. The pointer has to be set before the call, because the controller looks up its
 * position itself instead of being given one. The controller's state says whether this panel is
 * open, the model holds a shared copy of the flag, and several tests compare the two.
 */
#include "TestPanel.h"

#include "CorvanePanelUI/Controller/GlobalClickMonitor.h"
#include "CorvanePanelUI/Root/NotchContentChoice.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace NotchPanelHoverTest {

namespace {

// In the panel's coordinates (y up): inside the expanded panel, and far from it.
const QPointF overPanel(756, 900);
// Flipped, this point is (100, 982 - 100) = (100, 882), the centre of the rectangle below. A
// window opened there is therefore under the pointer.
const QPointF away(100, 100);
// `away` in Qt's coordinates, for the windows a test opens there.
const QRect awayInQt(50, 832, 100, 100);

// Inherits the constructors, so the optional arguments of TestPanel, such as the forced screen,
// can be passed here too.
struct HoverPanel : TestPanel {
    using TestPanel::TestPanel;

    // Reads this panel's own state and not the model's flag. With two panels on one model they can
    // differ.
    [[nodiscard]] bool expanded() const { return controller.panelState().isExpanded(); }
};

// Tests declare the fixture before the panel, so the panel is destroyed first and does not outlive
// the model and the screens it works on.
struct HoverFixture {
    HoverFixture() { source.list = {plainScreen(laptop)}; }
    FakePanelModel model;
    FakeScreenSource source;
};

/// A window of the application at `geometry` (Qt's coordinates).
std::unique_ptr<QWindow> ownWindow(Qt::WindowFlags flags, const QRect &geometry)
{
    // The caller owns the window. When the pointer goes out of scope the window disappears, so it
    // cannot lie under the pointer in the next test.
    auto window = std::make_unique<QWindow>();
    // The flags are set before show(), because the platform window is created according to them.
    window->setFlags(flags);
    window->setGeometry(geometry);
    window->show();
    return window;
}

/// A text field in the panel that has the keyboard focus.
QQuickItem *editField(NotchPanelController &controller, QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    // The field is made from QML text because the C++ class behind TextInput is not part of Qt's
    // public API.
    component.setData("import QtQuick\nTextInput { width: 100; height: 20 }", QUrl());
    auto *field = qobject_cast<QQuickItem *>(component.create());
    // This puts the field into the panel's window. It has to come before the focus request, since
    // an item without a window cannot get active focus.
    field->setParentItem(controller.panel().contentItem());
    // An object from create() belongs to the caller. The QObject parent makes the panel's content
    // item delete it; the visual parent alone would not.
    field->setParent(controller.panel().contentItem());
    field->forceActiveFocus();
    return field;
}

// The reasons for a panel not to collapse while the pointer is elsewhere. Test tables use them as
// a column, and apply() brings them about.
enum class Hold { dictionary, devTools, autoDismiss, adhan, agentRunning, agentComposer, palette, welcome, editing };

// Sets a condition directly on the model or the state. The presentations are only flagged here:
// unlike presentAgent() or presentSearch(), this neither expands the panel nor remembers what was
// shown before.
void apply(Hold hold, FakePanelModel &model, NotchPanelController &controller, QQmlEngine &engine)
{
    NotchPanelState &state = controller.panelState();
    switch (hold) {
    case Hold::dictionary: model.dictionaryFocused = true; break;
    case Hold::devTools: model.devToolsFocused = true; break;
    case Hold::autoDismiss: model.held = true; break;
    case Hold::adhan: model.adhan = true; break;
    case Hold::agentRunning: model.agentRunning = true; break;
    case Hold::agentComposer: state.setAgentPresented(true); break;
    case Hold::palette: state.setSearchPresented(true); break;
    case Hold::welcome: state.setWelcomePresented(true); break;
    case Hold::editing: editField(controller, engine); break;
    }
}

} // namespace

/// How the panel opens and closes: hover and its collapse delay, expand commands, a click
/// elsewhere and Escape, and the presentations that open in it.
class tst_NotchPanelHover : public QObject
{
    Q_OBJECT

public:
    // Has to run before the application object exists, as Qt Quick chooses its backend with the
    // first window.
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void leavingAndComingBackKeepsItOpen();
    void nothingSchedulesACollapse_data();
    void nothingSchedulesACollapse();
    void theDeadlineLooksAgain_data();
    void theDeadlineLooksAgain();
    void hoverWithoutExpansionFeedsTheDecorations();
    void noExpansionWhileLocked();
    void expandCommands();
    void expandingAgainResetsThePull();
    void escapeStepsBack();
    void clickOutside_data();
    void clickOutside();
    void clicksOnOwnWindows_data();
    void clicksOnOwnWindows();
    void theApplicationsOwnClicksAndKeysReachTheController();
    void clicksInOtherApplicationsArePostedChecks();
    void onlyThePointersPanelWritesTheModel();

    void welcomeOpensAndClosesByItself();
    void twoWelcomeCallsGiveOne();
    void noWelcome_data();
    void noWelcome();
    void aClickEndsTheWelcome();
    void theWelcomeEndsOnTheCompactView_data();
    void theWelcomeEndsOnTheCompactView();
    void presentationsRestore_data();
    void presentationsRestore();

private:
    // Shared by the tests that create a text field. As a member it outlives the panels, which are
    // local to each test, and so also the fields inside them.
    QQmlEngine m_engine;
};

// The collapse delay is 0.65 s here. Coming back after 0.4 s cancels the collapse, and leaving
// again starts the full delay anew: the panel is still open after 0.64 s and closed 0.01 s later.
void tst_NotchPanelHover::leavingAndComingBackKeepsItOpen()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    f.source.pointer = overPanel;
    panel.controller.handleHover(true);
    QVERIFY(panel.expanded());
    QVERIFY(f.model.expanded);
    // An opening panel has its full frame at once, without the clock being advanced.
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);

    f.source.pointer = away;
    panel.controller.handleHover(false);
    QVERIFY(panel.controller.collapsePending());
    panel.clock.advance(0.4);
    f.source.pointer = overPanel;
    panel.controller.handleHover(true);
    QVERIFY(!panel.controller.collapsePending());
    // Runs well past the first deadline of 0.65 s, so a collapse that had been hidden but not
    // cancelled would show.
    panel.clock.advance(2);
    QVERIFY(panel.expanded());

    f.source.pointer = away;
    panel.controller.handleHover(false);
    panel.clock.advance(0.64);
    QVERIFY(panel.expanded());
    panel.clock.advance(0.01);
    QVERIFY(!panel.expanded());
    QVERIFY(!f.model.expanded);
    QVERIFY(!panel.controller.collapsePending());
}

// Every condition here stops a collapse. The last five also stop a hover from opening the panel;
// the first four do not.
void tst_NotchPanelHover::nothingSchedulesACollapse_data()
{
    QTest::addColumn<Hold>("hold");
    QTest::addColumn<bool>("blocksExpansion");
    QTest::newRow("dictionary field focused") << Hold::dictionary << false;
    QTest::newRow("developer field focused") << Hold::devTools << false;
    QTest::newRow("auto-dismiss held") << Hold::autoDismiss << false;
    QTest::newRow("field being edited") << Hold::editing << false;
    QTest::newRow("adhan playing") << Hold::adhan << true;
    QTest::newRow("agent running") << Hold::agentRunning << true;
    QTest::newRow("agent composer") << Hold::agentComposer << true;
    QTest::newRow("search palette") << Hold::palette << true;
    QTest::newRow("welcome") << Hold::welcome << true;
}

void tst_NotchPanelHover::nothingSchedulesACollapse()
{
    QFETCH(Hold, hold);
    QFETCH(bool, blocksExpansion);
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    apply(hold, f.model, panel.controller, m_engine);
    f.source.pointer = overPanel;
    panel.controller.handleHover(true);
    QCOMPARE(panel.expanded(), !blocksExpansion);
    // The glow reacts to the pointer even where the hover is not allowed to expand the panel.
    QVERIFY(panel.controller.glowView().hoverBoost());

    // A direct command opens the panel where the hover could not, so all rows go on from an
    // expanded panel.
    if (!panel.expanded())
        panel.controller.setExpanded(true);
    if (hold == Hold::welcome || hold == Hold::agentComposer || hold == Hold::palette)
        apply(hold, f.model, panel.controller, m_engine); // the expansion above ended a welcome
    f.source.pointer = away;
    panel.controller.handleHover(false);
    // The condition is already there when the pointer leaves, so no collapse is scheduled at all.
    // Advancing 5 s then shows that none comes later either.
    QVERIFY(!panel.controller.collapsePending());
    panel.clock.advance(5);
    QVERIFY(panel.expanded());
}

// Here the collapse is already scheduled when the condition appears. The controller has to check
// again at the deadline, as what it saw when the pointer left is out of date by then.
void tst_NotchPanelHover::theDeadlineLooksAgain_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("nothing") << u"nothing"_s << false;
    QTest::newRow("over a popup a card opened") << u"popup"_s << true;
    QTest::newRow("over a tool window") << u"tool"_s << true;
    // An ordinary window of the application does not count as part of the panel, even with the
    // pointer over it. Popups and tool windows do.
    QTest::newRow("over the Dashboard") << u"dashboard"_s << false;
    QTest::newRow("back over the panel") << u"panel"_s << true;
    QTest::newRow("in the window's transparent rest") << u"rest"_s << false;
    QTest::newRow("dictionary field focused") << u"dictionary"_s << true;
    QTest::newRow("auto-dismiss held") << u"held"_s << true;
    QTest::newRow("composer") << u"composer"_s << true;
    QTest::newRow("palette") << u"palette"_s << true;
    QTest::newRow("field being edited") << u"editing"_s << true;
}

void tst_NotchPanelHover::theDeadlineLooksAgain()
{
    QFETCH(QString, at);
    QFETCH(bool, staysOpen);
    HoverFixture f;
    // Set explicitly, so that the steps further down can be measured against a deadline of 0.5 s.
    f.model.delay = 0.5;
    HoverPanel panel(f.model, f.source);
    f.source.pointer = overPanel;
    panel.controller.handleHover(true);
    f.source.pointer = away;
    panel.controller.handleHover(false);
    QVERIFY(panel.controller.collapsePending());

    // Declared outside the branches so that the window is still open when the deadline is reached.
    std::unique_ptr<QWindow> window;
    if (at == "popup"_L1)
        window = ownWindow(Qt::Popup, awayInQt);
    else if (at == "tool"_L1)
        window = ownWindow(Qt::Tool | Qt::FramelessWindowHint, awayInQt);
    else if (at == "dashboard"_L1)
        window = ownWindow(Qt::Window, awayInQt);
    else if (at == "panel"_L1)
        f.source.pointer = overPanel;
    else if (at == "rest"_L1) {
        // A shorter deck: the content shrinks at once, the window 0.31 s later.
        f.model.values.layoutCardRowsHeight = 146;
        // With card rows of 146 the content is 78 + 146 - 4 = 220 high, while the window keeps its
        // 420 for now. The two frames differ, and this row needs that difference.
        panel.controller.refreshLayout(true);
        QCOMPARE(panel.controller.panelFrame(), expandedFrame);
        QVERIFY(panel.controller.visualPanelFrame().height() < expandedFrame.height());
        // y is 562 + 20 = 582. That is inside the window's old frame, which starts at 562, but
        // below the content, which now starts at 982 - 220 = 762. Only what is drawn counts as
        // being over the panel.
        f.source.pointer = QPointF(756, expandedFrame.y() + 20);
        QVERIFY(!panel.controller.visualPanelFrame().contains(f.source.pointer));
        panel.clock.advance(0.2);
    } else if (at == "dictionary"_L1)
        f.model.dictionaryFocused = true;
    else if (at == "held"_L1)
        f.model.held = true;
    else if (at == "composer"_L1)
        panel.controller.panelState().setAgentPresented(true);
    else if (at == "palette"_L1)
        panel.controller.panelState().setSearchPresented(true);
    else if (at == "editing"_L1)
        editField(panel.controller, m_engine);
    // A window that is not shown yet could not be found under the pointer, so the deadline has to
    // wait for it.
    if (window)
        QTRY_VERIFY(window->isVisible());

    // The rest row has already used 0.2 s, so 0.3 s takes it to the same deadline of 0.5 s as the
    // others.
    panel.clock.advance(at == "rest"_L1 ? 0.3 : 0.5);
    QCOMPARE(panel.expanded(), staysOpen);
}

// Switching off expansion on hover must not switch off the hover itself: the glow still brightens
// when the pointer comes and dims when it leaves.
void tst_NotchPanelHover::hoverWithoutExpansionFeedsTheDecorations()
{
    HoverFixture f;
    f.model.hoverExpands = false;
    HoverPanel panel(f.model, f.source);
    panel.controller.handleHover(true);
    QVERIFY(!panel.expanded());
    QVERIFY(panel.controller.glowView().hoverBoost());
    panel.controller.handleHover(false);
    QVERIFY(!panel.controller.glowView().hoverBoost());
    panel.clock.advance(1);
    QVERIFY(!panel.expanded());
}

// While the screen is locked, none of the five ways tried here opens the panel: hover,
// setExpanded, the toggle command, the search and the agent. The model's flag must stay false too.
void tst_NotchPanelHover::noExpansionWhileLocked()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.setScreenLocked(true);
    panel.controller.handleHover(true);
    QVERIFY(!panel.expanded());
    panel.controller.setExpanded(true);
    panel.controller.applyExpandCommand(std::nullopt);
    panel.controller.presentSearch();
    panel.controller.presentAgent();
    QVERIFY(!panel.expanded());
    QVERIFY(!f.model.expanded);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
}

// A command without a value toggles, one with a value sets. Sending true twice therefore leaves
// the panel open, where two toggles would close it again.
void tst_NotchPanelHover::expandCommands()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.applyExpandCommand(std::nullopt);
    QVERIFY(panel.expanded());
    QCOMPARE(panel.controller.panelFrame(), expandedFrame);
    panel.controller.applyExpandCommand(std::nullopt);
    QVERIFY(!panel.expanded());
    panel.controller.applyExpandCommand(false);
    QVERIFY(!panel.expanded());
    panel.controller.applyExpandCommand(true);
    panel.controller.applyExpandCommand(true);
    QVERIFY(panel.expanded());
    QVERIFY(f.model.expanded);
}

void tst_NotchPanelHover::expandingAgainResetsThePull()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.setGesturePullOffset(24);
    // The pull makes the window 38 + 24 = 62 high, but from the event loop, hence the wait instead
    // of a direct comparison.
    QTRY_VERIFY(panel.controller.panelFrame().height() > compactFrame.height());
    // A collapse of a compact panel changes nothing but the pull, and lays out at once: the
    // window shrinks after its delay.
    panel.controller.setExpanded(false);
    // The window is still tall at this point, and the smaller size is only noted as its target.
    // Advancing the clock lets the shrink happen.
    QVERIFY(panel.controller.pendingShrinkTarget());
    panel.clock.advance(1);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
}

// One Escape undoes one thing: first the dictionary field's focus, then the developer field's, and
// after that the panel closes. A held auto-dismiss blocks that last step but not the closing of
// the composer or the palette.
void tst_NotchPanelHover::escapeStepsBack()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.setExpanded(true);
    f.model.dictionaryFocused = true;
    f.model.devToolsFocused = true;
    panel.controller.handleEscape();
    QVERIFY(!f.model.dictionaryFocused);
    QVERIFY(f.model.devToolsFocused);
    QVERIFY(panel.expanded());
    panel.controller.handleEscape();
    QVERIFY(!f.model.devToolsFocused);
    QVERIFY(panel.expanded());

    f.model.held = true;
    panel.controller.handleEscape();
    QVERIFY(panel.expanded());
    f.model.held = false;

    // The composer and the palette close first, held or not.
    panel.controller.presentAgent();
    f.model.held = true;
    panel.controller.handleEscape();
    // For the composer the controller only asks the model to dismiss it, and the fake counts the
    // request. The test then ends the presentation itself with dismissAgent().
    QCOMPARE(f.model.agentDismissals, 1);
    panel.controller.dismissAgent();
    panel.controller.presentSearch();
    QQuickItem *field = editField(panel.controller, m_engine);
    panel.controller.handleEscape();
    QVERIFY2(panel.controller.panelState().searchPresented(), "the palette's field takes its own Escape");
    // While a field is being edited, Escape belongs to that field. Once it gives up the focus, the
    // next Escape reaches the palette.
    field->setFocus(false);
    panel.controller.handleEscape();
    QVERIFY(!panel.controller.panelState().searchPresented());
    // The deck was open before the palette, so closing the palette goes back to it. It takes one
    // more Escape to collapse the panel.
    QVERIFY(panel.expanded());
    f.model.held = false;

    panel.controller.handleEscape();
    QVERIFY(!panel.expanded());
}

// A click elsewhere ends text editing and the palette and closes the panel. The composer stays
// until the model ends it, and a held auto-dismiss keeps the panel open.
void tst_NotchPanelHover::clickOutside_data()
{
    QTest::addColumn<Hold>("hold");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("composer") << Hold::agentComposer << true;
    QTest::newRow("palette over a compact panel") << Hold::palette << false;
    QTest::newRow("dictionary field") << Hold::dictionary << false;
    QTest::newRow("field being edited") << Hold::editing << false;
    QTest::newRow("auto-dismiss held") << Hold::autoDismiss << true;
}

void tst_NotchPanelHover::clickOutside()
{
    QFETCH(Hold, hold);
    QFETCH(bool, staysOpen);
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    // The composer and the palette are opened through the controller here, since closing them
    // depends on what it remembered when they were presented.
    if (hold == Hold::agentComposer)
        panel.controller.presentAgent();
    else if (hold == Hold::palette)
        panel.controller.presentSearch();
    else {
        panel.controller.setExpanded(true);
        apply(hold, f.model, panel.controller, m_engine);
    }
    f.source.pointer = away;
    panel.controller.dismissIfOutside();
    QCOMPARE(panel.expanded(), staysOpen);
    // The click produces one request to the model for the composer and none for the other rows.
    QCOMPARE(f.model.agentDismissals, hold == Hold::agentComposer ? 1 : 0);
    QVERIFY(!panel.controller.panelState().searchPresented());
    QVERIFY(!f.model.dictionaryFocused);
    QVERIFY(!panel.controller.fieldIsBeingEdited());
}

// Whether a click counts as outside depends on the window under the pointer. Popups and tool
// windows belong to the panel's own interaction and leave it open; ordinary windows and dialogs
// close it.
void tst_NotchPanelHover::clicksOnOwnWindows_data()
{
    QTest::addColumn<bool>("onPanel");
    // Flags of a window of the application under the pointer; none when there is none.
    QTest::addColumn<std::optional<Qt::WindowFlags>>("window");
    QTest::addColumn<bool>("staysOpen");
    using Flags = std::optional<Qt::WindowFlags>;
    QTest::newRow("the panel itself") << true << Flags() << true;
    QTest::newRow("a menu the panel opened") << false << Flags(Qt::Popup) << true;
    QTest::newRow("an untitled tool window") << false << Flags(Qt::Tool | Qt::FramelessWindowHint) << true;
    QTest::newRow("the Dashboard") << false << Flags(Qt::Window) << false;
    QTest::newRow("a dialog") << false << Flags(Qt::Dialog) << false;
    // As a popup this window would keep the panel open. Since it lets input through, it is passed
    // over, and the click counts as outside.
    QTest::newRow("a window ignoring the pointer")
        << false << Flags(Qt::Popup | Qt::WindowTransparentForInput) << false;
}

// No click is sent. dismissIfOutside() is what a click leads to, and it decides by the fake
// pointer and the application's visible windows.
void tst_NotchPanelHover::clicksOnOwnWindows()
{
    QFETCH(bool, onPanel);
    QFETCH(std::optional<Qt::WindowFlags>, window);
    QFETCH(bool, staysOpen);
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.setExpanded(true);
    QTRY_VERIFY(panel.controller.panel().isVisible());
    std::unique_ptr<QWindow> own;
    if (window) {
        own = ownWindow(*window, awayInQt);
        QTRY_VERIFY(own->isVisible());
    }
    f.source.pointer = onPanel ? overPanel : away;
    panel.controller.dismissIfOutside();
    QCOMPARE(panel.expanded(), staysOpen);
}

// Unlike the tests that call the controller's methods, this one sends key and mouse events to the
// real window and so checks that they arrive at the controller.
void tst_NotchPanelHover::theApplicationsOwnClicksAndKeysReachTheController()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.setExpanded(true);
    QQuickWindow &window = panel.controller.panel();
    QTRY_VERIFY(window.isVisible());
    f.model.dictionaryFocused = true;
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!f.model.dictionaryFocused);
    QVERIFY(panel.expanded());

    // A click the panel receives while the pointer is over it leaves it open.
    f.source.pointer = overPanel;
    // The position in the event is in the window's coordinates and lies within its 680 × 420.
    // Whether the click is inside is judged by the fake pointer, so both have to agree.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 300));
    QVERIFY(panel.expanded());
    // Escape as a user presses it, the pointer resting on the panel: the view has told the
    // controller of the hover (on its next frame), which a collapse then leaves as it is.
    QTRY_VERIFY(panel.controller.isHovering());
    // The dictionary field lost its focus to the first Escape, so nothing is left to step back
    // from and this one collapses the panel.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!panel.expanded());
}

void tst_NotchPanelHover::clicksInOtherApplicationsArePostedChecks()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    auto owned = std::make_unique<GlobalClickMonitor>();
    // The controller takes ownership in the next line, so a plain pointer is kept for emitting the
    // signal.
    GlobalClickMonitor *monitor = owned.get();
    panel.controller.setGlobalClickMonitor(std::move(owned));
    panel.controller.setExpanded(true);
    f.source.pointer = away;
    emit monitor->leftClicked();
    QVERIFY2(panel.expanded(), "the check runs from the event loop, after the click");
    QTRY_VERIFY(!panel.expanded());

    // None is left listening once the panel is closed.
    panel.controller.setExpanded(true);
    // A QPointer becomes null when its object is destroyed, so it can be checked after
    // closePanel() where the plain pointer could not be used.
    QPointer<GlobalClickMonitor> watched(monitor);
    panel.controller.closePanel();
    QVERIFY(watched.isNull());
}

// Two panels share one model, each on its own screen. Both may expand, but only the one on the
// pointer's screen stores the flag, as otherwise they would overwrite each other's value.
void tst_NotchPanelHover::onlyThePointersPanelWritesTheModel()
{
    HoverFixture f;
    f.model.values.selectedDisplay = -2;
    f.source.list = {plainScreen(laptop, 1), plainScreen(QRectF(1512, 0, 1920, 1080), 2)};
    // This point is on the first screen, which covers x 0 to 1512, so only the first panel may
    // write.
    f.source.pointer = QPointF(400, 400);
    HoverPanel first(f.model, f.source, 0);
    HoverPanel second(f.model, f.source, 1);
    second.controller.setExpanded(true);
    QVERIFY(second.expanded());
    QCOMPARE(f.model.flagStores, 0);
    QVERIFY(!f.model.expanded);
    first.controller.setExpanded(true);
    QVERIFY(first.expanded());
    // One store in total: the second panel added none, and the first wrote its change once.
    QCOMPARE(f.model.flagStores, 1);
    QVERIFY(f.model.expanded);
}

void tst_NotchPanelHover::welcomeOpensAndClosesByItself()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.presentWelcome();
    panel.clock.advance(0.34);
    QVERIFY(!panel.controller.panelState().welcomePresented());
    panel.clock.advance(0.01);
    QVERIFY(panel.controller.panelState().welcomePresented());
    QVERIFY(panel.expanded());
    QVERIFY(f.model.expanded);

    // A resting pointer neither expands further nor keeps it open.
    f.source.pointer = overPanel;
    panel.controller.handleHover(true);
    QVERIFY(!panel.controller.collapsePending());
    panel.clock.advance(2.99);
    QVERIFY(panel.controller.panelState().welcomePresented());
    panel.clock.advance(0.01);
    QVERIFY(!panel.controller.panelState().welcomePresented());
    // The panel closes together with the greeting, without the collapse delay that follows a
    // hover.
    QVERIFY(!panel.expanded());
    QVERIFY(!f.model.expanded);
    QVERIFY(!panel.controller.collapsePending());
}

void tst_NotchPanelHover::twoWelcomeCallsGiveOne()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    QSignalSpy welcomes(&panel.controller.panelState(), &NotchPanelState::welcomePresentedChanged);
    panel.controller.presentWelcome();
    panel.clock.advance(0.2);
    // The second call comes while the first is still waiting and starts the delay again: the
    // greeting is due at 0.2 + 0.35 = 0.55 s, not at 0.35 s. At 0.4 s it is therefore not up yet.
    panel.controller.presentWelcome();
    panel.clock.advance(0.2);
    QVERIFY(!panel.controller.panelState().welcomePresented());
    panel.clock.advance(0.15);
    QVERIFY(panel.controller.panelState().welcomePresented());
    // A call while it is up leaves its end in place.
    panel.controller.presentWelcome();
    panel.clock.advance(3.0);
    QVERIFY(!panel.expanded());
    // One change to shown and one back. A second greeting, or one that restarted, would add to the
    // count.
    QCOMPARE(welcomes.count(), 2);
}

// In these four states the greeting is refused when it is asked for, not put off until the state
// ends.
void tst_NotchPanelHover::noWelcome_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("expanded") << u"expanded"_s;
    QTest::newRow("composer") << u"composer"_s;
    QTest::newRow("palette") << u"palette"_s;
    QTest::newRow("locked") << u"locked"_s;
}

void tst_NotchPanelHover::noWelcome()
{
    QFETCH(QString, state);
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    if (state == "expanded"_L1)
        panel.controller.setExpanded(true);
    else if (state == "composer"_L1)
        panel.controller.presentAgent();
    else if (state == "palette"_L1)
        panel.controller.presentSearch();
    else
        panel.controller.setScreenLocked(true);
    // The panel is open in three of the rows and compact in the locked one, so the result is
    // compared with what it was before the call.
    const bool expanded = panel.expanded();
    panel.controller.presentWelcome();
    // Longer than the 0.35 s delay and the 3 s of display together, so neither a late start nor a
    // late end can go unnoticed.
    panel.clock.advance(5);
    QVERIFY(!panel.controller.panelState().welcomePresented());
    QCOMPARE(panel.expanded(), expanded);
}

void tst_NotchPanelHover::aClickEndsTheWelcome()
{
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    panel.controller.presentWelcome();
    panel.clock.advance(0.35);
    QVERIFY(panel.controller.panelState().welcomePresented());
    f.source.pointer = away;
    panel.controller.dismissIfOutside();
    QVERIFY(!panel.expanded());
    QVERIFY(!panel.controller.panelState().welcomePresented());
    // The greeting's own end never comes: a later expansion stays.
    panel.controller.setExpanded(true);
    // The greeting would have ended within 3 s. If its timer were still running, it would close
    // the panel that was just opened.
    panel.clock.advance(5);
    QVERIFY(panel.expanded());
}

void tst_NotchPanelHover::theWelcomeEndsOnTheCompactView_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("by itself") << false;
    QTest::newRow("by a click") << true;
}

// The root view builds whatever content the flags choose at each change; passing through the
// expanded content on the way out of the greeting would build the whole deck for nothing.
void tst_NotchPanelHover::theWelcomeEndsOnTheCompactView()
{
    QFETCH(bool, byClick);
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    NotchPanelState &state = panel.controller.panelState();
    panel.controller.presentWelcome();
    panel.clock.advance(0.35);
    QVERIFY(state.welcomePresented());

    QList<NotchContent::Kind> shown;
    // Runs inside the change signals and asks which content the flags select at that instant. This
    // catches states that last only between two setters and are gone when the call returns.
    const auto record = [&] {
        shown.append(NotchContent::choose({.searchPresented = state.searchPresented(),
                                           .agentPresented = state.agentPresented(),
                                           .welcomePresented = state.welcomePresented(),
                                           .isExpanded = state.isExpanded()}));
    };
    // Both signals are needed, as the flags change one after the other. If the welcome flag were
    // cleared with isExpanded still set, the choice at that moment would be the expanded deck.
    connect(&state, &NotchPanelState::welcomePresentedChanged, this, record);
    connect(&state, &NotchPanelState::isExpandedChanged, this, record);
    if (byClick) {
        f.source.pointer = away;
        panel.controller.dismissIfOutside();
    } else {
        panel.clock.advance(3.0);
    }
    QVERIFY(!state.welcomePresented());
    // Without any recorded change the next check would pass for nothing, and last() must not be
    // called on an empty list.
    QVERIFY(!shown.isEmpty());
    QVERIFY2(!shown.contains(NotchContent::Kind::Expanded), "the deck was built on the way out");
    QCOMPARE(shown.last(), NotchContent::Kind::Compact);
}

// Closing a presentation goes back to what was there before it. A greeting counts as compact,
// since it is over by then, and a composer whose run is still going closes to compact even over an
// open deck.
void tst_NotchPanelHover::presentationsRestore_data()
{
    QTest::addColumn<bool>("agent");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("stillRunning");
    QTest::addColumn<bool>("expandedAfter");
    QTest::newRow("palette over a compact panel") << false << u"compact"_s << false << false;
    QTest::newRow("palette over the deck") << false << u"expanded"_s << false << true;
    QTest::newRow("palette during the welcome") << false << u"welcome"_s << false << false;
    QTest::newRow("composer over the deck") << true << u"expanded"_s << false << true;
    QTest::newRow("composer, run still going") << true << u"expanded"_s << true << false;
    QTest::newRow("composer during the welcome") << true << u"welcome"_s << false << false;
}

void tst_NotchPanelHover::presentationsRestore()
{
    QFETCH(bool, agent);
    QFETCH(QString, before);
    QFETCH(bool, stillRunning);
    QFETCH(bool, expandedAfter);
    HoverFixture f;
    HoverPanel panel(f.model, f.source);
    if (before == "expanded"_L1) {
        // The deck is open because the pointer rests on it; one the pointer left collapses
        // once the palette closes (the palette's own test on the model).
        f.source.pointer = overPanel;
        panel.controller.setExpanded(true);
    } else if (before == "welcome"_L1) {
        panel.controller.presentWelcome();
        panel.clock.advance(0.35);
        QVERIFY(panel.controller.panelState().welcomePresented());
    }
    // Presenting over a greeting replaces it: the panel stays expanded, but the welcome flag has
    // to be cleared.
    if (agent)
        panel.controller.presentAgent();
    else
        panel.controller.presentSearch();
    QVERIFY(panel.expanded());
    QVERIFY(!panel.controller.panelState().welcomePresented());
    // Presenting twice keeps what the first call remembered.
    agent ? panel.controller.presentAgent() : panel.controller.presentSearch();
    // Gives the presentation a focused field. If the focus outlived the dismissal, the panel would
    // still count as being edited and would not collapse on its own.
    editField(panel.controller, m_engine);
    QVERIFY(panel.controller.fieldIsBeingEdited());

    // Set before the dismissal, because dismissAgent() is what looks at it to decide between the
    // deck and the compact view.
    f.model.agentRunning = stillRunning;
    agent ? panel.controller.dismissAgent() : panel.controller.dismissSearch();
    QCOMPARE(panel.expanded(), expandedAfter);
    QCOMPARE(f.model.expanded, expandedAfter);
    QVERIFY(!panel.controller.panelState().agentPresented());
    QVERIFY(!panel.controller.panelState().searchPresented());
    QVERIFY(!panel.controller.fieldIsBeingEdited());
    // Gives any leftover timer the chance to fire, such as the end of the greeting that was
    // replaced. The panel has to stay as the dismissal left it.
    panel.clock.advance(5);
    QCOMPARE(panel.expanded(), expandedAfter);
}

} // namespace NotchPanelHoverTest

// The generated .moc file is included below because the test class with its Q_OBJECT macro is
// defined in this .cpp file.
QTEST_MAIN(NotchPanelHoverTest::tst_NotchPanelHover)
#include "tst_NotchPanelHover.moc"
