#include "DeferredDashboardWindow.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtQuick/QQuickWindow>

DeferredDashboardWindow::DeferredDashboardWindow(DashboardWindowHost &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    m_longestWait.setSingleShot(true);
    m_longestWait.setInterval(longestWait);
    connect(&m_longestWait, &QTimer::timeout, this, &DeferredDashboardWindow::release);
}

void DeferredDashboardWindow::create()
{
    if (m_released)
        m_window.create();
    else
        m_createAsked = true;
}

void DeferredDashboardWindow::bringToFront(const QByteArray &startupId)
{
    if (m_released)
        m_window.bringToFront(startupId);
    else
        m_frontAsked = startupId;
}

void DeferredDashboardWindow::releaseAfterFirstFrame(const QList<QQuickWindow *> &windows)
{
    if (m_released)
        return;
    if (windows.isEmpty()) {
        release();
        return;
    }
    // Every window of the notch (its glow and shoulders have windows of their own, which draw
    // sooner) counts once. Frames are swapped on the render thread; the count runs on ours.
    m_waiting = int(windows.size());
    for (QQuickWindow *window : windows)
        m_frames.append(connect(window, &QQuickWindow::frameSwapped, this, &DeferredDashboardWindow::windowDrew,
                                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection)));
    m_longestWait.start();
}

void DeferredDashboardWindow::windowDrew()
{
    if (--m_waiting == 0)
        release();
}

void DeferredDashboardWindow::release()
{
    if (m_released)
        return;
    m_released = true;
    m_longestWait.stop();
    StatePropertyWatch::drop(m_frames);
    emit firstFrameShown();
    if (m_createAsked)
        m_window.create();
    if (m_frontAsked)
        m_window.bringToFront(*m_frontAsked);
    m_frontAsked.reset();
    emit releasedNow();
}

#include "moc_DeferredDashboardWindow.cpp"
