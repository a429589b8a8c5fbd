/*
 * Sets flags, clear background and title at construction, leaving out
 * Qt::WindowTransparentForInput so the window can take pointer input.
 */
#include "NotchPanel.h"

NotchPanel::NotchPanel(QWindow *parent)
    : QQuickWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint
             | Qt::WindowDoesNotAcceptFocus);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Corvane"));
}

#include "moc_NotchPanel.cpp"
