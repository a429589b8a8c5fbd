/*
 * Probes the environment, the kernel's device nodes and the X server, and from these picks Qt
 * Quick's software renderer when one of them rules out a graphics processor. It needs the
 * application object to exist, and must run before the first window.
 */
#include "RendererChoice.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace RendererChoice {

namespace {

bool serverHasExtension(xcb_connection_t *connection, const char *name)
{
    const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, uint16_t(qstrlen(name)), name);
    // The reply is malloc'ed and belongs to the caller, hence free as the deleter; a failed
    // request gives null, which counts as absent.
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &free);
    return reply && reply->present;
}

} // namespace

bool softwareOpenGL(const Machine &machine)
{
    return machine.softwareForced || !machine.renderNode || !machine.serverDirectRendering;
}

Machine thisMachine()
{
    Machine machine;
    const QByteArray forced = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty, "0" and "False" in any case do not force software; "1" or other text does.
    machine.softwareForced = !forced.isEmpty() && forced != "0" && forced.toLower() != "false";
    // Device nodes are not regular files, so they are listed only with QDir::System.
    machine.renderNode = !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_connection_t *connection = x11->connection();
        machine.serverDirectRendering = serverHasExtension(connection, "DRI3") || serverHasExtension(connection, "DRI2");
    }
    return machine;
}

void apply()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    if (softwareOpenGL(thisMachine()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace RendererChoice
