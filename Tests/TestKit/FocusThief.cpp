/*
 * Maps a window on a separate X connection and runs a thread that keeps asking for the keyboard
 * focus and counts the keys that reach the window. start() sets the connection and the window
 * before run() begins; stop(), which the destructor calls as well, joins the thread and then
 * closes the connection. Results reach the caller through atomics.
 */
#include "FocusThief.h"

#include <xcb/xcb.h>

#include <cstdlib>

FocusThief::FocusThief() = default;

FocusThief::~FocusThief()
{
    stop();
}

bool FocusThief::start(const QRect &geometry)
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    // Outside the window manager's care, so that it is mapped and focusable at once.
    const quint32 values[] = {screen->white_pixel, 1,
                              XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, qint16(geometry.x()),
                      qint16(geometry.y()), quint16(geometry.width()), quint16(geometry.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_connection, m_window);
    xcb_flush(m_connection);
    m_thread = std::thread([this] { run(); });
    return true;
}

void FocusThief::stop()
{
    if (m_thread.joinable()) {
        m_stop = true;
        // Joined first, because run() still uses the connection that is closed below.
        m_thread.join();
    }
    if (m_connection) {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}

void FocusThief::run()
{
    bool mapped = false;
    while (!m_stop) {
        // Each round asks for the focus and waits for the answer to a question, so that the
        // request has been served before the next: the focus comes back within one round.
        if (mapped)
            xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, m_window, XCB_CURRENT_TIME);
        xcb_get_input_focus_reply_t *focus
            = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        // Set once and not cleared, so it tells that the focus has been held, not that it is held
        // now.
        if (focus && focus->focus == m_window)
            m_tookFocus = true;
        std::free(focus);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                // The server refuses the focus to a window that is not viewable, so requests wait
                // for this notice, which the structure mask in start() asks for.
                mapped = true;
                break;
            case XCB_KEY_PRESS:
                ++m_keyPresses;
                break;
            default:
                break;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection))
            return;
        // Counted after the queue is drained, so the keys read in a round are in m_keyPresses
        // before the round shows.
        ++m_rounds;
    }
}
