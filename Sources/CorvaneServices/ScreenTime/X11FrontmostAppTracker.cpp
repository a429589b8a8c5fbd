#include "X11FrontmostAppTracker.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

struct X11FrontmostAppTracker::Connection {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t activeWindow = XCB_NONE;
    xcb_atom_t pid = XCB_NONE;
    xcb_atom_t windowType = XCB_NONE;
    xcb_atom_t typeNormal = XCB_NONE;
    xcb_atom_t typeDialog = XCB_NONE;

    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    xcb_atom_t atom(const char *name) const
    {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, std::strlen(name), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return result;
    }

    /// The property's bytes, at most `maxLongs` 32-bit units; empty when absent or of another type.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t maxLongs, int *format = nullptr) const
    {
        if (name == XCB_NONE)
            return {};
        const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, maxLongs);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
        QByteArray result;
        if (reply && reply->type == type) {
            // The value's length in bytes, whatever its format.
            result = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                xcb_get_property_value_length(reply));
            if (format)
                *format = reply->format;
        }
        std::free(reply);
        return result;
    }

    QList<uint32_t> longs(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t maxLongs) const
    {
        int format = 0;
        const QByteArray bytes = property(window, name, type, maxLongs, &format);
        QList<uint32_t> result;
        if (format != 32)
            return result;
        for (qsizetype offset = 0; offset + 4 <= bytes.size(); offset += 4) {
            uint32_t value = 0;
            std::memcpy(&value, bytes.constData() + offset, 4);
            result.append(value);
        }
        return result;
    }
};

X11FrontmostAppTracker::X11FrontmostAppTracker(DesktopEntryMatcher matcher, const QByteArray &display)
    : m_matcher(std::move(matcher))
{
    // On Wayland X sees only XWayland windows, so its answer would be wrong, not just partial.
    // A compositor started inside another session names itself only in WAYLAND_DISPLAY.
    if (qEnvironmentVariable("XDG_SESSION_TYPE").compare("wayland"_L1, Qt::CaseInsensitive) == 0
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (!x->connection || xcb_connection_has_error(x->connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x->connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return;
    x->root = screens.data->root;
    x->activeWindow = x->atom("_NET_ACTIVE_WINDOW");
    x->pid = x->atom("_NET_WM_PID");
    x->windowType = x->atom("_NET_WM_WINDOW_TYPE");
    x->typeNormal = x->atom("_NET_WM_WINDOW_TYPE_NORMAL");
    x->typeDialog = x->atom("_NET_WM_WINDOW_TYPE_DIALOG");
    // Without an EWMH window manager nothing names the active window.
    if (x->activeWindow == XCB_NONE || x->longs(x->root, x->activeWindow, XCB_ATOM_WINDOW, 1).isEmpty())
        return;
    // Told of every change of the root's properties, of which the active window is one.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x->connection, x->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x->connection);
    m_x = std::move(x);
    m_events = new QSocketNotifier(xcb_get_file_descriptor(m_x->connection), QSocketNotifier::Read, this);
    connect(m_events, &QSocketNotifier::activated, this, [this] { takeEvents(true); });
}

void X11FrontmostAppTracker::takeEvents(bool readSocket)
{
    if (!isAvailable()) {
        // A lost server is told once; the notifier would otherwise fire for ever.
        if (m_events)
            m_events->setEnabled(false);
        return;
    }
    bool changed = false;
    while (xcb_generic_event_t *event = readSocket ? xcb_poll_for_event(m_x->connection)
                                                   : xcb_poll_for_queued_event(m_x->connection)) {
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            changed = changed || (property->window == m_x->root && property->atom == m_x->activeWindow);
        }
        std::free(event);
    }
    if (!changed)
        return;
    if (readSocket)
        Q_EMIT frontmostAppChanged();
    else
        // Found while answering a question: told on the next turn, not inside the answer.
        QMetaObject::invokeMethod(this, &FrontmostAppTracker::frontmostAppChanged, Qt::QueuedConnection);
}

X11FrontmostAppTracker::~X11FrontmostAppTracker() = default;

bool X11FrontmostAppTracker::isAvailable() const
{
    return m_x != nullptr && !xcb_connection_has_error(m_x->connection);
}

std::optional<FrontmostApp> X11FrontmostAppTracker::frontmostApp()
{
    if (!isAvailable())
        return std::nullopt;
    std::optional<FrontmostApp> app = readFrontmostApp();
    // The replies may have brought events with them, which the socket will not tell of again.
    takeEvents(false);
    return app;
}

std::optional<FrontmostApp> X11FrontmostAppTracker::readFrontmostApp()
{
    const QList<uint32_t> active = m_x->longs(m_x->root, m_x->activeWindow, XCB_ATOM_WINDOW, 1);
    if (active.isEmpty() || active.first() == XCB_NONE)
        return std::nullopt;
    const xcb_window_t window = active.first();

    // WM_CLASS is two texts, instance then class, each ended by a zero byte.
    const QList<QByteArray> names = m_x->property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256).split('\0');
    const QString instance = QString::fromLocal8Bit(names.value(0));
    const QString wmClass = QString::fromLocal8Bit(names.value(1));

    QString executable;
    const QList<uint32_t> pid = m_x->longs(window, m_x->pid, XCB_ATOM_CARDINAL, 1);
    // Corvane's own panel and windows, whatever their class or desktop entry.
    if (!pid.isEmpty() && pid.first() == QCoreApplication::applicationPid())
        return std::nullopt;
    if (!pid.isEmpty() && pid.first() > 0)
        executable = QFileInfo(QFileInfo(u"/proc/%1/exe"_s.arg(pid.first())).symLinkTarget()).fileName();

    std::optional<FrontmostApp> app = m_matcher.match(instance, wmClass, executable);
    if (!app)
        return std::nullopt;
    // Docks, panels, desktops and pop-ups are not applications in front.
    const QList<uint32_t> types = m_x->longs(window, m_x->windowType, XCB_ATOM_ATOM, 16);
    app->isRegular = types.isEmpty() || types.contains(m_x->typeNormal) || types.contains(m_x->typeDialog);
    return app;
}

#include "moc_X11FrontmostAppTracker.cpp"
