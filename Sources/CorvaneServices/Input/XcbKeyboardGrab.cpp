#include "XcbKeyboardGrab.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QScopeGuard>


#include <xcb/xcb.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

CORVANE_LOGGING_CATEGORY(lcKeyboardLock, "KeyboardLock")

namespace {

/// One display connection and its root window; closed when it goes out of scope.
struct Connection {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;

    explicit Connection(const QByteArray &display)
    {
        int screenNumber = 0;
        connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
            if (i == screenNumber) {
                root = screens.data->root;
                break;
            }
        }
    }
    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    [[nodiscard]] bool isUsable() const { return connection && !xcb_connection_has_error(connection) && root != 0; }
};

/// A timer descriptor that becomes readable `after` from now on CLOCK_BOOTTIME, which keeps
/// counting while the computer sleeps; -1 when none could be made.
int bootTimeDeadline(std::chrono::nanoseconds after)
{
    const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fd < 0)
        return -1;
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const auto at = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec) + after;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at);
    itimerspec deadline{};
    deadline.it_value.tv_sec = static_cast<time_t>(seconds.count());
    deadline.it_value.tv_nsec = static_cast<long>((at - seconds).count());
    if (::timerfd_settime(fd, TFD_TIMER_ABSTIME, &deadline, nullptr) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

XcbKeyboardGrab::XcbKeyboardGrab(QByteArray display)
    : m_display(std::move(display))
{
}

XcbKeyboardGrab::~XcbKeyboardGrab()
{
    release();
}

bool XcbKeyboardGrab::isSupported() const
{
    if (m_display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // Under Wayland an X display is XWayland, whose grabs reach only X clients.
    if (m_display.isEmpty() && qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1StringView("wayland"))
        return false;
    return Connection(m_display).isUsable();
}

bool XcbKeyboardGrab::grab(Duration holdFor)
{
    const std::lock_guard guard(m_lock);
    if (m_grabbed)
        return true;
    if (m_watcher.joinable()) { // a grab that ended by itself: collect its watcher
        m_watcher.request_stop();
        m_watcher.join();
    }
    if (holdFor <= Duration::zero())
        return false;
    // Held far beyond any lock, the deadline stays representable.
    const Duration longest = std::chrono::hours(24 * 365);
    const int deadlineFd = bootTimeDeadline(std::min(holdFor, longest));
    if (deadlineFd < 0)
        return false;
    m_wakeFd = m_wakeFd >= 0 ? m_wakeFd : ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        ::close(deadlineFd);
        return false;
    }

    // The watcher owns the connection: it grabs, reports the outcome, then waits.
    std::promise<bool> taken;
    std::future<bool> outcome = taken.get_future();
    m_watcher = std::jthread([this, deadlineFd, taken = std::move(taken)](std::stop_token stop) mutable {
        const auto closeDeadline = qScopeGuard([deadlineFd] { ::close(deadlineFd); });
        Connection display(m_display);
        if (!display.isUsable()) {
            taken.set_value(false);
            return;
        }
        xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(
            display.connection,
            xcb_grab_keyboard(display.connection, 0, display.root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                              XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool success = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (!success) {
            taken.set_value(false);
            return;
        }
        m_grabbed = true;
        taken.set_value(true);
        watch(display.connection, stop, deadlineFd);
        xcb_ungrab_keyboard(display.connection, XCB_CURRENT_TIME);
        // A round trip, so the server has let go before anyone is told the keyboard is free.
        std::free(xcb_get_input_focus_reply(display.connection, xcb_get_input_focus(display.connection), nullptr));
        m_grabbed = false;
    });
    const bool success = outcome.get();
    if (!success) {
        m_watcher.join();
        m_watcher = {};
        qCInfo(lcKeyboardLock) << "the keyboard could not be grabbed";
    }
    return success;
}

void XcbKeyboardGrab::watch(xcb_connection_t *connection, const std::stop_token &stop, int deadlineFd)
{
    pollfd fds[3] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {deadlineFd, POLLIN, 0}};
    while (!stop.stop_requested()) {
        // Key events the grab collected go nowhere.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
        if (xcb_connection_has_error(connection))
            return;
        ::poll(fds, 3, -1);
        if (fds[2].revents & POLLIN)
            return; // the deadline passed, asleep or awake
        if (fds[1].revents & POLLIN) {
            eventfd_t value = 0;
            ::eventfd_read(m_wakeFd, &value);
        }
    }
}

void XcbKeyboardGrab::release()
{
    const std::lock_guard guard(m_lock);
    if (m_watcher.joinable()) {
        m_watcher.request_stop();
        if (m_wakeFd >= 0)
            ::eventfd_write(m_wakeFd, 1);
        m_watcher.join();
        m_watcher = {};
    }
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
}

bool XcbKeyboardGrab::isGrabbed() const
{
    return m_grabbed;
}
