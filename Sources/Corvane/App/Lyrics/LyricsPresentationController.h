#pragma once

#include "CorvanePanelUI/Lyrics/LyricsPresentationState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <chrono>

#include <memory>
#include <optional>

class AbstractAppModel;
class FloatingLyricsPanel;
class QAction;
class QMenu;
class QQmlEngine;
class QQuickItem;
class QSystemTrayIcon;

/// The floating lyrics window and the tray's lyrics item with its menu, kept in step with the
/// model. Made once by the application at launch and kept for the whole run.
///
/// It recomputes on every change the model announces, and wakes only while time moves the
/// result: once when the next lyric line is due while a track with lyrics plays and the window
/// or the tray lyric is on, or every poll interval while the window is hidden until hovered
/// (the pointer, which an input-transparent window is not told of). Idle, nothing runs.
/// Only what differs from the last applied state is applied. GUI thread.
class LyricsPresentationController : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds pollInterval{200};
    /// The window's bottom edge stands this far above the bottom of the usable area at first.
    static constexpr int firstPlacementLift = 72;

    /// `engine` draws the window's view; one of the controller's own when none. `compositing`
    /// tells whether a compositing manager draws window opacity; read from the display when
    /// none. A held controller shows its window and its tray item only after `release()`:
    /// the launch lets them show once the Corvane tray icon is in the tray, so the tray keeps
    /// the two icons in one order from run to run. The window also waits while the welcome
    /// is shown.
    explicit LyricsPresentationController(AbstractAppModel &model, QQmlEngine *engine = nullptr,
                                          std::optional<bool> compositing = std::nullopt, bool hold = false,
                                          QObject *parent = nullptr);
    ~LyricsPresentationController() override;

    /// Lets a held window and tray item show when the presentation says so.
    void release();

    /// Reads the model and the pointer, and applies what changed.
    void refreshPresentation();

    // The menu's commands.
    void toggleFloatingLyrics();
    void toggleMenuBarLyrics();
    void toggleLock();
    void advanceLyrics();
    void delayLyrics();
    void resetOffset();
    void openLyricsSettings();
    void quit();

    [[nodiscard]] FloatingLyricsPanel &panel() const { return *m_panel; }
    [[nodiscard]] QMenu &menu() const { return *m_menu; }
    [[nodiscard]] QSystemTrayIcon &trayIcon() const { return *m_tray; }
    /// The state applied last.
    [[nodiscard]] const LyricsPresentation &presentation() const { return m_applied; }
    [[nodiscard]] LyricsPresentationInputs currentInputs() const;
    /// A wake-up is scheduled.
    [[nodiscard]] bool isPolling() const { return m_poll.isActive(); }
    /// Until the scheduled wake-up, in milliseconds; the poll interval when it repeats.
    [[nodiscard]] int wakeInterval() const { return m_poll.interval(); }
    [[nodiscard]] bool wakesRepeatedly() const { return m_poll.isActive() && !m_poll.isSingleShot(); }

private slots:
    /// A double click on a line of the window.
    void seekTo(double seconds);

private:
    void buildMenu();
    /// Makes the window's view the first time it is needed.
    void ensureView();
    void placeWindow();
    void storeFrame();
    void apply(const LyricsPresentation &state, bool force);
    void updatePolling(const LyricsPresentationInputs &inputs, const LyricsPresentation &state);
    [[nodiscard]] bool pointerInsideWindow() const;

    AbstractAppModel &m_model;
    std::unique_ptr<QQmlEngine> m_ownEngine;
    QQmlEngine *m_engine = nullptr;
    bool m_viewMade = false;
    bool m_held = false;
    /// Whether the tray item was last asked to show (the tray may still have no room for it).
    bool m_trayWanted = false;
    std::unique_ptr<FloatingLyricsPanel> m_panel;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    QPointer<QQuickItem> m_view;
    QAction *m_nowPlayingItem = nullptr;
    QAction *m_currentLyricItem = nullptr;
    QAction *m_floatingItem = nullptr;
    QAction *m_menuBarItem = nullptr;
    QAction *m_lockItem = nullptr;
    QAction *m_offsetItem = nullptr;
    QTimer m_poll;
    bool m_compositing = true;
    bool m_appliedOnce = false;
    LyricsPresentation m_applied;
};
