#pragma once

#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/Input/KeyCombo.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Media/PlayerCommand.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>

#include <functional>
#include <optional>

/// What the application shell reads of the central model and asks of it: the state its menus
/// show, the operations its menus, deep links and launch sequence call, and the window
/// callbacks it installs. The application gives the model itself; tests give a fake.
class ShellModel : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void()>;
    using ExpandCallback = std::function<void(std::optional<bool>)>;

    using QObject::QObject;

    // State the menus follow; observedStateChanged() tells when any of it changed.
    [[nodiscard]] virtual bool isExpanded() const = 0;
    [[nodiscard]] virtual MediaSnapshot media() const = 0;
    [[nodiscard]] virtual std::optional<QDateTime> focusEnd() const = 0;
    [[nodiscard]] virtual bool isKeyboardLocked() const = 0;
    [[nodiscard]] virtual bool floatingLyricsEnabled() const = 0;
    [[nodiscard]] virtual bool menuBarLyricsEnabled() const = 0;
    [[nodiscard]] virtual bool floatingLyricsLocked() const = 0;

    // State the launch sequence and the panels' rebuild read.
    /// -2 all displays, -1 automatic, 0 and up a screen index.
    [[nodiscard]] virtual qint64 selectedDisplay() const = 0;
    [[nodiscard]] virtual bool onboardingCompleted() const = 0;
    virtual void setShowOnboarding(bool show) = 0;
    [[nodiscard]] virtual bool isModuleVisible(ModuleID module) const = 0;
    [[nodiscard]] virtual KeyCombo notchToggleShortcut() const = 0;
    [[nodiscard]] virtual KeyCombo searchShortcut() const = 0;

    // Operations.
    virtual void start() = 0;
    virtual void refreshConnectedDisplays() = 0;
    /// true expands, false collapses, none toggles.
    virtual void requestExpand(std::optional<bool> expand) = 0;
    virtual void openDashboard(DashboardSection section) = 0;
    virtual void send(const PlayerCommand &command) = 0;
    virtual void toggleFocus() = 0;
    virtual void refreshAll() = 0;
    virtual void toggleKeyboardLock() = 0;
    virtual void setFloatingLyricsEnabled(bool enabled) = 0;
    virtual void setMenuBarLyricsEnabled(bool enabled) = 0;
    virtual void setFloatingLyricsLocked(bool locked) = 0;
    /// Seconds, added to the current offset and clamped as updateLyricsOffset() clamps.
    virtual void nudgeLyricsOffset(double seconds) = 0;
    virtual void updateLyricsOffset(double seconds) = 0;
    virtual bool addShortcutFromClipboard() = 0;
    /// Starts the check; its result reaches the model's own state.
    virtual void checkForUpdates(bool showIfCurrent) = 0;
    virtual void toggleSearch() = 0;
    virtual void closeSearch() = 0;
    virtual void presentWhatsNewIfNeeded() = 0;

    // Window callbacks; an empty one clears it.
    virtual void setOnOpenDashboard(Callback callback) = 0;
    virtual void setOnLayoutChange(Callback callback) = 0;
    virtual void setOnHoverBeamChange(Callback callback) = 0;
    virtual void setOnPermissionRequestWillBegin(Callback callback) = 0;
    virtual void setOnPermissionRequestDidEnd(Callback callback) = 0;
    virtual void setOnHotKeyChange(Callback callback) = 0;
    virtual void setOnSearchOpen(Callback callback) = 0;
    virtual void setOnSearchClose(Callback callback) = 0;
    virtual void setOnExpandCommandRequested(ExpandCallback callback) = 0;

Q_SIGNALS:
    /// One of the seven properties the menus show changed.
    void observedStateChanged();
};
