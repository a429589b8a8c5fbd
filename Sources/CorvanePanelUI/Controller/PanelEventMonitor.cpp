/*
 * Watches the whole application's events through a filter on the application object and calls one
 * handler for a left press and another for Escape. The filter is installed for exactly the
 * monitor's lifetime, and both handlers must be set, because they are called unchecked.
 */
#include "PanelEventMonitor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

PanelEventMonitor::PanelEventMonitor(std::function<void()> onClick, std::function<void()> onEscape, QObject *parent)
    : QObject(parent), m_onClick(std::move(onClick)), m_onEscape(std::move(onEscape))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

PanelEventMonitor::~PanelEventMonitor()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool PanelEventMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // A window passes its events on to its items: each is seen once, at the window.
    if (!watched->isWindowType())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_onClick();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape)
            m_onEscape();
    }
    // The event is only observed: returning false lets it go on to its window.
    return false;
}
