#pragma once

#include "DashboardWindowHost.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <optional>

class QQuickWindow;

/// Holds the Dashboard back until the notch has drawn its first frame. The launch asks for the
/// Dashboard before the panels and brings it forward at its end; made at once, its QML (the
/// heaviest part of the start) and its first frame would keep the notch off the screen. The
/// calls keep their order: they are only carried out later, and go straight through after.
class DeferredDashboardWindow final : public QObject, public DashboardWindowHost
{
    Q_OBJECT

public:
    /// Longest wait for a first frame, milliseconds; a panel that never draws holds nothing back.
    static constexpr int longestWait = 4000;

    explicit DeferredDashboardWindow(DashboardWindowHost &window, QObject *parent = nullptr);

    void create() override;
    void bringToFront(const QByteArray &startupId = {}) override;

    /// Carries out what was asked once each of `windows` has drawn a frame (at once without
    /// windows).
    void releaseAfterFirstFrame(const QList<QQuickWindow *> &windows);
    /// Carries out what was asked; later calls go straight through.
    void release();
    [[nodiscard]] bool released() const { return m_released; }

signals:
    /// The notch has drawn its first frame (or the wait ended), before the Dashboard is made.
    void firstFrameShown();
    /// The notch has drawn its first frame (or the wait ended) and what was asked is done:
    /// the moment for other work that must not hold the first frame back.
    void releasedNow();

private:
    void windowDrew();

    DashboardWindowHost &m_window;
    bool m_released = false;
    bool m_createAsked = false;
    /// The startup notification of the last request to bring the window forward.
    std::optional<QByteArray> m_frontAsked;
    QTimer m_longestWait;
    QList<QMetaObject::Connection> m_frames;
    /// Windows yet to draw their first frame.
    int m_waiting = 0;
};
