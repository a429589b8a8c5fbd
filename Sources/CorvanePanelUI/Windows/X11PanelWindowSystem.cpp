#include "X11PanelWindowSystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

#include <xcb/shape.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

struct FreeDeleter {
    void operator()(void *pointer) const { std::free(pointer); }
};
template<class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Qt's xcb platform reads this window property for the window's _NET_WM_WINDOW_TYPE, and
// writes it again whenever it sets the window's flags; 4 stands for the dock type.
constexpr const char *qtWindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int qtDockWindowType = 0x4;

xcb_window_t windowId(const QWindow &window)
{
    return static_cast<xcb_window_t>(window.winId());
}

} // namespace

std::unique_ptr<X11PanelWindowSystem> X11PanelWindowSystem::create()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    return std::unique_ptr<X11PanelWindowSystem>(new X11PanelWindowSystem(connection, screen->root));
}

X11PanelWindowSystem::X11PanelWindowSystem(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection)
    , m_root(root)
    , m_compositorSelection(atom("_NET_WM_CM_S0"))
    , m_windowType(atom("_NET_WM_WINDOW_TYPE"))
    , m_windowTypeDock(atom("_NET_WM_WINDOW_TYPE_DOCK"))
{
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(m_connection, &xcb_shape_id);
    m_hasShape = shape && shape->present;
    const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(m_connection, &xcb_input_id);
    m_xinputOpcode = xinput && xinput->present ? xinput->major_opcode : 0;
    watchRoot();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11PanelWindowSystem::~X11PanelWindowSystem()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

xcb_atom_t X11PanelWindowSystem::atom(const char *name) const
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

void X11PanelWindowSystem::watchRoot()
{
    // Add to the events Qt already takes from the root window, not replace them.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr));
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

bool X11PanelWindowSystem::hasCompositor() const
{
    const Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_compositorSelection), nullptr));
    return reply && reply->owner != XCB_NONE;
}

void X11PanelWindowSystem::prepare(QWindow &window, PanelWindowRole)
{
    window.setProperty(qtWindowTypeProperty, qtDockWindowType);
    const xcb_window_t id = windowId(window);
    m_own.insert(id);
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, m_windowType, XCB_ATOM_ATOM, 32, 1,
                        &m_windowTypeDock);
    xcb_flush(m_connection);
}

void X11PanelWindowSystem::setInputRegion(QWindow &window, std::optional<QRect> region)
{
    if (!m_hasShape)
        return;
    xcb_rectangle_t rectangle{};
    if (region) {
        const QRect device = QRectF(QPointF(region->topLeft()) * window.devicePixelRatio(),
                                    QSizeF(region->size()) * window.devicePixelRatio())
                                 .toAlignedRect();
        rectangle = {static_cast<int16_t>(device.x()), static_cast<int16_t>(device.y()),
                     static_cast<uint16_t>(std::max(0, device.width())),
                     static_cast<uint16_t>(std::max(0, device.height()))};
    }
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         windowId(window), 0, 0, region ? 1 : 0, &rectangle);
    xcb_flush(m_connection);
}

void X11PanelWindowSystem::stackBelow(QWindow &window, QWindow &sibling)
{
    const uint32_t values[] = {static_cast<uint32_t>(windowId(sibling)), XCB_STACK_MODE_BELOW};
    xcb_configure_window(m_connection, windowId(window), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                         values);
    xcb_flush(m_connection);
}

void X11PanelWindowSystem::raise(QWindow &window)
{
    const uint32_t values[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(m_connection, windowId(window), XCB_CONFIG_WINDOW_STACK_MODE, values);
    xcb_flush(m_connection);
}

std::optional<xcb_window_t> X11PanelWindowSystem::inputFocus() const
{
    const Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!reply)
        return std::nullopt;
    return reply->focus;
}

void X11PanelWindowSystem::takeKeyboardFocus(QWindow &window)
{
    const xcb_window_t id = windowId(window);
    const std::optional<xcb_window_t> current = inputFocus();
    if (current && *current != id && !m_own.contains(*current))
        m_focusBefore = *current;
    // The panel is unmanaged, so no window manager gives it the focus; Qt refuses to ask for a
    // window that takes no focus from the window manager. The request names the time of the
    // event that led here (a click on a field, a key or a menu of the application); a request
    // older than the server's last focus change is ignored, which happens when the event came
    // through another connection (a global hot key), so the current time is named then.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, id, m_lastInputTime);
    if (m_lastInputTime != XCB_CURRENT_TIME && inputFocus() != id)
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11PanelWindowSystem::releaseKeyboardFocus(QWindow &window)
{
    const std::optional<xcb_window_t> before = std::exchange(m_focusBefore, std::nullopt);
    if (inputFocus() != windowId(window))
        return; // the user gave the keyboard to another window since
    // Back to the window that had it, while it still exists; else to the window under the
    // pointer, as before any window had it.
    if (before && *before != XCB_NONE && *before != XCB_INPUT_FOCUS_POINTER_ROOT) {
        const Reply<xcb_generic_error_t> error(xcb_request_check(
            m_connection,
            xcb_set_input_focus_checked(m_connection, XCB_INPUT_FOCUS_PARENT, *before, XCB_CURRENT_TIME)));
        if (!error)
            return;
    }
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11PanelWindowSystem::noteInputTime(const xcb_generic_event_t *event)
{
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        m_lastInputTime = reinterpret_cast<const xcb_key_press_event_t *>(event)->time;
        break;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        m_lastInputTime = reinterpret_cast<const xcb_button_press_event_t *>(event)->time;
        break;
    case XCB_GE_GENERIC: {
        // Qt takes the pointer through XInput 2; its device events carry the time too.
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        if (m_xinputOpcode == 0 || generic->extension != m_xinputOpcode)
            break;
        switch (generic->event_type) {
        case XCB_INPUT_BUTTON_PRESS:
        case XCB_INPUT_BUTTON_RELEASE:
        case XCB_INPUT_KEY_PRESS:
        case XCB_INPUT_KEY_RELEASE:
        case XCB_INPUT_TOUCH_BEGIN:
            m_lastInputTime = reinterpret_cast<const xcb_input_button_press_event_t *>(event)->time;
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

bool X11PanelWindowSystem::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    noteInputTime(event);
    xcb_window_t placed = XCB_NONE;
    switch (event->response_type & ~0x80) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        if (configure->event == m_root)
            placed = configure->window;
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        if (map->event == m_root)
            placed = map->window;
        break;
    }
    default:
        break;
    }
    // Our own restacking reports back too; only other windows can cover the panel.
    if (placed == XCB_NONE || m_own.contains(placed) || m_stackingPending)
        return false;
    m_stackingPending = true;
    QTimer::singleShot(0, this, [this] {
        m_stackingPending = false;
        emit stackingChanged();
    });
    return false;
}

#include "moc_X11PanelWindowSystem.cpp"
