/*
 * Opens a separate X connection, asks for raw button presses on the first screen's root window and
 * turns them into leftClicked. The factory checks the connection and the XInput version before it
 * constructs anything, so an instance starts with a connection that is already selected for
 * events. From then on a socket notifier drives readEvents from the Qt event loop.
 */
#include "XInputClickMonitor.h"

#include <QtCore/QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

std::unique_ptr<XInputClickMonitor> XInputClickMonitor::open()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and that object still has to be disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_input_id);
    xcb_input_xi_query_version_reply_t *version =
        extension && extension->present
        ? xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 0), nullptr)
        : nullptr;
    // A failed query leaves the reply null, which counts as unusable.
    const bool usable = version && version->major_version >= 2;
    std::free(version);
    if (!usable) {
        xcb_disconnect(connection);
        return {};
    }

    // Raw events reach the root window whoever holds the pointer, and change nothing for the
    // window that gets the click.
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{};
    // Master devices only: selecting the slaves too would report one physical press twice.
    selection.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    selection.head.mask_len = 1;
    selection.mask = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_input_xi_select_events(connection, root, 1, &selection.head);
    // Requests are buffered, so without the flush the selection might not reach the server.
    xcb_flush(connection);
    return std::unique_ptr<XInputClickMonitor>(new XInputClickMonitor(connection, extension->major_opcode));
}

XInputClickMonitor::XInputClickMonitor(xcb_connection_t *connection, quint8 opcode)
    : m_connection(connection)
    , m_opcode(opcode)
    , m_notifier(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read))
{
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &XInputClickMonitor::readEvents);
}

XInputClickMonitor::~XInputClickMonitor()
{
    // The notifier goes first, because disconnecting closes the descriptor it watches.
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

void XInputClickMonitor::readEvents()
{
    if (xcb_connection_has_error(m_connection)) {
        // The display went away: stop listening rather than spin on a dead socket.
        m_notifier->setEnabled(false);
        return;
    }
    bool clicked = false;
    // Drain the queue: events xcb has already read from the socket would not wake the notifier
    // again. Several presses in one pass give one signal.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The mask strips the bit that marks events sent by another client.
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
            if (generic->extension == m_opcode && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS
                && reinterpret_cast<const xcb_input_raw_button_press_event_t *>(event)->detail == 1)
                clicked = true;
        }
        std::free(event);
    }
    if (clicked)
        emit leftClicked();
}
