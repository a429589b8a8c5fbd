#pragma once

#include "KeyboardGrab.h"

#include <QtCore/QByteArray>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

/// The keyboard grab of an X11 session, on a display connection of its own: a watcher thread
/// throws away the key events the grab collects and ungrabs at the deadline, so the keyboard
/// comes back even when the rest of the program hangs. The deadline is on CLOCK_BOOTTIME, so a
/// suspend does not push it back.
struct xcb_connection_t;

class XcbKeyboardGrab final : public KeyboardGrab
{
public:
    /// `display` names the X display; empty means $DISPLAY.
    explicit XcbKeyboardGrab(QByteArray display = {});
    ~XcbKeyboardGrab() override;

    [[nodiscard]] bool isSupported() const override;
    bool grab(Duration holdFor) override;
    void release() override;

    /// Whether the grab is held right now (it may have ended by itself).
    [[nodiscard]] bool isGrabbed() const;

private:
    void watch(xcb_connection_t *connection, const std::stop_token &stop, int deadlineFd);

    QByteArray m_display;
    std::mutex m_lock;
    std::jthread m_watcher;
    std::atomic<bool> m_grabbed = false;
    int m_wakeFd = -1; ///< eventfd that wakes the watcher when released early
};
