#pragma once

#include "PanelWindowSystem.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QSet>

#include <xcb/xcb.h>

/// The panel's windows on an X server, through the connection Qt's xcb platform holds. The
/// windows are unmanaged (override-redirect), so the window manager neither moves, decorates,
/// focuses nor hides them; in return this class stacks them itself: it watches the root
/// window's children being placed (no polling) and tells once per event-loop turn.
class X11PanelWindowSystem final : public PanelWindowSystem, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    /// None when the application has no X connection.
    [[nodiscard]] static std::unique_ptr<X11PanelWindowSystem> create();
    ~X11PanelWindowSystem() override;

    [[nodiscard]] bool hasCompositor() const override;
    void prepare(QWindow &window, PanelWindowRole role) override;
    void setInputRegion(QWindow &window, std::optional<QRect> region) override;
    void stackBelow(QWindow &window, QWindow &sibling) override;
    void raise(QWindow &window) override;
    void takeKeyboardFocus(QWindow &window) override;
    void releaseKeyboardFocus(QWindow &window) override;

private:
    X11PanelWindowSystem(xcb_connection_t *connection, xcb_window_t root);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    [[nodiscard]] xcb_atom_t atom(const char *name) const;
    void watchRoot();
    /// The window that has the keyboard now; none when it cannot be read.
    [[nodiscard]] std::optional<xcb_window_t> inputFocus() const;
    /// Notes the time of a key or button event, the one a focus change names.
    void noteInputTime(const xcb_generic_event_t *event);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_compositorSelection;
    xcb_atom_t m_windowType;
    xcb_atom_t m_windowTypeDock;
    bool m_hasShape = false;
    /// The XInput extension's opcode; 0 without it.
    uint8_t m_xinputOpcode = 0;
    /// The server time of the latest key or button event the application received.
    xcb_timestamp_t m_lastInputTime = XCB_CURRENT_TIME;
    /// Where the keyboard was before the panel took it.
    std::optional<xcb_window_t> m_focusBefore;
    QSet<xcb_window_t> m_own;
    bool m_stackingPending = false;
};
