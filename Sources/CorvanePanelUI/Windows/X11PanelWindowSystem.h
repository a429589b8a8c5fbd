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

private:
    X11PanelWindowSystem(xcb_connection_t *connection, xcb_window_t root);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    [[nodiscard]] xcb_atom_t atom(const char *name) const;
    void watchRoot();

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_compositorSelection;
    xcb_atom_t m_windowType;
    xcb_atom_t m_windowTypeDock;
    bool m_hasShape = false;
    QSet<xcb_window_t> m_own;
    bool m_stackingPending = false;
};
