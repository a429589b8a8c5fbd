/*
 * Runs the shell from launch to quit: it builds the panel controllers, connects the model's and
 * the agent's callbacks to them and answers links, focus changes, sleep and lock. Launch order
 * matters, because the controllers and callbacks must exist before the model starts and before the
 * hold-Tab gesture grabs its key. Requests then arrive through the callbacks and go either to the
 * controller under the pointer or to every controller. A separate path follows the application's
 * focused window: a popup is raised and the panels it overlaps are hidden, and both are undone
 * when it loses focus, hides or is destroyed. The window's number links the two halves of that
 * bookkeeping, since the window may be gone by the time of the undo.
 */
#include "AppDelegate.h"

#include "AppModelShell.h"
#include "Lyrics/LyricsPresentationController.h"

#include "CorvaneCore/State/AbstractAppModel.h"

#include "DashboardWindowHost.h"
#include "PanelControllerFactory.h"
#include "PanelRebuildRule.h"
#include "QtShellWindow.h"
#include "ScreenList.h"
#include "ShellAgent.h"
#include "ShellModel.h"
#include "SessionPanelMonitor.h"
#include "ShellWindow.h"

#include "CorvaneServices/Events/LogindSessionSource.h"
#include "CorvaneServices/Events/SessionSource.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

using namespace Qt::StringLiterals;

// Only stores what it is given; nothing is built or connected until
// applicationDidFinishLaunching(). The referenced objects must outlive the delegate, which uses
// them for as long as it runs.
AppDelegate::AppDelegate(ShellModel &model, ShellAgent &agent, PanelControllerFactory &panels, ScreenList &screens,
                         DashboardWindowHost &dashboard, SessionSource *session, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_agent(agent)
    , m_panelFactory(panels)
    , m_screens(screens)
    , m_dashboard(dashboard)
    , m_session(session)
{
}

// Defined here rather than in the header because deleting the lyrics controller through its
// unique_ptr needs the complete type, which the header only declares.
AppDelegate::~AppDelegate() = default;

void AppDelegate::log(const QString &step)
{
    m_launchLog.append(step);
}

void AppDelegate::applicationDidFinishLaunching()
{
    // Every callback handed out holds the delegate weakly and reads the controllers when it
    // runs, so it addresses the current ones after a rebuild and nothing once the delegate is
    // gone.
    const QPointer<AppDelegate> self(this);

    log(u"model"_s);
    // The flag makes create() run once, even if the launch sequence is run again on the same
    // delegate.
    if (!m_dashboardCreated) {
        m_dashboard.create();
        m_dashboardCreated = true;
    }
    log(u"dashboardWindow"_s);

    m_model.setOnOpenDashboard([self] {
        if (self)
            self->m_dashboard.bringToFront();
    });
    log(u"onOpenDashboard"_s);

    // Comes before the callbacks below, which address the controllers this builds. The session
    // monitor does not exist yet, so these first controllers receive it further down.
    configureNotchPanels();
    log(u"configureNotchPanels"_s);

    observeKeyWindows();
    log(u"observeKeyWindows"_s);

    m_model.setOnLayoutChange([self] {
        if (self)
            self->handleLayoutChange();
    });
    m_model.setOnHoverBeamChange([self] {
        if (self)
            self->forEachController([](PanelController &panel) { panel.refreshLayout(false); });
    });
    m_model.setOnPermissionRequestWillBegin([self] {
        if (self)
            self->forEachController([](PanelController &panel) { panel.setPanelsHidden(true); });
    });
    m_model.setOnPermissionRequestDidEnd([self] {
        if (self)
            self->forEachController([](PanelController &panel) { panel.setPanelsHidden(false); });
    });
    log(u"layoutCallbacks"_s);

    // The floating lyrics window and the tray's lyric, made once over the application's own
    // model (a shell under test has none to show). The window waits for the notch's first frame.
    if (auto *shell = dynamic_cast<AppModelShell *>(&m_model); !m_lyricsController && shell)
        m_lyricsController = std::make_unique<LyricsPresentationController>(shell->model(), nullptr, std::nullopt,
                                                                            true);
    log(u"lyricsController"_s);

    registerHotKeys();
    log(u"registerHotKeys"_s);

    m_model.setOnHotKeyChange([self] {
        if (self)
            self->registerHotKeys();
    });
    // Search opens on one controller but is closed on all of them: the pointer may have moved to
    // another screen since, and targetController() would then name a different one.
    m_model.setOnSearchOpen([self] {
        if (!self)
            return;
        if (PanelController *target = self->targetController())
            target->presentSearch();
    });
    m_model.setOnSearchClose([self] {
        if (self)
            self->forEachController([](PanelController &panel) { panel.dismissSearch(); });
    });
    m_model.setOnExpandCommandRequested([self](std::optional<bool> expand) {
        if (!self)
            return;
        if (PanelController *target = self->targetController())
            target->applyExpandCommand(expand);
    });
    log(u"commandCallbacks"_s);

    // Building the gesture grabs nothing. The grab waits for configure() below, once the agent's
    // open and close callbacks are set, so the first recognised hold already has a controller to
    // open the composer on.
    m_agentHoldTab = std::make_unique<AgentHoldTab>(m_agent, &keyLayer(),
                                                    [&model = m_model] { return model.isKeyboardLocked(); });
    log(u"agentHoldTab"_s);

    m_agent.setOnConfigurationChange([self] {
        if (self && self->m_agentHoldTab)
            self->m_agentHoldTab->configure();
    });
    m_agent.setOnOpen([self] {
        if (!self)
            return;
        if (PanelController *target = self->targetController())
            target->presentAgent();
    });
    m_agent.setOnClose([self] {
        if (self)
            self->forEachController([](PanelController &panel) { panel.dismissAgent(); });
    });
    m_agent.setOnPresentationChange([self] {
        if (self)
            self->forEachController([](PanelController &panel) { panel.refreshLayout(true); });
    });
    log(u"agentCallbacks"_s);

    m_agentHoldTab->configure();
    log(u"configureHoldTab"_s);

    if (m_session) {
        connect(m_session, &SessionSource::willSleep, this, &AppDelegate::agentInterrupted);
        connect(m_session, &SessionSource::screensDidSleep, this, &AppDelegate::agentInterrupted);
        connect(m_session, &SessionSource::screensDidWake, this, &AppDelegate::agentAwake);
    }
    log(u"observeSleep"_s);
    if (m_session) {
        connect(m_session, &SessionSource::screenLocked, this, &AppDelegate::agentInterrupted);
        connect(m_session, &SessionSource::screenUnlocked, this, &AppDelegate::agentAwake);
        // Each panel follows the lock itself; the lock state is logind's hint of this session.
        m_sessionMonitor = std::make_unique<SessionPanelMonitor>(*m_session, QDBusConnection::systemBus(),
                                                                 LogindSessionSource::defaultSessionID());
        // Hands the monitor to the controllers built earlier in the launch; those built by a later
        // rebuild get it at the end of configureNotchPanels().
        forEachController([monitor = m_sessionMonitor.get()](PanelController &panel) { panel.observeSession(monitor); });
    }
    log(u"observeLock"_s);

    // Started only after every callback is set, so a change the model reports while starting is
    // not lost.
    m_model.start();
    log(u"start"_s);

    if (PanelController *target = targetController()) {
        target->presentWelcome();
        log(u"welcome"_s);
    }

    m_dashboard.bringToFront();
    log(u"dashboardFront"_s);

    if (m_model.onboardingCompleted()) {
        m_model.presentWhatsNewIfNeeded();
        log(u"whatsNew"_s);
    } else {
        m_model.setShowOnboarding(true);
        log(u"onboarding"_s);
    }
}

void AppDelegate::applicationShouldHandleReopen(const QByteArray &startupId)
{
    m_dashboard.bringToFront(startupId);
}

void AppDelegate::openUrls(const QList<QUrl> &urls, const QByteArray &startupId)
{
    // Only the host decides; scheme, path and query are not read.
    for (const QUrl &url : urls) {
        const QString host = url.host().toLower();
        if (host == "toggle"_L1)
            m_model.send({PlayerCommand::Toggle{}});
        else if (host == "previous"_L1)
            m_model.send({PlayerCommand::Previous{}});
        else if (host == "next"_L1)
            m_model.send({PlayerCommand::Next{}});
        else if (host == "focus"_L1)
            m_model.toggleFocus();
        else
            m_dashboard.bringToFront(startupId);
    }
}

void AppDelegate::applicationDidShowFirstFrame()
{
    if (m_lyricsController)
        m_lyricsController->release();
}

void AppDelegate::applicationWillTerminate()
{
    // Stopping the gesture releases the Tab grab and types a Tab still withheld, so a key pressed
    // just before quitting is not swallowed.
    if (m_agentHoldTab)
        m_agentHoldTab->stop();
    m_agent.cancel(ShellAgent::defaultCancelReason());
}

// One sleep can raise several of the connected signals, so this may run more than once in a row; a
// gesture already stopped has no grab left to release. It stops first, so that no running hold
// timer can open the composer again after the dismissal.
void AppDelegate::agentInterrupted()
{
    if (m_agentHoldTab)
        m_agentHoldTab->stop();
    m_agent.cancel(interruptionReason());
    m_agent.dismiss();
    m_model.closeSearch();
}

// Repeated calls are harmless to the grab, since configure() begins by stopping the earlier one.
// It also checks again whether the agent is enabled, so waking does not arm a gesture that was
// turned off.
void AppDelegate::agentAwake()
{
    if (m_agentHoldTab)
        m_agentHoldTab->configure();
}

// Replaces all controllers and records the screens they were built for, which handleLayoutChange()
// later compares against. Controller pointers obtained earlier, such as from targetController(),
// are invalid once this returns, because the old set is destroyed with the local vector. The saved
// popup levels are kept: a popup raised before the rebuild still needs its own level back.
void AppDelegate::configureNotchPanels()
{
    // Dismissing the composer first lets the old controllers take it down themselves.
    if (m_agent.composerVisible())
        m_agent.dismiss();
    for (const auto &controller : m_panelControllers)
        controller->closePanel();
    m_lastScreenSignature = currentScreenSignature();
    m_model.refreshConnectedDisplays();

    std::vector<std::unique_ptr<PanelController>> controllers;
    for (const std::optional<int> screen :
         PanelRebuildRule::controllerScreens(m_model.selectedDisplay(), m_lastScreenSignature.size()))
        controllers.push_back(m_panelFactory.create(screen));
    // A popup's record of the panels it hid goes with the old controllers.
    m_hiddenForPopup.clear();
    // The old controllers are released only now, after the new ones exist.
    m_panelControllers.swap(controllers);
    if (m_sessionMonitor)
        forEachController([monitor = m_sessionMonitor.get()](PanelController &panel) { panel.observeSession(monitor); });
}

// A rebuild discards the controllers, so it happens only when the rule finds that their number,
// the display choice or the screens call for it; otherwise the existing ones just lay themselves
// out again.
void AppDelegate::handleLayoutChange()
{
    const auto action = PanelRebuildRule::onLayoutChange(qsizetype(m_panelControllers.size()), m_model.selectedDisplay(),
                                                         currentScreenSignature(), m_lastScreenSignature);
    if (action == PanelRebuildRule::Action::rebuild) {
        configureNotchPanels();
        return;
    }
    forEachController([](PanelController &panel) { panel.refreshLayout(true); });
}

// Runs at launch and at each shortcut change, and renews both keys even if only one changed. On
// the first run the swapped-out pointer is null and its reset does nothing.
void AppDelegate::registerHotKeys()
{
    // Each new key is in place before the one it replaces is released.
    const KeyCombo toggle = m_model.notchToggleShortcut();
    auto hotKey = std::make_unique<GlobalHotKey>(
        toggle.keyCode, toggle.modifiers, [&model = m_model] { model.send({PlayerCommand::Toggle{}}); }, &keyLayer());
    std::swap(m_hotKey, hotKey);
    hotKey.reset();

    const KeyCombo search = m_model.searchShortcut();
    auto searchHotKey = std::make_unique<GlobalHotKey>(
        search.keyCode, search.modifiers, [&model = m_model] { model.toggleSearch(); }, &keyLayer());
    std::swap(m_searchHotKey, searchHotKey);
    searchHotKey.reset();
}

// The platform's layer is created on first use, and only if useKeyLayer() supplied none. Shortcuts
// and gesture keep the layer they were built with, so a layer set after that would not reach them.
GlobalKeyLayer &AppDelegate::keyLayer()
{
    if (!m_keyLayer) {
        m_ownKeyLayer = GlobalKeyLayer::forPlatform();
        m_keyLayer = m_ownKeyLayer.get();
    }
    return *m_keyLayer;
}

QList<quint32> AppDelegate::currentScreenSignature() const
{
    return PanelRebuildRule::screenSignature(m_screens.displayIDs());
}

// Evaluated anew for each request, so the answer follows the pointer. The result is owned by
// m_panelControllers and must not be kept across a rebuild.
PanelController *AppDelegate::targetController() const
{
    for (const auto &controller : m_panelControllers) {
        if (controller->containsPointerDisplay())
            return controller.get();
    }
    return m_panelControllers.empty() ? nullptr : m_panelControllers.front().get();
}

void AppDelegate::forEachController(const std::function<void(PanelController &)> &action) const
{
    for (const auto &controller : m_panelControllers)
        action(*controller);
}

// Lets elevate() leave the panels' own windows alone; otherwise one that counts as a panel would
// be raised as a popup and could hide the controllers it overlaps.
QSet<qint64> AppDelegate::notchOwnedWindowNumbers() const
{
    QSet<qint64> numbers;
    for (const auto &controller : m_panelControllers)
        numbers.unite(controller->ownedWindowNumbers());
    return numbers;
}

bool AppDelegate::isSystemPopup(const ShellWindow &window)
{
    if (window.isPanel())
        return true;
    const QString name = window.className();
    // The match is on part of the name and is case-sensitive: "ShareAlertDialog" counts,
    // "alertBox" does not.
    return name.contains("Popover"_L1) || name.contains("Sharing"_L1) || name.contains("Alert"_L1);
}

void AppDelegate::windowDidBecomeKey(ShellWindow *window)
{
    elevate(window);
}

void AppDelegate::elevate(ShellWindow *window)
{
    if (!window || window->number() <= 0)
        return;
    const qint64 number = window->number();
    if (notchOwnedWindowNumbers().contains(number) || !isSystemPopup(*window))
        return;
    // Only the first level is recorded. If a popup at level 3 is raised to 27 and gains focus
    // again before losing it, storing the level again would save 27, and the popup would never
    // return to 3.
    if (!m_raisedPopupLevels.contains(number))
        m_raisedPopupLevels.insert(number, window->level());
    window->setLevel(raisedPopupLevel);
    // No window manager lets a managed dialog rise above the unmanaged panel windows: the
    // panels it overlaps step aside while it has the focus.
    const QRect frame = window->frame();
    // The lookup creates an empty entry when the popup has none, and the check below keeps a
    // controller from being listed twice. Overlap is judged by the frame at this moment; moving
    // the popup later hides no further panels.
    QList<PanelController *> &hidden = m_hiddenForPopup[number];
    for (const auto &controller : m_panelControllers) {
        if (!hidden.contains(controller.get()) && controller->overlaps(frame)) {
            controller->setPanelsHidden(true);
            hidden.append(controller.get());
        }
    }
}

void AppDelegate::windowDidResignKey(ShellWindow *window)
{
    if (!window)
        return;
    const qint64 number = window->number();
    const QList<PanelController *> hidden = m_hiddenForPopup.take(number);
    // Walks the living controllers and uses the saved pointers only for comparison, so a pointer
    // to a controller that no longer exists is never followed. Panels return before the level
    // check, which ends the method for windows that were never raised.
    for (const auto &controller : m_panelControllers) {
        if (hidden.contains(controller.get()))
            controller->setPanelsHidden(false);
    }
    const auto raised = m_raisedPopupLevels.constFind(number);
    if (raised == m_raisedPopupLevels.cend())
        return;
    // Copied first, because erasing the entry invalidates the iterator.
    const int level = *raised;
    m_raisedPopupLevels.erase(raised);
    window->setLevel(level);
}

void AppDelegate::windowWillClose(ShellWindow *window)
{
    if (window)
        forgetPopup(window->number());
}

// Needs only the number, so it also works after the window is destroyed. Unlike
// windowDidResignKey(), it drops the saved level without applying it, as there may be no window
// left to set it on.
void AppDelegate::forgetPopup(qint64 number)
{
    m_raisedPopupLevels.remove(number);
    const QList<PanelController *> hidden = m_hiddenForPopup.take(number);
    for (const auto &controller : m_panelControllers) {
        if (hidden.contains(controller.get()))
            controller->setPanelsHidden(false);
    }
}

void AppDelegate::observeKeyWindows()
{
    // Focus signals come from a QGuiApplication; under a plain QCoreApplication the cast gives
    // null and no window is followed.
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    connect(application, &QGuiApplication::focusWindowChanged, this, &AppDelegate::keyWindowChanged);
}

void AppDelegate::keyWindowChanged(QWindow *window)
{
    // The previous window is settled before the new one is raised, so panels it hid are back
    // before the new popup hides those it overlaps itself. A previous window still visible has
    // merely lost focus and gets its level back; a hidden one is treated as closed. If it was
    // already lost, m_keyWindow is null and this step is skipped.
    if (m_keyWindow && m_keyWindow != window) {
        QtShellWindow previous(m_keyWindow);
        if (m_keyWindow->isVisible())
            windowDidResignKey(&previous);
        else
            windowWillClose(&previous);
    }
    watchKeyWindow(window);
    if (window) {
        QtShellWindow current(window);
        windowDidBecomeKey(&current);
    }
}

// Follows one window at a time: the old connections go first, so a window that has lost focus can
// no longer trigger keyWindowLost(). Null stops the watching and sets the number to 0.
void AppDelegate::watchKeyWindow(QWindow *window)
{
    disconnect(m_keyWindowHidden);
    disconnect(m_keyWindowDestroyed);
    m_keyWindow = window;
    m_keyWindowNumber = window ? QtShellWindow(window).number() : 0;
    if (!window)
        return;
    // The window system moves the focus only after a dialog is hidden, and a finished file
    // dialog is usually deleted by then (or nothing takes the focus at all): the panels it hid
    // come back as soon as it hides or goes, not at the next focus change.
    m_keyWindowHidden = connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            keyWindowLost();
    });
    m_keyWindowDestroyed = connect(window, &QObject::destroyed, this, [this] { keyWindowLost(); });
}

void AppDelegate::keyWindowLost()
{
    // Read before watchKeyWindow(nullptr) resets it to 0. That call also drops both connections,
    // so a dialog that hides and is then deleted is handled once. The number is used instead of
    // the window because destroyed() arrives when the QWindow part is already gone.
    const qint64 number = m_keyWindowNumber;
    watchKeyWindow(nullptr);
    if (number > 0)
        forgetPopup(number);
}

#include "moc_AppDelegate.cpp"
#include "moc_ShellModel.cpp"
