#include "Corvane/App/Lyrics/LyricsPresentationController.h"
#include "Corvane/App/ShellMenuModel.h"
#include "Corvane/App/ShellTray.h"

#include "DbusMockService.h"
#include "FakeShell.h"
#include "ModelUnderTest.h"
#include "PrivateXServer.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusVariant>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace TrayIconOrderTest {

/// The Corvane icon and the lyric icon as a tray host sees them arrive: a StatusNotifierWatcher
/// on a private bus records the order the items register in, which is the order trays place
/// them (XEmbed trays dock icons in the order they ask, too).
class tst_TrayIconOrder : public QObject
{
    Q_OBJECT

public:
    static void initMain() { startPrivateXServer("640x480x24"); }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb"_L1)
            QSKIP("no private X display (Xvfb) to run on");
        const QString watcher = u"org.kde.StatusNotifierWatcher"_s;
        QVERIFY2(m_watcher.start(watcher, u"/StatusNotifierWatcher"_s, watcher), qPrintable(m_watcher.errorString()));
        QVERIFY(m_watcher.addMethod(watcher, {u"RegisterStatusNotifierItem"_s, u"s"_s, {}, {}}));
        QVERIFY(m_watcher.addMethod(watcher, {u"RegisterStatusNotifierHost"_s, u"s"_s, {}, {}}));
        QVERIFY(m_watcher.addProperty(watcher, u"IsStatusNotifierHostRegistered"_s, true));
        QVERIFY(m_watcher.addProperty(watcher, u"ProtocolVersion"_s, 0));
        QVERIFY(m_watcher.addProperty(watcher, u"RegisteredStatusNotifierItems"_s, QStringList{}));
    }

    // The launch as the application runs it: the lyrics controller is made, held, before the
    // notch's first frame; after it the Corvane icon is shown, then the lyrics are released.
    void theCorvaneIconAlwaysComesFirst()
    {
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        ModelUnderTest under{[](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"lyrics"_s}); }};
        under.settleAndForget();
        ShellLog log;
        FakeShellModel model(log);
        FakeShellAgent agent(log);
        ShellMenuModel menus(model, agent);
        ShellTray tray(menus);
        LyricsPresentationController lyrics(*under.model, nullptr, true, true);
        QVERIFY(lyrics.presentation().trayVisible);
        // Held, the lyric icon stays out of the tray although the presentation asks for it.
        lyrics.refreshPresentation();
        QVERIFY(!lyrics.trayIcon().isVisible());

        tray.show();
        lyrics.release();
        QVERIFY(lyrics.trayIcon().isVisible());
        QTRY_COMPARE(registered().size(), 2);
        QCOMPARE(toolTipTitle(registered().at(0)), u"Corvane"_s);
        QVERIFY(toolTipTitle(registered().at(1)) != u"Corvane"_s);
        QVERIFY(!toolTipTitle(registered().at(1)).isEmpty());
    }

    void cleanupTestCase() { m_watcher.stop(); }

private:
    /// The services the items registered, in order.
    QStringList registered()
    {
        QStringList services;
        for (const QVariantList &call : m_watcher.methodCalls(u"RegisterStatusNotifierItem"_s))
            services.append(call.value(0).toString());
        return services;
    }

    /// The title of an item's tool tip, read over D-Bus as a tray host reads it.
    static QString toolTipTitle(const QString &service)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(service, u"/StatusNotifierItem"_s,
                                                          u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get << u"org.kde.StatusNotifierItem"_s << u"ToolTip"_s;
        // The item lives in this process: its answer needs the event loop running.
        QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(get);
        if (!TestWait::until([&] { return call.isFinished(); }, 10'000) || call.isError())
            return {};
        // (icon name, icon pixmaps, title, text)
        const QDBusArgument tip = call.reply().arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        QString iconName;
        QString title;
        QString text;
        tip.beginStructure();
        tip >> iconName;
        tip.beginArray();
        while (!tip.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray pixels;
            tip.beginStructure();
            tip >> width >> height >> pixels;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        return title;
    }

    // Tray icons and menus are widgets: the test makes its own QApplication, first of its
    // members, after initMain() chose the display.
    static inline int s_argc = 1;
    static inline char s_name[] = "tst_TrayIconOrder";
    static inline char *s_argv[] = {s_name, nullptr};
    QApplication m_application{s_argc, s_argv};
    DbusMockService m_watcher;
};

} // namespace TrayIconOrderTest

QTEST_APPLESS_MAIN(TrayIconOrderTest::tst_TrayIconOrder)
#include "tst_TrayIconOrder.moc"
