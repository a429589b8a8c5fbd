/*
 * Finds, pictures and drives the windows of one X display over a single XCB connection. Queries
 * wait for their replies, while input goes out as XTEST events that the server queues, so typing
 * settles that queue before letting other programs run. Typing and chords hold the server from the
 * focus check until their keys are settled, and both look keys up in the keyboard map read at
 * construction. Characters missing from that map borrow empty keycodes while text is typed; the
 * destructor empties those again before it disconnects.
 */
#include "X11Desktop.h"

#include "CorvanePlatform/Input/KeyText.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <sys/shm.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 shiftKeysym = 0xffe1;

// Owns one XCB reply, which comes from malloc and is null when the request failed. A copy would
// free the same reply twice, so each one stays a const local where it was made.
template<class Reply>
struct ReplyPtr {
    Reply *reply;
    ~ReplyPtr() { std::free(reply); }
    Reply *operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

} // namespace

X11Desktop::X11Desktop(xcb_connection_t *connection, int screenNumber) : m_connection(connection)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int index = 0; index < screenNumber && screens.rem > 0; ++index)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    m_screenSize = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);
    // The connection owns the extension data, so unlike the other replies it is not freed here.
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &xcb_test_id);
    m_hasXTest = xtest && xtest->present;
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(connection, &xcb_shm_id);
    m_hasShm = shm && shm->present;
    loadKeyboard();
}

X11Desktop::~X11Desktop()
{
    // The keyboard map belongs to the server and outlives this process, so lent keys are emptied
    // while the connection is still open.
    releaseSpares();
    xcb_disconnect(m_connection);
}

std::unique_ptr<X11Desktop> X11Desktop::open(QString *why)
{
    // Under Wayland the X display is XWayland's: it neither shows nor takes input for the
    // desktop's own windows, so acting through it would act blind.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland") {
        *why = QStringLiteral("This desktop runs Wayland: the agent can see and operate X11 desktops only.");
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        *why = QStringLiteral("No X11 display is available: the desktop cannot be seen or operated from here.");
        return nullptr;
    }
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    // xcb_connect() returns an object even on failure, and that object still has to be released
    // with xcb_disconnect().
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        *why = QStringLiteral("The X11 display could not be reached: the desktop cannot be seen or operated from here.");
        return nullptr;
    }
    return std::unique_ptr<X11Desktop>(new X11Desktop(connection, screen));
}

// The 0 lets the server create a name that no program has used yet, so XCB_ATOM_NONE comes back
// only when the request itself fails.
quint32 X11Desktop::atom(const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply{
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, quint16(qstrlen(name)), name), nullptr)};
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

// The length limit counts 32-bit units, so up to 4 MiB are read and a longer value is cut there. A
// property of another type than the one asked for comes back without a value, so the caller sees
// empty bytes, as for a missing one.
QByteArray X11Desktop::property(quint32 window, quint32 property, quint32 type)
{
    const ReplyPtr<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1 << 20), nullptr)};
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.reply)),
                      xcb_get_property_value_length(reply.reply));
}

QList<X11Desktop::Window> X11Desktop::windows()
{
    QList<quint32> ids;
    const QByteArray list = property(m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!list.isEmpty()) {
        // The list is packed window ids of four bytes each: 12 bytes give three ids, and a shorter
        // remainder is left out.
        for (qsizetype offset = 0; offset + 4 <= list.size(); offset += 4)
            ids.append(*reinterpret_cast<const quint32 *>(list.constData() + offset));
    } else {
        // No window manager keeps a list: the root's mapped children that name themselves.
        const ReplyPtr<xcb_query_tree_reply_t> tree{
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr)};
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.reply);
            for (int index = 0; index < xcb_query_tree_children_length(tree.reply); ++index)
                ids.append(children[index]);
        }
    }
    // Both sources pass through window(), which drops unmapped and nameless entries as well as
    // windows that closed after the list was read.
    QList<Window> result;
    for (const quint32 id : ids)
        if (std::optional<Window> found = window(id))
            result.append(*found);
    return result;
}

std::optional<X11Desktop::Window> X11Desktop::window(quint32 id)
{
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes{
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, id), nullptr)};
    // Override-redirect windows, such as menus and tooltips, bypass the window manager and are not
    // listed as windows of their own.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect)
        return std::nullopt;
    Window window;
    window.id = id;
    window.title = QString::fromUtf8(property(id, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
    if (window.title.isEmpty())
        window.title = QString::fromLatin1(property(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    // WM_CLASS is two strings, each closed by a zero byte: "xterm\0XTerm\0" splits into "xterm",
    // "XTerm" and an empty rest. value() gives an empty string where a part is missing.
    const QList<QByteArray> wmClass = property(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    window.appId = QString::fromLatin1(wmClass.value(0));
    window.appName = QString::fromLatin1(wmClass.value(1));
    if (window.title.isEmpty() && window.appName.isEmpty())
        return std::nullopt;
    const QByteArray pid = property(id, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    if (pid.size() >= 4)
        window.pid = *reinterpret_cast<const quint32 *>(pid.constData());
    // The geometry's own x and y are relative to the parent, which is often the window manager's
    // frame. Only the size is taken from it; the position comes from translating the window's
    // corner to the root.
    const ReplyPtr<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr)};
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin{xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, id, m_root, 0, 0), nullptr)};
    if (!geometry || !origin)
        return std::nullopt;
    window.bounds = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    return window;
}

QImage X11Desktop::capture(const QRect &bounds)
{
    // On a screen 1920 wide, bounds from x -100 with width 400 become x 0 with width 300. The
    // picture can thus be smaller than the window, and its first pixel is the corner of the
    // clipped area.
    const QRect area = bounds.intersected(QRect(QPoint(0, 0), m_screenSize));
    if (area.isEmpty())
        return {};
    if (m_hasShm) {
        QImage picture = captureShared(area);
        if (!picture.isNull())
            return picture;
        m_hasShm = false; // a server that cannot reach our memory (another host, another namespace)
    }
    const ReplyPtr<xcb_get_image_reply_t> reply{xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(area.x()), qint16(area.y()),
                      quint16(area.width()), quint16(area.height()), ~0u),
        nullptr)};
    // Deep colour in 32-bit pixels is what every current server gives; other layouts are refused.
    const int length = reply ? xcb_get_image_data_length(reply.reply) : 0;
    if (!reply || reply->depth < 24 || length != area.width() * area.height() * 4)
        return {};
    // The view only points into the reply, which is freed on return, hence the deep copy.
    const QImage view(xcb_get_image_data(reply.reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32);
    return view.copy();
}

QImage X11Desktop::captureShared(const QRect &area)
{
    const size_t size = size_t(area.width()) * size_t(area.height()) * 4;
    const int id = ::shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0)
        return {};
    // Attached before the removal mark, since a segment with no attachment would be destroyed at
    // the mark. The server attaches after it, which Linux allows as long as this attachment keeps
    // the segment alive.
    void *memory = ::shmat(id, nullptr, 0);
    // Marked for removal at once: it goes when both sides have let go, however the driver ends.
    ::shmctl(id, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void *>(-1))
        return {};
    QImage picture;
    const xcb_shm_seg_t segment = xcb_generate_id(m_connection);
    // The checked form waits for the server's verdict, so a refused attach is known before any
    // picture is asked for.
    xcb_generic_error_t *error = xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, segment, quint32(id), 0));
    if (!error) {
        const ReplyPtr<xcb_shm_get_image_reply_t> reply{xcb_shm_get_image_reply(
            m_connection,
            xcb_shm_get_image(m_connection, m_root, qint16(area.x()), qint16(area.y()), quint16(area.width()),
                              quint16(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
            nullptr)};
        // The size must match four bytes a pixel exactly, or the rows would be read wrongly. The
        // copy is taken before shmdt() unmaps the memory.
        if (reply && reply->depth >= 24 && reply->size == size)
            picture = QImage(static_cast<const uchar *>(memory), area.width(), area.height(), area.width() * 4,
                             QImage::Format_RGB32).copy();
        xcb_shm_detach(m_connection, segment);
        sync();
    }
    std::free(error);
    ::shmdt(memory);
    return picture;
}

// The client message asks the window manager, while the two direct requests raise and focus the
// window where none is running. The final sync() shows only that the server has handled these
// requests; a window manager may act later, so the focus has to be checked before input is sent.
void X11Desktop::activate(quint32 window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // from a pager-like tool, which window managers obey
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    const quint32 raise = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &raise);
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    sync();
}

// Detail 0 makes this an absolute position on the root. The request may stay in the connection's
// buffer until a later flush or a wait for a reply sends it.
void X11Desktop::moveTo(QPoint point)
{
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, qint16(point.x()), qint16(point.y()), 0);
}

QList<quint32> X11Desktop::windowsUnderPointer()
{
    // Each level names the child that holds the pointer, which is the window the server itself
    // sends the press to: stacking order and input shapes are its own, not guessed here.
    QList<quint32> path;
    xcb_window_t window = m_root;
    // The windows can change between two queries, so the cap guarantees that the walk ends.
    for (int depth = 0; depth < 64; ++depth) {
        const ReplyPtr<xcb_query_pointer_reply_t> reply{
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, window), nullptr)};
        if (!reply || !reply->same_screen || reply->child == XCB_NONE)
            break;
        window = reply->child;
        path.append(window);
    }
    return path;
}

void X11Desktop::button(int button, bool press)
{
    xcb_test_fake_input(m_connection, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, quint8(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

// The fence has to be a point on the screen other than the pointer's present place. If the pointer
// is already there, the first ask matches and proves nothing about queued input; a point off the
// screen is never reported, so all 300 asks run out.
bool X11Desktop::settleAt(QPoint fence)
{
    moveTo(fence);
    // Each question is one trip to the server, between which it handles queued input; no
    // sleeping, so that a caller holding the server holds it no longer than this takes.
    for (int ask = 0; ask < 300; ++ask) {
        const ReplyPtr<xcb_query_pointer_reply_t> reply{
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr)};
        if (!reply)
            return false;
        if (reply->root_x == fence.x() && reply->root_y == fence.y())
            return true;
    }
    return false;
}

bool X11Desktop::settleInput()
{
    const ReplyPtr<xcb_query_pointer_reply_t> reply{
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr)};
    if (!reply)
        return false;
    const QPoint here(reply->root_x, reply->root_y);
    // The fence is one pixel to the left, or to the right at the left edge: from (500, 300) it is
    // (499, 300), from (0, 300) it is (1, 300). It thus differs from the current place and stays
    // on the screen.
    const bool settled = settleAt(here + QPoint(here.x() > 0 ? -1 : 1, 0));
    // Sent even when settling failed, so the pointer goes back once input flows again. Nothing
    // waits for this move.
    moveTo(here);
    return settled;
}

void X11Desktop::key(quint8 keycode, bool press)
{
    xcb_test_fake_input(m_connection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// The focus query is used only for its reply: the server handles a connection's requests in order,
// so an answer means the earlier ones are done. It does not show that queued input was delivered;
// settleInput() is for that.
void X11Desktop::sync()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

// Needs no flush of its own, as the focus query that follows in type() and chord() sends it along.
void X11Desktop::grabServer()
{
    xcb_grab_server(m_connection);
}

void X11Desktop::ungrabServer()
{
    xcb_ungrab_server(m_connection);
    // Without the flush the release could stay in the buffer while every other client remains
    // frozen.
    xcb_flush(m_connection);
}

// Runs once, from the constructor. Lent keys are not written into m_keysyms, so keyFor() goes on
// seeing the original map and m_lent alone tells what a spare key gives.
void X11Desktop::loadKeyboard()
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_minKeycode = setup->min_keycode;
    m_maxKeycode = setup->max_keycode;
    const ReplyPtr<xcb_get_keyboard_mapping_reply_t> mapping{xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, m_minKeycode, quint8(m_maxKeycode - m_minKeycode + 1)), nullptr)};
    m_keysyms.clear();
    if (!mapping)
        return;
    m_keysymsPerKeycode = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.reply);
    m_keysyms = QList<quint32>(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.reply));
    // Keys that carry nothing are lent to characters the keyboard lacks, the highest first.
    for (int code = m_maxKeycode; code >= m_minKeycode && m_spares.size() < 16; --code) {
        // The map is one flat list with a row for each keycode: with 7 columns and a lowest
        // keycode of 8, the row of keycode 38 starts at (38 - 8) * 7 = 210.
        const qsizetype base = qsizetype(code - m_minKeycode) * m_keysymsPerKeycode;
        // A row that runs past the end of the list counts as occupied, so it is never lent.
        bool empty = base + m_keysymsPerKeycode <= m_keysyms.size();
        for (int column = 0; empty && column < m_keysymsPerKeycode; ++column)
            empty = m_keysyms.at(base + column) == 0;
        if (empty)
            m_spares.append(quint8(code));
    }
}

// Looks only at the first two columns, plain and Shift. A character that sits in a further column,
// such as one typed with AltGr, counts as missing and gets a spare key from lend(). The lowest
// matching keycode wins, and an empty map finds nothing.
std::optional<std::pair<quint8, bool>> X11Desktop::keyFor(quint32 keysym) const
{
    const int per = m_keysymsPerKeycode;
    for (int code = m_minKeycode; per > 0 && code <= m_maxKeycode; ++code) {
        const qsizetype base = qsizetype(code - m_minKeycode) * per;
        if (base + 1 >= m_keysyms.size())
            break;
        if (m_keysyms.at(base) == keysym)
            return std::pair{quint8(code), false};
        if (m_keysyms.at(base + 1) == keysym)
            return std::pair{quint8(code), true};
    }
    return std::nullopt;
}

std::optional<quint8> X11Desktop::lend(quint32 keysym, QSet<quint8> &typedSinceSettled)
{
    // Already on a spare key: the map stays as it is, but the key is marked as typed so that it is
    // not given to another character too soon.
    if (const auto lent = m_lent.constFind(keysym); lent != m_lent.constEnd()) {
        typedSinceSettled.insert(*lent);
        return *lent;
    }
    if (m_spares.isEmpty())
        return std::nullopt;
    // A key typed since the last pause may not have been translated yet by the program that
    // gets it: mapping it anew now could turn that key into the new character. When every
    // spare key is such a key, the keys typed so far are given time to arrive first.
    const auto pick = [&] {
        // Spares are ordered with the next to reuse first, so the first one not typed recently is
        // taken. 0 can stand for none because X keycodes start at 8.
        for (const quint8 code : m_spares)
            if (!typedSinceSettled.contains(code))
                return code;
        return quint8(0);
    };
    quint8 code = pick();
    // This may sleep, so lend() must not be called with the server held. Once the set is cleared
    // the second pick cannot fail, as there is at least one spare.
    if (code == 0) {
        sync();
        ::usleep(100'000);
        typedSinceSettled.clear();
        code = pick();
    }
    // The spare used longest ago goes to the new character.
    m_spares.removeOne(code);
    // Moved to the back of the queue: from 255, 254, 253, lending 255 leaves 254, 253, 255.
    m_spares.append(code);
    // The key is about to lose its old character. Were that entry kept, a later request for the
    // old character would type the new one.
    for (auto it = m_lent.begin(); it != m_lent.end(); ++it)
        if (*it == code) {
            m_lent.erase(it);
            break;
        }
    QList<quint32> keysyms(m_keysymsPerKeycode, 0);
    keysyms[0] = keysym;
    // The same character in the Shift column makes the key give it whether or not Shift is down.
    if (m_keysymsPerKeycode > 1)
        keysyms[1] = keysym;
    xcb_change_keyboard_mapping(m_connection, 1, code, quint8(m_keysymsPerKeycode), keysyms.constData());
    sync();
    m_lent.insert(keysym, code);
    typedSinceSettled.insert(code);
    return code;
}

bool X11Desktop::hasFocusIn(quint32 window)
{
    const ReplyPtr<xcb_get_input_focus_reply_t> focus{
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)};
    if (!focus)
        return false;
    // The focus may lie on a window inside the top-level one (a toolkit's focus proxy).
    xcb_window_t current = focus->focus;
    // The focus can also be "none" or "pointer root", which are special values and not windows;
    // both end the walk with false. Each level up costs one trip to the server.
    for (int depth = 0; depth < 64 && current != XCB_NONE && current != XCB_INPUT_FOCUS_POINTER_ROOT; ++depth) {
        if (current == window)
            return true;
        if (current == m_root)
            return false;
        const ReplyPtr<xcb_query_tree_reply_t> tree{
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current), nullptr)};
        if (!tree)
            return false;
        current = tree->parent;
    }
    return false;
}

bool X11Desktop::type(const QString &text, quint32 window, QString *why)
{
    // A keyboard without Shift is no failure yet: only a character that needs it stops the typing.
    const std::optional<std::pair<quint8, bool>> shift = keyFor(shiftKeysym);
    QSet<quint8> typedSinceSettled;
    // Taken by code point, so an emoji stored as two QChars is one character and one key.
    for (const char32_t character : text.toUcs4()) {
        // Printable Latin-1 characters are their own keysyms, "A" being 0x41. Others use X11's
        // Unicode form, 0x01000000 plus the code point: the euro sign U+20AC becomes 0x010020AC.
        quint32 keysym = 0;
        if (character == U'\n')
            keysym = 0xff0d; // Return
        else if (character == U'\t')
            keysym = 0xff09; // Tab
        else if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
            keysym = character;
        else
            keysym = 0x01000000 | character;
        // The keyboard's own keys are tried first, so spares go only to characters it lacks.
        std::optional<std::pair<quint8, bool>> found = keyFor(keysym);
        if (!found) {
            if (const std::optional<quint8> lent = lend(keysym, typedSinceSettled))
                found = std::pair{*lent, false};
        }
        if (!found || (found->second && !shift)) {
            *why = u"A key could not be found on this keyboard."_s;
            return false;
        }
        // Held from the look at the focus to the key, so that no window can take the focus in
        // between; released before the next character, since lending a key may wait.
        grabServer();
        if (!hasFocusIn(window)) {
            ungrabServer();
            *why = u"The keyboard focus left the target window, so typing stopped before the end. Observe the "
                   u"window again."_s;
            return false;
        }
        // Shift encloses the key: "A" is sent as Shift down, key down, key up, Shift up, so it is
        // not left held for the next character.
        if (found->second)
            key(shift->first, true);
        key(found->first, true);
        key(found->first, false);
        if (found->second)
            key(shift->first, false);
        // Sent keys are queued; they must reach the focus before another program may move it.
        // Keys frozen by another program's grab arrive when it lets them go, as they would.
        settleInput();
        ungrabServer();
    }
    sync();
    return true;
}

void X11Desktop::releaseSpares()
{
    // Give the lent keys back their emptiness.
    const QList<quint32> none(m_keysymsPerKeycode, 0);
    for (const quint8 code : std::as_const(m_lent))
        xcb_change_keyboard_mapping(m_connection, 1, code, quint8(m_keysymsPerKeycode), none.constData());
    // The spares themselves stay listed and can be lent again by a later call.
    m_lent.clear();
    // Sends the buffered requests and waits for them, so the keys are empty before the destructor
    // closes the connection.
    sync();
}

bool X11Desktop::chord(const QStringList &names, quint32 window, QString *why)
{
    const Expected<QList<quint32>, QString> keysyms = KeyText::keysyms(names);
    if (!keysyms) {
        *why = keysyms.error();
        return false;
    }
    QList<std::pair<quint8, bool>> keys;
    // Every name is resolved before the first press, so an unknown key cannot leave earlier ones
    // held down. Unlike type(), this lends no spare keys.
    for (const quint32 keysym : keysyms.value()) {
        const std::optional<std::pair<quint8, bool>> found = keyFor(keysym);
        if (!found) {
            *why = u"A key could not be found on this keyboard."_s;
            return false;
        }
        keys.append(*found);
    }
    grabServer();
    if (!hasFocusIn(window)) {
        ungrabServer();
        *why = u"The keyboard focus is not in the target window, so nothing was pressed. Observe the window again."_s;
        return false;
    }
    // For ctrl, shift, a the presses go in that order and the releases run a, shift, ctrl, so the
    // modifiers are down for as long as the last key is.
    for (const auto &[code, shifted] : keys)
        key(code, true);
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        key(it->first, false);
    // Settled while the server is still held, so the keys go to the window just checked before
    // another program can move the focus.
    settleInput();
    ungrabServer();
    return true;
}
