#pragma once

#include <QtQuick/QQuickWindow>

/// A borderless, transparent window of the panel's stack: a shoulder window beside the notch; pointer input passes through. Unmanaged by the window
/// manager (on every desktop, undecorated, never focused by it, never moved into the work area)
/// and never taking the focus when shown.
class NotchShoulderPanel final : public QQuickWindow
{
    Q_OBJECT

public:
    explicit NotchShoulderPanel(QWindow *parent = nullptr);
};
