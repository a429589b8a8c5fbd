#pragma once

#include "ShellAgent.h"
#include "ShellModel.h"

class AgentSession;
class AbstractAppModel;

/// The application's model and its agent session as the shell sees them.
///
/// Operations the model has are passed on. The few the model has no single operation for are
/// done here from its own state and setters (the Dashboard's page, the search flag, the lyrics
/// offset), with the model's rules.
class AppModelShell final : public ShellModel, public ShellAgent
{
    Q_OBJECT

public:
    using Callback = ShellModel::Callback;

    explicit AppModelShell(AbstractAppModel &model, QObject *parent = nullptr);

    /// The application's model behind the shell.
    [[nodiscard]] AbstractAppModel &model() const { return m_model; }

    [[nodiscard]] bool isExpanded() const override;
    [[nodiscard]] MediaSnapshot media() const override;
    [[nodiscard]] std::optional<QDateTime> focusEnd() const override;
    [[nodiscard]] bool isKeyboardLocked() const override;
    [[nodiscard]] bool floatingLyricsEnabled() const override;
    [[nodiscard]] bool menuBarLyricsEnabled() const override;
    [[nodiscard]] bool floatingLyricsLocked() const override;
    [[nodiscard]] qint64 selectedDisplay() const override;
    [[nodiscard]] bool onboardingCompleted() const override;
    void setShowOnboarding(bool show) override;
    [[nodiscard]] bool isModuleVisible(ModuleID module) const override;
    [[nodiscard]] KeyCombo notchToggleShortcut() const override;
    [[nodiscard]] KeyCombo searchShortcut() const override;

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

    // The agent session.
    [[nodiscard]] bool isEnabled() const override;
    [[nodiscard]] bool composerVisible() const override;
    void open() override;
    void dismiss() override;
    void cancel(const QString &reason) override;
    void setOnConfigurationChange(ShellAgent::Callback callback) override;
    void setOnOpen(ShellAgent::Callback callback) override;
    void setOnClose(ShellAgent::Callback callback) override;
    void setOnPresentationChange(ShellAgent::Callback callback) override;
    void setShortcutStatus(const QString &status) override;

private:
    /// The agent feature's session.
    [[nodiscard]] AgentSession &session() const;
    static void run(const ShellAgent::Callback &callback);

    AbstractAppModel &m_model;
    // The handlers the shell put on the model's signals, each replaced when set again.
    QMetaObject::Connection m_onOpenDashboard;
    QMetaObject::Connection m_onLayoutChange;
    QMetaObject::Connection m_onHoverBeamChange;
    QMetaObject::Connection m_onPermissionRequestWillBegin;
    QMetaObject::Connection m_onPermissionRequestDidEnd;
    QMetaObject::Connection m_onHotKeyChange;
    QMetaObject::Connection m_onSearchOpen;
    QMetaObject::Connection m_onSearchClose;
    QMetaObject::Connection m_onExpandCommandRequested;
    ShellAgent::Callback m_onAgentOpen;
    ShellAgent::Callback m_onAgentClose;
    ShellAgent::Callback m_onAgentConfigurationChange;
    ShellAgent::Callback m_onAgentPresentationChange;
};
