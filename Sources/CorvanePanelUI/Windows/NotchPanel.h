#pragma once

#include <QtQuick/QQuickWindow>

/// A borderless, transparent window of the panel's stack: the panel that shows the root view; it takes pointer input over its content. Unmanaged by the window
/// manager (on every desktop, undecorated, never focused by it, never moved into the work area)
/// and never taking the focus when shown.
class NotchPanel final : public QQuickWindow
{
    Q_OBJECT

public:
    explicit NotchPanel(QWindow *parent = nullptr);
};
