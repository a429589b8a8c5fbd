/*
 * Asks the X server, over a connection that lives for one call, whether a tray manager is present.
 * The default screen's number gives the selection's name, the name gives its atom, and the atom
 * gives the owner; a failure at any step answers false.
 */
#include "XEmbedTray.h"

#include <QtCore/QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The caller owns xcb replies and must release them with free(), not delete.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

} // namespace

bool XEmbedTray::isManaged()
{
    int screen = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screen),
                                                                                   &xcb_disconnect);
    // xcb_connect() does not return null on failure, so the error shows only here. The failed
    // connection still has to be disconnected, which its pointer does on return.
    if (xcb_connection_has_error(connection.get()))
        return false;
    // Screen 0 gives "_NET_SYSTEM_TRAY_S0". The 1 passed to xcb_intern_atom() below looks the name
    // up without creating it.
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    // A selection no program ever named has no owner either.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection.get(), xcb_intern_atom(connection.get(), 1, quint16(selection.size()), selection.constData()),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection.get(), xcb_get_selection_owner(connection.get(), atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}
