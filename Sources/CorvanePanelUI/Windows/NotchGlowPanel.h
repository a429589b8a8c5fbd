#pragma once

#include <QtQuick/QQuickWindow>

/// A borderless, transparent window of the panel's stack: the glow window behind the panel, the beam's window over it and the never-shown top-bar filler; pointer input passes through. Unmanaged by the window
/// manager (on every desktop, undecorated, never focused by it, never moved into the work area)
/// and never taking the focus when shown.
class NotchGlowPanel final : public QQuickWindow
{
    Q_OBJECT

public:
    explicit NotchGlowPanel(QWindow *parent = nullptr);
};
