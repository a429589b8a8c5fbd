/*
 * Builds one panel's group of windows and keeps their position, size and stacking together. The
 * constructor makes the windows and their views, then, with a display, creates the native windows,
 * prepares them for their roles and lets input through all but the panel. Frames come in with y
 * up, go through place(), which stores them as given and converts them to Qt's coordinates, and
 * the beam window copies the panel's result. The panel's visibility governs the beam's, so the
 * panel has to be shown before showBeamPanel(true) has an effect.
 */
#include "NotchPanelWindows.h"

#include "CorvanePanelUI/Screens/PanelScreenSource.h"
#include "CorvanePanelUI/Screens/ScreenCoordinates.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"
#include "CorvanePanelUI/Windows/NotchGlowPanel.h"
#include "CorvanePanelUI/Windows/NotchPanel.h"
#include "CorvanePanelUI/Windows/NotchShoulderPanel.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePanelUI/Windows/TopPinnedContainer.h"

#include <QtQuick/QQuickItem>

#include <algorithm>

NotchPanelWindows::NotchPanelWindows(PanelWindowSystem &windowSystem, const PanelScreenSource &screens,
                                     const NotchPanelSettings &settings, QQmlEngine &engine, bool displayAvailable)
    : m_windowSystem(windowSystem)
    , m_screens(screens)
    , m_panel(std::make_unique<NotchPanel>())
    , m_glowPanel(std::make_unique<NotchGlowPanel>())
    , m_menuBarPanel(std::make_unique<NotchGlowPanel>())
    , m_leftShoulderPanel(std::make_unique<NotchShoulderPanel>())
    , m_rightShoulderPanel(std::make_unique<NotchShoulderPanel>())
    , m_beamPanel(std::make_unique<NotchGlowPanel>())
    , m_displayAvailable(displayAvailable)
{
    m_menuBarPanel->setColor(Qt::black);
    // Sized with the window where the panel is placed (placePanel()), and its layer with the
    // root view.
    m_beamContainer = new TopPinnedContainer(m_beamPanel->contentItem());
    // The layer is a child of the container, and the container of the window's content item, so
    // these raw pointers stay valid as long as the beam window does.
    m_beamLayer = new QQuickItem(m_beamContainer);

    m_glowView = new NotchGlowView(0, settings.cornerRadius, settings.ambientSpread, settings.ambientBrightness,
                                   settings.ambientPulseSpeed, settings.ambientPalette, m_glowPanel->contentItem());
    m_leftShoulderView = new NotchShoulderView(true, m_leftShoulderPanel->contentItem());
    m_rightShoulderView = new NotchShoulderView(false, m_rightShoulderPanel->contentItem());
    for (auto [window, view] : {std::pair<QQuickWindow *, QQuickItem *>{m_glowPanel.get(), m_glowView},
                                {m_leftShoulderPanel.get(), m_leftShoulderView},
                                {m_rightShoulderPanel.get(), m_rightShoulderView}}) {
        // The views fill their windows.
        QQuickItem *content = window->contentItem();
        const auto fill = [view, content] { view->setSize(content->size()); };
        // The fill runs on a change of size, not at once, so a view gets its size when its window
        // is first placed. The view is the connection's context, which ends the connection when
        // the view is destroyed.
        QObject::connect(content, &QQuickItem::widthChanged, view, fill);
        QObject::connect(content, &QQuickItem::heightChanged, view, fill);
    }
    // The shoulders start fully transparent, so showing their windows alone does not make them
    // visible.
    m_leftShoulderPanel->setOpacity(0);
    m_rightShoulderPanel->setOpacity(0);
    m_glowView->createDrawing(engine);
    m_leftShoulderView->createDrawing(engine);
    m_rightShoulderView->createDrawing(engine);

    // Without a display the windows, views and drawings exist for the accessors, but no native
    // window is created or prepared here.
    if (!displayAvailable)
        return;
    const std::pair<QWindow *, PanelWindowRole> stack[] = {
        {m_panel.get(), PanelWindowRole::panel},
        {m_glowPanel.get(), PanelWindowRole::glow},
        {m_menuBarPanel.get(), PanelWindowRole::menuBar},
        {m_leftShoulderPanel.get(), PanelWindowRole::shoulder},
        {m_rightShoulderPanel.get(), PanelWindowRole::shoulder},
        {m_beamPanel.get(), PanelWindowRole::beam},
    };
    for (const auto &[window, role] : stack) {
        // The native window is created while still hidden, so prepare() has one to work on before
        // the window is first shown.
        window->create();
        m_windowSystem.prepare(*window, role);
    }
    // Pointer input passes through the glow, the shoulders and the beam everywhere: the panel
    // under the beam takes the pointer as if the beam's window were not there.
    for (QWindow *window : {static_cast<QWindow *>(m_glowPanel.get()), static_cast<QWindow *>(m_menuBarPanel.get()),
                            static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get()),
                            static_cast<QWindow *>(m_beamPanel.get())})
        m_windowSystem.setInputRegion(*window, std::nullopt);
}

NotchPanelWindows::~NotchPanelWindows() = default;

QList<QWindow *> NotchPanelWindows::shoulderPanels() const
{
    return {m_leftShoulderPanel.get(), m_rightShoulderPanel.get()};
}

QRect NotchPanelWindows::placePanel(const QRectF &frame)
{
    const QRect geometry = place(*m_panel, m_panelFrame, frame);
    // The beam takes the panel's already rounded geometry instead of rounding for itself, so the
    // two windows cannot end up a pixel apart.
    m_beamPanel->setGeometry(geometry);
    // The container is sized here by hand; unlike the glow and shoulder views, it has no
    // connection to its window's size.
    m_beamContainer->setSize(geometry.size());
    return geometry;
}

void NotchPanelWindows::placeGlow(const QRectF &frame)
{
    place(*m_glowPanel, m_glowFrame, frame);
}

void NotchPanelWindows::placeShoulders(const QRectF &left, const QRectF &right)
{
    place(*m_leftShoulderPanel, m_leftShoulderFrame, left);
    place(*m_rightShoulderPanel, m_rightShoulderFrame, right);
}

QRect NotchPanelWindows::place(QWindow &window, QRectF &stored, const QRectF &frame)
{
    // The exact frame is kept, fractions included, so the frame accessors return what was asked
    // for and not the rounded geometry.
    stored = frame;
    const QRectF flipped = flipScreenRect(frame, m_screens.primaryBottom());
    // Position and size are rounded separately: x 100.4 and width 300.6 become 100 and 301. A
    // width of 0.3 would round to 0, and the lower bound of 1 keeps an empty frame from giving a
    // window without size.
    const QRect geometry(qRound(flipped.x()), qRound(flipped.y()), std::max(1, qRound(flipped.width())),
                         std::max(1, qRound(flipped.height())));
    window.setGeometry(geometry);
    return geometry;
}

void NotchPanelWindows::orderOut(QWindow &window)
{
    if (window.isVisible())
        window.hide();
}

void NotchPanelWindows::sizeBeamLayer(const QSizeF &size)
{
    m_beamLayer->setSize(size);
    // A centred layer's position depends on its width: 400 wide in a 500 wide container it starts
    // at 50, at 300 wide it starts at 100. It is therefore pinned again after each new size.
    m_beamContainer->pinChildren();
}

void NotchPanelWindows::showBeamPanel(bool shown)
{
    // The beam is also hidden when the panel itself is not visible, so it cannot be left on screen
    // alone.
    if (!shown || !m_displayAvailable || !m_panel->isVisible()) {
        orderOut(*m_beamPanel);
        return;
    }
    if (m_beamPanel->isVisible())
        return;
    m_beamPanel->show();
    // Showing a window does not settle its place in the stack, so it is raised over the panel. A
    // beam already on show returns above and is not raised again; restack() does that.
    m_windowSystem.raise(*m_beamPanel);
}

void NotchPanelWindows::orderOutAll(bool menuBar)
{
    for (QWindow *window : {static_cast<QWindow *>(m_panel.get()), static_cast<QWindow *>(m_glowPanel.get()),
                            static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get()),
                            static_cast<QWindow *>(m_beamPanel.get())})
        orderOut(*window);
    if (menuBar)
        orderOut(*m_menuBarPanel);
}

void NotchPanelWindows::restack()
{
    // The order matters: the panel goes up first, the beam is then raised over it, and the glow
    // and shoulders are placed relative to the panel's new position.
    m_windowSystem.raise(*m_panel);
    if (m_beamPanel->isVisible())
        m_windowSystem.raise(*m_beamPanel);
    for (QWindow *window : {static_cast<QWindow *>(m_glowPanel.get()),
                            static_cast<QWindow *>(m_leftShoulderPanel.get()),
                            static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
        // Hidden windows are skipped, so one shown later needs another restack() to be put under
        // the panel.
        if (window->isVisible())
            m_windowSystem.stackBelow(*window, *m_panel);
    }
}

QList<qint64> NotchPanelWindows::windowNumbers() const
{
    QList<qint64> numbers;
    for (const QWindow *window : {static_cast<QWindow *>(m_panel.get()), static_cast<QWindow *>(m_glowPanel.get()),
                                  static_cast<QWindow *>(m_leftShoulderPanel.get()),
                                  static_cast<QWindow *>(m_rightShoulderPanel.get())}) {
        // An id of 0 stands for no native window and is left out, so the list can hold fewer than
        // four numbers. The beam and the filler are not listed.
        const auto number = static_cast<qint64>(window->winId());
        if (number > 0)
            numbers.append(number);
    }
    return numbers;
}

void NotchPanelWindows::prepareAgain()
{
    m_windowSystem.prepare(*m_panel, PanelWindowRole::panel);
    m_windowSystem.prepare(*m_glowPanel, PanelWindowRole::glow);
    m_windowSystem.prepare(*m_leftShoulderPanel, PanelWindowRole::shoulder);
    m_windowSystem.prepare(*m_rightShoulderPanel, PanelWindowRole::shoulder);
    m_windowSystem.prepare(*m_beamPanel, PanelWindowRole::beam);
}
