/*
 * Stands in for the panels, windows, screens and settings the shell works with, so shell logic can
 * run without real windows. A test hands one ShellLog by reference to the fakes that report calls,
 * then sets their public fields to choose what the shell reads back. The factory numbers the panel
 * controllers it makes, and that number prefixes their log entries, which keeps calls to different
 * panels apart. The screen list and the shell window have no log and are observed through their
 * fields. The log has to outlive the fakes that refer to it.
 */
#pragma once

#include "Corvane/App/DashboardWindowHost.h"
#include "Corvane/App/PanelControllerFactory.h"
#include "Corvane/App/ScreenList.h"
#include "Corvane/App/ShellAgent.h"
#include "Corvane/App/ShellModel.h"
#include "Corvane/App/ShellWindow.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

/// Fakes of what the application shell drives, each writing what it is asked into one shared
/// log, so a test reads the order of calls across them.
struct ShellLog {
    QStringList entries;

    void add(const QString &entry) { entries.append(entry); }
    // Matches whole entries, so counting "panel0.refreshLayout" leaves out
    // "panel0.refreshLayout(animated)".
    [[nodiscard]] qsizetype count(const QString &entry) const { return entries.count(entry); }
    // Forgets past calls and nothing else: the fakes keep their state, and a controller made after
    // a clear still gets the next serial.
    void clear() { entries.clear(); }
};

class FakeShellModel final : public ShellModel
{
    Q_OBJECT

public:
    explicit FakeShellModel(ShellLog &log);

    // State, set by the tests; changing a shown one tells the menus.
    bool expanded = false;
    MediaSnapshot currentMedia;
    std::optional<QDateTime> focusEndsAt;
    bool keyboardLocked = false;
    bool floatingLyrics = true;
    bool menuBarLyrics = false;
    bool floatingLocked = false;
    qint64 display = -1;
    bool onboarded = false;
    bool showOnboarding = false;
    // Starts empty, so isModuleVisible() answers false for a module until the test inserts it.
    QSet<ModuleID> visibleModules;
    KeyCombo toggleShortcut = KeyCombo::defaultToggle;
    KeyCombo searchKey = KeyCombo::defaultSearch;
    double lyricsOffset = 0;
    bool searchPresented = false;
    QList<PlayerCommand> sent;
    std::optional<DashboardSection> openedSection;

    // The callbacks as the shell set them.
    Callback onOpenDashboard, onLayoutChange, onHoverBeamChange, onPermissionRequestWillBegin,
        onPermissionRequestDidEnd, onHotKeyChange, onSearchOpen, onSearchClose;
    ExpandCallback onExpandCommandRequested;

    // The fields above are plain members and assigning one emits nothing, so a test sets the new
    // values first and then calls this to make listeners read them.
    void changeObservedState() { Q_EMIT observedStateChanged(); }

    [[nodiscard]] bool isExpanded() const override { return expanded; }
    [[nodiscard]] MediaSnapshot media() const override { return currentMedia; }
    [[nodiscard]] std::optional<QDateTime> focusEnd() const override { return focusEndsAt; }
    [[nodiscard]] bool isKeyboardLocked() const override { return keyboardLocked; }
    [[nodiscard]] bool floatingLyricsEnabled() const override { return floatingLyrics; }
    [[nodiscard]] bool menuBarLyricsEnabled() const override { return menuBarLyrics; }
    [[nodiscard]] bool floatingLyricsLocked() const override { return floatingLocked; }
    [[nodiscard]] qint64 selectedDisplay() const override { return display; }
    [[nodiscard]] bool onboardingCompleted() const override { return onboarded; }
    void setShowOnboarding(bool show) override;
    [[nodiscard]] bool isModuleVisible(ModuleID module) const override { return visibleModules.contains(module); }
    [[nodiscard]] KeyCombo notchToggleShortcut() const override { return toggleShortcut; }
    [[nodiscard]] KeyCombo searchShortcut() const override { return searchKey; }

    void start() override;
    void refreshConnectedDisplays() override;
    void requestExpand(std::optional<bool> expand) override;
    void openDashboard(DashboardSection section) override;
    void send(const PlayerCommand &command) override;
    void toggleFocus() override;
    void refreshAll() override;
    void toggleKeyboardLock() override;
    void setFloatingLyricsEnabled(bool enabled) override;
    void setMenuBarLyricsEnabled(bool enabled) override;
    void setFloatingLyricsLocked(bool locked) override;
    void nudgeLyricsOffset(double seconds) override;
    void updateLyricsOffset(double seconds) override;
    bool addShortcutFromClipboard() override;
    void checkForUpdates(bool showIfCurrent) override;
    void toggleSearch() override;
    void closeSearch() override;
    void presentWhatsNewIfNeeded() override;

    void setOnOpenDashboard(Callback callback) override;
    void setOnLayoutChange(Callback callback) override;
    void setOnHoverBeamChange(Callback callback) override;
    void setOnPermissionRequestWillBegin(Callback callback) override;
    void setOnPermissionRequestDidEnd(Callback callback) override;
    void setOnHotKeyChange(Callback callback) override;
    void setOnSearchOpen(Callback callback) override;
    void setOnSearchClose(Callback callback) override;
    void setOnExpandCommandRequested(ExpandCallback callback) override;

private:
    ShellLog &m_log;
};

class FakeShellAgent final : public ShellAgent
{
public:
    explicit FakeShellAgent(ShellLog &log)
        : m_log(log)
    {
    }

    bool enabled = true;
    bool composer = false;
    /// A task runs; cancel() ends it with its reason as the status.
    bool running = false;
    QString status;
    Callback onConfigurationChange, onOpen, onClose, onPresentationChange;

    [[nodiscard]] bool isEnabled() const override { return enabled; }
    [[nodiscard]] bool composerVisible() const override { return composer; }
    void open() override;
    void dismiss() override;
    void cancel(const QString &reason) override;
    void setOnConfigurationChange(Callback callback) override;
    void setOnOpen(Callback callback) override;
    void setOnClose(Callback callback) override;
    void setOnPresentationChange(Callback callback) override;

private:
    ShellLog &m_log;
};

// Commands become log entries under the controller's serial, while the queries answer from fields
// the test sets. Only setPanelsHidden() also keeps state.
class FakePanelController final : public PanelController
{
public:
    FakePanelController(ShellLog &log, int serial, std::optional<int> forcedScreenIndex)
        : serial(serial)
        , forcedScreenIndex(forcedScreenIndex)
        , m_log(log)
    {
    }

    // Position in the factory's list, counted from 0 and fixed for life, so "panel1.hide" belongs
    // to the second controller made.
    const int serial;
    const std::optional<int> forcedScreenIndex;
    bool pointerHere = false;
    bool hidden = false;
    QSet<qint64> windows;
    // A default QRect is null and a null rectangle intersects nothing, so overlaps() is false
    // until the test sets a frame.
    QRect frame;

    void closePanel() override { record(QStringLiteral("closePanel")); }
    void refreshLayout(bool animated) override { record(animated ? QStringLiteral("refreshLayout(animated)") : QStringLiteral("refreshLayout")); }
    void setPanelsHidden(bool isHidden) override
    {
        // The field holds the latest value, while the log gains an entry even when the value did
        // not change.
        hidden = isHidden;
        record(isHidden ? QStringLiteral("hide") : QStringLiteral("show"));
    }
    void presentWelcome() override { record(QStringLiteral("presentWelcome")); }
    void presentSearch() override { record(QStringLiteral("presentSearch")); }
    void dismissSearch() override { record(QStringLiteral("dismissSearch")); }
    void presentAgent() override { record(QStringLiteral("presentAgent")); }
    void dismissAgent() override { record(QStringLiteral("dismissAgent")); }
    void applyExpandCommand(std::optional<bool> expand) override
    {
        // The outer test asks whether a value is present, not what it is: true logs "expand",
        // false logs "collapse" and an empty optional logs "toggleExpansion".
        record(expand ? (*expand ? QStringLiteral("expand") : QStringLiteral("collapse")) : QStringLiteral("toggleExpansion"));
    }
    [[nodiscard]] bool containsPointerDisplay() const override { return pointerHere; }
    [[nodiscard]] QSet<qint64> ownedWindowNumbers() const override { return windows; }
    [[nodiscard]] bool overlaps(const QRect &other) const override { return frame.intersects(other); }

private:
    // Serial 0 and "hide" give "panel0.hide".
    void record(const QString &what) { m_log.add(QStringLiteral("panel%1.%2").arg(serial).arg(what)); }

    ShellLog &m_log;
};

class FakePanelControllerFactory final : public PanelControllerFactory
{
public:
    explicit FakePanelControllerFactory(ShellLog &log)
        : m_log(log)
    {
    }

    /// Every controller made, oldest first; released ones are null.
    std::vector<FakePanelController *> made;
    /// Set on each new controller: the screen index that holds the pointer.
    std::optional<int> pointerScreen;

    [[nodiscard]] std::unique_ptr<PanelController> create(std::optional<int> forcedScreenIndex) override
    {
        // The list's size before the push is the serial, so the first controller gets 0 and the
        // second 1. Serials stay unique as long as nothing is removed from the list.
        auto controller = std::make_unique<FakePanelController>(m_log, int(made.size()), forcedScreenIndex);
        // Without the first test two empty optionals would compare equal, and a controller with no
        // forced screen would claim the pointer. With pointerScreen at 1, create(0) leaves the
        // flag false and create(1) sets it.
        controller->pointerHere = pointerScreen && forcedScreenIndex == pointerScreen;
        // The raw pointer gives the test access; ownership leaves with the returned unique_ptr, so
        // the caller decides how long the controller lives.
        made.push_back(controller.get());
        // Construction logs nothing, so this entry precedes those of the new panel. Index 1 reads
        // "create(1)", no index "create(none)".
        m_log.add(QStringLiteral("create(%1)").arg(forcedScreenIndex ? QString::number(*forcedScreenIndex) : QStringLiteral("none")));
        return controller;
    }

private:
    ShellLog &m_log;
};

class FakeScreenList final : public ScreenList
{
public:
    // An entry may be empty, which lets a test list a screen that has no display ID.
    QList<std::optional<quint32>> ids;

    [[nodiscard]] QList<std::optional<quint32>> displayIDs() const override { return ids; }
};

class FakeDashboard final : public DashboardWindowHost
{
public:
    explicit FakeDashboard(ShellLog &log)
        : m_log(log)
    {
    }

    // Argument of the latest bringToFront(), empty if the caller passed none. The log entry does
    // not carry it.
    QByteArray lastStartupId;

    void create() override { m_log.add(QStringLiteral("dashboard.create")); }
    void bringToFront(const QByteArray &startupId = {}) override
    {
        lastStartupId = startupId;
        m_log.add(QStringLiteral("dashboard.front"));
    }

private:
    ShellLog &m_log;
};

// Plain values behind the window interface. setLevel() writes the field that level() reads, so a
// test can set a starting level and later see what the shell left there.
class FakeShellWindow final : public ShellWindow
{
public:
    qint64 windowNumber = 0;
    bool panel = false;
    QString name;
    int windowLevel = 0;
    QRect windowFrame;

    [[nodiscard]] qint64 number() const override { return windowNumber; }
    [[nodiscard]] bool isPanel() const override { return panel; }
    [[nodiscard]] QString className() const override { return name; }
    [[nodiscard]] int level() const override { return windowLevel; }
    void setLevel(int level) override { windowLevel = level; }
    [[nodiscard]] QRect frame() const override { return windowFrame; }
};
