#pragma once

#include <QtCore/QObject>

/// Milliseconds between the steps of the panel's moving decorations: the hover beam moves at
/// every step, 15 a second at most, and the glow's pulse (where it is drawn in software) at
/// every sixth. One step for both, so that they step together.
inline constexpr int decorationStepMs = 67;

/// A timer for stepping a drawing at a fixed rate, in step with every other running timer of the
/// same step on its thread: views that animate together (the hover beam and the glow's pulse)
/// then wake the thread once a step, not once each, and their windows repaint together. A timer
/// may time out only every few steps; the steps then run only as often as the running timers
/// need (every other step for two steps each, every step once one times out at each).
/// A timer that starts joins the steps already under way; its first timeout comes within its
/// interval.
class SharedFrameTimer final : public QObject
{
    Q_OBJECT

public:
    explicit SharedFrameTimer(int stepMs, int stepsPerTimeout = 1, QObject *parent = nullptr);
    ~SharedFrameTimer() override;

    /// Milliseconds between timeouts.
    [[nodiscard]] int interval() const { return m_step * m_stepsPerTimeout; }
    [[nodiscard]] int stepsPerTimeout() const { return m_stepsPerTimeout; }
    [[nodiscard]] bool isActive() const { return m_active; }

    void start();
    void stop();

signals:
    void timeout();

private:
    int m_step;
    int m_stepsPerTimeout;
    bool m_active = false;
};
