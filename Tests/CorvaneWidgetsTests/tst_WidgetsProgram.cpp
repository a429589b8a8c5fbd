/*
 * Runs the built widgets executable as a separate process and judges it from outside, by its X
 * windows, its pixels and the files it leaves. initMain() brings up a private X server before the
 * application object exists, and initTestCase() skips the tests when that server is not in use. A
 * test writes a snapshot, redirects the XDG folders it needs through the child's environment,
 * starts the program and polls a ProgramWindowReader, a separate X connection that also sends
 * clicks. The tests share one server and count windows on it, so scope guards kill the program
 * whenever a test function returns, early or not.
 */
#include "WidgetsTestFixture.h"

#include "PrivateXServer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace Qt::StringLiterals;
using namespace WidgetsTestFixture;

namespace WidgetsProgramTest {

namespace {

// XCB replies are allocated with malloc() and belong to the caller, so they need free() and not
// delete.
struct ProgramReplyFree {
    void operator()(void *reply) const { std::free(reply); }
};
// A null pointer stands for a failed request, for example on a window destroyed in the meantime,
// so callers test it before use.
template<class T>
using ProgramReply = std::unique_ptr<T, ProgramReplyFree>;

/// A top-level window of the program as another X client sees it.
struct ProgramWindow {
    QString name;
    // Relative to the parent. The windows listed are direct children of the root, so these are
    // screen coordinates.
    QRect geometry;
    QList<xcb_atom_t> types;
    QList<xcb_atom_t> states;
    // Empty when the window has no _NET_WM_DESKTOP property of exactly 32 bits.
    std::optional<uint32_t> workspace;
    xcb_window_t id = XCB_NONE;
};

/// Reads the program's windows from the X server, the way a window manager would.
class ProgramWindowReader
{
public:
    // Null arguments take the display from DISPLAY, so the private server has to be running by
    // then. xcb_connect() does not return null on failure; connected() tells.
    ProgramWindowReader()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~ProgramWindowReader() { xcb_disconnect(m_connection); }

    // To be checked before the other methods: on a failed connection xcb_get_setup() returns null
    // and there is no root window to read.
    [[nodiscard]] bool connected() const { return !xcb_connection_has_error(m_connection); }

    // Asks the server and waits for the answer. The 0 lets it create an unknown atom, so
    // XCB_ATOM_NONE means a failed request and not an unused name.
    xcb_atom_t atom(const char *name) const
    {
        const ProgramReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_ATOM_NONE;
    }

    /// The mapped top-level windows that have a window type.
    QList<ProgramWindow> windows() const
    {
        QList<ProgramWindow> found;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Each request is a separate round trip, so windows may come and go while the list is
        // built. A window that vanishes gives null replies and is skipped or left incomplete;
        // callers poll until the result settles.
        const ProgramReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
        if (!tree)
            return found;
        // Points into the reply, so `tree` has to live as long as the loop.
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            const ProgramReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            ProgramWindow entry;
            entry.id = window;
            entry.types = atoms(window, atom("_NET_WM_WINDOW_TYPE"));
            // Leaves out mapped windows that carry no type, which would otherwise spoil the counts
            // of six.
            if (entry.types.isEmpty())
                continue;
            entry.states = atoms(window, atom("_NET_WM_STATE"));
            // A property stored under another type comes back with no bytes, so the name stays
            // empty.
            const QByteArray name = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
            entry.name = QString::fromUtf8(name);
            const QByteArray desktop = property(window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
            if (desktop.size() == 4)
                entry.workspace = *reinterpret_cast<const uint32_t *>(desktop.constData());
            const ProgramReply<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
            if (geometry)
                entry.geometry = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
            found.append(entry);
        }
        return found;
    }

    /// How many different colours the screen shows inside `area`.
    int colours(const QRect &area) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Reads the root and not a widget's window, so the result is what is on the screen there,
        // including anything on top. The area has to lie within the screen, or the request fails
        // and the count is 0.
        const ProgramReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr));
        if (!image)
            return 0;
        // Takes a pixel as four bytes, which suits the server's depth of 24.
        const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
        const int count = xcb_get_image_data_length(image.get()) / 4;
        QSet<uint32_t> seen;
        // The top byte carries no colour at this depth and must not make equal colours count
        // twice.
        for (int i = 0; i < count; ++i)
            seen.insert(pixels[i] & 0xFFFFFF);
        return int(seen.size());
    }

    /// The colour the screen shows at (`x`, `y`), as 0xRRGGBB; 0 when it cannot be read.
    uint32_t pixel(int x, int y) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const ProgramReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x), int16_t(y), 1, 1, ~0u),
            nullptr));
        // The 0 returned here is also black, so a caller can only wait for a colour other than
        // black.
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return 0;
        return *reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get())) & 0xFFFFFF;
    }

    /// Clicks pointer button `button` (1 the first, 3 the right one) at (`x`, `y`) of the
    /// screen, as a user would.
    void click(int x, int y, uint8_t button = 1) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // The pointer is moved first because press and release act where it stands; their own
        // coordinates are not used. Detail 0 makes the motion absolute.
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // These requests have no reply to wait for, so without the flush they could stay in the
        // buffer. The click's effect comes later, and callers wait for that.
        xcb_flush(m_connection);
    }

    /// The mapped window named `name`; an empty one when there is none.
    ProgramWindow window(const QString &name) const
    {
        // Lists the windows anew on each call, so polling it follows moves and resizes. The empty
        // entry has size 0 x 0 and fails a size comparison instead of passing by chance.
        for (const ProgramWindow &window : windows()) {
            if (window.name == name)
                return window;
        }
        return {};
    }

private:
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        // Reads at most 1024 units of four bytes, 4096 bytes in all; a longer value is cut. A
        // missing property and a failed request both give an empty array.
        const ProgramReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr));
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    QList<xcb_atom_t> atoms(xcb_window_t window, xcb_atom_t name) const
    {
        const QByteArray bytes = property(window, name, XCB_ATOM_ATOM);
        QList<xcb_atom_t> list;
        // Steps through whole 32-bit atoms; a shorter rest at the end is ignored.
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
            list.append(*reinterpret_cast<const xcb_atom_t *>(bytes.constData() + i));
        return list;
    }

    xcb_connection_t *m_connection;
};

} // namespace

/// The real corvane-widgets started on a fixture snapshot on a private X server: it maps the
/// six widgets as desktop windows on every workspace, draws them and opens Corvane's links
/// when they are tapped.
class tst_WidgetsProgram : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object. The screen's size returns in
    // the check that the widgets fit on it, and the depth in how pixels are read.
    static void initMain() { startPrivateXServer("1280x900x24"); }

private slots:
    void initTestCase();
    void showsTheSixWidgetsOnTheDesktopAndOpensTheirLinks();
    void aSizePickedOnAWidgetIsKeptForTheNextStart();
    void readsTheFolderTheApplicationWritesIn();

private:
    QTemporaryDir m_root;
};

void tst_WidgetsProgram::initTestCase()
{
    // Skipping in initTestCase() skips the tests that follow as well. The variable is the sign
    // that the private server is in use, and the started programs inherit it.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Xvfb is not installed");
}

void tst_WidgetsProgram::showsTheSixWidgetsOnTheDesktopAndOpensTheirLinks()
{
    const QString directory = m_root.filePath(u"CorvaneWidget"_s);
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the program's lock file, which goes into the runtime folder, away from a real session.
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_root.path());
    // The desktop's link opener, replaced by one that notes each link it is given.
    const QString opened = m_root.filePath(u"opened.txt"_s);
    const QString bin = m_root.filePath(u"bin"_s);
    QVERIFY(QDir().mkpath(bin));
    QFile opener(bin + u"/xdg-open"_s);
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // Appends one line per call, so the file records order and number of links. The single quotes
    // keep a path with spaces in one piece.
    opener.write("#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(opened) + "'\n");
    opener.close();
    // Without the execute permission the search through PATH would pass over this script.
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Placed in front, so it is found before an installed xdg-open.
    environment.insert(u"PATH"_s, bin + u':' + environment.value(u"PATH"_s));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // Declared after the process, so it runs before the process object is destroyed, also when a
    // QVERIFY returns early.
    const auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    program.start(QStringLiteral(CORVANE_WIDGETS_EXECUTABLE), {u"--directory"_s, directory});
    QVERIFY(program.waitForStarted());

    ProgramWindowReader reader;
    QVERIFY(reader.connected());
    QTRY_COMPARE_WITH_TIMEOUT(reader.windows().size(), 6, 30'000);

    const QMap<QString, QSize> expected{{u"Corvane Now Playing"_s, {364, 170}}, {u"Corvane Up Next"_s, {170, 170}},
                                        {u"Corvane Prayer"_s, {170, 170}},      {u"Bismillah"_s, {364, 170}},
                                        {u"Assalamualaikum"_s, {170, 170}},     {u"Zikr"_s, {364, 170}}};
    const xcb_atom_t desktopType = reader.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t below = reader.atom("_NET_WM_STATE_BELOW");
    const xcb_atom_t sticky = reader.atom("_NET_WM_STATE_STICKY");
    QSet<QString> seen;
    QRect nowPlaying;
    QRect upNext;
    for (const ProgramWindow &window : reader.windows()) {
        QVERIFY2(expected.contains(window.name), qPrintable(window.name));
        seen.insert(window.name);
        QCOMPARE(window.geometry.size(), expected.value(window.name));
        // Types are listed in order of preference, so the first one has to be the desktop.
        // value(0) gives 0 when the list is empty.
        QCOMPARE(window.types.value(0), desktopType);
        QVERIFY(window.states.contains(below));
        QVERIFY(window.states.contains(sticky));
        // In _NET_WM_DESKTOP this value means every workspace.
        QCOMPARE(window.workspace, std::optional<uint32_t>(0xFFFFFFFF));
        QVERIFY(QRect(0, 0, 1280, 900).contains(window.geometry));
        if (window.name == u"Corvane Now Playing"_s)
            nowPlaying = window.geometry;
        if (window.name == u"Corvane Up Next"_s)
            upNext = window.geometry;
    }
    // Six windows, each with an expected name, and six different names: no widget is missing or
    // doubled.
    QCOMPARE(seen.size(), 6);
    // The now-playing widget shows the fixture's track: more than a flat fill.
    QTRY_VERIFY_WITH_TIMEOUT(reader.colours(nowPlaying) > 8, 30'000);

    // Taps lead into Corvane through its links: the now-playing widget's middle control (16
    // in, 28 wide, 16 apart, along the bottom) and anywhere on the up-next widget.
    const auto openedLinks = [&opened] {
        QFile file(opened);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // 16 + 28 + 16 reaches the second control's left edge and 14 more its middle, 74 in. Upwards
    // it is 16 of margin and half of 28.
    reader.click(nowPlaying.x() + 16 + 28 + 16 + 14, nowPlaying.bottom() - 16 - 14);
    QTRY_COMPARE_WITH_TIMEOUT(openedLinks(), "corvane://toggle\n"_ba, 30'000);
    reader.click(upNext.center().x(), upNext.center().y());
    // The whole file is compared, so a tap that opened its link twice would fail too.
    QTRY_COMPARE_WITH_TIMEOUT(openedLinks(), "corvane://toggle\ncorvane://open\n"_ba, 30'000);

    // A second start for the same folder ends at once and adds no windows.
    QProcess second;
    // The same environment matters: with another runtime folder the second start would not meet
    // the first one's lock.
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(CORVANE_WIDGETS_EXECUTABLE), {u"--directory"_s, directory});
    QVERIFY(second.waitForFinished(30'000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(reader.windows().size(), 6);
}

void tst_WidgetsProgram::aSizePickedOnAWidgetIsKeptForTheNextStart()
{
    const QString directory = m_root.filePath(u"sizes/CorvaneWidget"_s);
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_root.path());
    // A settings folder of its own starts without stored sizes, so the defaults and the exact
    // number of entries can be checked.
    environment.insert(u"XDG_CONFIG_HOME"_s, m_root.filePath(u"sizes/config"_s));
    const QString settings = m_root.filePath(u"sizes/config/com.corvane.native/widgets.json"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // Used twice: in the middle of the test and by the guard at the end. Killing a process that
    // has already ended does nothing.
    const auto stop = [&program] {
        program.kill();
        program.waitForFinished();
    };
    const auto stopAtEnd = qScopeGuard(stop);
    ProgramWindowReader reader;
    QVERIFY(reader.connected());
    const auto start = [&] {
        program.start(QStringLiteral(CORVANE_WIDGETS_EXECUTABLE), {u"--directory"_s, directory});
        return program.waitForStarted();
    };
    // Compares each pair once; frames that only touch do not intersect. Asking for six windows
    // keeps an incomplete list from passing.
    const auto noneOverlap = [&reader] {
        const QList<ProgramWindow> windows = reader.windows();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            for (qsizetype j = i + 1; j < windows.size(); ++j) {
                if (windows.at(i).geometry.intersects(windows.at(j).geometry))
                    return false;
            }
        }
        return windows.size() == 6;
    };

    QVERIFY(start());
    QTRY_COMPARE_WITH_TIMEOUT(reader.windows().size(), 6, 30'000);
    QCOMPARE(reader.window(u"Zikr"_s).geometry.size(), QSize(364, 170));
    QCOMPARE(reader.window(u"Assalamualaikum"_s).geometry.size(), QSize(170, 170));
    QCOMPARE(reader.window(u"Corvane Prayer"_s).geometry.size(), QSize(170, 170));

    // A right click 12 in from a widget's corner opens its sizes there, 120 wide: 4 of padding,
    // then rows 28 high, smallest first, on the menu's own grey.
    const auto choose = [&reader](const QString &name, int row) {
        const QRect frame = reader.window(name).geometry;
        reader.click(frame.x() + 12, frame.y() + 12, 3);
        QTRY_COMPARE_WITH_TIMEOUT(reader.pixel(frame.x() + 12 + 112, frame.y() + 12 + 30), 0x2c2c2eu, 30'000);
        reader.click(frame.x() + 12 + 60, frame.y() + 12 + 4 + 28 * row + 14);
    };
    choose(u"Zikr"_s, 2);
    // A failed QTRY inside the lambda returns only from the lambda, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(reader.window(u"Zikr"_s).geometry.size(), QSize(364, 382), 30'000);
    // The larger widget needs room and the other windows may move after it, so the layout gets
    // time to settle.
    QTRY_VERIFY_WITH_TIMEOUT(noneOverlap(), 30'000);
    choose(u"Assalamualaikum"_s, 1);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(reader.window(u"Assalamualaikum"_s).geometry.size(), QSize(364, 170), 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(noneOverlap(), 30'000);
    // Opened without waiting: the choices have to be on disk by the time the windows have their
    // new sizes.
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(stored.value(u"widgetFamily.NotchZikr"_s).toString(), u"large"_s);
    QCOMPARE(stored.value(u"widgetFamily.NotchSalam"_s).toString(), u"medium"_s);
    // Only the two picked sizes are stored; widgets left at their default have no entry.
    QCOMPARE(stored.size(), 2);

    // Killed without a chance to write anything more, then started again: the sizes are kept.
    stop();
    // Waits until the old windows are gone, otherwise they could be counted as the six of the new
    // start.
    QTRY_COMPARE_WITH_TIMEOUT(reader.windows().size(), 0, 30'000);
    QVERIFY(start());
    QTRY_COMPARE_WITH_TIMEOUT(reader.windows().size(), 6, 30'000);
    // Compared without waiting, so a window has to come up in its stored size and not grow into it
    // later.
    QCOMPARE(reader.window(u"Zikr"_s).geometry.size(), QSize(364, 382));
    QCOMPARE(reader.window(u"Assalamualaikum"_s).geometry.size(), QSize(364, 170));
    QCOMPARE(reader.window(u"Corvane Prayer"_s).geometry.size(), QSize(170, 170));
    QCOMPARE(reader.window(u"Bismillah"_s).geometry.size(), QSize(364, 170));
    QVERIFY(noneOverlap());
}

// Corvane writes where its own session's data folder is; the widgets program, started without
// a folder, finds the same one, whatever the user database says the home folder is.
void tst_WidgetsProgram::readsTheFolderTheApplicationWritesIn()
{
    const QString dataHome = m_root.filePath(u"session two/data"_s);
    const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
    // WidgetSnapshotStore::directory() runs in this process, so the variable is changed here just
    // for that call. The child gets its own copy through the environment below.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString written = WidgetSnapshotStore::directory();
    qputenv("XDG_DATA_HOME", dataHomeBefore);
    QCOMPARE(written, dataHome + u"/com.corvane.native/CorvaneWidget"_s);
    QVERIFY(putSnapshot(written, fullSnapshot()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = m_root.filePath(u"session two/runtime"_s);
    QVERIFY(QDir().mkpath(runtime));
    // Qt takes a runtime folder only when it is private.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    environment.insert(u"XDG_DATA_HOME"_s, dataHome);
    environment.insert(u"XDG_CONFIG_HOME"_s, m_root.filePath(u"session two/config"_s));
    // A home folder without any data in it: a program that looked there would not find the
    // snapshot.
    environment.insert(u"HOME"_s, m_root.filePath(u"session two/home"_s));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    // No --directory this time, so the program has to work out the folder from its environment.
    program.start(QStringLiteral(CORVANE_WIDGETS_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());

    ProgramWindowReader reader;
    QVERIFY(reader.connected());
    QTRY_COMPARE_WITH_TIMEOUT(reader.windows().size(), 6, 30'000);
    // The program holds one lock per folder it reads, named after the folder.
    const QByteArray key = QCryptographicHash::hash(written.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QVERIFY2(QFileInfo::exists(runtime + u"/corvane-widgets-"_s + QString::fromLatin1(key) + u".lock"_s),
             qPrintable(QDir(runtime).entryList(QDir::Files).join(u", "_s)));
    // The lock proves the choice of folder; the colours prove that something was drawn from it.
    QTRY_VERIFY_WITH_TIMEOUT(reader.colours(reader.window(u"Corvane Now Playing"_s).geometry) > 8, 30'000);
}

} // namespace WidgetsProgramTest

// Uses a QCoreApplication, so the test process opens no windows of its own among those it counts.
QTEST_GUILESS_MAIN(WidgetsProgramTest::tst_WidgetsProgram)
#include "tst_WidgetsProgram.moc"
