/*
 * Opens an X connection of its own, creates an unmapped window on it and starts a thread that
 * keeps asking where the pointer is, counts button presses and maps or unmaps the window. start()
 * fills in the connection and the window ids before the thread exists; run() and isInside() then
 * use them on that thread. The counters and the stop flag are atomics, through which the caller
 * reads progress and stop() ends the loop.
 */
#include "FlickeringIntruder.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>

FlickeringIntruder::FlickeringIntruder() = default;

FlickeringIntruder::~FlickeringIntruder()
{
    stop();
}

bool FlickeringIntruder::start(quint32 watched, const QRect &geometry)
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        // xcb_connect() returns an object even when it fails, and that object has to be released
        // too.
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_watched = watched;
    m_window = xcb_generate_id(m_connection);
    // The values follow the order of the mask bits: background, override-redirect, events. With
    // override-redirect set, the window manager does not step in when the window is mapped.
    const quint32 values[] = {screen->black_pixel, 1, XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, qint16(geometry.x()),
                      qint16(geometry.y()), quint16(geometry.width()), quint16(geometry.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_flush(m_connection);
    m_thread = std::thread([this] { run(); });
    return true;
}

void FlickeringIntruder::stop()
{
    if (m_thread.joinable()) {
        m_stop = true;
        // The thread uses the connection, so it has to end before the window and the connection
        // go.
        m_thread.join();
    }
    if (m_connection) {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}

bool FlickeringIntruder::isInside(quint32 frame)
{
    // Under a window manager the root's child is the frame around the watched window.
    if (frame == XCB_NONE)
        return false;
    // Climbs from the watched window, comparing one parent per step. With the watched window in a
    // wrapper inside the frame, the first parent is the wrapper and the second one matches. The
    // climb ends at the root or after eight levels.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_watched), nullptr);
    for (int depth = 0; tree && depth < 8; ++depth) {
        const xcb_window_t parent = tree->parent;
        const xcb_window_t treeRoot = tree->root;
        std::free(tree);
        tree = nullptr;
        if (parent == frame)
            return true;
        if (parent == treeRoot || parent == XCB_NONE)
            return false;
        tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
    }
    std::free(tree);
    return false;
}

void FlickeringIntruder::run()
{
    using Clock = std::chrono::steady_clock;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    bool mapped = false;
    Clock::time_point changed = Clock::now();
    while (!m_stop) {
        // While the pointer is on the watched window (or on this one, over it), the window
        // flickers: up for a millisecond, down for a millisecond.
        bool over = false;
        // The query waits for its reply, so presses the server sent before that reply are there
        // for the poll below.
        if (xcb_query_pointer_reply_t *pointer
            = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, root), nullptr)) {
            over = pointer->child == m_window || pointer->child == m_watched || isInside(pointer->child);
            std::free(pointer);
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS)
                ++m_presses;
            std::free(event);
        }
        const bool due = Clock::now() - changed >= std::chrono::milliseconds(1);
        if (over && !mapped && due) {
            const quint32 above = XCB_STACK_MODE_ABOVE;
            // Raised before it is mapped, so that it appears on top at once.
            xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_map_window(m_connection, m_window);
            xcb_flush(m_connection);
            mapped = true;
            changed = Clock::now();
            ++m_flashes;
        } else if (mapped && (due || !over)) {
            xcb_unmap_window(m_connection, m_window);
            xcb_flush(m_connection);
            mapped = false;
            changed = Clock::now();
        }
        if (xcb_connection_has_error(m_connection))
            return;
        ++m_rounds;
    }
}
