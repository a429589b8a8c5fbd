#pragma once

#include "NotchPanelSettings.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QRectF>

#include <memory>

class NotchGlowPanel;
class NotchGlowView;
class NotchPanel;
class NotchShoulderPanel;
class NotchShoulderView;
class PanelScreenSource;
class PanelWindowSystem;
class QQmlEngine;
class QQuickWindow;
class QQuickItem;
class QWindow;
class TopPinnedContainer;

/// The stack of windows of one panel: the panel, its glow, a never-shown top-bar filler, two
/// shoulders and the beam's window over the panel, with the glow's and the shoulders' views,
/// and each window's frame as last placed (in the panel's screen coordinates, y up). Made
/// once, with their drawings; without a display they are made but never shown. GUI thread.
class NotchPanelWindows
{
public:
    NotchPanelWindows(PanelWindowSystem &windowSystem, const PanelScreenSource &screens,
                      const NotchPanelSettings &settings, QQmlEngine &engine, bool displayAvailable);
    ~NotchPanelWindows();
    NotchPanelWindows(const NotchPanelWindows &) = delete;
    NotchPanelWindows &operator=(const NotchPanelWindows &) = delete;

    [[nodiscard]] NotchPanel &panel() const { return *m_panel; }
    [[nodiscard]] NotchGlowPanel &glowPanel() const { return *m_glowPanel; }
    [[nodiscard]] NotchGlowPanel &menuBarPanel() const { return *m_menuBarPanel; }
    [[nodiscard]] NotchShoulderPanel &leftShoulderPanel() const { return *m_leftShoulderPanel; }
    [[nodiscard]] NotchShoulderPanel &rightShoulderPanel() const { return *m_rightShoulderPanel; }
    /// Lies exactly over the panel, takes no input, and shows the hover beam alone: a step of
    /// the beam then repaints this window, not the panel's whole content under it.
    [[nodiscard]] NotchGlowPanel &beamPanel() const { return *m_beamPanel; }
    /// The beam window's counterpart of the panel's root view: pinned top-centre in its window
    /// as the root view is in the panel, so the same coordinates name the same pixel in both.
    [[nodiscard]] QQuickItem &beamLayer() const { return *m_beamLayer; }
    /// Gives the beam's layer the root view's size.
    void sizeBeamLayer(const QSizeF &size);
    [[nodiscard]] NotchGlowView &glowView() const { return *m_glowView; }
    [[nodiscard]] NotchShoulderView &leftShoulderView() const { return *m_leftShoulderView; }
    [[nodiscard]] NotchShoulderView &rightShoulderView() const { return *m_rightShoulderView; }
    /// The two shoulder windows, left first.
    [[nodiscard]] QList<QWindow *> shoulderPanels() const;

    [[nodiscard]] QRectF panelFrame() const { return m_panelFrame; }
    [[nodiscard]] QRectF glowFrame() const { return m_glowFrame; }
    [[nodiscard]] QRectF leftShoulderFrame() const { return m_leftShoulderFrame; }
    [[nodiscard]] QRectF rightShoulderFrame() const { return m_rightShoulderFrame; }

    /// Places each window at `frame` (the panel with its beam window); returns the panel's
    /// geometry in Qt's coordinates.
    QRect placePanel(const QRectF &frame);
    void placeGlow(const QRectF &frame);
    void placeShoulders(const QRectF &left, const QRectF &right);
    static void orderOut(QWindow &window);
    /// Shows the beam window over the shown panel, or orders it out.
    void showBeamPanel(bool shown);
    /// Orders out the panel, the glow, the shoulders and the beam window, and with `menuBar`
    /// the filler too.
    void orderOutAll(bool menuBar);
    /// Raises the panel with the beam window over it and keeps the glow and the shoulders
    /// shown just below it.
    void restack();
    /// The X window ids of the panel, the glow and the shoulders; those not made are left out.
    [[nodiscard]] QList<qint64> windowNumbers() const;
    /// Sets the windows up again for their roles, as when they were made.
    void prepareAgain();

private:
    /// Returns the window's geometry in Qt's coordinates.
    QRect place(QWindow &window, QRectF &stored, const QRectF &frame);

    PanelWindowSystem &m_windowSystem;
    const PanelScreenSource &m_screens;
    std::unique_ptr<NotchPanel> m_panel;
    std::unique_ptr<NotchGlowPanel> m_glowPanel;
    std::unique_ptr<NotchGlowPanel> m_menuBarPanel;
    std::unique_ptr<NotchShoulderPanel> m_leftShoulderPanel;
    std::unique_ptr<NotchShoulderPanel> m_rightShoulderPanel;
    std::unique_ptr<NotchGlowPanel> m_beamPanel;
    TopPinnedContainer *m_beamContainer = nullptr;
    QQuickItem *m_beamLayer = nullptr;
    bool m_displayAvailable = false;
    NotchGlowView *m_glowView = nullptr;
    NotchShoulderView *m_leftShoulderView = nullptr;
    NotchShoulderView *m_rightShoulderView = nullptr;

    QRectF m_panelFrame;
    QRectF m_glowFrame;
    QRectF m_leftShoulderFrame;
    QRectF m_rightShoulderFrame;
};
