#include "PrivateWindowManager.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace NotchPanelX11Test {

namespace {

/// Another client of the private display: makes windows beneath or over the panel and reads
/// the stacking order.
class OtherClient
{
public:
    explicit OtherClient(const QByteArray &display)
        : m_connection(xcb_connect(display.constData(), nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~OtherClient() { xcb_disconnect(m_connection); }

    [[nodiscard]] bool isConnected() const { return !xcb_connection_has_error(m_connection); }

    /// A mapped white window; `unmanaged` keeps the window manager out.
    xcb_window_t createWindow(QRect geometry, bool unmanaged)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t values[] = {screen->white_pixel, unmanaged ? 1u : 0u};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, static_cast<int16_t>(geometry.x()),
                          static_cast<int16_t>(geometry.y()), static_cast<uint16_t>(geometry.width()),
                          static_cast<uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                          values);
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
        return window;
    }

    /// Asks for `window` to be mapped (again).
    void mapWindow(xcb_window_t window)
    {
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
    }

    void destroyWindow(xcb_window_t window)
    {
        xcb_destroy_window(m_connection, window);
        xcb_flush(m_connection);
    }

    /// The root's child that holds `window` (itself, or the window manager's frame round it).
    xcb_window_t topLevel(xcb_window_t window)
    {
        for (;;) {
            xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
            if (!tree)
                return window;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == m_root || parent == XCB_NONE)
                return window;
            window = parent;
        }
    }

    /// Whether `upper` is stacked above `lower` among the root's children.
    bool isAbove(xcb_window_t upper, xcb_window_t lower)
    {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        int upperIndex = -1;
        int lowerIndex = -1;
        for (int index = 0; index < xcb_query_tree_children_length(tree); ++index) {
            if (children[index] == upper)
                upperIndex = index;
            if (children[index] == lower)
                lowerIndex = index;
        }
        std::free(tree);
        return upperIndex >= 0 && lowerIndex >= 0 && upperIndex > lowerIndex;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
};

} // namespace

/// The panel's windows on a private X server with a compositing manager: placement, type,
/// input, stacking, several monitors and a window manager, seen by other X clients.
class tst_NotchPanelX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelIsAnUnmanagedDockAtTopCentre();
    void screenshotShowsThePanelAtTopCentre();
    void pointerOverTheGlowReachesTheWindowBeneath();
    void expandGrowsAndCollapseShrinks();
    void aClickElsewhereCollapsesThePanel();
    void aClickInTheApplicationsTitledWindowCollapsesThePanel();
    void twoMonitorsGiveTwoPanels();
    void windowManagerNeitherCoversNorFocusesThePanel();
    void nothingViewableAfterClosePanel();

private:
    [[nodiscard]] QString run(const QString &program, const QStringList &arguments);
    [[nodiscard]] QMap<QString, QString> windowInfo(qint64 window);
    [[nodiscard]] bool startHarness(QProcess &harness, const QStringList &arguments, QList<QList<qint64>> &panels);
    void stop(QProcess &process);
    void send(const QByteArray &command);
    /// Sends `command` and returns the harness's answer to it.
    QByteArray ask(const QByteArray &command);

    QProcess m_xvfb;
    QProcess m_compositor;
    QProcess m_harness;
    PrivateWindowManager m_windowManager;
    QByteArray m_display;
    QList<qint64> m_windows; // panel, glow, left and right shoulder
};

void tst_NotchPanelX11::initTestCase()
{
    for (const QString &tool : {u"Xvfb"_s, u"xwininfo"_s, u"xprop"_s, u"xdotool"_s, u"xcompmgr"_s, u"xsetroot"_s,
                                u"import"_s, u"xrandr"_s, u"openbox"_s, u"wmctrl"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + u" is not installed"_s));
    }
    m_xvfb.setProgram(QStandardPaths::findExecutable(u"Xvfb"_s));
    m_xvfb.setArguments({u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1920x1080x24"_s, u"-nolisten"_s,
                         u"tcp"_s, u"-noreset"_s});
    m_xvfb.start();
    QVERIFY(m_xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 30000);
    m_display = ':' + m_xvfb.readLine().trimmed();
    QVERIFY(OtherClient(m_display).isConnected());

    (void)run(u"xsetroot"_s, {u"-solid"_s, u"grey"_s});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
    m_compositor.setProcessEnvironment(environment);
    m_compositor.start(QStandardPaths::findExecutable(u"xcompmgr"_s), {});
    QVERIFY(m_compositor.waitForStarted());

    QList<QList<qint64>> panels;
    QVERIFY(startHarness(m_harness, {u"--glow"_s}, panels));
    QCOMPARE(panels.size(), 1);
    m_windows = panels.first();
    QCOMPARE(m_windows.size(), 4);
}

void tst_NotchPanelX11::cleanupTestCase()
{
    stop(m_harness);
    m_windowManager.stop();
    stop(m_compositor);
    stop(m_xvfb);
}

void tst_NotchPanelX11::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
}

QString tst_NotchPanelX11::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
    process.setProcessEnvironment(environment);
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(20000))
        process.kill();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QMap<QString, QString> tst_NotchPanelX11::windowInfo(qint64 window)
{
    QMap<QString, QString> info;
    const QString text = run(u"xwininfo"_s, {u"-id"_s, QString::number(window)});
    for (const QString &line : text.split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return info;
}

bool tst_NotchPanelX11::startHarness(QProcess &harness, const QStringList &arguments, QList<QList<qint64>> &panels)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    harness.setProcessEnvironment(environment);
    harness.setProcessChannelMode(QProcess::SeparateChannels);
    harness.start(QStringLiteral(CORVANE_PANEL_HARNESS), arguments);
    if (!harness.waitForStarted())
        return false;
    for (;;) {
        if (!harness.canReadLine() && !harness.waitForReadyRead(30000))
            return false;
        while (harness.canReadLine()) {
            const QByteArray line = harness.readLine().trimmed();
            if (line == "ready")
                return true;
            if (line.startsWith("panel ")) {
                QList<qint64> windows;
                for (const QByteArray &number : line.mid(6).split(' '))
                    windows.append(number.toLongLong());
                panels.append(windows);
            }
        }
    }
}

void tst_NotchPanelX11::send(const QByteArray &command)
{
    m_harness.write(command + '\n');
    QVERIFY(m_harness.waitForBytesWritten(5000));
}

QByteArray tst_NotchPanelX11::ask(const QByteArray &command)
{
    m_harness.readAll(); // answers to earlier commands
    send(command);
    QByteArray answer;
    while (answer.isEmpty() && (m_harness.canReadLine() || m_harness.waitForReadyRead(20000))) {
        while (m_harness.canReadLine()) {
            const QByteArray line = m_harness.readLine().trimmed();
            if (!line.startsWith("done "))
                answer = line;
        }
    }
    return answer;
}

void tst_NotchPanelX11::panelIsAnUnmanagedDockAtTopCentre()
{
    const QMap<QString, QString> info = windowInfo(m_windows.at(0));
    QCOMPARE(info.value(u"Map State"_s), u"IsViewable"_s);
    QCOMPARE(info.value(u"Override Redirect State"_s), u"yes"_s);
    QCOMPARE(info.value(u"Absolute upper-left X"_s), u"850"_s); // 960 - 220 / 2
    QCOMPARE(info.value(u"Absolute upper-left Y"_s), u"0"_s);
    QCOMPARE(info.value(u"Width"_s), u"220"_s);
    QCOMPARE(info.value(u"Height"_s), u"38"_s);
    const QString tree = run(u"xwininfo"_s, {u"-children"_s, u"-id"_s, QString::number(m_windows.at(0))});
    QVERIFY2(tree.contains(u"(the root window)"_s), qPrintable(tree));

    for (const qint64 window : m_windows) {
        const QString properties = run(u"xprop"_s, {u"-id"_s, QString::number(window)});
        QVERIFY2(properties.contains(u"_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DOCK"_s), qPrintable(properties));
        QVERIFY2(properties.contains(u"Client accepts input or input focus: False"_s), qPrintable(properties));
    }
}

void tst_NotchPanelX11::screenshotShowsThePanelAtTopCentre()
{
    const QString path = QDir::current().absoluteFilePath(u"notch-panel-screenshot.png"_s);
    QImage shot;
    // The first frame comes once the renderer has started.
    QTRY_VERIFY_WITH_TIMEOUT((void(run(u"import"_s, {u"-window"_s, u"root"_s, path})), shot.load(path),
                              !shot.isNull() && shot.pixelColor(960, 10) == QColor(Qt::black)),
                             30000);
    QCOMPARE(shot.size(), QSize(1920, 1080));
    const QColor grey = shot.pixelColor(10, 500);
    QVERIFY(grey != QColor(Qt::black));
    // Black from x 850 to 1069 and y 0 to 37; just outside, the glow (this panel glows when
    // compact) or the root's grey, and the root's grey beyond the glow window.
    QCOMPARE(shot.pixelColor(853, 2), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(1066, 2), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(960, 36), QColor(Qt::black));
    QVERIFY(shot.pixelColor(846, 10) != QColor(Qt::black));
    QVERIFY(shot.pixelColor(1073, 10) != QColor(Qt::black));
    QVERIFY(shot.pixelColor(960, 41) != QColor(Qt::black));
    QCOMPARE(shot.pixelColor(826, 10), grey);
    QCOMPARE(shot.pixelColor(1093, 10), grey);
    QCOMPARE(shot.pixelColor(960, 75), grey);
    qInfo().noquote() << "screenshot:" << path;
}

void tst_NotchPanelX11::pointerOverTheGlowReachesTheWindowBeneath()
{
    const QMap<QString, QString> glow = windowInfo(m_windows.at(1));
    QCOMPARE(glow.value(u"Map State"_s), u"IsViewable"_s);
    QCOMPARE(glow.value(u"Absolute upper-left X"_s), u"834"_s); // 16 beyond the panel

    OtherClient other(m_display);
    const xcb_window_t beneath = other.createWindow(QRect(0, 0, 1920, 200), true);
    // Mapped last, it starts on top; the panel raises itself back above it.
    QTRY_VERIFY_WITH_TIMEOUT(other.isAbove(static_cast<xcb_window_t>(m_windows.at(0)), beneath), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(other.isAbove(static_cast<xcb_window_t>(m_windows.at(1)), beneath), 10000);

    // The server hands the pointer over the glow to the window beneath it; inside the panel
    // the panel takes it.
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"840"_s, u"5"_s});
    QVERIFY(run(u"xdotool"_s, {u"getmouselocation"_s}).contains(u"window:"_s + QString::number(beneath)));
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"960"_s, u"5"_s});
    QVERIFY(run(u"xdotool"_s, {u"getmouselocation"_s}).contains(u"window:"_s + QString::number(m_windows.at(0))));
    other.destroyWindow(beneath);
}

void tst_NotchPanelX11::expandGrowsAndCollapseShrinks()
{
    send("expand");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"680"_s, 20000);
    QMap<QString, QString> info = windowInfo(m_windows.at(0));
    QCOMPARE(info.value(u"Height"_s), u"420"_s);
    QCOMPARE(info.value(u"Absolute upper-left X"_s), u"620"_s);
    QCOMPARE(info.value(u"Absolute upper-left Y"_s), u"0"_s);

    send("collapse");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"220"_s, 20000);
    info = windowInfo(m_windows.at(0));
    QCOMPARE(info.value(u"Height"_s), u"38"_s);
    QCOMPARE(info.value(u"Absolute upper-left X"_s), u"850"_s);
    QCOMPARE(info.value(u"Absolute upper-left Y"_s), u"0"_s);
}

void tst_NotchPanelX11::aClickElsewhereCollapsesThePanel()
{
    OtherClient other(m_display);
    const xcb_window_t elsewhere = other.createWindow(QRect(100, 600, 400, 300), true);
    send("expand");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"680"_s, 20000);

    // A click on the panel itself leaves it open: the click has reached the harness before
    // xdotool returns, and its check runs before the second answer.
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"960"_s, u"200"_s, u"click"_s, u"1"_s});
    QCOMPARE(ask("state"), QByteArray("expanded 1"));
    QCOMPARE(ask("state"), QByteArray("expanded 1"));

    // …one in another client's window collapses it.
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"300"_s, u"700"_s, u"click"_s, u"1"_s});
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"220"_s, 20000);
    other.destroyWindow(elsewhere);
}

// The Dashboard is the application's own window, but it is not the panel: a click there closes
// the panel as one in another program does, after a click in the panel kept it open.
void tst_NotchPanelX11::aClickInTheApplicationsTitledWindowCollapsesThePanel()
{
    send("dashboard");
    send("expand");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"680"_s, 20000);
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"960"_s, u"200"_s, u"click"_s, u"1"_s});
    QCOMPARE(ask("state"), QByteArray("expanded 1"));
    QCOMPARE(ask("state"), QByteArray("expanded 1"));

    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"1300"_s, u"750"_s, u"click"_s, u"1"_s});
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"220"_s, 20000);
    QCOMPARE(ask("state"), QByteArray("expanded 0"));
}

void tst_NotchPanelX11::twoMonitorsGiveTwoPanels()
{
    (void)run(u"xrandr"_s, {u"--setmonitor"_s, u"left"_s, u"960/254x1080/286+0+0"_s, u"screen"_s});
    (void)run(u"xrandr"_s, {u"--setmonitor"_s, u"right"_s, u"960/254x1080/286+960+0"_s, u"none"_s});
    const QString monitors = run(u"xrandr"_s, {u"--listmonitors"_s});
    if (!monitors.contains(u"Monitors: 2"_s))
        QSKIP(qPrintable(u"This X server does not take RandR monitors: "_s + monitors));

    QProcess harness;
    QList<QList<qint64>> panels;
    QVERIFY(startHarness(harness, {u"--all-displays"_s}, panels));
    QCOMPARE(panels.size(), 2);
    QList<QString> positions;
    for (const QList<qint64> &panel : panels) {
        const QMap<QString, QString> info = windowInfo(panel.first());
        QCOMPARE(info.value(u"Map State"_s), u"IsViewable"_s);
        QCOMPARE(info.value(u"Absolute upper-left Y"_s), u"0"_s);
        positions.append(info.value(u"Absolute upper-left X"_s));
    }
    std::sort(positions.begin(), positions.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(positions, (QList<QString>{u"370"_s, u"1330"_s}));
    stop(harness);
    (void)run(u"xrandr"_s, {u"--delmonitor"_s, u"left"_s});
    (void)run(u"xrandr"_s, {u"--delmonitor"_s, u"right"_s});
}

void tst_NotchPanelX11::windowManagerNeitherCoversNorFocusesThePanel()
{
    QVERIFY2(m_windowManager.start(m_display), qPrintable(m_windowManager.error()));
    // Asked again until it holds: a request the window manager gets while settling in is lost.
    const auto askForTwoDesktops = [this] {
        (void)run(u"wmctrl"_s, {u"-n"_s, u"2"_s});
        return run(u"wmctrl"_s, {u"-d"_s}).trimmed().count(u'\n') + 1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(askForTwoDesktops(), 2, 20000);

    OtherClient other(m_display);
    const xcb_window_t window = other.createWindow(QRect(600, 0, 720, 300), false);
    // A managed window shows once the window manager has framed and mapped it. A map request
    // that reaches the window manager while it is still settling in is lost and never
    // answered: it is made again every two seconds.
    QElapsedTimer sinceMapped;
    sinceMapped.start();
    const auto shown = [&] {
        if (sinceMapped.hasExpired(2000)) {
            other.mapWindow(window);
            sinceMapped.restart();
        }
        return windowInfo(window).value(u"Map State"_s) == u"IsViewable"_s;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
    (void)run(u"xdotool"_s, {u"windowraise"_s, QString::number(window)});
    // The window manager activates the window in its own time (raising it once more): the
    // focus and the stacking are read once it has. Asked again while it has not, as a request
    // that comes before the window manager has set the window's desktop is dropped.
    const QString focus = QString::number(window);
    QTRY_COMPARE_WITH_TIMEOUT((void(run(u"xdotool"_s, {u"windowactivate"_s, focus})),
                               run(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed()),
                              focus, 20000);
    const auto panel = static_cast<xcb_window_t>(m_windows.at(0));
    QTRY_VERIFY_WITH_TIMEOUT(other.isAbove(panel, other.topLevel(window)), 20000);

    send("expand");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"680"_s, 20000);
    QCOMPARE(run(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed(), focus);
    QVERIFY(other.isAbove(panel, other.topLevel(window)));
    send("collapse");

    (void)run(u"wmctrl"_s, {u"-s"_s, u"1"_s});
    QTRY_VERIFY_WITH_TIMEOUT(run(u"wmctrl"_s, {u"-d"_s}).contains(u"1  * "_s), 20000);
    QCOMPARE(windowInfo(m_windows.at(0)).value(u"Map State"_s), u"IsViewable"_s);
    (void)run(u"wmctrl"_s, {u"-s"_s, u"0"_s});
    other.destroyWindow(window);
}

void tst_NotchPanelX11::nothingViewableAfterClosePanel()
{
    send("close");
    for (const qint64 window : m_windows)
        QTRY_COMPARE_WITH_TIMEOUT(windowInfo(window).value(u"Map State"_s), u"IsUnMapped"_s, 20000);
}

} // namespace NotchPanelX11Test

QTEST_GUILESS_MAIN(NotchPanelX11Test::tst_NotchPanelX11)
#include "tst_NotchPanelX11.moc"
