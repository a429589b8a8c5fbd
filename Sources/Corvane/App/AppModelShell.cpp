/*
 * Gives the desktop shell one narrow face on the app model: getters read feature state on demand,
 * and commands are forwarded to the feature in charge. Changes to watched state are merged into
 * observedStateChanged. Events the shell must act on reach it through callbacks, in two ways:
 * those for the model and its features are connected to the signal when set, while those for the
 * agent are stored and looked up by connections the constructor makes once. An empty callback is
 * allowed in both.
 */
#include "AppModelShell.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneFeatures/Updates/UpdatesFeature.h"
#include "CorvaneServices/Agent/AgentSession.h"

using namespace Qt::StringLiterals;

// Several unrelated states feed the one observedStateChanged signal, which does not say what
// changed, so listeners read the getters again. The selected display, the shortcuts, the
// onboarding flag and module visibility are not connected here; a change to them does not raise
// the signal through this constructor.
AppModelShell::AppModelShell(AbstractAppModel &model, QObject *parent)
    : ShellModel(parent)
    , m_model(model)
{
    connect(model.panelPresentation()->state(), &PanelPresentationState::isExpandedChanged, this,
            &ShellModel::observedStateChanged);
    connect(model.keyboardLock()->state(), &KeyboardLockState::isKeyboardLockedChanged, this,
            &ShellModel::observedStateChanged);
    connect(model.focusTimer()->state(), &FocusState::focusEndChanged, this, &ShellModel::observedStateChanged);
    const LyricsState *lyrics = model.lyrics()->state();
    // The three signals share one pointer type, which lets a braced list hold them and the loop
    // connect them alike.
    for (const auto signal : {&LyricsState::floatingLyricsEnabledChanged, &LyricsState::menuBarLyricsEnabledChanged,
                              &LyricsState::floatingLyricsLockedChanged})
        connect(lyrics, signal, this, &ShellModel::observedStateChanged);
    connect(model.media()->state(), &MediaState::mediaChanged, this, &ShellModel::observedStateChanged);

    // The session asks for its composer and its layout; the shell's callbacks carry it out.
    AgentSession *agent = &session();
    // The lambda reads the member when the signal fires and does not copy the callback. Callbacks
    // can therefore be set or replaced after construction without connecting again.
    connect(agent, &AgentSession::opened, this, [this] { run(m_onAgentOpen); });
    connect(agent, &AgentSession::closed, this, [this] { run(m_onAgentClose); });
    connect(agent, &AgentSession::configurationChanged, this, [this] { run(m_onAgentConfigurationChange); });
    connect(agent, &AgentSession::presentationChanged, this, [this] { run(m_onAgentPresentationChange); });
    // A request from the feature for the hold tab shares the configuration callback, so that
    // callback runs for two different signals and cannot tell them apart.
    connect(model.agent(), &AgentFeature::holdTabRequested, this, [this] { run(m_onAgentConfigurationChange); });
}

AgentSession &AppModelShell::session() const
{
    return m_model.agent()->session();
}

// A callback that was never set, or was set to an empty one, is skipped; calling an empty
// std::function would throw.
void AppModelShell::run(const ShellAgent::Callback &callback)
{
    if (callback)
        callback();
}

bool AppModelShell::isExpanded() const { return m_model.panelPresentation()->state()->isExpanded(); }
MediaSnapshot AppModelShell::media() const { return m_model.media()->state()->media(); }
std::optional<QDateTime> AppModelShell::focusEnd() const { return m_model.focusTimer()->state()->focusEnd(); }
bool AppModelShell::isKeyboardLocked() const { return m_model.keyboardLock()->state()->isKeyboardLocked(); }
bool AppModelShell::floatingLyricsEnabled() const { return m_model.lyrics()->state()->floatingLyricsEnabled(); }
bool AppModelShell::menuBarLyricsEnabled() const { return m_model.lyrics()->state()->menuBarLyricsEnabled(); }
bool AppModelShell::floatingLyricsLocked() const { return m_model.lyrics()->state()->floatingLyricsLocked(); }
qint64 AppModelShell::selectedDisplay() const { return m_model.panelBehavior()->state()->selectedDisplay(); }
bool AppModelShell::onboardingCompleted() const { return m_model.onboarding()->state()->onboardingCompleted(); }
void AppModelShell::setShowOnboarding(bool show) { m_model.onboarding()->setOnboardingVisible(show); }
bool AppModelShell::isModuleVisible(ModuleID module) const { return m_model.moduleCatalogue()->isModuleVisible(module); }
KeyCombo AppModelShell::notchToggleShortcut() const { return m_model.hotKeys()->state()->notchToggleShortcut(); }
KeyCombo AppModelShell::searchShortcut() const { return m_model.hotKeys()->state()->searchShortcut(); }

void AppModelShell::start() { m_model.start(); }
void AppModelShell::refreshConnectedDisplays() { m_model.panelBehavior()->refreshConnectedDisplays(); }
// An empty optional is handed on as it is; the feature decides what a request without a direction
// means.
void AppModelShell::requestExpand(std::optional<bool> expand) { m_model.panelPresentation()->requestExpand(expand); }
void AppModelShell::send(const PlayerCommand &command) { m_model.media()->send(command); }
void AppModelShell::toggleFocus() { m_model.focusTimer()->toggleFocus(); }
void AppModelShell::refreshAll() { m_model.refreshAll(); }

void AppModelShell::openDashboard(DashboardSection section) { m_model.dashboardNavigation()->openDashboard(section); }

void AppModelShell::toggleKeyboardLock() { m_model.keyboardLock()->toggleKeyboardLock(); }

void AppModelShell::setFloatingLyricsEnabled(bool enabled) { m_model.lyrics()->setFloatingLyricsEnabled(enabled); }
void AppModelShell::setMenuBarLyricsEnabled(bool enabled) { m_model.lyrics()->setMenuBarLyricsEnabled(enabled); }
void AppModelShell::setFloatingLyricsLocked(bool locked) { m_model.lyrics()->setFloatingLyricsLocked(locked); }
void AppModelShell::nudgeLyricsOffset(double seconds) { m_model.lyrics()->nudgeLyricsOffset(seconds); }
void AppModelShell::updateLyricsOffset(double seconds) { m_model.lyrics()->updateLyricsOffset(seconds); }

bool AppModelShell::addShortcutFromClipboard()
{
    if (m_model.linkShortcuts()->addShortcutFromClipboard())
        return true;
    // The menu's command has no page of its own: the banner says what the Extensions page would.
    SystemEvent banner;
    banner.title = tr("No link added");
    // Read after the failed attempt, so a message left by that attempt is the one shown. With no
    // message the banner has its title and an empty detail.
    banner.detail = m_model.dashboardNavigation()->state()->workspaceMessage().value_or(QString());
    banner.symbol = u"link.badge.plus"_s;
    m_model.systemBanners()->showSystemEvent(banner);
    return false;
}

void AppModelShell::checkForUpdates(bool showIfCurrent)
{
    // Dropping the task detaches it: the check runs on and its result reaches the feature's state.
    static_cast<void>(m_model.updates()->checkForUpdates(showIfCurrent));
}

void AppModelShell::toggleSearch() { m_model.panelPresentation()->toggleSearch(); }

void AppModelShell::closeSearch() { m_model.panelPresentation()->closeSearch(); }

void AppModelShell::presentWhatsNewIfNeeded() { m_model.onboarding()->presentWhatsNewIfNeeded(); }

namespace {

/// Puts `callback` in place of the handler `connection` held for the `sender`'s `signal` (the
/// model's or a feature's); an empty one leaves the signal unconnected.
template<typename Sender, typename Signal, typename Handler>
void rewire(QMetaObject::Connection &connection, const Sender &sender, Signal signal, QObject *context,
            Handler callback)
{
    // The old handler must go first, or both would run on the next signal. Setting A, then B, then
    // an empty callback leaves A connected, then only B, then nothing. On the first call the
    // connection is still a default one, and disconnecting that does nothing.
    QObject::disconnect(connection);
    connection = {};
    // With the shell as context, Qt drops the connection when the shell is destroyed, so no
    // handler runs for a shell that is gone.
    if (callback)
        connection = QObject::connect(&sender, signal, context, std::move(callback));
}

} // namespace

void AppModelShell::setOnOpenDashboard(Callback callback)
{
    rewire(m_onOpenDashboard, *m_model.dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested, this,
           std::move(callback));
}

// The signal belongs to the model itself, and AppModelPanelModel::layoutDidChange() emits it. The
// callback is thus where the panel model's layout requests arrive.
void AppModelShell::setOnLayoutChange(Callback callback)
{
    rewire(m_onLayoutChange, m_model, &AbstractAppModel::layoutChanged, this, std::move(callback));
}

void AppModelShell::setOnHoverBeamChange(Callback callback)
{
    rewire(m_onHoverBeamChange, m_model, &AbstractAppModel::hoverBeamChanged, this, std::move(callback));
}

void AppModelShell::setOnPermissionRequestWillBegin(Callback callback)
{
    rewire(m_onPermissionRequestWillBegin, m_model, &AbstractAppModel::permissionRequestWillBegin, this, std::move(callback));
}

void AppModelShell::setOnPermissionRequestDidEnd(Callback callback)
{
    rewire(m_onPermissionRequestDidEnd, m_model, &AbstractAppModel::permissionRequestDidEnd, this, std::move(callback));
}

void AppModelShell::setOnHotKeyChange(Callback callback)
{
    rewire(m_onHotKeyChange, m_model, &AbstractAppModel::hotKeysChanged, this, std::move(callback));
}

void AppModelShell::setOnSearchOpen(Callback callback)
{
    rewire(m_onSearchOpen, *m_model.panelPresentation(), &PanelPresentationFeature::searchOpened, this, std::move(callback));
}

void AppModelShell::setOnSearchClose(Callback callback)
{
    rewire(m_onSearchClose, *m_model.panelPresentation(), &PanelPresentationFeature::searchClosed, this, std::move(callback));
}

// This callback has a type of its own; rewire() takes the handler type as a template parameter so
// that it can pass through the same helper.
void AppModelShell::setOnExpandCommandRequested(ExpandCallback callback)
{
    rewire(m_onExpandCommandRequested, *m_model.panelPresentation(), &PanelPresentationFeature::expandCommandRequested,
           this, std::move(callback));
}

// From here on the methods serve the agent. Most act on the session directly, and what the session
// then reports comes back through the constructor's connections to the stored callbacks.
bool AppModelShell::isEnabled() const
{
    return session().isEnabled();
}

bool AppModelShell::composerVisible() const
{
    return session().isComposerVisible();
}

void AppModelShell::open()
{
    // A disabled agent makes this a silent no-op: no composer, no callback and no result to tell
    // the caller, who can ask isEnabled() beforehand.
    if (!isEnabled())
        return;
    // The session shows the composer and asks for the panel itself.
    m_model.agent()->openAgent();
}

void AppModelShell::dismiss()
{
    session().dismiss();
}

void AppModelShell::cancel(const QString &reason)
{
    session().cancel(reason);
}

void AppModelShell::setShortcutStatus(const QString &status)
{
    session().setShortcutStatus(status);
}

// These setters only store the callback; the constructor has already made the connections. A new
// callback takes effect from the next signal, and nothing is replayed for a session that opened
// earlier.
void AppModelShell::setOnConfigurationChange(ShellAgent::Callback callback) { m_onAgentConfigurationChange = std::move(callback); }
void AppModelShell::setOnOpen(ShellAgent::Callback callback) { m_onAgentOpen = std::move(callback); }
void AppModelShell::setOnClose(ShellAgent::Callback callback) { m_onAgentClose = std::move(callback); }
void AppModelShell::setOnPresentationChange(ShellAgent::Callback callback) { m_onAgentPresentationChange = std::move(callback); }

#include "moc_AppModelShell.cpp"
