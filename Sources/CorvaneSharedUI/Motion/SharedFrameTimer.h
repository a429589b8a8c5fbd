#pragma once

#include <QtCore/QObject>

/// Milliseconds between the steps of the panel's moving decorations (the hover beam, the glow's
/// pulse where it is drawn in software): 15 a second at most, one rate so that they step together.
inline constexpr int decorationStepMs = 67;

/// A timer for stepping a drawing at a fixed rate, in step with every other running timer of the
/// same interval on its thread: views that animate together (the hover beam and the glow's
/// pulse) then wake the thread once a step, not once each, and their windows repaint together.
/// A timer that starts joins the steps already under way; its first timeout comes at the next
/// one, within one interval.
class SharedFrameTimer final : public QObject
{
    Q_OBJECT

public:
    explicit SharedFrameTimer(int intervalMs, QObject *parent = nullptr);
    ~SharedFrameTimer() override;

    /// Milliseconds between timeouts.
    [[nodiscard]] int interval() const { return m_interval; }
    [[nodiscard]] bool isActive() const { return m_active; }

    void start();
    void stop();

signals:
    void timeout();

private:
    int m_interval;
    bool m_active = false;
};
