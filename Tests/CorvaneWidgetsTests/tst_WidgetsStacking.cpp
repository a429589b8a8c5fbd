#include "WidgetsTestFixture.h"

#include "PrivateWindowManager.h"
#include "PrivateXServer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QRasterWindow>
#include <QtTest/QTest>

#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace Qt::StringLiterals;
using namespace WidgetsTestFixture;

namespace WidgetsStackingTest {

namespace {

struct StackingReplyFree {
    void operator()(void *reply) const { std::free(reply); }
};
template<class T>
using StackingReply = std::unique_ptr<T, StackingReplyFree>;

/// A window of one colour, with the flags it is given.
class SolidWindow : public QRasterWindow
{
public:
    SolidWindow(QColor colour, Qt::WindowFlags flags, const QRect &geometry)
        : m_colour(colour)
    {
        setFlags(flags);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), m_colour);
    }

private:
    QColor m_colour;
};

/// The X server as a window manager or a compositor sees it: the stacking of the top-level
/// windows and the colours on screen.
class StackingReader
{
public:
    StackingReader() : m_connection(xcb_connect(nullptr, nullptr)) { }
    ~StackingReader() { xcb_disconnect(m_connection); }

    [[nodiscard]] bool connected() const { return !xcb_connection_has_error(m_connection); }

    [[nodiscard]] xcb_atom_t atom(const char *name) const
    {
        const StackingReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_ATOM_NONE;
    }

    /// Whether a compositor holds the screen's compositing-manager selection.
    [[nodiscard]] bool compositorRuns() const
    {
        const StackingReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, atom("_NET_WM_CM_S0")), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

    /// The root's children, bottom first.
    [[nodiscard]] QList<xcb_window_t> stack() const
    {
        const StackingReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root()), nullptr));
        if (!tree)
            return {};
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
    }

    /// The root's child that holds `window`: the window manager's frame around it, or itself.
    [[nodiscard]] xcb_window_t topLevel(xcb_window_t window) const
    {
        for (int depth = 0; depth < 16; ++depth) {
            const StackingReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
            if (!tree || tree->parent == XCB_NONE)
                return XCB_NONE;
            if (tree->parent == tree->root)
                return window;
            window = tree->parent;
        }
        return XCB_NONE;
    }

    /// The mapped client windows named `name` prefix, anywhere below the root.
    [[nodiscard]] QList<xcb_window_t> named(const QByteArray &prefix) const
    {
        QList<xcb_window_t> found;
        collect(root(), prefix, found);
        return found;
    }

    /// The colour on screen at (`x`, `y`), as 0xRRGGBB.
    [[nodiscard]] uint32_t colourAt(int x, int y) const
    {
        const StackingReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), int16_t(x), int16_t(y), 1, 1, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return 0;
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
        return pixel & 0xFFFFFF;
    }

    /// Clicks the first pointer button at (`x`, `y`), as a user would.
    void click(int x, int y) const
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(), int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

private:
    [[nodiscard]] xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    [[nodiscard]] QByteArray property(xcb_window_t window, xcb_atom_t name) const
    {
        const StackingReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, XCB_ATOM_ANY, 0, 256), nullptr));
        return reply ? QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()))
                     : QByteArray();
    }

    void collect(xcb_window_t parent, const QByteArray &prefix, QList<xcb_window_t> &found) const
    {
        const StackingReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
        if (!tree)
            return;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const xcb_atom_t netName = atom("_NET_WM_NAME");
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            QByteArray text = property(children[i], netName);
            if (text.isEmpty())
                text = property(children[i], XCB_ATOM_WM_NAME);
            if (!text.isEmpty() && text.startsWith(prefix))
                found.append(children[i]);
            collect(children[i], prefix, found);
        }
    }

    xcb_connection_t *m_connection;
};

/// A helper program of the desktop, ended with the test.
std::unique_ptr<QProcess> startDesktopProgram(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        return nullptr;
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(path, {});
    if (!process->waitForStarted())
        return nullptr;
    return process;
}

} // namespace

/// The real corvane-widgets under a window manager (openbox) and a compositor (xcompmgr):
/// its widgets stay below every other window, the panel's always-on-top window and a normal
/// window alike, also after a widget is tapped.
class tst_WidgetsStacking : public QObject
{
    Q_OBJECT

public:
    static void initMain() { startPrivateXServer("1280x900x24"); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgetsStayBelowOtherWindows();

private:
    QTemporaryDir m_root;
    PrivateWindowManager m_windowManager;
    std::unique_ptr<QProcess> m_compositor;
};

void tst_WidgetsStacking::initTestCase()
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Xvfb is not installed");
    if (!PrivateWindowManager::isInstalled())
        QSKIP("openbox is not installed");
    QVERIFY2(m_windowManager.start(), qPrintable(m_windowManager.error()));
    StackingReader reader;
    QVERIFY(reader.connected());
    m_compositor = startDesktopProgram(u"xcompmgr"_s);
    if (!m_compositor)
        QSKIP("xcompmgr is not installed");
    QTRY_VERIFY_WITH_TIMEOUT(reader.compositorRuns(), 30'000);
}

void tst_WidgetsStacking::cleanupTestCase()
{
    if (m_compositor) {
        m_compositor->terminate();
        if (!m_compositor->waitForFinished(5000))
            m_compositor->kill();
    }
    m_windowManager.stop();
}

void tst_WidgetsStacking::widgetsStayBelowOtherWindows()
{
    // The panel comes first, as Corvane starts before its widgets: an always-on-top window
    // the window manager does not manage, with the panel's own flags, over the top right corner.
    const QRect panelArea(1040, 0, 240, 120);
    SolidWindow panel(Qt::blue,
                      Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint,
                      panelArea);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    StackingReader reader;
    QVERIFY(reader.connected());
    const uint32_t desktop = reader.colourAt(1260, 150);

    const QString directory = m_root.filePath(u"CorvaneWidget"_s);
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_root.path());
    // A tap opens a link: the desktop's link opener is one that opens nothing.
    const QString bin = m_root.filePath(u"bin"_s);
    QVERIFY(QDir().mkpath(bin));
    QFile opener(bin + u"/xdg-open"_s);
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 0\n");
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert(u"PATH"_s, bin + u':' + environment.value(u"PATH"_s));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    program.start(QStringLiteral(CORVANE_WIDGETS_EXECUTABLE), {u"--directory"_s, directory});
    QVERIFY(program.waitForStarted());

    // The widgets sit in columns from the top right corner, the first one under the panel.
    QTRY_COMPARE_WITH_TIMEOUT(reader.named("Corvane Now Playing").size(), 1, 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(reader.colourAt(1260, 150) != desktop, 30'000);

    // A normal window opened after them, over the left part of the first widget column.
    const QRect normalArea(880, 200, 300, 200);
    SolidWindow normal(Qt::red, Qt::Window, normalArea);
    normal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&normal));

    const auto below = [&reader, &panel, &normal]() -> QString {
        const QList<xcb_window_t> stack = reader.stack();
        const qsizetype panelAt = stack.indexOf(reader.topLevel(xcb_window_t(panel.winId())));
        const qsizetype normalAt = stack.indexOf(reader.topLevel(xcb_window_t(normal.winId())));
        for (const QByteArray name : {"Corvane Now Playing", "Corvane Up Next", "Corvane Prayer"}) {
            const QList<xcb_window_t> widget = reader.named(name);
            if (widget.size() != 1)
                return QString::fromLatin1(name) + u" not found"_s;
            const qsizetype at = stack.indexOf(reader.topLevel(widget.constFirst()));
            if (at < 0 || panelAt < 0 || normalAt < 0 || at > panelAt || at > normalAt)
                return QString::fromLatin1(name) + u" is above another window"_s;
        }
        return {};
    };
    // Checked where the compositor draws: the windows' own colours where they overlap a widget.
    const auto drawnOnTop = [&reader] {
        return reader.colourAt(1200, 60) == 0x0000FF && reader.colourAt(1120, 300) == 0xFF0000;
    };
    QTRY_COMPARE_WITH_TIMEOUT(below(), QString(), 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(drawnOnTop(), 30'000);

    // Tapping a widget where it shows raises it above nothing.
    reader.click(1200, 160);
    reader.click(1200, 450);
    QTRY_COMPARE_WITH_TIMEOUT(below(), QString(), 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(drawnOnTop(), 30'000);
}

} // namespace WidgetsStackingTest

QTEST_MAIN(WidgetsStackingTest::tst_WidgetsStacking)
#include "tst_WidgetsStacking.moc"
