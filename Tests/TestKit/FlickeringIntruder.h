#pragma once

#include <QtCore/QRect>

#include <atomic>
#include <thread>

struct xcb_connection_t;

/// A window outside the window manager's care, on a connection of its own to $DISPLAY, that
/// flickers over a part of another window while the pointer is on that window, up and down
/// every millisecond, from a thread of its own: a window that maps between a program's look
/// under the pointer and its press. It counts the button presses it receives.
class FlickeringIntruder
{
public:
    FlickeringIntruder();
    ~FlickeringIntruder();
    FlickeringIntruder(const FlickeringIntruder &) = delete;
    FlickeringIntruder &operator=(const FlickeringIntruder &) = delete;

    /// Watches the pointer on `watched` and flickers at `geometry` (screen pixels); false
    /// without a display.
    bool start(quint32 watched, const QRect &geometry);
    void stop();

    /// Times it has been mapped.
    [[nodiscard]] int flashes() const { return m_flashes.load(); }
    /// Button presses it received.
    [[nodiscard]] int presses() const { return m_presses.load(); }
    /// Rounds of reading its events: one more means every press sent before it began is counted.
    [[nodiscard]] int rounds() const { return m_rounds.load(); }

private:
    void run();
    /// Whether the root's child `frame` holds the watched window.
    bool isInside(quint32 frame);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_window = 0;
    quint32 m_watched = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_flashes{0};
    std::atomic<int> m_presses{0};
    std::atomic<int> m_rounds{0};
};
