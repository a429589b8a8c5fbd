#pragma once

#include "AgentHoldTab.h"
#include "GlobalHotKey.h"
#include "GlobalKeyLayer.h"
#include "PanelController.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <memory>
#include <vector>

class DashboardWindowHost;
class LyricsPresentationController;
class PanelSessionMonitor;
class PanelControllerFactory;
class QWindow;
class ScreenList;
class SessionSource;
class ShellAgent;
class ShellModel;
class ShellWindow;

/// The application's delegate: owns the Dashboard window, the panel controllers, the two
/// global hot keys and the hold-Tab gesture for the whole run; builds them at launch in a fixed
/// order, wires the model's and the agent's callbacks to them, rebuilds the controllers when
/// the display choice or the screens change, handles corvane:// links, and stops the agent on
/// sleep, lock and quit. GUI thread only.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    /// The window level popups are raised to while they have the keyboard focus.
    static constexpr int raisedPopupLevel = 27;
    static QString interruptionReason()
    {
        return QStringLiteral("Stopped because the computer locked or went to sleep. Start again when ready.");
    }

    /// `session` (may be null) tells sleep, screen sleep and lock.
    AppDelegate(ShellModel &model, ShellAgent &agent, PanelControllerFactory &panels, ScreenList &screens,
                DashboardWindowHost &dashboard, SessionSource *session = nullptr, QObject *parent = nullptr);
    ~AppDelegate() override;

    /// The launch sequence.
    void applicationDidFinishLaunching();
    /// The notch is on screen: windows held back until then may show.
    void applicationDidShowFirstFrame();
    /// Closing the Dashboard (or any last window) never quits.
    [[nodiscard]] static bool applicationShouldTerminateAfterLastWindowClosed() { return false; }
    /// A second launch without links: the Dashboard comes forward.
    void applicationShouldHandleReopen(const QByteArray &startupId = {});
    /// Links in the order given; see the host table in the source.
    void openUrls(const QList<QUrl> &urls, const QByteArray &startupId = {});
    /// Stops the hold-Tab gesture and cancels the agent's task.
    void applicationWillTerminate();

    // Key-window changes of the application's own windows.
    void windowDidBecomeKey(ShellWindow *window);
    void windowDidResignKey(ShellWindow *window);
    void windowWillClose(ShellWindow *window);

    /// Sleep, screen sleep and lock: the agent stops, its composer and the search close.
    void agentInterrupted();
    /// Wake and unlock: the hold-Tab gesture is armed again.
    void agentAwake();

    [[nodiscard]] const std::vector<std::unique_ptr<PanelController>> &panelControllers() const
    {
        return m_panelControllers;
    }
    [[nodiscard]] const GlobalHotKey *hotKey() const { return m_hotKey.get(); }
    [[nodiscard]] const GlobalHotKey *searchHotKey() const { return m_searchHotKey.get(); }
    [[nodiscard]] const AgentHoldTab *agentHoldTab() const { return m_agentHoldTab.get(); }
    [[nodiscard]] const QList<quint32> &lastScreenSignature() const { return m_lastScreenSignature; }
    [[nodiscard]] const QHash<qint64, int> &raisedPopupLevels() const { return m_raisedPopupLevels; }
    /// The steps of the launch sequence as they ran, for tests.
    [[nodiscard]] const QStringList &launchLog() const { return m_launchLog; }
    // Global shortcuts, the hold-Tab gesture and the panels' view of the screen lock.
    /// Grabs keys through `layer` (kept by the caller) instead of the platform's own; call
    /// before the launch.
    void useKeyLayer(GlobalKeyLayer &layer) { m_keyLayer = &layer; }
    [[nodiscard]] PanelSessionMonitor *panelSessionMonitor() const { return m_sessionMonitor.get(); }

    /// The controller that panel requests go to: the one whose screen holds the pointer, else
    /// the first; none without controllers.
    [[nodiscard]] PanelController *targetController() const;

private:
    void configureNotchPanels();
    void registerHotKeys();
    [[nodiscard]] GlobalKeyLayer &keyLayer();
    void handleLayoutChange();
    [[nodiscard]] QList<quint32> currentScreenSignature() const;
    [[nodiscard]] QSet<qint64> notchOwnedWindowNumbers() const;
    void elevate(ShellWindow *window);
    [[nodiscard]] static bool isSystemPopup(const ShellWindow &window);
    void observeKeyWindows();
    void keyWindowChanged(QWindow *window);
    void watchKeyWindow(QWindow *window);
    void keyWindowLost();
    /// Shows again the panels the popup numbered `number` hid and forgets its raised level.
    void forgetPopup(qint64 number);
    void forEachController(const std::function<void(PanelController &)> &action) const;
    void log(const QString &step);

    ShellModel &m_model;
    ShellAgent &m_agent;
    PanelControllerFactory &m_panelFactory;
    ScreenList &m_screens;
    DashboardWindowHost &m_dashboard;
    SessionSource *m_session;

    std::vector<std::unique_ptr<PanelController>> m_panelControllers;
    bool m_dashboardCreated = false;
    // Outlive the shortcuts and the gesture that use them.
    std::unique_ptr<GlobalKeyLayer> m_ownKeyLayer;
    GlobalKeyLayer *m_keyLayer = nullptr;
    std::unique_ptr<PanelSessionMonitor> m_sessionMonitor;
    std::unique_ptr<GlobalHotKey> m_hotKey;
    std::unique_ptr<GlobalHotKey> m_searchHotKey;
    std::unique_ptr<AgentHoldTab> m_agentHoldTab;
    QList<quint32> m_lastScreenSignature;
    QHash<qint64, int> m_raisedPopupLevels;
    /// The controllers each raised popup hid, so only those are shown again.
    QHash<qint64, QList<PanelController *>> m_hiddenForPopup;
    QPointer<QWindow> m_keyWindow;
    /// The key window's number, kept for when the window itself is already gone.
    qint64 m_keyWindowNumber = 0;
    QMetaObject::Connection m_keyWindowHidden;
    QMetaObject::Connection m_keyWindowDestroyed;
    QStringList m_launchLog;
    /// The floating lyrics window and the tray's lyric; none under a test's shell.
    std::unique_ptr<LyricsPresentationController> m_lyricsController;
};
