#include "CorvaneServices/ScreenTime/X11FrontmostAppTracker.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace X11FrontmostAppTrackerTest {

namespace {

/// An X client that makes windows and names the active one, as a window manager would.
class WindowMaker
{
public:
    explicit WindowMaker(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }
    ~WindowMaker() { xcb_disconnect(m_connection); }

    [[nodiscard]] bool isConnected() const { return m_screen != nullptr; }

    /// A top-level window of class `instance`/`wmClass` that says it belongs to process `pid`.
    xcb_window_t window(const QByteArray &instance, const QByteArray &wmClass, quint32 pid)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_screen->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual, 0, nullptr);
        const QByteArray classes = instance + '\0' + wmClass + '\0';
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            classes.size(), classes.constData());
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32,
                            1, &pid);
        return window;
    }

    /// Some other property of the root window changes, as the window list does.
    void touchRoot()
    {
        const uint32_t value = 1;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_screen->root, atom("_CORVANE_TEST_OTHER"),
                            XCB_ATOM_CARDINAL, 32, 1, &value);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void activate(xcb_window_t window)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_screen->root, atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &window);
        // A round trip, so the change is made before the tracker asks.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return result;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
};

} // namespace

/// The tracker on a private Xvfb display, its windows made by the test.
class tst_X11FrontmostAppTracker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        m_xvfb.setProgram(xvfb);
        m_xvfb.setArguments({u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"640x480x24"_s, u"-nolisten"_s,
                             u"tcp"_s, u"-noreset"_s});
        m_xvfb.start();
        QVERIFY(m_xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 10000);
        m_display = ':' + m_xvfb.readLine().trimmed();
    }

    void cleanupTestCase()
    {
        if (m_xvfb.state() == QProcess::NotRunning)
            return;
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(2000))
            m_xvfb.kill();
    }

    void aWaylandSessionIsNotAvailable_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("a Wayland login session") << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
        // A compositor started by hand (weston inside another session) sets only this.
        QTest::newRow("a nested compositor") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-1");
    }

    // X sees only the XWayland windows there: the tracker says it cannot tell, even with an
    // active X window it could read.
    void aWaylandSessionIsNotAvailable()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        WindowMaker windows(m_display);
        QVERIFY(windows.isConnected());
        windows.activate(windows.window("example-editor", "Example-editor", 1));
        const QByteArray before = qgetenv(variable.constData());
        const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
        qputenv(variable.constData(), value);
        X11FrontmostAppTracker tracker(DesktopEntryMatcher({QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/user")}),
                                       m_display);
        if (wasSet)
            qputenv(variable.constData(), before);
        else
            qunsetenv(variable.constData());
        QVERIFY(!tracker.isAvailable());
        QCOMPARE(tracker.frontmostApp(), std::nullopt);
    }

    void activeWindowNamesTheApplication_data()
    {
        QTest::addColumn<bool>("ownProcess");
        QTest::addColumn<std::optional<FrontmostApp>>("expected");

        QTest::newRow("another program's window")
            << false << std::optional(FrontmostApp{u"org.example.Editor"_s, u"Editor"_s, true});
        // Even when its class matches a desktop entry, as a copy of an installed Corvane's would.
        QTest::newRow("a window of this very process") << true << std::optional<FrontmostApp>();
    }

    void activeWindowNamesTheApplication()
    {
        QFETCH(bool, ownProcess);
        QFETCH(std::optional<FrontmostApp>, expected);

        WindowMaker windows(m_display);
        QVERIFY(windows.isConnected());
        const quint32 other = 1; // some other process
        const auto pid = ownProcess ? static_cast<quint32>(QCoreApplication::applicationPid()) : other;
        windows.activate(windows.window("example-editor", "Example-editor", pid));

        X11FrontmostAppTracker tracker(DesktopEntryMatcher({QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/user"),
                                                            QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/system")}),
                                       m_display);
        QVERIFY(tracker.isAvailable());
        QCOMPARE(tracker.frontmostApp(), expected);
    }

    /// Nobody asks on a pace: the tracker tells when another window comes to the front, and
    /// only then.
    void aNewActiveWindowIsAnnounced()
    {
        WindowMaker windows(m_display);
        QVERIFY(windows.isConnected());
        const xcb_window_t editor = windows.window("example-editor", "Example-editor", 1);
        const xcb_window_t other = windows.window("example-other", "Example-other", 1);
        windows.activate(editor);

        X11FrontmostAppTracker tracker(DesktopEntryMatcher({QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/user"),
                                                            QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/system")}),
                                       m_display);
        QVERIFY(tracker.isAvailable());
        QSignalSpy changes(&tracker, &FrontmostAppTracker::frontmostAppChanged);

        const std::optional<FrontmostApp> editorApp = tracker.frontmostApp();
        windows.touchRoot();
        windows.activate(other);
        QTRY_COMPARE(changes.count(), 1);
        const std::optional<FrontmostApp> otherApp = tracker.frontmostApp();
        QVERIFY(otherApp != editorApp);

        // Another property of the root, and a question asked after it, announce nothing more.
        windows.touchRoot();
        QCOMPARE(tracker.frontmostApp(), otherApp);
        windows.activate(editor);
        QTRY_COMPARE(changes.count(), 2);
        QCOMPARE(tracker.frontmostApp(), editorApp);
        QCOMPARE(editorApp, std::optional(FrontmostApp{u"org.example.Editor"_s, u"Editor"_s, true}));
        QCoreApplication::processEvents();
        QCOMPARE(changes.count(), 2);
    }

private:
    QProcess m_xvfb;
    QByteArray m_display;
};

} // namespace X11FrontmostAppTrackerTest

QTEST_GUILESS_MAIN(X11FrontmostAppTrackerTest::tst_X11FrontmostAppTracker)
#include "tst_X11FrontmostAppTracker.moc"
