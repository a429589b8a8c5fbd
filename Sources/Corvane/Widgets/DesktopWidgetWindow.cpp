#include "DesktopWidgetWindow.h"

#include "CountdownWidgetState.h"
#include "DesktopWidgetState.h"

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlEngine>

#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// Qt's xcb platform reads this window property for the window's _NET_WM_WINDOW_TYPE when it
// makes the window and whenever it sets the window's flags; 2 stands for the desktop type.
constexpr const char *qtWindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int qtDesktopWindowType = 0x2;
constexpr uint32_t everyWorkspace = 0xFFFFFFFF;
constexpr int gap = 16;

struct DesktopWidgetFree {
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t desktopWidgetAtom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, DesktopWidgetFree> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

/// The view file and its state property for each widget.
std::pair<QString, const char *> viewOf(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::NowPlaying:
        return {u"NowPlayingWidget"_s, "nowPlaying"};
    case WidgetKind::UpNext:
        return {u"UpNextWidget"_s, "upNext"};
    case WidgetKind::Prayer:
        return {u"PrayerWidget"_s, "prayer"};
    case WidgetKind::Bismillah:
    case WidgetKind::Salam:
    case WidgetKind::Zikr:
        break;
    }
    return {u"RemembranceWidget"_s, "remembrance"};
}

} // namespace

DesktopWidgetWindow::DesktopWidgetWindow(WidgetKind kind, DesktopWidgetState *state, QQmlEngine *engine)
    : QQuickView(engine, nullptr)
    , m_kind(kind)
    , m_state(state)
{
    setProperty(qtWindowTypeProperty, qtDesktopWindowType);
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    setTitle(WidgetDescription::of(kind).displayName);
    setColor(Qt::transparent);
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(state->size());
    connect(state, &DesktopWidgetState::familyChanged, this, [this] { resize(m_state->size()); });

    const auto [file, property] = viewOf(kind);
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    setInitialProperties({{QString::fromLatin1(property), QVariant::fromValue(state)}});
    setSource(QUrl(u"qrc:/qt-project.org/imports/Corvane/DesktopWidgets/Qml/"_s + file + u".qml"_s));
}

void DesktopWidgetWindow::showEvent(QShowEvent *event)
{
    QQuickView::showEvent(event);
    markAsDesktop();
}

void DesktopWidgetWindow::exposeEvent(QExposeEvent *event)
{
    QQuickView::exposeEvent(event);
    // The countdown runs only while someone can see it.
    if (auto *countdown = qobject_cast<CountdownWidgetState *>(m_state))
        countdown->setLive(isExposed());
}

void DesktopWidgetWindow::markAsDesktop()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return;
    const auto window = static_cast<xcb_window_t>(winId());
    const xcb_atom_t type = desktopWidgetAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktopType = desktopWidgetAtom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t desktop = desktopWidgetAtom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = desktopWidgetAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t extraStates[] = {desktopWidgetAtom(connection, "_NET_WM_STATE_STICKY"),
                                      desktopWidgetAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                      desktopWidgetAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Written before the window is mapped (a show event comes first), where window managers
    // read them; Qt keeps state atoms it does not manage itself when it writes its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, type, XCB_ATOM_ATOM, 32, 1, &desktopType);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &everyWorkspace);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 3, extraStates);
    xcb_flush(connection);
}

void DesktopWidgetWindow::arrange(const QList<DesktopWidgetWindow *> &windows, const QRect &area)
{
    int right = area.right() + 1 - gap;
    int top = area.top() + gap;
    int columnWidth = 0;
    for (DesktopWidgetWindow *window : windows) {
        // The size the widget is being resized to: the window's own follows the server's answer.
        const QSize size = window->m_state->size();
        if (top > area.top() + gap && top + size.height() > area.bottom() + 1 - gap) {
            right -= columnWidth + gap;
            top = area.top() + gap;
            columnWidth = 0;
        }
        window->setPosition(right - size.width(), top);
        top += size.height() + gap;
        columnWidth = std::max(columnWidth, size.width());
    }
}

#include "moc_DesktopWidgetWindow.cpp"
