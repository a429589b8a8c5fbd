#include "NotchPanelController.h"

#include "CorvaneCore/State/Features/FeatureStates.h"
#include "CorvaneModels/Geometry/NotchMotionPolicy.h"
#include "CorvaneModels/LockScreen/LockScreenPresentationPolicy.h"
#include "CorvanePanelUI/Controller/GlobalClickMonitor.h"
#include "CorvanePanelUI/Controller/PanelEventMonitor.h"
#include "CorvanePanelUI/Controller/PanelSessionMonitor.h"
#include "CorvanePanelUI/Deck/DeckLayoutTarget.h"
#include "CorvanePanelUI/Root/NotchRootModel.h"
#include "CorvanePanelUI/Screens/ScreenCoordinates.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"
#include "CorvanePanelUI/Windows/NotchGlowPanel.h"
#include "CorvanePanelUI/Windows/NotchPanel.h"
#include "CorvanePanelUI/Windows/NotchShoulderPanel.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePanelUI/Windows/TopPinnedContainer.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QRegion>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPanelLockScreen, "com.corvane.native.LockScreen")

namespace {

// QRectF's == is fuzzy; frames are compared exactly, as they were computed.
bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

qreal maxY(const QRectF &rect)
{
    return rect.y() + rect.height();
}

bool contains(const QList<ModuleID> &modules, ModuleID module)
{
    return modules.contains(module);
}

// The platforms the panel can stand on: X11 (also through XWayland), and the headless ones
// the tests use.
bool platformHasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb"_L1 || platform == "offscreen"_L1 || platform == "minimal"_L1;
}

QEasingCurve bezier(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({x1, y1}, {x2, y2}, {1, 1});
    return curve;
}

} // namespace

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

    if (m_forcedScreenIndex) {
        const QList<PanelScreen> list = m_screens.screens();
        if (*m_forcedScreenIndex >= 0 && *m_forcedScreenIndex < list.size())
            m_forcedDisplayID = list.at(*m_forcedScreenIndex).displayID;
    }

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
    createWindows(*engine);
    createRootView(*engine);
    m_panel->installEventFilter(this);

    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(0);
    connect(&m_layoutTimer, &QTimer::timeout, this, [this] { layout(m_layoutIntent.consume()); });
    connect(&m_screens, &PanelScreenSource::screensChanged, this, &NotchPanelController::screenConfigurationChanged);
    connect(m_windowSystem.get(), &PanelWindowSystem::stackingChanged, this, &NotchPanelController::restack);

    m_localEventMonitor = std::make_unique<PanelEventMonitor>([this] { dismissIfOutside(); },
                                                              [this] { handleEscape(); });
    setGlobalClickMonitor(m_displayAvailable ? GlobalClickMonitor::forPlatform() : nullptr);

    m_model.restoreLockWallpaper();
    layout(false);
    if (m_displayAvailable) {
        m_panel->show();
        m_windowSystem->raise(*m_panel);
        restack();
    }
}

NotchPanelController::~NotchPanelController()
{
    closePanel();
}

void NotchPanelController::createWindows(QQmlEngine &engine)
{
    m_panel = std::make_unique<NotchPanel>();
    m_glowPanel = std::make_unique<NotchGlowPanel>();
    m_menuBarPanel = std::make_unique<NotchGlowPanel>();
    m_leftShoulderPanel = std::make_unique<NotchShoulderPanel>();
    m_rightShoulderPanel = std::make_unique<NotchShoulderPanel>();
    m_menuBarPanel->setColor(Qt::black);

    const NotchPanelSettings settings = m_model.settings();
    m_glowView = new NotchGlowView(0, settings.cornerRadius, settings.ambientSpread, settings.ambientBrightness,
                                   settings.ambientPulseSpeed, settings.ambientPalette, m_glowPanel->contentItem());
    m_leftShoulderView = new NotchShoulderView(true, m_leftShoulderPanel->contentItem());
    m_rightShoulderView = new NotchShoulderView(false, m_rightShoulderPanel->contentItem());
    for (auto [window, view] : {std::pair<QQuickWindow *, QQuickItem *>{m_glowPanel.get(), m_glowView},
                                {m_leftShoulderPanel.get(), m_leftShoulderView},
                                {m_rightShoulderPanel.get(), m_rightShoulderView}}) {
        // The views fill their windows.
        QQuickItem *content = window->contentItem();
        connect(content, &QQuickItem::widthChanged, view, [view, content] { view->setSize(content->size()); });
        connect(content, &QQuickItem::heightChanged, view, [view, content] { view->setSize(content->size()); });
    }
    m_leftShoulderPanel->setOpacity(0);
    m_rightShoulderPanel->setOpacity(0);
    m_glowView->createDrawing(engine);
    m_leftShoulderView->createDrawing(engine);
    m_rightShoulderView->createDrawing(engine);

    if (!m_displayAvailable)
        return;
    const std::pair<QWindow *, PanelWindowRole> stack[] = {
        {m_panel.get(), PanelWindowRole::panel},
        {m_glowPanel.get(), PanelWindowRole::glow},
        {m_menuBarPanel.get(), PanelWindowRole::menuBar},
        {m_leftShoulderPanel.get(), PanelWindowRole::shoulder},
        {m_rightShoulderPanel.get(), PanelWindowRole::shoulder},
    };
    for (const auto &[window, role] : stack) {
        window->create();
        m_windowSystem->prepare(*window, role);
    }
    // Pointer input passes through the glow and the shoulders everywhere.
    for (QWindow *window : {static_cast<QWindow *>(m_glowPanel.get()), static_cast<QWindow *>(m_menuBarPanel.get()),
                            static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get())})
        m_windowSystem->setInputRegion(*window, std::nullopt);
}

void NotchPanelController::createRootView(QQmlEngine &engine)
{
    // Sized with the window where the window is placed (placePanel()).
    m_container = new TopPinnedContainer(m_panel->contentItem());

    // Sized once to the largest screen (at least 1600 × 1000) and never again, so resizing the
    // window never lays the content out anew.
    qreal hostWidth = 1600;
    qreal hostHeight = 1000;
    for (const PanelScreen &screen : m_screens.screens()) {
        hostWidth = std::max(hostWidth, screen.frame.width());
        hostHeight = std::max(hostHeight, screen.frame.height());
    }

    NotchRootModel *rootModel = m_model.rootModel();
    if (!rootModel) {
        m_ownRootModel = std::make_unique<NotchRootModel>();
        rootModel = m_ownRootModel.get();
    }
    FeatureStates *features = m_model.features();
    if (!features) {
        m_ownFeatures = std::make_unique<FeatureStates>();
        features = m_ownFeatures.get();
    }
    QQmlComponent component(&engine);
    component.setData("import Corvane.PanelUI\nNotchRootView {}", QUrl());
    QObject *created = component.createWithInitialProperties(
        {{u"panelState"_s, QVariant::fromValue(m_panelState.get())}, {u"model"_s, QVariant::fromValue(rootModel)},
         {u"features"_s, QVariant::fromValue(features)},
         {u"deckTarget"_s, QVariant::fromValue(m_model.deckTarget())}},
        engine.rootContext());
    m_rootView = qobject_cast<QQuickItem *>(created);
    if (m_rootView) {
        // The view's six callbacks; the connections end with the controller.
        connect(m_rootView, SIGNAL(expandRequested()), this, SLOT(expandFromView()));
        connect(m_rootView, SIGNAL(collapseRequested()), this, SLOT(collapseFromView()));
        connect(m_rootView, SIGNAL(pullChanged(double)), this, SLOT(setGesturePullOffset(qreal)));
        connect(m_rootView, SIGNAL(hoverChanged(bool)), this, SLOT(handleHover(bool)));
        connect(m_rootView, SIGNAL(openDashboardRequested()), this, SLOT(openDashboardFromView()));
        connect(m_rootView, SIGNAL(pdfDocumentOpened()), this, SLOT(pdfDocumentOpened()));
    } else {
        qWarning().noquote() << "The panel's root view could not be made:" << component.errorString();
        delete created;
        m_rootView = new QQuickItem;
    }
    QQmlEngine::setObjectOwnership(m_rootView, QQmlEngine::CppOwnership);
    m_rootView->setSize({hostWidth, hostHeight});
    m_rootView->setParentItem(m_container);
    m_rootView->setParent(m_container);
    m_container->pinChildren();
}

QQuickWindow &NotchPanelController::panel() const
{
    return *m_panel;
}

QQuickWindow &NotchPanelController::glowPanel() const
{
    return *m_glowPanel;
}

QQuickWindow &NotchPanelController::menuBarPanel() const
{
    return *m_menuBarPanel;
}

QQuickWindow &NotchPanelController::leftShoulderPanel() const
{
    return *m_leftShoulderPanel;
}

QQuickWindow &NotchPanelController::rightShoulderPanel() const
{
    return *m_rightShoulderPanel;
}

void NotchPanelController::refreshLayout(bool animated)
{
    layout(animated);
}

void NotchPanelController::setPanelsHidden(bool hidden)
{
    if (m_closed)
        return;
    m_panelsHidden = hidden;
    if (hidden) {
        for (QWindow *window : {static_cast<QWindow *>(m_panel.get()), static_cast<QWindow *>(m_glowPanel.get()),
                                static_cast<QWindow *>(m_leftShoulderPanel.get()),
                                static_cast<QWindow *>(m_rightShoulderPanel.get()),
                                static_cast<QWindow *>(m_menuBarPanel.get())})
            orderOut(*window);
        return;
    }
    layout(false);
    if (m_displayAvailable && !m_hiddenForLock) {
        m_panel->show();
        m_windowSystem->raise(*m_panel);
        restack();
    }
}

void NotchPanelController::closePanel()
{
    if (m_holdsKeyboard && m_windowSystem && m_panel) {
        m_holdsKeyboard = false;
        m_windowSystem->releaseKeyboardFocus(*m_panel);
    }
    m_lockReconcileTask.reset();
    observeSession(nullptr);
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
    for (QWindow *window : {static_cast<QWindow *>(m_panel.get()), static_cast<QWindow *>(m_glowPanel.get()),
                            static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get()),
                            static_cast<QWindow *>(m_menuBarPanel.get())}) {
        if (window)
            orderOut(*window);
    }
}

bool NotchPanelController::containsPointerDisplay() const
{
    const QList<PanelScreen> screens = m_screens.screens();
    const std::optional<int> index = selectedScreenIndex(screens, m_model.settings());
    return index && screens.at(*index).frame.contains(m_screens.pointerLocation());
}

QList<qint64> NotchPanelController::ownedWindowNumbers() const
{
    QList<qint64> numbers;
    if (!m_displayAvailable)
        return numbers;
    for (const QWindow *window : {static_cast<QWindow *>(m_panel.get()), static_cast<QWindow *>(m_glowPanel.get()),
                                  static_cast<QWindow *>(m_leftShoulderPanel.get()),
                                  static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
        const auto number = static_cast<qint64>(window->winId());
        if (number > 0)
            numbers.append(number);
    }
    return numbers;
}

std::optional<int> NotchPanelController::selectedScreenIndex() const
{
    return selectedScreenIndex(m_screens.screens(), m_model.settings());
}

std::optional<int> NotchPanelController::selectedScreenIndex(const QList<PanelScreen> &screens,
                                                             const NotchPanelSettings &settings) const
{
    const auto withID = [&screens](quint32 id) -> std::optional<int> {
        for (int index = 0; index < screens.size(); ++index) {
            if (screens.at(index).displayID == id)
                return index;
        }
        return std::nullopt;
    };
    const auto count = static_cast<qint64>(screens.size());

    if (m_forcedScreenIndex) {
        if (m_forcedDisplayID) {
            if (const auto index = withID(*m_forcedDisplayID))
                return index;
        } else if (*m_forcedScreenIndex >= 0 && *m_forcedScreenIndex < count) {
            return m_forcedScreenIndex;
        }
    }
    if (settings.selectedDisplay >= 0) {
        if (settings.selectedDisplayID != 0) {
            if (const auto index = withID(settings.selectedDisplayID))
                return index;
        } else if (settings.selectedDisplay < count) {
            return static_cast<int>(settings.selectedDisplay);
        }
    }
    for (int index = 0; index < screens.size(); ++index) {
        if (screens.at(index).topInset > 1)
            return index;
    }
    if (const auto main = m_screens.mainScreenIndex(); main && *main >= 0 && *main < count)
        return main;
    if (!screens.isEmpty())
        return 0;
    return std::nullopt;
}

DisplayMetrics NotchPanelController::metrics(const PanelScreen &screen)
{
    const qreal top = screen.topInset;
    if (top > 1 && screen.auxiliaryTopLeftArea && screen.auxiliaryTopRightArea) {
        const qreal leftEnd = screen.auxiliaryTopLeftArea->x() + screen.auxiliaryTopLeftArea->width();
        const qreal rightStart = screen.auxiliaryTopRightArea->x();
        return {screen.frame, std::max<qreal>(0, rightStart - leftEnd), top, (leftEnd + rightStart) * 0.5};
    }
    return {screen.frame, 0, 0, screen.frame.center().x()};
}

QRectF NotchPanelController::restingFrame(const DisplayMetrics &metrics, bool expanded,
                                          const NotchPanelSettings &settings) const
{
    const auto visible = [&settings](ModuleID module) { return contains(settings.visibleModules, module); };
    PanelFrameRequest request;
    request.expanded = expanded;
    request.compactWidth = settings.compactWidth;
    request.preferredWidth = settings.expandedWidth;
    request.showsLyrics = visible(ModuleID::lyrics);
    request.showsExtensions = !settings.visibleCardModules.isEmpty();
    request.showsExpandedCamera = settings.cameraPreviewExpanded;
    request.showsExpandedTasks = contains(settings.visibleCardModules, ModuleID::todo);
    request.quranFocused = settings.quranExpanded;
    request.showsWorkflows = visible(ModuleID::workflows);
    request.showsClickUp = visible(ModuleID::clickUp);
    request.showsOCR = visible(ModuleID::ocr);
    request.showsImageConverter = visible(ModuleID::imageConverter);
    request.showsPDFEditor = visible(ModuleID::pdfEditor);
    // No PDF is open in the panel until its quick editor exists.
    request.pdfEditorExpanded = false;
    request.showsSpeedTest = visible(ModuleID::speedtest);
    request.showsTranslate = visible(ModuleID::translate);
    request.showsRecorder = visible(ModuleID::audioRecorder);
    request.showsAirDrop = visible(ModuleID::airdrop);
    request.showsRSS = visible(ModuleID::rss);
    request.showsDictionary = visible(ModuleID::dictionary);
    request.showsShortcuts = visible(ModuleID::shortcuts);
    request.showsDevTools = visible(ModuleID::devTools);
    request.showsBigCalendar = visible(ModuleID::bigCalendar);
    request.showsAIBalance = visible(ModuleID::aiUsage);
    request.showsGoogleAnalytics = visible(ModuleID::googleAnalytics);
    request.showsSmartHome = visible(ModuleID::smartHome);
    request.showsTrackDetails = settings.showsTrackDetails;
    request.showsLyricsFocus = settings.showsLyricsFocus;
    request.systemEventHeight = settings.systemEventHeight;
    request.expandedHeightPadding = settings.expandedHeightPadding;
    request.extensionsHeight = settings.layoutCardRowsHeight;
    request.lyricsHeight = settings.lyricsBandHeight;
    return metrics.panelFrame(request);
}

void NotchPanelController::layout(bool animated)
{
    if (m_closed || !m_displayAvailable)
        return;
    const NotchPanelSettings settings = m_model.settings();
    NotchPanelState &state = *m_panelState;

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
    if (m_menuBarPanel->isVisible())
        orderOut(*m_menuBarPanel);

    QRectF frame = restingFrame(displayMetrics, state.isExpanded(), settings);

    // Presentations, each replacing the frame; the last that applies wins.
    const QRectF visible = screen.visibleFrame;
    const qreal eventHeight = settings.systemEventHeight;
    const auto hanging = [&](qreal width, qreal height) {
        return QRectF(displayMetrics.centerX - width * 0.5, maxY(screen.frame) - height, width, height);
    };
    if (state.welcomePresented())
        frame = hanging(std::min(visible.width() - 32, 420.0), std::min(visible.height(), 200 + eventHeight));
    if (state.lockScreenActive() && state.isExpanded()) {
        const qreal inset = std::max<qreal>(displayMetrics.notchHeight, 24);
        state.setLockScreenTopInset(inset);
        frame = hanging(std::min(visible.width() - 32, 420.0),
                        std::min(screen.frame.height(), inset + settings.lockScreenContentHeight + eventHeight));
    }
    if (state.agentPresented())
        frame = hanging(frame.width(), std::min(settings.agentComposerHeight, visible.height()));
    if (state.searchPresented())
        frame = hanging(std::min(visible.width() - 32, 560.0), std::min(visible.height(), 420.0));

    const bool compositor = m_windowSystem->hasCompositor();
    // Without a compositing manager every change is instant: a growing transparent window
    // would show black.
    state.setAnimatesGeometry(animated && !state.conservesEnergy() && !settings.reduceMotion && compositor);
    state.setTargetWidth(frame.width());
    state.setTargetHeight(frame.height());

    QRectF target = frame;
    if (m_gesturePullOffset != 0) {
        const qreal pulled =
            std::min(std::max(frame.height() + m_gesturePullOffset, 1.0), screen.frame.height());
        target = QRectF(frame.x(), maxY(screen.frame) - pulled, frame.width(), pulled);
    }

    const bool glowWanted = settings.ambientLightEnabled
        && (state.isExpanded() ? settings.ambientInExpandedView : settings.ambientInCompactView);
    layoutShoulders(target, settings, state.isExpanded());
    // A glow held out of sight (hidden panels, a locked screen) does not pulse either.
    updateGlow(glowWanted && compositor && !windowsHeldOut(), frame, animated, settings);
    resizePanel(target, animated, state.conservesEnergy() || settings.reduceMotion || !compositor);
    updatePanelRegions();
}

void NotchPanelController::retryWithoutScreen()
{
    // One pending retry at most: further passes while it waits join it.
    if (m_noScreenRetry)
        return;
    m_noScreenRetry = m_clock.wakeAt(
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(noScreenRetryDelay)), [this] {
            m_noScreenRetry.reset();
            layout(false);
        });
}

void NotchPanelController::requestLayout(bool animated)
{
    m_layoutIntent.request(animated);
    m_layoutTimer.start();
}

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

void NotchPanelController::setExpanded(bool expanded)
{
    if (m_closed)
        return;
    m_collapseTask.reset();
    if (expanded
        && !LockScreenPresentationPolicy::allowsExpansion(m_isScreenLocked, m_panelState->lockScreenActive()))
        return;
    const bool welcomeWasUp = m_panelState->welcomePresented();
    m_panelState->setWelcomePresented(false);
    m_welcomeTask.reset();
    if (!welcomeWasUp && m_panelState->isExpanded() == expanded && m_gesturePullOffset == 0)
        return;

    m_gesturePullOffset = 0;
    m_panelState->setExpanded(expanded);
    if (!expanded)
        releaseKeyboard();
    // A panel of one screen among several keeps its own flag; the model mirrors the one under
    // the pointer. The panel that follows the display choice goes through the model itself.
    if (!m_forcedScreenIndex)
        m_model.setExpanded(expanded);
    else if (containsPointerDisplay())
        m_model.storeExpanded(expanded);
    m_layoutTimer.stop();
    m_layoutIntent = {};
    layout(true);
}

void NotchPanelController::applyExpandCommand(std::optional<bool> expand)
{
    setExpanded(expand.value_or(!m_panelState->isExpanded()));
}

void NotchPanelController::handleHover(bool inside)
{
    if (m_closed || inside == m_isHovering)
        return;
    m_collapseTask.reset();
    m_isHovering = inside;
    m_glowView->setHoverBoost(inside);
    updateShoulderBeam(m_model.settings());

    const NotchPanelState &state = *m_panelState;
    const NotchPanelSettings settings = m_model.settings();
    if (state.welcomePresented() || state.agentPresented() || settings.agentBusy || state.searchPresented()
        || settings.adhanPlaying)
        return;
    if (inside) {
        if (settings.expandOnHover && LockScreenPresentationPolicy::expandsOnHover(m_isScreenLocked))
            setExpanded(true);
        return;
    }
    if (panelFieldFocused(settings) || autoDismissHeld(settings) || fieldIsBeingEdited())
        return;
    scheduleCollapse(settings.collapseDelay);
}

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

bool NotchPanelController::panelFieldFocused(const NotchPanelSettings &settings)
{
    return settings.dictionaryFieldFocused || settings.devToolsFieldFocused;
}

bool NotchPanelController::autoDismissHeld(const NotchPanelSettings &settings)
{
    return settings.suppressAutoDismiss || settings.layoutEditing;
}

bool NotchPanelController::fieldIsBeingEdited() const
{
    const QQuickItem *item = m_panel ? m_panel->activeFocusItem() : nullptr;
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

void NotchPanelController::releaseFieldFocus()
{
    // The item gives its focus back to its scope: no field keeps it.
    if (!m_panel)
        return;
    QQuickItem *item = m_panel->activeFocusItem();
    if (item && item != m_panel->contentItem())
        item->setFocus(false);
}

QPointF NotchPanelController::pointerInQt() const
{
    return flipScreenPoint(m_screens.pointerLocation(), m_screens.primaryBottom());
}

bool NotchPanelController::pointerInOwnedPopover() const
{
    const QPointF pointer = pointerInQt();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [&](const QWindow *window) {
        if (window == m_panel.get() || !window->isVisible() || window->flags().testFlag(Qt::WindowTransparentForInput))
            return false;
        const Qt::WindowType type = window->type();
        const bool untitled = type == Qt::Popup || type == Qt::Tool || type == Qt::ToolTip || type == Qt::Sheet
            || window->flags().testFlag(Qt::FramelessWindowHint);
        return untitled && QRectF(window->geometry()).contains(pointer);
    });
}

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
    if (m_closed || m_isScreenLocked || !m_panelState->beginWelcome())
        return;
    m_collapseTask.reset();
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
    if (m_closed || m_isScreenLocked)
        return;
    if (!m_panelState->agentPresented())
        m_expandedBeforeAgent = m_panelState->isExpanded() && !m_panelState->welcomePresented();
    m_collapseTask.reset();
    m_panelState->setAgentPresented(true);
    setExpanded(true);
    layout(true);
    takeKeyboard();
}

void NotchPanelController::dismissAgent()
{
    if (m_closed || !m_panelState->agentPresented())
        return;
    m_panelState->setAgentPresented(false);
    releaseFieldFocus();
    releaseKeyboard();
    // A run still going leaves the panel compact while it works.
    setExpanded(m_model.settings().agentBusy ? false : m_expandedBeforeAgent);
    layout(true);
}

void NotchPanelController::presentSearch()
{
    if (m_closed || m_isScreenLocked)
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
}

void NotchPanelController::takeKeyboard()
{
    if (!m_displayAvailable || !m_panel->isVisible())
        return;
    m_windowSystem->raise(*m_panel);
    restack();
    m_windowSystem->takeKeyboardFocus(*m_panel);
    m_holdsKeyboard = true;
}

void NotchPanelController::releaseKeyboard()
{
    // The palette and the composer keep it while either is up.
    if (!m_holdsKeyboard || m_panelState->searchPresented() || m_panelState->agentPresented())
        return;
    m_holdsKeyboard = false;
    m_windowSystem->releaseKeyboardFocus(*m_panel);
}

bool NotchPanelController::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a text field of a band: the field takes the keyboard when the window has it.
    if (watched == m_panel.get() && event->type() == QEvent::MouseButtonPress && !m_holdsKeyboard) {
        const QPointF position = static_cast<QMouseEvent *>(event)->scenePosition();
        if (textFieldAt(m_panel->contentItem(), m_panel->contentItem()->mapFromScene(position)))
            takeKeyboard();
    }
    return QObject::eventFilter(watched, event);
}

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

void NotchPanelController::setGlobalClickMonitor(std::unique_ptr<GlobalClickMonitor> monitor)
{
    m_globalClickMonitor = std::move(monitor);
    // The monitor only posts the check: it runs from the event loop, after the click.
    if (m_globalClickMonitor)
        connect(m_globalClickMonitor.get(), &GlobalClickMonitor::leftClicked, this,
                &NotchPanelController::dismissIfOutside, Qt::QueuedConnection);
}

void NotchPanelController::dismissIfOutside()
{
    if (m_closed || !m_panelState->isExpanded())
        return;
    const NotchPanelSettings settings = m_model.settings();
    if (autoDismissHeld(settings))
        return;
    const QPointF pointer = pointerInQt();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const bool onOwnWindow = std::any_of(windows.cbegin(), windows.cend(), [&](const QWindow *window) {
        return window->isVisible() && !window->flags().testFlag(Qt::WindowTransparentForInput)
            && QRectF(window->geometry()).contains(pointer);
    });
    if (onOwnWindow)
        return;
    if (m_panelState->agentPresented()) {
        m_model.dismissAgentComposer();
        return;
    }
    if (m_panelState->searchPresented()) {
        dismissSearch();
        return;
    }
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

void NotchPanelController::pdfDocumentOpened()
{
    if (m_panelState->isExpanded())
        requestLayout(true);
    else
        setExpanded(true);
}

void NotchPanelController::layoutShoulders(const QRectF &target, const NotchPanelSettings &settings, bool expanded)
{
    const qreal sh = settings.shoulderHeight;
    const qreal sw = settings.shoulderWidth;
    const bool compositor = m_windowSystem->hasCompositor();
    if (sw <= 0 || sh <= 0 || !compositor) {
        // Without a compositing manager the shoulders' transparency would show black.
        m_shoulderAlpha = 0;
        for (QWindow *window : {static_cast<QWindow *>(m_leftShoulderPanel.get()),
                                static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
            if (window->opacity() != 0)
                window->setOpacity(0);
            if (!compositor)
                orderOut(*window);
        }
        return;
    }

    const qreal pad = settings.hoverBeamEnabled ? settings.hoverBeamSpread * 1.25 + settings.hoverBeamWidth : 0;
    const qreal inset = std::min(settings.shoulderInset, sw);
    const std::pair<NotchShoulderView *, qreal> views[] = {
        {m_leftShoulderView, expanded ? settings.expandedTopLeadingRadius : 0},
        {m_rightShoulderView, expanded ? settings.expandedTopTrailingRadius : 0},
    };
    for (const auto &[view, topRadius] : views) {
        view->setRadius(settings.shoulderRadius);
        view->setTopRadius(topRadius);
        view->setBeamPadding(pad);
        view->setWallInset(inset);
    }

    const qreal y = maxY(target) - sh - pad;
    const QRectF left(target.x() - sw + inset - pad, y, sw + 2 * pad, sh + 2 * pad);
    const QRectF right(target.x() + target.width() - inset - pad, y, sw + 2 * pad, sh + 2 * pad);
    const bool unchanged = sameRect(left, m_leftShoulderFrame) && sameRect(right, m_rightShoulderFrame);
    if (!unchanged && !expanded) {
        place(*m_leftShoulderPanel, m_leftShoulderFrame, left);
        place(*m_rightShoulderPanel, m_rightShoulderFrame, right);
    }
    for (QWindow *window : {static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
        if (!window->isVisible() && !windowsHeldOut())
            window->show();
        if (window->isVisible())
            m_windowSystem->stackBelow(*window, *m_panel);
    }
    updateShoulderBeam(settings);

    const double wanted = expanded ? 0 : 1;
    if (m_shoulderAlpha == wanted)
        return;
    m_shoulderAlpha = wanted;
    for (QWindow *window : {static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
        if (!m_panelState->animatesGeometry()) {
            if (window->opacity() != wanted)
                window->setOpacity(wanted);
            continue;
        }
        auto *fade = new QPropertyAnimation(window, "opacity", window);
        fade->setEndValue(wanted);
        fade->setDuration(expanded ? 120 : 260);
        fade->setEasingCurve(expanded ? bezier(0.2, 0, 0, 1) : bezier(0.6, 0, 1, 1));
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void NotchPanelController::updateShoulderBeam(const NotchPanelSettings &settings)
{
    const bool beamVisible = settings.hoverBeamEnabled && m_isHovering && !m_panelState->isExpanded()
        && !m_panelState->conservesEnergy() && !settings.reduceMotion && settings.hoverBeamInCompact;
    for (NotchShoulderView *view : {m_leftShoulderView, m_rightShoulderView}) {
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

void NotchPanelController::updateGlow(bool visible, const QRectF &panelFrame, bool animated,
                                      const NotchPanelSettings &settings)
{
    const bool conserves = m_panelState->conservesEnergy();
    m_glowView->setMotionEnvironment(settings.reduceMotion, conserves);
    m_glowView->setAnimationActive(visible && !conserves && !settings.reduceMotion);
    if (!visible) {
        orderOut(*m_glowPanel);
        return;
    }

    const qreal pad = settings.ambientSpread + 6;
    const QRectF wanted(panelFrame.x() - pad, panelFrame.y() - 2 * pad, panelFrame.width() + 2 * pad,
                        panelFrame.height() + 2 * pad);
    // The glow window only grows, so ordinary expanding and collapsing never resize it.
    if (sameRect(m_glowFrame, QRectF()) || !m_glowFrame.contains(wanted))
        place(*m_glowPanel, m_glowFrame, NotchMotionPolicy::stageFrame(m_glowFrame, wanted));

    const bool expanded = m_panelState->isExpanded();
    const qreal topRadius = expanded ? settings.expandedTopLeadingRadius : 0;
    const qreal bottomRadius = expanded ? settings.expandedBottomLeadingRadius : settings.cornerRadius;
    const qreal rightTopRadius = expanded ? settings.expandedTopTrailingRadius : 0;
    const qreal rightBottomRadius = expanded ? settings.expandedBottomTrailingRadius : settings.cornerRadius;
    // In the view's own coordinates, whose y grows downwards from the window's top.
    const QRectF panelRect(panelFrame.x() - m_glowFrame.x(), maxY(m_glowFrame) - maxY(panelFrame),
                           panelFrame.width(), panelFrame.height());

    NotchGlowView &view = *m_glowView;
    const bool geometryChanged = !sameRect(view.panelRect(), panelRect) || view.topRadius() != topRadius
        || view.bottomRadius() != bottomRadius || view.rightTopRadius() != rightTopRadius
        || view.rightBottomRadius() != rightBottomRadius;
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

    if (!m_glowPanel->isVisible() && !windowsHeldOut())
        m_glowPanel->show();
    if (m_glowPanel->isVisible())
        m_windowSystem->stackBelow(*m_glowPanel, *m_panel);
}

void NotchPanelController::resizePanel(const QRectF &target, bool animated, bool instant)
{
    if (m_pendingShrinkTarget && sameRect(*m_pendingShrinkTarget, target) && !instant)
        return; // the pending second stage reaches the same frame
    m_shrinkTask.reset();
    m_pendingShrinkTarget.reset();
    if (sameRect(m_panelFrame, target))
        return;

    const QRectF staged = NotchMotionPolicy::stageFrame(m_panelFrame, target);
    if (!instant && animated && !sameRect(staged, target)) {
        placePanel(staged);
        m_pendingShrinkTarget = target;
        m_shrinkTask = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(shrinkDelay)),
                                      [this, target] {
                                          if (!m_pendingShrinkTarget || !sameRect(*m_pendingShrinkTarget, target))
                                              return;
                                          m_pendingShrinkTarget.reset();
                                          placePanel(target);
                                          updatePanelRegions();
                                      });
        return;
    }
    placePanel(target);
}

void NotchPanelController::placePanel(const QRectF &frame)
{
    m_container->setSize(place(*m_panel, m_panelFrame, frame).size());
}

QRect NotchPanelController::place(QWindow &window, QRectF &stored, const QRectF &frame)
{
    stored = frame;
    const QRectF flipped = flipScreenRect(frame, m_screens.primaryBottom());
    const QRect geometry(qRound(flipped.x()), qRound(flipped.y()), std::max(1, qRound(flipped.width())),
                         std::max(1, qRound(flipped.height())));
    window.setGeometry(geometry);
    return geometry;
}

QRectF NotchPanelController::visualPanelFrame() const
{
    const NotchPanelState &state = *m_panelState;
    const QList<PanelScreen> screens = m_screens.screens();
    const std::optional<int> index = selectedScreenIndex(screens, m_model.settings());
    if (state.targetWidth() > 0 && state.targetHeight() > 0 && index) {
        const PanelScreen &screen = screens.at(*index);
        const qreal centreX = metrics(screen).centerX;
        return {centreX - state.targetWidth() * 0.5, maxY(screen.frame) - state.targetHeight(), state.targetWidth(),
                state.targetHeight()};
    }
    return m_panelFrame;
}

void NotchPanelController::updatePanelRegions()
{
    // Pointer input, and without a compositing manager the drawn area too, follow the content:
    // during a staged resize the window is larger than what it shows.
    const QRectF visual = visualPanelFrame();
    const QRectF local(visual.x() - m_panelFrame.x(), maxY(m_panelFrame) - maxY(visual), visual.width(),
                       visual.height());
    const QRect region = local.toAlignedRect();
    m_windowSystem->setInputRegion(*m_panel, region);
    const QRegion mask = m_windowSystem->hasCompositor() ? QRegion() : QRegion(region);
    if (m_panel->mask() != mask)
        m_panel->setMask(mask);
}

void NotchPanelController::restack()
{
    if (m_closed || !m_panel->isVisible())
        return;
    m_windowSystem->raise(*m_panel);
    for (QWindow *window : {static_cast<QWindow *>(m_glowPanel.get()), static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
        if (window->isVisible())
            m_windowSystem->stackBelow(*window, *m_panel);
    }
}

void NotchPanelController::orderOut(QWindow &window)
{
    if (window.isVisible())
        window.hide();
}

void NotchPanelController::screenConfigurationChanged()
{
    if (m_closed)
        return;
    if (m_model.settings().selectedDisplay != -2) {
        layout(false);
        return;
    }
    // With a panel on every display, the first one asks for the whole set to be made anew.
    if (m_forcedScreenIndex == 0)
        m_model.layoutDidChange();
}

void NotchPanelController::motionEnvironmentChanged()
{
    QTimer::singleShot(0, this, [this] {
        if (m_closed)
            return;
        const NotchPanelSettings settings = m_model.settings();
        m_panelState->setConservesEnergy(NotchMotionPolicy::conservesEnergy(settings.lowPower, ThermalState::nominal));
        layout(false);
    });
}

void NotchPanelController::observeSession(PanelSessionMonitor *monitor)
{
    if (m_sessionMonitor)
        disconnect(m_sessionMonitor, nullptr, this, nullptr);
    m_sessionMonitor = monitor;
    if (!monitor || m_closed)
        return;
    connect(monitor, &PanelSessionMonitor::screenLocked, this, &NotchPanelController::screenDidLock);
    connect(monitor, &PanelSessionMonitor::screenUnlocked, this, &NotchPanelController::screenDidUnlock);
    connect(monitor, &PanelSessionMonitor::didWake, this, &NotchPanelController::systemDidWake);
    connect(monitor, &PanelSessionMonitor::screensDidSleep, this, &NotchPanelController::screensSlept);
    connect(monitor, &PanelSessionMonitor::screensDidWake, this, [this] { requestLayout(false); });
    // A controller made while the session is locked learns it at once.
    monitor->readScreenLocked(this, [this](std::optional<bool> locked) {
        if (locked == true && !m_isScreenLocked)
            screenDidLock();
    });
}

void NotchPanelController::screenDidLock()
{
    if (m_closed)
        return;
    qCInfo(lcPanelLockScreen, "notification: locked");
    m_isScreenLocked = true;
    setExpanded(false);
    updateLockScreenPresentation();
}

void NotchPanelController::screenDidUnlock()
{
    if (m_closed)
        return;
    qCInfo(lcPanelLockScreen, "notification: unlocked");
    m_isScreenLocked = false;
    updateLockScreenPresentation();
}

void NotchPanelController::systemDidWake()
{
    if (m_closed || !m_sessionMonitor)
        return;
    // A computer that wakes unlocked gets its panel back; a locked one keeps what it has.
    m_sessionMonitor->readScreenLocked(this, [this](std::optional<bool> locked) {
        if (m_closed)
            return;
        if (locked)
            m_isScreenLocked = *locked;
        if (!m_isScreenLocked)
            updateLockScreenPresentation();
        else
            startLockReconcile();
    });
}

void NotchPanelController::screensSlept()
{
    if (!m_closed)
        m_glowView->setAnimationActive(false);
}

void NotchPanelController::startLockReconcile()
{
    // Only a locked session is read again: an unlocked, idle panel keeps no timer.
    if (m_closed || !m_isScreenLocked || !m_sessionMonitor) {
        m_lockReconcileTask.reset();
        return;
    }
    if (m_lockReconcileTask)
        return;
    m_lockReconcileTask = m_clock.wakeAt(
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(lockReconcileInterval)), [this] {
            NotchPanelController *self = this;
            self->m_lockReconcileTask.reset();
            if (!self->m_sessionMonitor || self->m_closed)
                return;
            self->m_sessionMonitor->readScreenLocked(
                self, [self](std::optional<bool> locked) { self->reconcileLockState(locked); });
        });
}

void NotchPanelController::reconcileLockState(std::optional<bool> locked)
{
    if (m_closed)
        return;
    if (locked && *locked != m_isScreenLocked) {
        qCInfo(lcPanelLockScreen, "reconcile: session locked=%s (notification missed)", *locked ? "true" : "false");
        m_isScreenLocked = *locked;
        if (*locked)
            setExpanded(false);
        updateLockScreenPresentation();
        return;
    }
    startLockReconcile();
}

void NotchPanelController::updateLockScreenPresentation()
{
    if (m_closed)
        return;
    const NotchPanelSettings settings = m_model.settings();
    const bool delegate = LockScreenPresentationPolicy::shouldDelegate(m_isScreenLocked, settings.showOnLockScreen);
    const auto panelNumber = m_displayAvailable ? static_cast<qint64>(m_panel->winId()) : 0;
    qCInfo(lcPanelLockScreen, "present locked=%s enabled=%s panel=%lld visible=%s",
           m_isScreenLocked ? "true" : "false", settings.showOnLockScreen ? "true" : "false",
           static_cast<long long>(panelNumber), m_panel->isVisible() ? "true" : "false");
    if (m_isScreenLocked) {
        // Linux has no layer above its lock screen: the hand-over always fails, and the panel
        // is hidden whether or not it was asked for there, as a locker may not cover it.
        if (delegate)
            qCInfo(lcPanelLockScreen, "delegated=false adapter=false");
        hideForLock();
    } else {
        restoreAfterUnlock();
    }
    startLockReconcile();
}

void NotchPanelController::hideForLock()
{
    releaseKeyboard();
    m_panelState->setLockScreenActive(false);
    m_model.publishWidgetSnapshot();
    m_glowView->setAnimationActive(false);
    m_hiddenForLock = true;
    for (QWindow *window : {static_cast<QWindow *>(m_panel.get()), static_cast<QWindow *>(m_glowPanel.get()),
                            static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get())})
        orderOut(*window);
}

void NotchPanelController::restoreAfterUnlock()
{
    if (m_panelState->lockScreenActive()) {
        m_panelState->setLockScreenActive(false);
        setExpanded(false);
    }
    const bool wasHidden = m_hiddenForLock;
    m_hiddenForLock = false;
    m_model.restoreLockWallpaper();
    releaseFieldFocus();
    if (m_displayAvailable && wasHidden) {
        // The window setup again, as it was before the windows went out.
        m_windowSystem->prepare(*m_panel, PanelWindowRole::panel);
        m_windowSystem->prepare(*m_glowPanel, PanelWindowRole::glow);
        m_windowSystem->prepare(*m_leftShoulderPanel, PanelWindowRole::shoulder);
        m_windowSystem->prepare(*m_rightShoulderPanel, PanelWindowRole::shoulder);
    }
    layout(false);
    if (m_displayAvailable && !m_panelsHidden) {
        m_panel->show();
        m_windowSystem->raise(*m_panel);
        restack();
    }
    const auto panelNumber = m_displayAvailable ? static_cast<qint64>(m_panel->winId()) : 0;
    qCInfo(lcPanelLockScreen, "unlock restore panel=%lld visible=%s onActiveSpace=%s",
           static_cast<long long>(panelNumber), m_panel->isVisible() ? "true" : "false",
           m_panel->isVisible() && m_panel->isExposed() ? "true" : "false");
}
