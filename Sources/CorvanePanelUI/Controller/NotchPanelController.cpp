/*
 * Drives one notch panel: it turns settings, lock state, pointer and keyboard events into a frame
 * and moves the windows there. Most events end in layout(), either directly or through
 * requestLayout(), which merges requests on a zero timer. setExpanded() is the usual gate for
 * opening and closing, while the greeting, the agent composer and the search are flags in the
 * panel state that layout() turns into other frames. Delayed work is held in task members and
 * cancelled by resetting them. After closePanel() the m_closed flag makes the entry points return
 * early.
 */
#include "NotchPanelController.h"

#include "NotchGlowAndShoulders.h"
#include "NotchPanelGeometry.h"
#include "NotchPanelLockWatch.h"
#include "NotchPanelWindows.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/CompactWave/CompactWaveState.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceState.h"
#include "CorvaneModels/Geometry/NotchMotionPolicy.h"
#include "CorvaneModels/LockScreen/LockScreenPresentationPolicy.h"
#include "CorvanePanelUI/Controller/GlobalClickMonitor.h"
#include "CorvanePanelUI/Controller/PanelEventMonitor.h"
#include "CorvanePanelUI/Controller/PanelSessionMonitor.h"
#include "CorvanePanelUI/Deck/DeckLayoutTarget.h"
#include "CorvanePanelUI/Root/NotchRootItem.h"
#include "CorvanePanelUI/Screens/ScreenCoordinates.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/State/NotchRootState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Windows/NotchGlowPanel.h"
#include "CorvanePanelUI/Windows/NotchPanel.h"
#include "CorvanePanelUI/Windows/NotchShoulderPanel.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePanelUI/Windows/TopPinnedContainer.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QRegion>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The platforms the panel can stand on: X11 (also through XWayland), and the headless ones
// the tests use.
bool platformHasDisplay()
{
    // On other platforms the controller is still built, but layout() returns at once, the panel is
    // not shown and there is no global click monitor.
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb"_L1 || platform == "offscreen"_L1 || platform == "minimal"_L1;
}

} // namespace

// The order of construction follows what each part needs: the windows take the window system and
// an engine, the glow and shoulders take the windows and the state, and the root view is hung in
// the panel window. A null window system selects the platform's own, and a null engine is replaced
// by one owned here.
NotchPanelController::NotchPanelController(NotchPanelModel &model, PanelScreenSource &screens,
                                           std::optional<int> forcedScreenIndex, SleepClock &clock,
                                           std::unique_ptr<PanelWindowSystem> windowSystem, QQmlEngine *engine,
                                           QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_screens(screens)
    , m_clock(clock)
    , m_windowSystem(windowSystem ? std::move(windowSystem) : PanelWindowSystem::forPlatform())
    , m_forcedScreenIndex(forcedScreenIndex)
{
    const NotchPanelSettings settings = m_model.settings();
    m_panelState = std::make_unique<NotchPanelState>(
        NotchMotionPolicy::conservesEnergy(settings.lowPower, ThermalState::nominal));

    // The display's ID is noted beside the index, since an index alone could mean another display
    // once the list changes. An index outside the list leaves the ID unset.
    if (m_forcedScreenIndex) {
        const QList<PanelScreen> list = m_screens.screens();
        if (*m_forcedScreenIndex >= 0 && *m_forcedScreenIndex < list.size())
            m_forcedDisplayID = list.at(*m_forcedScreenIndex).displayID;
    }

    m_lockWatch = std::make_unique<NotchPanelLockWatch>(m_clock);
    // The panel is collapsed before it is hidden, so that it comes back compact after the unlock.
    connect(m_lockWatch.get(), &NotchPanelLockWatch::locked, this, [this] {
        setExpanded(false);
        updateLockScreenPresentation();
    });
    connect(m_lockWatch.get(), &NotchPanelLockWatch::unlocked, this,
            &NotchPanelController::updateLockScreenPresentation);
    connect(m_lockWatch.get(), &NotchPanelLockWatch::wokeUnlocked, this,
            &NotchPanelController::updateLockScreenPresentation);
    // Sleeping screens only stop the glow's animation. Waking requests a layout pass, whose
    // updateGlow() starts it again if it is still wanted.
    connect(m_lockWatch.get(), &NotchPanelLockWatch::screensSlept, this, [this] {
        if (!m_closed)
            m_windows->glowView().setAnimationActive(false);
    });
    connect(m_lockWatch.get(), &NotchPanelLockWatch::screensWoke, this, [this] { requestLayout(false); });

    m_displayAvailable = platformHasDisplay();
    if (!m_displayAvailable) {
        static bool told = false; // once per process, however many panels are made
        if (!told)
            qWarning().noquote() << u"The notch panel needs an X11 display (or XWayland)."_s;
        told = true;
    }

    if (!engine) {
        m_ownEngine = std::make_unique<QQmlEngine>();
        engine = m_ownEngine.get();
    }
    m_windows = std::make_unique<NotchPanelWindows>(*m_windowSystem, m_screens, settings, *engine, m_displayAvailable);
    m_glowAndShoulders = std::make_unique<NotchGlowAndShoulders>(*m_windows, *m_windowSystem, *m_panelState);
    createRootView(*engine);
    // Lets eventFilter() see mouse presses before the panel window handles them.
    m_windows->panel().installEventFilter(this);

    // A zero single-shot timer fires once when control is back in the event loop, so several
    // requests made in one go cost a single pass.
    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(0);
    connect(&m_layoutTimer, &QTimer::timeout, this, [this] { layout(m_layoutIntent.consume()); });
    connect(&m_screens, &PanelScreenSource::screensChanged, this, &NotchPanelController::screenConfigurationChanged);
    connect(m_windowSystem.get(), &PanelWindowSystem::stackingChanged, this, &NotchPanelController::restack);

    m_localEventMonitor = std::make_unique<PanelEventMonitor>([this] { dismissIfOutside(); },
                                                              [this] { handleEscape(); });
    setGlobalClickMonitor(m_displayAvailable ? GlobalClickMonitor::forPlatform() : nullptr);

    m_model.restoreLockWallpaper();
    // The first pass gives the window its frame before it is shown, so it does not come up at a
    // default place and then jump.
    layout(false);
    if (m_displayAvailable) {
        m_windows->panel().show();
        m_windowSystem->raise(m_windows->panel());
        restack();
    }
}

NotchPanelController::~NotchPanelController()
{
    // Members are destroyed after this body, so the tasks and connections that call back into the
    // controller are ended first.
    closePanel();
}

// Builds the QML root and hangs it in the container. Features, appearance and compact wave come
// from the model where it has them; otherwise an instance owned here fills in, so those three view
// properties are not null.
void NotchPanelController::createRootView(QQmlEngine &engine)
{
    // Sized with the window where the window is placed (placePanel()).
    m_container = new TopPinnedContainer(m_windows->panel().contentItem());

    // Sized once to the largest screen (at least 1600 × 1000) and never again, so resizing the
    // window never lays the content out anew.
    qreal hostWidth = 1600;
    qreal hostHeight = 1000;
    // Width and height are maximised separately: screens of 2560 × 1080 and 1080 × 1920 give a
    // host of 2560 × 1920.
    for (const PanelScreen &screen : m_screens.screens()) {
        hostWidth = std::max(hostWidth, screen.frame.width());
        hostHeight = std::max(hostHeight, screen.frame.height());
    }

    FeatureRegistry *features = m_model.features();
    if (!features) {
        m_ownFeatures = std::make_unique<FeatureRegistry>();
        features = m_ownFeatures.get();
    }
    m_rootState = std::make_unique<NotchRootState>();
    m_rootState->setFeatures(*features);
    connect(m_rootState.get(), &NotchRootState::systemEventActionRequested, this,
            [this](SystemEventAction action) { m_model.performSystemEventAction(action); });
    connect(m_rootState.get(), &NotchRootState::hapticTickRequested, this, [this] { m_model.hapticTick(); });
    NotchAppearanceState *appearance = m_model.appearance();
    if (!appearance) {
        m_ownAppearance = std::make_unique<NotchAppearanceState>();
        appearance = m_ownAppearance.get();
    }
    CompactWaveState *wave = m_model.compactWave();
    if (!wave) {
        m_ownCompactWave = std::make_unique<CompactWaveState>();
        wave = m_ownCompactWave.get();
    }
    QQmlComponent component(&engine);
    component.setData("import Corvane.PanelUI\nNotchRootView {}", QUrl());
    // Initial properties are set before the component completes, so the view's bindings do not
    // first run against unset state objects.
    QObject *created = component.createWithInitialProperties(
        {{u"panelState"_s, QVariant::fromValue(m_panelState.get())}, {u"rootState"_s, QVariant::fromValue(m_rootState.get())},
         {u"features"_s, QVariant::fromValue(features)}, {u"look"_s, QVariant::fromValue(appearance)},
         {u"wave"_s, QVariant::fromValue(wave)},
         {u"deckTarget"_s, QVariant::fromValue(m_model.deckTarget())}},
        engine.rootContext());
    // The cast gives null both when creation failed and when the object has another type. The else
    // branch then puts an empty item in place, so that the sizing and parenting below need no
    // check, but m_rootItem stays null and has to be tested wherever it is used.
    m_rootItem = qobject_cast<NotchRootItem *>(created);
    m_rootView = m_rootItem;
    if (m_rootItem) {
        // The view's six callbacks; the connections end with the controller.
        connect(m_rootItem, &NotchRootItem::expandRequested, this, &NotchPanelController::expandFromView);
        connect(m_rootItem, &NotchRootItem::collapseRequested, this, &NotchPanelController::collapseFromView);
        connect(m_rootItem, &NotchRootItem::pullChanged, this, &NotchPanelController::setGesturePullOffset);
        connect(m_rootItem, &NotchRootItem::hoverChanged, this, &NotchPanelController::handleHover);
        connect(m_rootItem, &NotchRootItem::openDashboardRequested, this, &NotchPanelController::openDashboardFromView);
        connect(m_rootItem, &NotchRootItem::pdfDocumentOpened, this, &NotchPanelController::pdfDocumentOpened);
        connect(m_rootItem, &NotchRootItem::beamShownChanged, this, &NotchPanelController::updateBeamWindow);
        // The expanded panel's views are made from their file on first use, not with the root.
        connect(&m_windows->panel(), &QQuickWindow::frameSwapped, this, &NotchPanelController::preloadExpandedView,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    } else {
        qWarning().noquote() << "The panel's root view could not be made:" << component.errorString();
        delete created;
        m_rootView = new QQuickItem;
    }
    // C++ ownership keeps the QML garbage collector away from the item. Below, the visual parent
    // makes it draw inside the container, while the QObject parent deletes it together with the
    // container.
    QQmlEngine::setObjectOwnership(m_rootView, QQmlEngine::CppOwnership);
    m_rootView->setSize({hostWidth, hostHeight});
    m_rootView->setParentItem(m_container);
    m_rootView->setParent(m_container);
    m_container->pinChildren();
    // The beam's window mirrors the root view's place in the panel.
    m_windows->sizeBeamLayer(m_rootView->size());
    connect(&m_windows->panel(), &QWindow::visibleChanged, this, &NotchPanelController::updateBeamWindow);
}

// Runs from the event loop after the panel's first frame, so it does not delay that frame. It only
// loads the component asynchronously and creates nothing from it; keeping the component in the
// member keeps the loaded type at hand. With the empty fallback root there is nothing to load.
void NotchPanelController::preloadExpandedView()
{
    QQmlEngine *engine = qmlEngine(m_rootView);
    if (!engine || !m_rootItem || m_expandedViewPreload)
        return;
    m_expandedViewPreload = std::make_unique<QQmlComponent>(engine, m_rootItem->expandedViewFile(),
                                                            QQmlComponent::Asynchronous);
}

QQuickWindow &NotchPanelController::panel() const
{
    return m_windows->panel();
}

QQuickWindow &NotchPanelController::glowPanel() const
{
    return m_windows->glowPanel();
}

QQuickWindow &NotchPanelController::menuBarPanel() const
{
    return m_windows->menuBarPanel();
}

QQuickWindow &NotchPanelController::leftShoulderPanel() const
{
    return m_windows->leftShoulderPanel();
}

QQuickWindow &NotchPanelController::rightShoulderPanel() const
{
    return m_windows->rightShoulderPanel();
}

QQuickWindow &NotchPanelController::beamPanel() const
{
    return m_windows->beamPanel();
}

void NotchPanelController::refreshLayout(bool animated)
{
    layout(animated);
}

// Being hidden here and being hidden for a lock are separate reasons. Showing again leaves the
// panel out while m_hiddenForLock is set, and restoreAfterUnlock() tests m_panelsHidden in the
// same way, so either reason alone keeps it out of sight.
void NotchPanelController::setPanelsHidden(bool hidden)
{
    if (m_closed)
        return;
    m_panelsHidden = hidden;
    if (hidden) {
        m_windows->orderOutAll(true);
        return;
    }
    layout(false);
    if (m_displayAvailable && !m_hiddenForLock) {
        m_windows->panel().show();
        m_windowSystem->raise(m_windows->panel());
        restack();
    }
}

// May run twice, from a caller and again from the destructor; resetting tasks that are already
// gone does nothing. The keyboard is handed back first, while the window is still up. m_closed is
// set before the windows go out, so that the visibility signal this raises finds
// updateBeamWindow() returning early.
void NotchPanelController::closePanel()
{
    if (m_holdsKeyboard && m_windowSystem && m_windows) {
        m_holdsKeyboard = false;
        m_windowSystem->releaseKeyboardFocus(m_windows->panel());
    }
    m_lockWatch->close();
    m_localEventMonitor.reset();
    m_globalClickMonitor.reset();
    m_collapseTask.reset();
    m_welcomeTask.reset();
    m_shrinkTask.reset();
    m_pendingShrinkTarget.reset();
    m_noScreenRetry.reset();
    m_layoutTimer.stop();
    disconnect(&m_screens, nullptr, this, nullptr);
    if (m_windowSystem)
        disconnect(m_windowSystem.get(), nullptr, this, nullptr);
    m_closed = true;
    if (m_windows) {
        m_windows->orderOutAll(true);
        // Nothing of the beam's window follows the views as they go.
        disconnect(&m_windows->panel(), &QWindow::visibleChanged, this, nullptr);
        if (m_rootItem)
            disconnect(m_rootItem, &NotchRootItem::beamShownChanged, this, &NotchPanelController::updateBeamWindow);
    }
}

// False when no screen can be chosen. setExpanded() asks this to decide whether a panel tied to
// one screen may write the shared expanded flag.
bool NotchPanelController::containsPointerDisplay() const
{
    const QList<PanelScreen> screens = m_screens.screens();
    const std::optional<int> index = selectedScreenIndex(screens, m_model.settings());
    return index && screens.at(*index).frame.contains(m_screens.pointerLocation());
}

QList<qint64> NotchPanelController::ownedWindowNumbers() const
{
    if (!m_displayAvailable)
        return {};
    return m_windows->windowNumbers();
}

std::optional<int> NotchPanelController::selectedScreenIndex() const
{
    return selectedScreenIndex(m_screens.screens(), m_model.settings());
}

// The caller passes the list in because the result is an index into it: using that index on a list
// fetched separately could pick another screen or run past its end.
std::optional<int> NotchPanelController::selectedScreenIndex(const QList<PanelScreen> &screens,
                                                             const NotchPanelSettings &settings) const
{
    return NotchPanelGeometry::selectedScreenIndex(screens, settings, m_forcedScreenIndex, m_forcedDisplayID,
                                                   m_screens);
}

DisplayMetrics NotchPanelController::metrics(const PanelScreen &screen)
{
    return NotchPanelGeometry::metrics(screen);
}

QRectF NotchPanelController::restingFrame(const DisplayMetrics &metrics, bool expanded,
                                          const NotchPanelSettings &settings) const
{
    return NotchPanelGeometry::restingFrame(metrics, expanded, settings);
}

// Works everything visible out anew from the settings and the state, so a repeated call with the
// same input leads to the same frame. It takes over the expanded flag, picks the screen, computes
// the resting frame, lets presentations replace it, applies the pull and then places shoulders,
// glow and panel. The regions come last, as they are measured against the frame the panel window
// has just been given.
void NotchPanelController::layout(bool animated)
{
    if (m_closed || !m_displayAvailable)
        return;
    const NotchPanelSettings settings = m_model.settings();
    NotchPanelState &state = *m_panelState;

    // Without a forced screen the model's flag decides; a panel tied to a screen keeps its own, so
    // that several panels can differ.
    if (!m_forcedScreenIndex)
        state.setExpanded(m_model.isExpanded());

    const QList<PanelScreen> screens = m_screens.screens();
    const std::optional<int> index = selectedScreenIndex(screens, settings);
    if (!index) {
        retryWithoutScreen();
        return;
    }
    const PanelScreen &screen = screens.at(*index);
    const DisplayMetrics displayMetrics = metrics(screen);
    const bool housing = displayMetrics.hasHardwareNotch();
    state.setHardwareNotchWidth(housing ? displayMetrics.notchWidth : 0);
    state.setHardwareNotchHeight(housing ? displayMetrics.notchHeight : 0);
    NotchPanelWindows::orderOut(m_windows->menuBarPanel());

    QRectF frame = restingFrame(displayMetrics, state.isExpanded(), settings);

    // Presentations, each replacing the frame; the last that applies wins.
    const QRectF visible = screen.visibleFrame;
    const qreal eventHeight = settings.systemEventHeight;
    // Centres a box on the notch and hangs it from the screen's top edge: with centerX 960 and a
    // top of 1080, a box of 420 × 300 gets x 750 and y 780.
    const auto hanging = [&](qreal width, qreal height) {
        return QRectF(displayMetrics.centerX - width * 0.5, NotchPanelGeometry::maxY(screen.frame) - height, width,
                      height);
    };
    // The width stays 32 below the visible width on narrow screens: 400 visible gives 368, while
    // 1920 gives the full 420.
    if (state.welcomePresented())
        frame = hanging(std::min(visible.width() - 32, 420.0), std::min(visible.height(), 200 + eventHeight));
    // The inset is the notch's height but at least 24, and the frame grows by the same amount: a
    // notch of 32 above content of 200, with no event height, gives 232.
    if (state.lockScreenActive() && state.isExpanded()) {
        const qreal inset = std::max<qreal>(displayMetrics.notchHeight, 24);
        state.setLockScreenTopInset(inset);
        frame = hanging(std::min(visible.width() - 32, 420.0),
                        std::min(screen.frame.height(), inset + settings.lockScreenContentHeight + eventHeight));
    }
    // Takes the width of the frame chosen so far and replaces only the height.
    if (state.agentPresented())
        frame = hanging(frame.width(), std::min(settings.agentComposerHeight, visible.height()));
    if (state.searchPresented())
        frame = hanging(std::min(visible.width() - 32, 560.0), std::min(visible.height(), 420.0));

    // The compositing manager can start or stop while the panel is up. Each pass looks again, and
    // a change moves the beam between its own window and the panel.
    const bool compositor = m_windowSystem->hasCompositor();
    if (compositor != m_compositor) {
        m_compositor = compositor;
        updateBeamWindow();
    }
    // Without a compositing manager every change is instant: a growing transparent window
    // would show black.
    state.setAnimatesGeometry(animated && !state.conservesEnergy() && !settings.reduceMotion && compositor);
    // The state receives the size without the gesture's pull, which goes only into the target
    // below. visualPanelFrame() is built from this size and therefore leaves the pull out as well.
    state.setTargetWidth(frame.width());
    state.setTargetHeight(frame.height());

    QRectF target = frame;
    if (m_gesturePullOffset != 0) {
        // A pull moves the lower edge and keeps the top: a height of 200 with an offset of 40
        // becomes 240, while an offset of -250 stops at 1. The screen's height is the upper limit.
        const qreal pulled =
            std::min(std::max(frame.height() + m_gesturePullOffset, 1.0), screen.frame.height());
        target = QRectF(frame.x(), NotchPanelGeometry::maxY(screen.frame) - pulled, frame.width(), pulled);
    }

    const bool glowWanted = settings.ambientLightEnabled
        && (state.isExpanded() ? settings.ambientInExpandedView : settings.ambientInCompactView);
    m_glowAndShoulders->layoutShoulders(target, settings, state.isExpanded(), m_isHovering, windowsHeldOut());
    // A glow held out of sight (hidden panels, a locked screen) does not pulse either.
    m_glowAndShoulders->updateGlow(glowWanted && compositor && !windowsHeldOut(), frame, animated, settings,
                                   windowsHeldOut());
    resizePanel(target, animated, state.conservesEnergy() || settings.reduceMotion || !compositor);
    updatePanelRegions();
}

// Polls for as long as no screen can be chosen: each retry runs layout(), which comes back here
// until one is found.
void NotchPanelController::retryWithoutScreen()
{
    // One pending retry at most: further passes while it waits join it.
    if (m_noScreenRetry)
        return;
    m_noScreenRetry = m_clock.wakeAt(
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(noScreenRetryDelay)), [this] {
            // Cleared before layout(), as the guard above would otherwise take this finished retry
            // for a waiting one and end the polling.
            m_noScreenRetry.reset();
            layout(false);
        });
}

// The intent gathers the animated flag of the requests until the timer fires. Starting the timer
// again just keeps the one pass pending.
void NotchPanelController::requestLayout(bool animated)
{
    m_layoutIntent.request(animated);
    m_layoutTimer.start();
}

// Not animated, as the window has to follow the gesture step by step.
void NotchPanelController::setGesturePullOffset(qreal offset)
{
    if (m_gesturePullOffset == offset)
        return;
    m_gesturePullOffset = offset;
    requestLayout(false);
}

void NotchPanelController::expandFromView()
{
    setExpanded(true);
}

void NotchPanelController::collapseFromView()
{
    setExpanded(false);
}

// A pending collapse is cancelled even if this call then changes nothing, as a direct request
// overrides an earlier delay. It returns without a layout when the lock forbids expanding, or when
// the panel already has the wanted state, no greeting is up and no pull is active. An active pull
// needs the pass even in the same state, to bring the panel back to its resting height.
void NotchPanelController::setExpanded(bool expanded)
{
    if (m_closed)
        return;
    m_collapseTask.reset();
    if (expanded
        && !LockScreenPresentationPolicy::allowsExpansion(m_lockWatch->isLocked(), m_panelState->lockScreenActive()))
        return;
    const bool welcomeWasUp = m_panelState->welcomePresented();
    m_welcomeTask.reset();
    if (!welcomeWasUp && m_panelState->isExpanded() == expanded && m_gesturePullOffset == 0)
        return;

    m_gesturePullOffset = 0;
    // Collapsing out of the greeting goes straight to the compact view: ending the greeting
    // first would build the whole deck for a moment, and keep its memory.
    if (!expanded)
        m_panelState->setExpanded(false);
    m_panelState->setWelcomePresented(false);
    m_panelState->setExpanded(expanded);
    if (!expanded)
        releaseKeyboard();
    // A panel of one screen among several keeps its own flag; the model mirrors the one under
    // the pointer. The panel that follows the display choice goes through the model itself.
    if (!m_forcedScreenIndex)
        m_model.setExpanded(expanded);
    else if (containsPointerDisplay())
        m_model.storeExpanded(expanded);
    // The pass below covers whatever was queued. A request left over would run a second pass right
    // after it, possibly without animation.
    m_layoutTimer.stop();
    m_layoutIntent = {};
    layout(true);
}

// No value means toggle: an empty command collapses an expanded panel and expands a compact one.
void NotchPanelController::applyExpandCommand(std::optional<bool> expand)
{
    setExpanded(expand.value_or(!m_panelState->isExpanded()));
}

// Entering cancels a waiting collapse and leaving starts a new delay. Repeated reports of the same
// side are dropped, so they cannot restart that delay. While the greeting, composer, search, a
// busy agent or the adhan holds the panel, only the glow and the beam react.
void NotchPanelController::handleHover(bool inside)
{
    if (m_closed || inside == m_isHovering)
        return;
    m_collapseTask.reset();
    m_isHovering = inside;
    m_windows->glowView().setHoverBoost(inside);
    m_glowAndShoulders->updateShoulderBeam(m_model.settings(), m_isHovering);

    const NotchPanelState &state = *m_panelState;
    const NotchPanelSettings settings = m_model.settings();
    if (state.welcomePresented() || state.agentPresented() || settings.agentBusy || state.searchPresented()
        || settings.adhanPlaying)
        return;
    if (inside) {
        if (settings.expandOnHover && LockScreenPresentationPolicy::expandsOnHover(m_lockWatch->isLocked()))
            setExpanded(true);
        return;
    }
    if (panelFieldFocused(settings) || autoDismissHeld(settings) || fieldIsBeingEdited())
        return;
    scheduleCollapse(settings.collapseDelay);
}

// Assigning the task drops an earlier one, so only the latest delay counts.
void NotchPanelController::scheduleCollapse(double delay)
{
    const SleepClock::Duration deadline =
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(delay));
    m_collapseTask = m_clock.wakeAt(deadline, [this] {
        // Ending the task destroys this closure: nothing of it is read afterwards.
        NotchPanelController *self = this;
        self->m_collapseTask.reset();
        self->collapseAfterDelay();
    });
}

// Checks again much of what held when the pointer left, since a field may have gained focus or a
// menu opened during the delay. The pointer is tested against the frame the content settles in,
// because the window itself can still be larger during a staged shrink.
void NotchPanelController::collapseAfterDelay()
{
    if (m_closed)
        return;
    const NotchPanelState &state = *m_panelState;
    const NotchPanelSettings settings = m_model.settings();
    if (panelFieldFocused(settings) || autoDismissHeld(settings) || state.agentPresented() || state.searchPresented()
        || fieldIsBeingEdited() || pointerInOwnedPopover())
        return;
    if (visualPanelFrame().contains(m_screens.pointerLocation()))
        return;
    setExpanded(false);
}

// These two fields report their focus through the settings; other text fields are found through
// the window by fieldIsBeingEdited().
bool NotchPanelController::panelFieldFocused(const NotchPanelSettings &settings)
{
    return settings.dictionaryFieldFocused || settings.devToolsFieldFocused;
}

// Holds off the delayed collapse, the click outside and Escape. A direct setExpanded(false), as on
// locking, does not ask it.
bool NotchPanelController::autoDismissHeld(const NotchPanelSettings &settings)
{
    return settings.suppressAutoDismiss || settings.layoutEditing;
}

bool NotchPanelController::fieldIsBeingEdited() const
{
    const QQuickItem *item = m_windows ? m_windows->panel().activeFocusItem() : nullptr;
    // The text item classes are private to Qt Quick, so they are recognised by name. inherits()
    // also matches derived types such as the TextField and TextArea of Qt Quick Controls.
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

void NotchPanelController::releaseFieldFocus()
{
    // The item gives its focus back to its scope: no field keeps it.
    if (!m_windows)
        return;
    QQuickItem *item = m_windows->panel().activeFocusItem();
    if (item && item != m_windows->panel().contentItem())
        item->setFocus(false);
}

// The pointer is reported with y growing upwards, while QWindow::geometry() has y growing
// downwards; tests against window geometry need the flipped point.
QPointF NotchPanelController::pointerInQt() const
{
    return flipScreenPoint(m_screens.pointerLocation(), m_screens.primaryBottom());
}

// Looks through the application's visible top-level windows for an untitled one under the pointer,
// such as a menu, a tool tip or a frameless popover. The panel itself is left out, as are windows
// transparent for input, since a click there goes to whatever lies beneath.
bool NotchPanelController::pointerInOwnedPopover() const
{
    const QPointF pointer = pointerInQt();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [&](const QWindow *window) {
        if (window == &m_windows->panel() || !window->isVisible()
            || window->flags().testFlag(Qt::WindowTransparentForInput))
            return false;
        const Qt::WindowType type = window->type();
        const bool untitled = type == Qt::Popup || type == Qt::Tool || type == Qt::ToolTip || type == Qt::Sheet
            || window->flags().testFlag(Qt::FramelessWindowHint);
        return untitled && QRectF(window->geometry()).contains(pointer);
    });
}

// Only arms a delay of 0.35 seconds; whether the greeting may start is decided when it ends.
// Another call within that time replaces the task and starts the delay anew.
void NotchPanelController::presentWelcome()
{
    // A second call while the greeting is up would cancel its end and leave the panel open.
    if (m_closed || m_panelState->welcomePresented())
        return;
    m_welcomeTask = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(0.35)),
                                   [this] {
                                       NotchPanelController *self = this;
                                       self->startWelcome();
                                   });
}

void NotchPanelController::startWelcome()
{
    // Called from the task's own closure, which this ends: only members are used from here on.
    m_welcomeTask.reset();
    // As the last condition, beginWelcome() is reached only on an open, unlocked panel.
    if (m_closed || m_lockWatch->isLocked() || !m_panelState->beginWelcome())
        return;
    m_collapseTask.reset();
    // layout() copies the model's flag into the state, so without this the pass below could make
    // the panel compact under its own greeting.
    if (!m_forcedScreenIndex)
        m_model.setExpanded(true);
    m_layoutTimer.stop();
    m_layoutIntent = {};
    layout(true);
    // The greeting ends by itself, also under a resting pointer.
    m_welcomeTask = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(3.0)), [this] {
        NotchPanelController *self = this;
        self->m_welcomeTask.reset();
        if (self->m_panelState->welcomePresented())
            self->setExpanded(false);
    });
}

void NotchPanelController::presentAgent()
{
    if (m_closed || m_lockWatch->isLocked())
        return;
    // Remembered only when the composer first comes up, as a repeated call would record the
    // expansion the composer itself caused. A greeting counts as compact, since it had opened the
    // panel on its own.
    if (!m_panelState->agentPresented())
        m_expandedBeforeAgent = m_panelState->isExpanded() && !m_panelState->welcomePresented();
    m_collapseTask.reset();
    // Set before setExpanded(), so that the layout pass in there already uses the composer's
    // height.
    m_panelState->setAgentPresented(true);
    setExpanded(true);
    // setExpanded() returns early on a panel that is already expanded, and the composer's frame
    // would then not be applied without this call.
    layout(true);
    takeKeyboard();
}

void NotchPanelController::dismissAgent()
{
    if (m_closed || !m_panelState->agentPresented())
        return;
    // The flag has to be cleared first, because releaseKeyboard() keeps the keyboard while it is
    // set. If the search is still up, the keyboard stays with it.
    m_panelState->setAgentPresented(false);
    releaseFieldFocus();
    releaseKeyboard();
    // A run still going leaves the panel compact while it works.
    setExpanded(m_model.settings().agentBusy ? false : m_expandedBeforeAgent);
    layout(true);
}

// Follows the steps of presentAgent() with its own remembered flag. When both are up, layout()
// uses the search's frame.
void NotchPanelController::presentSearch()
{
    if (m_closed || m_lockWatch->isLocked())
        return;
    if (!m_panelState->searchPresented())
        m_expandedBeforeSearch = m_panelState->isExpanded() && !m_panelState->welcomePresented();
    m_collapseTask.reset();
    m_panelState->setSearchPresented(true);
    setExpanded(true);
    layout(true);
    takeKeyboard();
}

void NotchPanelController::dismissSearch()
{
    if (m_closed || !m_panelState->searchPresented())
        return;
    m_panelState->setSearchPresented(false);
    releaseFieldFocus();
    releaseKeyboard();
    setExpanded(m_expandedBeforeSearch);
    layout(true);
    // The palette held back the hover's collapse: a deck the pointer has left since closes now
    // as it would have then.
    const NotchPanelSettings settings = m_model.settings();
    if (m_panelState->isExpanded() && !settings.agentBusy && !settings.adhanPlaying
        && !visualPanelFrame().contains(m_screens.pointerLocation()))
        scheduleCollapse(settings.collapseDelay);
}

// Raising the panel can disturb the order of the windows around it, so restack() follows. On a
// hidden panel nothing is taken and m_holdsKeyboard stays false, which leaves releaseKeyboard()
// nothing to undo.
void NotchPanelController::takeKeyboard()
{
    if (!m_displayAvailable || !m_windows->panel().isVisible())
        return;
    m_windowSystem->raise(m_windows->panel());
    restack();
    m_windowSystem->takeKeyboardFocus(m_windows->panel());
    m_holdsKeyboard = true;
}

void NotchPanelController::releaseKeyboard()
{
    // The palette and the composer keep it while either is up.
    if (!m_holdsKeyboard || m_panelState->searchPresented() || m_panelState->agentPresented())
        return;
    m_holdsKeyboard = false;
    m_windowSystem->releaseKeyboardFocus(m_windows->panel());
}

bool NotchPanelController::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a text field of a band: the field takes the keyboard when the window has it.
    if (watched == &m_windows->panel() && event->type() == QEvent::MouseButtonPress && !m_holdsKeyboard) {
        const QPointF position = static_cast<QMouseEvent *>(event)->scenePosition();
        if (textFieldAt(m_windows->panel().contentItem(), m_windows->panel().contentItem()->mapFromScene(position)))
            takeKeyboard();
    }
    // The base filter returns false, so the press still reaches the field and can place its
    // cursor.
    return QObject::eventFilter(watched, event);
}

// Searches the item tree for a text field under the point, which is given in the item's own
// coordinates and mapped anew for each child. A hidden or disabled item rules out its whole
// subtree. The order of the children affects only how soon a match is found, not the result.
bool NotchPanelController::textFieldAt(const QQuickItem *item, QPointF point)
{
    if (!item->isVisible() || !item->isEnabled())
        return false;
    const bool inside = item->contains(point);
    if (inside && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
        return true;
    // Items may draw outside their parents; the children are looked at whatever the parent's size.
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.crbegin(), children.crend(), [&](const QQuickItem *child) {
        return textFieldAt(child, item->mapToItem(child, point));
    });
}

// The previous monitor is destroyed by the assignment, and its connection goes with it. Null is
// accepted and leaves just the local event monitor.
void NotchPanelController::setGlobalClickMonitor(std::unique_ptr<GlobalClickMonitor> monitor)
{
    m_globalClickMonitor = std::move(monitor);
    // The monitor only posts the check: it runs from the event loop, after the click.
    if (m_globalClickMonitor)
        connect(m_globalClickMonitor.get(), &GlobalClickMonitor::leftClicked, this,
                &NotchPanelController::dismissIfOutside, Qt::QueuedConnection);
}

// Closes one layer per click: the composer if it is up, else the search, else the panel itself
// after its fields have lost focus. The composer's dismissal is handed to the model, while the
// search is dismissed here.
void NotchPanelController::dismissIfOutside()
{
    if (m_closed || !m_panelState->isExpanded())
        return;
    const NotchPanelSettings settings = m_model.settings();
    if (autoDismissHeld(settings))
        return;
    // A click on the panel, or on a popover or menu it opened, keeps it; one on a titled window
    // of the application (the Dashboard, a dialog) closes it as a click in another program does.
    const QQuickWindow &panel = m_windows->panel();
    if ((panel.isVisible() && QRectF(panel.geometry()).contains(pointerInQt())) || pointerInOwnedPopover())
        return;
    if (m_panelState->agentPresented()) {
        m_model.dismissAgentComposer();
        return;
    }
    if (m_panelState->searchPresented()) {
        dismissSearch();
        return;
    }
    // The model's flag and the Qt focus are cleared together: the flag alone is enough for
    // panelFieldFocused() to hold back a later collapse on hover.
    if (settings.dictionaryFieldFocused) {
        m_model.setDictionaryFieldFocused(false);
        releaseFieldFocus();
    }
    if (settings.devToolsFieldFocused) {
        m_model.setDevToolsFieldFocused(false);
        releaseFieldFocus();
    }
    if (fieldIsBeingEdited())
        releaseFieldFocus();
    setExpanded(false);
}

// One press undoes one step, unlike a click outside: with the dictionary field focused the first
// Escape only leaves the field, and the next one collapses the panel.
void NotchPanelController::handleEscape()
{
    if (m_closed)
        return;
    if (m_panelState->agentPresented()) {
        m_model.dismissAgentComposer();
        return;
    }
    if (m_panelState->searchPresented()) {
        // The palette's own search field handles Escape while it is edited.
        if (!fieldIsBeingEdited())
            dismissSearch();
        return;
    }
    const NotchPanelSettings settings = m_model.settings();
    if (autoDismissHeld(settings))
        return;
    if (settings.dictionaryFieldFocused) {
        m_model.setDictionaryFieldFocused(false);
        releaseFieldFocus();
    } else if (settings.devToolsFieldFocused) {
        m_model.setDevToolsFieldFocused(false);
        releaseFieldFocus();
    } else {
        setExpanded(false);
    }
}

void NotchPanelController::openDashboardFromView()
{
    if (!m_closed)
        m_model.openDashboard();
}

// On an expanded panel setExpanded(true) would usually return early, so a layout pass is requested
// there instead.
void NotchPanelController::pdfDocumentOpened()
{
    if (m_panelState->isExpanded())
        requestLayout(true);
    else
        setExpanded(true);
}

// An animated change can run in two steps: the window first takes the frame stageFrame() derives
// from the present and the wanted one, leaving the content room to animate, and gets the target
// after shrinkDelay. When the staged frame equals the target, or the change is instant, one step
// is enough. A pass asking for the target already waiting leaves its timer alone, while a
// different target cancels it.
void NotchPanelController::resizePanel(const QRectF &target, bool animated, bool instant)
{
    if (m_pendingShrinkTarget && NotchPanelGeometry::sameRect(*m_pendingShrinkTarget, target) && !instant)
        return; // the pending second stage reaches the same frame
    m_shrinkTask.reset();
    m_pendingShrinkTarget.reset();
    // Tested after the cancellation: if the panel expands again before its shrink is due, the
    // window may still have the wanted frame, and dropping the task was all it needed.
    if (NotchPanelGeometry::sameRect(m_windows->panelFrame(), target))
        return;

    const QRectF staged = NotchMotionPolicy::stageFrame(m_windows->panelFrame(), target);
    if (!instant && animated && !NotchPanelGeometry::sameRect(staged, target)) {
        placePanel(staged);
        m_pendingShrinkTarget = target;
        m_shrinkTask = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(shrinkDelay)),
                                      [this, target] {
                                          if (!m_pendingShrinkTarget
                                              || !NotchPanelGeometry::sameRect(*m_pendingShrinkTarget, target))
                                              return;
                                          m_pendingShrinkTarget.reset();
                                          placePanel(target);
                                          // The regions are relative to the window's own corner
                                          // and size, which have just changed.
                                          updatePanelRegions();
                                      });
        return;
    }
    placePanel(target);
}

void NotchPanelController::placePanel(const QRectF &frame)
{
    // The container takes the size placePanel() returns, not the one that was requested.
    m_container->setSize(m_windows->placePanel(frame).size());
}

// The frame the content settles in: the target size centred on the notch and hung from the
// screen's top, without the spare room of a staged resize. Until a target size is set, or with no
// screen to choose, the window's own frame is used.
QRectF NotchPanelController::visualPanelFrame() const
{
    const NotchPanelState &state = *m_panelState;
    const QList<PanelScreen> screens = m_screens.screens();
    const std::optional<int> index = selectedScreenIndex(screens, m_model.settings());
    if (state.targetWidth() > 0 && state.targetHeight() > 0 && index) {
        const PanelScreen &screen = screens.at(*index);
        const qreal centreX = metrics(screen).centerX;
        return {centreX - state.targetWidth() * 0.5, NotchPanelGeometry::maxY(screen.frame) - state.targetHeight(),
                state.targetWidth(), state.targetHeight()};
    }
    return m_windows->panelFrame();
}

void NotchPanelController::updatePanelRegions()
{
    // Pointer input, and without a compositing manager the drawn area too, follow the content:
    // during a staged resize the window is larger than what it shows.
    const QRectF visual = visualPanelFrame();
    const QRectF window = m_windows->panelFrame();
    // Turns the y-up frames into window coordinates with y growing downwards. A visual frame of
    // 200 × 32 centred at the top of a 600 × 400 window becomes x 200, y 0.
    const QRectF local(visual.x() - window.x(), NotchPanelGeometry::maxY(window) - NotchPanelGeometry::maxY(visual),
                       visual.width(), visual.height());
    // Rounds outwards to whole pixels, so a fractional edge does not lose its last row or column.
    const QRect region = local.toAlignedRect();
    m_windowSystem->setInputRegion(m_windows->panel(), region);
    // An empty region removes the mask, so a composited window is not cut.
    const QRegion mask = m_windowSystem->hasCompositor() ? QRegion() : QRegion(region);
    if (m_windows->panel().mask() != mask)
        m_windows->panel().setMask(mask);
}

void NotchPanelController::updateBeamWindow()
{
    if (m_closed)
        return;
    // Without a compositing manager the beam's window would show black around the beam; the
    // beam then stays in the panel, whose window is cut to the panel's shape.
    QQuickItem *layer = m_compositor ? &m_windows->beamLayer() : nullptr;
    if (m_rootItem)
        m_rootItem->setBeamLayer(layer);
    // The window is shown only after the view has its layer. While the panels are held out it
    // stays away, even if the view still reports a beam.
    m_windows->showBeamPanel(m_compositor && !windowsHeldOut() && m_rootItem && m_rootItem->beamShown());
}

void NotchPanelController::restack()
{
    if (m_closed || !m_windows->panel().isVisible())
        return;
    m_windows->restack();
}

void NotchPanelController::screenConfigurationChanged()
{
    if (m_closed)
        return;
    // In the other case the panels with a different index do nothing, as each display's panel
    // would otherwise ask for the same rebuild.
    if (m_model.settings().selectedDisplay != -2) {
        layout(false);
        return;
    }
    // With a panel on every display, the first one asks for the whole set to be made anew.
    if (m_forcedScreenIndex == 0)
        m_model.layoutDidChange();
}

// The settings are read when the timer fires, so values written later in the same turn of the
// event loop are included. Passing this as context drops the call if the controller is destroyed
// first.
void NotchPanelController::motionEnvironmentChanged()
{
    QTimer::singleShot(0, this, [this] {
        if (m_closed)
            return;
        const NotchPanelSettings settings = m_model.settings();
        // The thermal state is passed as nominal, so here only the low-power setting can change
        // the result.
        m_panelState->setConservesEnergy(NotchMotionPolicy::conservesEnergy(settings.lowPower, ThermalState::nominal));
        layout(false);
    });
}

// A closed controller passes null, so it does not begin to observe a session again after
// closePanel().
void NotchPanelController::observeSession(PanelSessionMonitor *monitor)
{
    m_lockWatch->observe(m_closed ? nullptr : monitor);
}

// Serves locking, unlocking and waking alike. It asks the watch for the present state and does not
// rely on which signal arrived, so a repeated call ends in the same presentation.
void NotchPanelController::updateLockScreenPresentation()
{
    if (m_closed)
        return;
    const NotchPanelSettings settings = m_model.settings();
    const bool locked = m_lockWatch->isLocked();
    // This value affects only the log; the panel is hidden on a lock either way.
    const bool delegate = LockScreenPresentationPolicy::shouldDelegate(locked, settings.showOnLockScreen);
    // winId() creates the native window if there is none yet, so it is asked for only when a
    // display is available.
    const auto panelNumber = m_displayAvailable ? static_cast<qint64>(m_windows->panel().winId()) : 0;
    qCInfo(lcPanelLockScreen, "present locked=%s enabled=%s panel=%lld visible=%s",
           locked ? "true" : "false", settings.showOnLockScreen ? "true" : "false",
           static_cast<long long>(panelNumber), m_windows->panel().isVisible() ? "true" : "false");
    if (locked) {
        // Linux has no layer above its lock screen: the hand-over always fails, and the panel
        // is hidden whether or not it was asked for there, as a locker may not cover it.
        if (delegate)
            qCInfo(lcPanelLockScreen, "delegated=false adapter=false");
        hideForLock();
    } else {
        restoreAfterUnlock();
    }
    m_lockWatch->startReconcile();
}

void NotchPanelController::hideForLock()
{
    releaseKeyboard();
    m_panelState->setLockScreenActive(false);
    // The first reading of the session and its lock notification can both report one lock:
    // the widgets hear of it once.
    if (!m_hiddenForLock)
        m_model.publishWidgetSnapshot();
    m_windows->glowView().setAnimationActive(false);
    // Set before the windows go out: the panel's visibility signal runs updateBeamWindow(), which
    // has to find the windows held out already.
    m_hiddenForLock = true;
    m_windows->orderOutAll(false);
}

// Runs on each unlocked report, including one where no lock had hidden anything; the window setup
// is repeated only if one had.
void NotchPanelController::restoreAfterUnlock()
{
    if (m_panelState->lockScreenActive()) {
        m_panelState->setLockScreenActive(false);
        setExpanded(false);
    }
    const bool wasHidden = m_hiddenForLock;
    // Cleared before layout(), which would otherwise still treat the windows as held out and leave
    // the glow and shoulders hidden.
    m_hiddenForLock = false;
    m_model.restoreLockWallpaper();
    releaseFieldFocus();
    if (m_displayAvailable && wasHidden) {
        // The window setup again, as it was before the windows went out.
        m_windows->prepareAgain();
    }
    layout(false);
    // A panel hidden through setPanelsHidden() stays hidden after the unlock, although its layout
    // is already up to date.
    if (m_displayAvailable && !m_panelsHidden) {
        m_windows->panel().show();
        m_windowSystem->raise(m_windows->panel());
        restack();
    }
    const auto panelNumber = m_displayAvailable ? static_cast<qint64>(m_windows->panel().winId()) : 0;
    qCInfo(lcPanelLockScreen, "unlock restore panel=%lld visible=%s onActiveSpace=%s",
           static_cast<long long>(panelNumber), m_windows->panel().isVisible() ? "true" : "false",
           m_windows->panel().isVisible() && m_windows->panel().isExposed() ? "true" : "false");
}

#include "moc_NotchPanelController.cpp"
