#pragma once

#include "PanelWindowRole.h"

#include <QtCore/QObject>
#include <QtCore/QRect>

#include <memory>
#include <optional>

class QWindow;

/// What the panel's windows need of the display server beyond Qt: the window type, input
/// regions, stacking, and whether a compositing manager draws transparency. The X11 one is
/// used under the xcb platform; elsewhere (offscreen tests) a plain one that only records.
class PanelWindowSystem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~PanelWindowSystem() override;

    /// The one for the running platform: X11 under xcb, else the plain one.
    [[nodiscard]] static std::unique_ptr<PanelWindowSystem> forPlatform();

    /// A compositing manager draws transparent windows (without one they come out black).
    [[nodiscard]] virtual bool hasCompositor() const = 0;
    /// Called once the window exists on the server and before it is first shown.
    virtual void prepare(QWindow &window, PanelWindowRole role) = 0;
    /// Where the window takes pointer input, in window coordinates; none: nowhere.
    virtual void setInputRegion(QWindow &window, std::optional<QRect> region) = 0;
    /// Puts `window` directly below `sibling`.
    virtual void stackBelow(QWindow &window, QWindow &sibling) = 0;
    /// Puts `window` above every other window.
    virtual void raise(QWindow &window) = 0;
    /// Gives `window` the keyboard although no window manager focuses it, remembering where
    /// the keyboard was; for a text field of the panel.
    virtual void takeKeyboardFocus(QWindow &window) = 0;
    /// Gives the keyboard back to where it was before takeKeyboardFocus(), when `window` still
    /// has it (a window the user chose since keeps it).
    virtual void releaseKeyboardFocus(QWindow &window) = 0;

signals:
    /// Another window was placed or stacked; the panel may be covered. At most once per turn
    /// of the event loop.
    void stackingChanged();
};

/// For platforms without an X display (the tests' offscreen one): a compositor or not, as
/// told; nothing to stack or shape.
class PlainPanelWindowSystem final : public PanelWindowSystem
{
    Q_OBJECT

public:
    explicit PlainPanelWindowSystem(bool compositor = true, QObject *parent = nullptr);

    [[nodiscard]] bool hasCompositor() const override { return m_compositor; }
    void setCompositor(bool compositor) { m_compositor = compositor; }
    void prepare(QWindow &window, PanelWindowRole role) override;
    void setInputRegion(QWindow &window, std::optional<QRect> region) override;
    void stackBelow(QWindow &window, QWindow &sibling) override;
    void raise(QWindow &window) override;
    void takeKeyboardFocus(QWindow &window) override;
    void releaseKeyboardFocus(QWindow &window) override;
    /// The keyboard is taken and not yet given back.
    [[nodiscard]] bool holdsKeyboard() const { return m_holdsKeyboard; }

private:
    bool m_compositor;
    bool m_holdsKeyboard = false;
};
