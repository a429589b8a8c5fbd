#include "X11GlobalKeyLayer.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// The XKB header names a structure member "explicit".
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit
#pragma clang diagnostic pop
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcGlobalKeys, "com.corvane.native.GlobalKeys")

namespace {

constexpr xcb_keysym_t numLockKeysym = 0xff7f;

// Which modifier bit the Num Lock key sets: the row of the modifier map that holds its keycode.
quint16 findNumLockMask(xcb_connection_t *connection)
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return 0;
    xcb_keycode_t *numLockCodes = xcb_key_symbols_get_keycode(symbols, numLockKeysym);
    xcb_key_symbols_free(symbols);
    if (!numLockCodes)
        return 0;
    quint16 mask = 0;
    xcb_get_modifier_mapping_reply_t *mapping =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (mapping) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping);
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
            for (int slot = 0; slot < perModifier && !mask; ++slot) {
                const xcb_keycode_t code = codes[modifier * perModifier + slot];
                for (const xcb_keycode_t *numLock = numLockCodes; code && *numLock; ++numLock) {
                    if (*numLock == code) {
                        mask = quint16(1u << modifier);
                        break;
                    }
                }
            }
        }
    }
    std::free(mapping);
    std::free(numLockCodes);
    return mask;
}

} // namespace

std::unique_ptr<X11GlobalKeyLayer> X11GlobalKeyLayer::open(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    return std::unique_ptr<X11GlobalKeyLayer>(new X11GlobalKeyLayer(connection));
}

X11GlobalKeyLayer::X11GlobalKeyLayer(xcb_connection_t *connection)
    : m_connection(connection)
{
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_numLockMask = findNumLockMask(connection);

    // A held key repeats as presses only, so a repeat is told from a new press.
    if (xcb_xkb_use_extension_reply_t *xkb =
            xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr)) {
        if (xkb->supported) {
            const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
            std::free(xcb_xkb_per_client_flags_reply(
                connection,
                xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
        }
        std::free(xkb);
    }
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &xcb_test_id);
    m_hasXTest = xtest && xtest->present;
    if (!m_hasXTest)
        qCWarning(lcGlobalKeys, "The X server has no XTEST extension: withheld keys cannot be typed again.");

    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &X11GlobalKeyLayer::readEvents);
}

X11GlobalKeyLayer::~X11GlobalKeyLayer()
{
    m_notifier.reset();
    // Closing the connection frees every grab it holds.
    xcb_disconnect(m_connection);
}

QList<quint16> X11GlobalKeyLayer::variants(quint16 modifiers) const
{
    QList<quint16> list{modifiers, quint16(modifiers | lockMask)};
    if (m_numLockMask) {
        list.append(quint16(modifiers | m_numLockMask));
        list.append(quint16(modifiers | lockMask | m_numLockMask));
    }
    return list;
}

bool X11GlobalKeyLayer::grab(quint8 keycode, quint16 modifiers, quint32 id)
{
    if (xcb_connection_has_error(m_connection))
        return false;
    const bool alreadyHeld = std::any_of(m_grabs.cbegin(), m_grabs.cend(), [&](const Grab &grab) {
        return grab.keycode == keycode && grab.modifiers == modifiers;
    });
    if (!alreadyHeld) {
        QList<xcb_void_cookie_t> cookies;
        for (const quint16 variant : variants(modifiers))
            cookies.append(xcb_grab_key_checked(m_connection, 0, m_root, variant, keycode, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC));
        bool refused = false;
        for (const xcb_void_cookie_t cookie : cookies) {
            if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
                refused = true;
                std::free(error);
            }
        }
        if (refused) {
            // Lifting a variant another program holds changes nothing for it.
            sendUngrab(keycode, modifiers);
            xcb_flush(m_connection);
            qCInfo(lcGlobalKeys, "key %u with modifiers %#x is taken by another program", keycode, modifiers);
            return false;
        }
    }
    m_grabs.append({keycode, modifiers, id});
    return true;
}

void X11GlobalKeyLayer::ungrab(quint8 keycode, quint16 modifiers)
{
    for (qsizetype index = m_grabs.size() - 1; index >= 0; --index) {
        if (m_grabs.at(index).keycode == keycode && m_grabs.at(index).modifiers == modifiers) {
            m_grabs.removeAt(index);
            break;
        }
    }
    const bool stillHeld = std::any_of(m_grabs.cbegin(), m_grabs.cend(), [&](const Grab &grab) {
        return grab.keycode == keycode && grab.modifiers == modifiers;
    });
    if (stillHeld)
        return;
    sendUngrab(keycode, modifiers);
    xcb_flush(m_connection);
}

void X11GlobalKeyLayer::sendUngrab(quint8 keycode, quint16 modifiers)
{
    for (const quint16 variant : variants(modifiers))
        xcb_ungrab_key(m_connection, keycode, m_root, variant);
}

void X11GlobalKeyLayer::sync()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void X11GlobalKeyLayer::replay(const QList<GlobalKeyEvent> &events)
{
    if (xcb_connection_has_error(m_connection))
        return;
    if (!m_hasXTest) {
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
        m_down.clear();
        m_grabKey = 0;
        xcb_flush(m_connection);
        return;
    }
    // The server takes no second press of a key that is down: a replayed press of a key still
    // held is first let up, while the keyboard is still ours, so the release comes back here
    // (and is dropped). The key that started the grab goes up last, which ends the grab.
    QList<quint8> lettingUp;
    for (const GlobalKeyEvent &event : events) {
        if (event.press && m_down.contains(event.keycode) && !lettingUp.contains(event.keycode))
            lettingUp.append(event.keycode);
    }
    std::stable_partition(lettingUp.begin(), lettingUp.end(), [this](quint8 key) { return key != m_grabKey; });
    for (const quint8 key : std::as_const(lettingUp)) {
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        m_ownReleases.append(key);
    }
    // The press that brought the events here holds the keyboard for us until its key goes up.
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    m_down.clear();
    m_grabKey = 0;
    // Lifting the grabs of the replayed keys is what keeps the replay from coming back here.
    QSet<quint8> keys;
    for (const GlobalKeyEvent &event : events)
        keys.insert(event.keycode);
    QList<Grab> lifted;
    for (const Grab &grab : std::as_const(m_grabs)) {
        if (keys.contains(grab.keycode)) {
            sendUngrab(grab.keycode, grab.modifiers);
            lifted.append(grab);
        }
    }
    for (const GlobalKeyEvent &event : events)
        xcb_test_fake_input(m_connection, event.press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, event.keycode,
                            XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
    for (const Grab &grab : std::as_const(lifted)) {
        for (const quint16 variant : variants(grab.modifiers))
            xcb_grab_key(m_connection, 0, m_root, variant, grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    xcb_flush(m_connection);
}

bool X11GlobalKeyLayer::isWaylandSession() const
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1StringView("wayland")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void X11GlobalKeyLayer::readEvents()
{
    if (xcb_connection_has_error(m_connection)) {
        // The display went away: stop listening rather than spin on a dead socket.
        m_notifier->setEnabled(false);
        m_down.clear();
        Q_EMIT deliveryInterrupted();
        return;
    }
    QList<GlobalKeyEvent> received;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
            GlobalKeyEvent keyEvent;
            keyEvent.press = type == XCB_KEY_PRESS;
            keyEvent.keycode = key->detail;
            keyEvent.state = key->state & 0xff;
            if (!keyEvent.press && m_ownReleases.removeOne(key->detail))
                keyEvent.keycode = 0; // a release this layer sent for a replay
            if (keyEvent.keycode == 0) {
                // nothing to report
            } else if (keyEvent.press) {
                if (m_down.isEmpty()) {
                    // A new press takes the keyboard: every release sent earlier came back.
                    m_grabKey = key->detail;
                    m_ownReleases.clear();
                }
                keyEvent.autoRepeat = m_down.contains(key->detail);
                m_down.insert(key->detail);
                const quint16 held = keyEvent.state & ~(lockMask | m_numLockMask);
                for (const Grab &grab : std::as_const(m_grabs)) {
                    if (grab.keycode == key->detail && grab.modifiers == held)
                        keyEvent.grabId = grab.id;
                }
            } else {
                m_down.remove(key->detail);
            }
            if (keyEvent.keycode != 0)
                received.append(keyEvent);
        }
        // Errors of unchecked requests (a grab lifted for a replay and taken back meanwhile
        // by another program) end up here too; that grab is then simply gone.
        std::free(event);
    }
    for (const GlobalKeyEvent &event : std::as_const(received))
        Q_EMIT keyEvent(event);
}

#include "moc_X11GlobalKeyLayer.cpp"
