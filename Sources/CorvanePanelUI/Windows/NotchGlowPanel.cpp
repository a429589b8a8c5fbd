/*
 * Sets the window flags and clear background at construction; Qt::WindowTransparentForInput is
 * what lets pointer input through.
 */
#include "NotchGlowPanel.h"

NotchGlowPanel::NotchGlowPanel(QWindow *parent)
    : QQuickWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint
             | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    setColor(Qt::transparent);
}

#include "moc_NotchGlowPanel.cpp"
