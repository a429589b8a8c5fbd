#pragma once

#include "NotchGlowAndShoulders.h"
#include "NotchPanelLockWatch.h"
#include "NotchPanelModel.h"
#include "NotchPanelWindows.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneModels/Layout/NotchLayoutIntent.h"
#include "CorvanePanelUI/Screens/PanelScreenSource.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QTimer>

#include <memory>
#include <optional>

class GlobalClickMonitor;
class PanelSessionMonitor;
class NotchGlowView;
class NotchPanelState;
class NotchRootItem;
class NotchRootState;
class NotchShoulderView;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class FeatureRegistry;
class QQuickWindow;
class QWindow;
class TopPinnedContainer;

/// One notch panel: the stack of windows that hangs from the top centre of one screen (the
/// panel, its glow window, a never-shown top-bar filler and two shoulder windows), the panel's
/// state, and the rules that choose the screen and every window's frame.
///
/// Frames are in the panel's screen coordinates (y up, PanelScreen); they are flipped to Qt's
/// only where a window is placed. The panel window is never animated: it grows at once and
/// shrinks 0.31 s later, while the content animates inside it. Timed waits run on the given
/// clock. GUI thread.
class NotchPanelController : public QObject
{
    Q_OBJECT

public:
    /// Seconds between a collapse and the window's shrinking: the resize animation plus a frame.
    static constexpr double shrinkDelay = 0.31;
    /// Seconds between layout attempts while no screen is available.
    static constexpr double noScreenRetryDelay = 0.1;

    /// `forcedScreenIndex` stands the panel on that screen (kept by its display identifier when
    /// the screens are reordered); none follows the model's display choice. `windowSystem`
    /// defaults to the running platform's, `engine` to one of the controller's own. Lays out
    /// once, without animation, and shows the panel.
    NotchPanelController(NotchPanelModel &model, PanelScreenSource &screens,
                         std::optional<int> forcedScreenIndex, SleepClock &clock,
                         std::unique_ptr<PanelWindowSystem> windowSystem = {}, QQmlEngine *engine = nullptr,
                         QObject *parent = nullptr);
    ~NotchPanelController() override;

    /// Runs the layout pass at once.
    void refreshLayout(bool animated = true);
    /// Hides the panel's windows, or lays out again and shows the panel.
    void setPanelsHidden(bool hidden);
    /// Ends the controller's activity: cancels every wait and hides every window for good.
    void closePanel();
    /// The panel took the keyboard (for the palette, the composer or a band's field) and has
    /// not given it back yet.
    [[nodiscard]] bool holdsKeyboard() const { return m_holdsKeyboard; }
    [[nodiscard]] bool isHovering() const { return m_isHovering; }
    /// The chosen screen exists and holds the pointer.
    [[nodiscard]] bool containsPointerDisplay() const;
    /// The X window ids of the panel, the glow and the left and right shoulder, in this order;
    /// windows not yet made are left out.
    [[nodiscard]] QList<qint64> ownedWindowNumbers() const;

    /// The rest of the panel's behaviour builds on these.
    [[nodiscard]] std::optional<int> selectedScreenIndex() const;
    [[nodiscard]] static DisplayMetrics metrics(const PanelScreen &screen);
    [[nodiscard]] QRectF restingFrame(const DisplayMetrics &metrics, bool expanded,
                                      const NotchPanelSettings &settings) const;
    void layout(bool animated);
    /// Coalesces requests: one pass in the next turn of the event loop, animated when any asked.
    void requestLayout(bool animated);
    /// Expands or collapses the panel: every change of expansion goes through here. Ends a
    /// welcome that is up and resets the pull; refused while the screen is locked.
    void setExpanded(bool expanded);
    /// true expands, false collapses, none toggles.
    void applyExpandCommand(std::optional<bool> expand);
    /// The greeting: 0.35 s later the compact, idle panel opens into it, 3.0 s after that it
    /// closes again.
    void presentWelcome();
    /// The agent's composer and the search palette open in the panel and, dismissed, give
    /// back the expansion the panel had for its own sake; a deck the pointer left while the
    /// palette was up then collapses after the model's delay.
    void presentAgent();
    void dismissAgent();
    void presentSearch();
    void dismissSearch();
    /// A click somewhere: closes what is presented, or collapses the panel, unless the click
    /// landed on the panel or on a popover of the application (`pointerInOwnedPopover`); a
    /// click in the Dashboard or another titled window of the application counts as outside.
    void dismissIfOutside();
    /// Escape: one step back (composer, palette, a focused field, then the expansion).
    void handleEscape();
    /// The pointer is over a visible, untitled window of the application other than the panel
    /// that takes pointer input: a popup, menu or tool window a view opened.
    [[nodiscard]] bool pointerInOwnedPopover() const;
    /// A text field of the panel has the keyboard focus.
    [[nodiscard]] bool fieldIsBeingEdited() const;
    [[nodiscard]] bool isScreenLocked() const { return m_lockWatch->isLocked(); }
    /// Sets the lock flag alone, without the presentation that follows a lock.
    void setScreenLocked(bool locked) { m_lockWatch->setLocked(locked); }

    // The screen lock. No program may draw over a Linux lock screen, so while the session is
    // locked the panel, its glow and its shoulders are ordered out (the widgets get a fresh
    // snapshot) and they come back on unlock.
    /// Seconds between readings of the lock state while the screen is locked.
    static constexpr double lockReconcileInterval = NotchPanelLockWatch::reconcileInterval;
    /// Follows the session's lock, wake and screen sleep from `monitor` (which must outlive
    /// the controller or be replaced first); none stops following.
    void observeSession(PanelSessionMonitor *monitor);
    /// Hides the panel while the screen is locked, or gives it back after unlock.
    void updateLockScreenPresentation();
    /// A reading of the lock state follows every lockReconcileInterval seconds while locked.
    [[nodiscard]] bool lockReconcilePending() const { return m_lockWatch->reconcilePending(); }
    /// The windows are ordered out for the lock.
    [[nodiscard]] bool hiddenForLock() const { return m_hiddenForLock; }
    /// Replaces the monitor of clicks in other applications' windows (the platform's by default).
    void setGlobalClickMonitor(std::unique_ptr<GlobalClickMonitor> monitor);
    /// A collapse waits for its delay.
    [[nodiscard]] bool collapsePending() const { return m_collapseTask != nullptr; }

    /// Where the content is drawn: the target size at the top centre of the screen, else the
    /// panel window's frame.
    [[nodiscard]] QRectF visualPanelFrame() const;

    [[nodiscard]] NotchPanelState &panelState() const { return *m_panelState; }
    /// What the root view shows of the model's features.
    [[nodiscard]] NotchRootState &rootState() const { return *m_rootState; }
    [[nodiscard]] std::optional<int> forcedScreenIndex() const { return m_forcedScreenIndex; }
    [[nodiscard]] std::optional<quint32> forcedDisplayID() const { return m_forcedDisplayID; }

    // The windows and their frames as last placed, for the application and its tests.
    [[nodiscard]] QQuickWindow &panel() const;
    [[nodiscard]] QQuickWindow &glowPanel() const;
    [[nodiscard]] QQuickWindow &menuBarPanel() const;
    [[nodiscard]] QQuickWindow &leftShoulderPanel() const;
    [[nodiscard]] QQuickWindow &rightShoulderPanel() const;
    /// Over the panel, with its geometry: the hover beam draws there when a compositing
    /// manager shows transparent windows.
    [[nodiscard]] QQuickWindow &beamPanel() const;
    [[nodiscard]] QRectF panelFrame() const { return m_windows->panelFrame(); }
    [[nodiscard]] QRectF glowFrame() const { return m_windows->glowFrame(); }
    [[nodiscard]] QRectF leftShoulderFrame() const { return m_windows->leftShoulderFrame(); }
    [[nodiscard]] QRectF rightShoulderFrame() const { return m_windows->rightShoulderFrame(); }
    /// The shoulders' wanted opacity (reached at once or at the end of its fade).
    [[nodiscard]] double shoulderAlpha() const { return m_glowAndShoulders->shoulderAlpha(); }
    [[nodiscard]] NotchGlowView &glowView() const { return m_windows->glowView(); }
    [[nodiscard]] NotchShoulderView &leftShoulderView() const { return m_windows->leftShoulderView(); }
    [[nodiscard]] NotchShoulderView &rightShoulderView() const { return m_windows->rightShoulderView(); }
    /// The root view's host: sized once, at creation.
    [[nodiscard]] QQuickItem *rootView() const { return m_rootView; }
    /// The final frame the pending shrink will apply; none when none is pending.
    [[nodiscard]] std::optional<QRectF> pendingShrinkTarget() const { return m_pendingShrinkTarget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    /// A screen came, went or changed.
    void screenConfigurationChanged();
    /// The power, thermal or accessibility environment changed.
    void motionEnvironmentChanged();
    /// The pointer entered or left the panel's content: the hover glow rises and the shoulder
    /// beam shows (on the compact panel, when the settings allow); entering expands the panel
    /// when the settings ask, leaving collapses it after the model's delay.
    void handleHover(bool inside);
    /// The pull of the compact panel, in points; the window grows downwards with it.
    void setGesturePullOffset(qreal offset);

    // The root view's callbacks.
    /// Expands or collapses the panel.
    void expandFromView();
    void collapseFromView();
    /// Opens the Dashboard.
    void openDashboardFromView();
    /// A PDF was opened in the expanded content: lay it out again, or expand a compact panel.
    void pdfDocumentOpened();

private slots:
    /// Hands the root view the beam's window where a compositing manager shows it over the
    /// panel, and shows that window while the beam shows on the shown panel.
    void updateBeamWindow();

private:
    void createRootView(QQmlEngine &engine);
    /// Loads the expanded panel's views on the loader thread, so the first expansion does not
    /// wait for them; called once the notch has drawn.
    void preloadExpandedView();
    [[nodiscard]] std::optional<int> selectedScreenIndex(const QList<PanelScreen> &screens,
                                                         const NotchPanelSettings &settings) const;
    void retryWithoutScreen();
    void scheduleCollapse(double delay);
    void collapseAfterDelay();
    /// The dictionary or the developer-tools field has the focus.
    [[nodiscard]] static bool panelFieldFocused(const NotchPanelSettings &settings);
    /// A view of the panel holds it open, or the deck is being edited.
    [[nodiscard]] static bool autoDismissHeld(const NotchPanelSettings &settings);
    /// The pointer in Qt's global coordinates.
    [[nodiscard]] QPointF pointerInQt() const;
    /// Takes the keyboard focus from whatever item of the panel has it.
    void releaseFieldFocus();
    void startWelcome();
    /// Gives the panel the keyboard, for a presentation's or a band's text field.
    void takeKeyboard();
    /// Gives the keyboard back where it was, unless a presentation still needs it.
    void releaseKeyboard();
    /// Whether a visible, enabled text field of `item`'s tree lies under `point` (in `item`'s
    /// coordinates).
    [[nodiscard]] static bool textFieldAt(const QQuickItem *item, QPointF point);
    void resizePanel(const QRectF &target, bool animated, bool instant);
    void placePanel(const QRectF &frame);
    void updatePanelRegions();
    void restack();
    /// Windows stay out: hidden on request or for the lock.
    [[nodiscard]] bool windowsHeldOut() const { return m_panelsHidden || m_hiddenForLock; }
    void hideForLock();
    void restoreAfterUnlock();

    NotchPanelModel &m_model;
    PanelScreenSource &m_screens;
    SleepClock &m_clock;
    std::unique_ptr<PanelWindowSystem> m_windowSystem;
    std::optional<int> m_forcedScreenIndex;
    std::optional<quint32> m_forcedDisplayID;
    /// The platform has a display the panel can stand on.
    bool m_displayAvailable = true;
    bool m_closed = false;
    /// setPanelsHidden(true) holds until setPanelsHidden(false).
    bool m_panelsHidden = false;
    /// A compositing manager drew transparent windows at the last layout.
    bool m_compositor = false;

    std::unique_ptr<QQmlEngine> m_ownEngine;
    std::unique_ptr<FeatureRegistry> m_ownFeatures;
    /// What the root view shows of the features; it follows them, so it goes before them.
    std::unique_ptr<NotchRootState> m_rootState;
    std::unique_ptr<NotchAppearanceState> m_ownAppearance;
    std::unique_ptr<CompactWaveState> m_ownCompactWave;
    std::unique_ptr<NotchPanelState> m_panelState;
    std::unique_ptr<NotchPanelWindows> m_windows;
    std::unique_ptr<NotchGlowAndShoulders> m_glowAndShoulders;
    TopPinnedContainer *m_container = nullptr;
    QQuickItem *m_rootView = nullptr;
    /// The root view as made from its file; none when it could not be made.
    NotchRootItem *m_rootItem = nullptr;
    std::unique_ptr<QQmlComponent> m_expandedViewPreload;

    QTimer m_layoutTimer;
    NotchLayoutIntent m_layoutIntent;
    std::unique_ptr<SleepClock::Wake> m_shrinkTask;
    std::optional<QRectF> m_pendingShrinkTarget;
    /// The one pending retry while no screen is available.
    std::unique_ptr<SleepClock::Wake> m_noScreenRetry;
    qreal m_gesturePullOffset = 0;
    bool m_isHovering = false;
    bool m_hiddenForLock = false;
    /// The session's lock as the panel follows it.
    std::unique_ptr<NotchPanelLockWatch> m_lockWatch;
    /// The one pending collapse after the pointer left.
    std::unique_ptr<SleepClock::Wake> m_collapseTask;
    /// The welcome's one pending step: its start, then its end.
    std::unique_ptr<SleepClock::Wake> m_welcomeTask;
    /// The panel took the keyboard and has not given it back.
    bool m_holdsKeyboard = false;
    bool m_expandedBeforeAgent = false;
    bool m_expandedBeforeSearch = false;
    /// Clicks and Escape anywhere in the application.
    std::unique_ptr<QObject> m_localEventMonitor;
    /// Clicks in other applications' windows.
    std::unique_ptr<GlobalClickMonitor> m_globalClickMonitor;
};
