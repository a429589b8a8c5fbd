#include "PrivateWindowManager.h"

#include "ScaledWaits.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct XcbFree
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_window_t parentOf(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_query_tree_reply_t, XcbFree> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->parent : XCB_WINDOW_NONE;
}

/// Maps a small window on its own connection until the window manager reparents one into a
/// frame, a new window each time, as a lost map request is never answered.
bool framesAWindow(const QByteArray &display, int milliseconds)
{
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return false;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const xcb_window_t probe = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 16, 16, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection, probe);
        xcb_flush(connection);
        const bool framed = TestWait::until([&] { return parentOf(connection, probe) != screen->root; }, 2'000);
        xcb_destroy_window(connection, probe);
        xcb_flush(connection);
        if (framed)
            return true;
    }
    return false;
}

} // namespace

PrivateWindowManager::~PrivateWindowManager()
{
    stop();
}

bool PrivateWindowManager::isInstalled()
{
    return !QStandardPaths::findExecutable(u"openbox"_s).isEmpty();
}

bool PrivateWindowManager::start(const QByteArray &display)
{
    const QString openbox = QStandardPaths::findExecutable(u"openbox"_s);
    if (openbox.isEmpty()) {
        m_error = u"openbox is not installed"_s;
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, QString::fromLocal8Bit(display));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(openbox, {});
    if (!m_process.waitForStarted()) {
        m_error = u"openbox did not start: "_s + m_process.errorString();
        return false;
    }
    if (!framesAWindow(display, TestWait::scaled(30'000))) {
        m_error = u"openbox framed no window within the wait"_s;
        return false;
    }
    return true;
}

void PrivateWindowManager::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5'000))
        m_process.kill();
    m_process.waitForFinished(1'000);
}
