#pragma once

#include <QtCore/QRect>

#include <atomic>
#include <memory>
#include <thread>

struct xcb_connection_t;

/// A window on a connection of its own to $DISPLAY that takes the keyboard focus back as fast
/// as the X server lets it, from a thread of its own: a program that snatches the focus from
/// the window being typed into. It counts the keys pressed in it.
class FocusThief
{
public:
    FocusThief();
    ~FocusThief();
    FocusThief(const FocusThief &) = delete;
    FocusThief &operator=(const FocusThief &) = delete;

    /// Maps the window at `geometry` and starts taking the focus; false without a display.
    bool start(const QRect &geometry);
    /// Stops taking the focus and closes the window.
    void stop();

    /// Whether its window is mapped and has held the focus at least once.
    [[nodiscard]] bool hasTakenFocus() const { return m_tookFocus.load(); }
    /// The key presses its window received.
    [[nodiscard]] int keyPresses() const { return m_keyPresses.load(); }
    /// How many times it has asked for the focus and read its events: one more round means
    /// every key sent before the last one began has been counted.
    [[nodiscard]] int rounds() const { return m_rounds.load(); }

private:
    void run();

    xcb_connection_t *m_connection = nullptr;
    quint32 m_window = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_tookFocus{false};
    std::atomic<int> m_keyPresses{0};
    std::atomic<int> m_rounds{0};
};
