#include "FakeShell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

FakeShellModel::FakeShellModel(ShellLog &log)
    : m_log(log)
{
}

void FakeShellModel::setShowOnboarding(bool show)
{
    showOnboarding = show;
    m_log.add(u"model.setShowOnboarding"_s);
}

void FakeShellModel::start() { m_log.add(u"model.start"_s); }
void FakeShellModel::refreshConnectedDisplays() { m_log.add(u"model.refreshConnectedDisplays"_s); }

// An empty optional is passed on as it is, leaving its meaning to the callback. The log entry does
// not show which value came in.
void FakeShellModel::requestExpand(std::optional<bool> expand)
{
    m_log.add(u"model.requestExpand"_s);
    if (onExpandCommandRequested)
        onExpandCommandRequested(expand);
}

void FakeShellModel::openDashboard(DashboardSection section)
{
    openedSection = section;
    m_log.add(u"model.openDashboard(%1)"_s.arg(title(section)));
    if (onOpenDashboard)
        onOpenDashboard();
}

void FakeShellModel::send(const PlayerCommand &command)
{
    // The log entry is the same for every command, so the command itself has to be read from this
    // list, which keeps them in the order sent.
    sent.append(command);
    m_log.add(u"model.send"_s);
}

void FakeShellModel::toggleFocus() { m_log.add(u"model.toggleFocus"_s); }
void FakeShellModel::refreshAll() { m_log.add(u"model.refreshAll"_s); }
void FakeShellModel::toggleKeyboardLock() { m_log.add(u"model.toggleKeyboardLock"_s); }

void FakeShellModel::setFloatingLyricsEnabled(bool enabled)
{
    floatingLyrics = enabled;
    // The bool is formatted as a number: turning the lyrics on logs
    // "model.setFloatingLyricsEnabled(1)".
    m_log.add(u"model.setFloatingLyricsEnabled(%1)"_s.arg(enabled));
}

void FakeShellModel::setMenuBarLyricsEnabled(bool enabled)
{
    menuBarLyrics = enabled;
    m_log.add(u"model.setMenuBarLyricsEnabled(%1)"_s.arg(enabled));
}

void FakeShellModel::setFloatingLyricsLocked(bool locked)
{
    floatingLocked = locked;
    m_log.add(u"model.setFloatingLyricsLocked(%1)"_s.arg(locked));
}

// Goes through updateLyricsOffset so that the sum is clamped too: 9.8 nudged by 0.5 is stored as
// 10.0, and a nudge of -0.5 then gives 9.5. Neither method adds a log entry.
void FakeShellModel::nudgeLyricsOffset(double seconds)
{
    updateLyricsOffset(lyricsOffset + seconds);
}

void FakeShellModel::updateLyricsOffset(double seconds)
{
    lyricsOffset = std::clamp(seconds, -10.0, 10.0);
}

// Reports failure whatever the clipboard holds; only the log changes.
bool FakeShellModel::addShortcutFromClipboard()
{
    m_log.add(u"model.addShortcutFromClipboard"_s);
    return false;
}

void FakeShellModel::checkForUpdates(bool showIfCurrent)
{
    m_log.add(u"model.checkForUpdates(%1)"_s.arg(showIfCurrent));
}

void FakeShellModel::toggleSearch()
{
    m_log.add(u"model.toggleSearch"_s);
    searchPresented = !searchPresented;
    // Chosen after the flip, so it matches the new state: a closed search becomes presented and
    // runs onSearchOpen.
    const Callback &callback = searchPresented ? onSearchOpen : onSearchClose;
    if (callback)
        callback();
}

void FakeShellModel::closeSearch()
{
    m_log.add(u"model.closeSearch"_s);
    // Closing a search that is not open is still logged, but onSearchClose does not run again.
    if (!searchPresented)
        return;
    searchPresented = false;
    if (onSearchClose)
        onSearchClose();
}

void FakeShellModel::presentWhatsNewIfNeeded() { m_log.add(u"model.presentWhatsNewIfNeeded"_s); }

void FakeShellModel::setOnOpenDashboard(Callback callback)
{
    onOpenDashboard = std::move(callback);
    m_log.add(u"set onOpenDashboard"_s);
}

void FakeShellModel::setOnLayoutChange(Callback callback)
{
    onLayoutChange = std::move(callback);
    m_log.add(u"set onLayoutChange"_s);
}

void FakeShellModel::setOnHoverBeamChange(Callback callback)
{
    onHoverBeamChange = std::move(callback);
    m_log.add(u"set onHoverBeamChange"_s);
}

void FakeShellModel::setOnPermissionRequestWillBegin(Callback callback)
{
    onPermissionRequestWillBegin = std::move(callback);
    m_log.add(u"set onPermissionRequestWillBegin"_s);
}

void FakeShellModel::setOnPermissionRequestDidEnd(Callback callback)
{
    onPermissionRequestDidEnd = std::move(callback);
    m_log.add(u"set onPermissionRequestDidEnd"_s);
}

void FakeShellModel::setOnHotKeyChange(Callback callback)
{
    onHotKeyChange = std::move(callback);
    m_log.add(u"set onHotKeyChange"_s);
}

void FakeShellModel::setOnSearchOpen(Callback callback)
{
    onSearchOpen = std::move(callback);
    m_log.add(u"set onSearchOpen"_s);
}

void FakeShellModel::setOnSearchClose(Callback callback)
{
    onSearchClose = std::move(callback);
    m_log.add(u"set onSearchClose"_s);
}

void FakeShellModel::setOnExpandCommandRequested(ExpandCallback callback)
{
    onExpandCommandRequested = std::move(callback);
    m_log.add(u"set onExpandCommandRequested"_s);
}

void FakeShellAgent::open()
{
    m_log.add(u"agent.open"_s);
    // A disabled agent logs the attempt, yet the composer stays as it was and onOpen does not run.
    if (!enabled)
        return;
    composer = true;
    if (onOpen)
        onOpen();
}

// Unlike closeSearch, this has no check for being closed already: onClose runs on every call.
void FakeShellAgent::dismiss()
{
    m_log.add(u"agent.dismiss"_s);
    composer = false;
    if (onClose)
        onClose();
}

void FakeShellAgent::cancel(const QString &reason)
{
    m_log.add(u"agent.cancel"_s);
    // With nothing running, the earlier status is kept and the reason is dropped. The composer is
    // left alone either way.
    if (running) {
        running = false;
        status = reason;
    }
}

void FakeShellAgent::setOnConfigurationChange(Callback callback)
{
    onConfigurationChange = std::move(callback);
    m_log.add(u"set agent.onConfigurationChange"_s);
}

void FakeShellAgent::setOnOpen(Callback callback)
{
    onOpen = std::move(callback);
    m_log.add(u"set agent.onOpen"_s);
}

void FakeShellAgent::setOnClose(Callback callback)
{
    onClose = std::move(callback);
    m_log.add(u"set agent.onClose"_s);
}

void FakeShellAgent::setOnPresentationChange(Callback callback)
{
    onPresentationChange = std::move(callback);
    m_log.add(u"set agent.onPresentationChange"_s);
}
