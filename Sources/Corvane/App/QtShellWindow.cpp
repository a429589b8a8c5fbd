/*
 * Answers popup elevation's questions from a window it does not own: once the window is destroyed,
 * queries give 0, false or empty values and setLevel() does nothing.
 */
#include "QtShellWindow.h"

qint64 QtShellWindow::number() const
{
    // The handle is tested first because winId() would create the native window if there were none
    // yet.
    return m_window && m_window->handle() ? qint64(m_window->winId()) : 0;
}

bool QtShellWindow::isPanel() const
{
    if (!m_window)
        return false;
    const Qt::WindowType type = m_window->type();
    return type == Qt::Dialog || type == Qt::Sheet || type == Qt::Popup || type == Qt::Drawer;
}

QString QtShellWindow::className() const
{
    if (!m_window)
        return {};
    // A QML window reports the type it was declared as (e.g. "ShareSheetAlert_QMLTYPE_3").
    return QString::fromLatin1(m_window->metaObject()->className()) + u' ' + m_window->objectName();
}

int QtShellWindow::level() const
{
    return m_window ? m_window->property(levelProperty).toInt() : 0;
}

void QtShellWindow::setLevel(int level)
{
    if (m_window)
        m_window->setProperty(levelProperty, level);
}

QRect QtShellWindow::frame() const
{
    return m_window ? m_window->frameGeometry() : QRect();
}
