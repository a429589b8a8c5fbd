/*
 * Runs a real tray icon against a mock StatusNotifierWatcher and checks what a desktop would
 * receive over D-Bus. The X display is started first, then the application is built as a member of
 * the test object, then the watcher takes its bus name, and only after that is the tray shown. The
 * item's registration gives the test a service name; from there the menu is found through the
 * item's properties and read back as a flat list of labels. The item and the test share one
 * process, so waits for its answers have to keep the event loop turning.
 */
#include "Corvane/App/ShellTray.h"

#include "DbusMockService.h"
#include "FakeShell.h"
#include "PrivateXServer.h"

#include "Corvane/App/ShellMenuModel.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusVariant>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>

#include <csignal>
#include <sys/wait.h>

using namespace Qt::StringLiterals;

namespace StatusNotifierTrayTest {

namespace {

// Set by initMain() and read in cleanupTestCase(). Only a positive value is signalled there,
// because kill() with 0 would reach the test's own process group.
pid_t xvfbPid = 0;

/// The labels of a dbusmenu layout, depth first.
void readLabels(const QDBusArgument &node, QStringList &labels)
{
    // The fields are read in wire order: id, properties, then children. A node's own label is
    // appended before its children's, so a submenu title comes ahead of its entries.
    int id = 0;
    QVariantMap properties;
    node.beginStructure();
    node >> id >> properties;
    // Entries without a label add nothing, so positions in the list count labelled entries only.
    if (properties.contains(u"label"_s))
        labels.append(properties.value(u"label"_s).toString());
    node.beginArray();
    // Each child arrives wrapped in a variant holding another structure of the same shape, which
    // Qt leaves as a QDBusArgument; hence the unwrapping before the recursion.
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        readLabels(child.variant().value<QDBusArgument>(), labels);
    }
    node.endArray();
    node.endStructure();
}

} // namespace

/// The tray icon as a desktop's tray host sees it: a StatusNotifierWatcher on a private bus
/// gets the item registered, and the item's menu, read over D-Bus, holds the Corvane menu.
class tst_StatusNotifierTray : public QObject
{
    Q_OBJECT

public:
    /// Tray icons need a real windowing system: a private Xvfb display, started before the
    /// application is made.
    static void initMain() { xvfbPid = startPrivateXServer("640x480x24"); }

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase() also skips the test functions, so none of them runs against
        // another platform plugin.
        if (QGuiApplication::platformName() != "xcb"_L1)
            QSKIP("no private X display (Xvfb) to run on");
        // The watcher must own its name before a tray icon is made, since the icon registers with
        // whoever holds that name.
        QVERIFY2(m_watcher.start(u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
                                 u"org.kde.StatusNotifierWatcher"_s),
                 qPrintable(m_watcher.errorString()));
        QVERIFY(m_watcher.addMethod(u"org.kde.StatusNotifierWatcher"_s,
                                    {u"RegisterStatusNotifierItem"_s, u"s"_s, {}, {}}));
        QVERIFY(m_watcher.addMethod(u"org.kde.StatusNotifierWatcher"_s,
                                    {u"RegisterStatusNotifierHost"_s, u"s"_s, {}, {}}));
        // Tells Qt that a host is there to show items; the tray availability check in the test
        // depends on it.
        QVERIFY(m_watcher.addProperty(u"org.kde.StatusNotifierWatcher"_s, u"IsStatusNotifierHostRegistered"_s, true));
        QVERIFY(m_watcher.addProperty(u"org.kde.StatusNotifierWatcher"_s, u"ProtocolVersion"_s, 0));
        QVERIFY(m_watcher.addProperty(u"org.kde.StatusNotifierWatcher"_s, u"RegisteredStatusNotifierItems"_s,
                                      QStringList{}));
    }

    void itemAndItsMenuReachTheWatcher()
    {
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        // Each object is built on those above it, so destruction in reverse order takes the tray
        // down before the menus and the model.
        ShellLog log;
        FakeShellModel model(log);
        FakeShellAgent agent(log);
        ShellMenuModel menus(model, agent);
        ShellTray tray(menus);
        tray.show();

        // Registration arrives asynchronously. Waiting for the call first also guarantees that the
        // first().first() below has something to read.
        QTRY_COMPARE(m_watcher.methodCalls(u"RegisterStatusNotifierItem"_s).size(), 1);
        const QString service = m_watcher.methodCalls(u"RegisterStatusNotifierItem"_s).first().first().toString();
        QVERIFY(!service.isEmpty());

        // Pins the first five labels and their order; the quit entry is looked for at any
        // position.
        QCOMPARE(menuLabels(service).mid(0, 5), (QStringList{u"Expand Notch"_s, u"Open Dashboard"_s,
                                                             u"Computer Agent"_s, u"Nothing playing"_s, u"Play"_s}));
        QVERIFY(menuLabels(service).contains(u"Quit Corvane"_s));

        // The menu follows the model.
        model.expanded = true;
        // The retry reads the whole menu again on each round. A failed read gives an empty list,
        // for which value(0) is an empty string, so it counts as "not yet".
        model.changeObservedState();
        QTRY_COMPARE(menuLabels(service).value(0), u"Compact Notch"_s);
    }

    void cleanupTestCase()
    {
        m_watcher.stop();
        // waitpid() collects the ended server so that it doesn't remain as a zombie.
        if (xvfbPid > 0) {
            ::kill(xvfbPid, SIGTERM);
            ::waitpid(xvfbPid, nullptr, 0);
        }
    }

private:
    /// The tray item lives in this process: its answer needs the event loop running.
    static QDBusMessage callSelf(QDBusConnection &bus, const QDBusMessage &message)
    {
        // On a timeout the default message has the type InvalidMessage, so callers handle it with
        // the same check as an error reply.
        QDBusPendingCall call = bus.asyncCall(message);
        if (!TestWait::until([&] { return call.isFinished(); }, 10'000))
            return {};
        return call.reply();
    }

    // Takes two calls: the item's Menu property names the object path of the menu, and GetLayout
    // on that path returns the tree. A failure in either logs a warning and gives an empty list.
    QStringList menuLabels(const QString &service)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusMessage getMenu = QDBusMessage::createMethodCall(service, u"/StatusNotifierItem"_s,
                                                              u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        getMenu << u"org.kde.StatusNotifierItem"_s << u"Menu"_s;
        const QDBusMessage menuReply = callSelf(bus, getMenu);
        if (menuReply.type() != QDBusMessage::ReplyMessage) {
            qWarning() << "Menu property:" << menuReply.errorMessage();
            return {};
        }
        // Get wraps the property in a variant, so the path sits two layers deep.
        const QString path =
            menuReply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();

        QDBusMessage getLayout =
            QDBusMessage::createMethodCall(service, path, u"com.canonical.dbusmenu"_s, u"GetLayout"_s);
        // Asks for the tree from the root (0), at unlimited depth (-1), with no filter on
        // properties.
        getLayout << 0 << -1 << QStringList{};
        const QDBusMessage layoutReply = callSelf(bus, getLayout);
        // The layout is the second argument, after the revision number; the size check protects
        // at(1).
        if (layoutReply.type() != QDBusMessage::ReplyMessage || layoutReply.arguments().size() < 2) {
            qWarning() << "GetLayout of" << path << ":" << layoutReply.errorMessage();
            return {};
        }
        QStringList labels;
        readLabels(layoutReply.arguments().at(1).value<QDBusArgument>(), labels);
        return labels;
    }

    // Tray icons and menus are widgets: the test makes its own QApplication, first of its
    // members, after initMain() chose the display.
    static inline int s_argc = 1;
    // QApplication keeps using argc and argv after its constructor, so they are statics that
    // outlive it.
    static inline char s_name[] = "tst_StatusNotifierTray";
    static inline char *s_argv[] = {s_name, nullptr};
    QApplication m_application{s_argc, s_argv};
    DbusMockService m_watcher;
};

} // namespace StatusNotifierTrayTest

// The main function must not make an application of its own, as the test object already holds one.
QTEST_APPLESS_MAIN(StatusNotifierTrayTest::tst_StatusNotifierTray)
#include "tst_StatusNotifierTray.moc"
