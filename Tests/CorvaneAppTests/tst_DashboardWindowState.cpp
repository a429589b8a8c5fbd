#include "Corvane/App/DashboardFrame.h"
#include "Corvane/App/QmlDashboardWindow.h"
#include "Corvane/App/ShellMenuModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "FakeShell.h"
#include "PrivateWindowManager.h"
#include "PrivateXServer.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DashboardWindowStateTest {

namespace {

const QString frameKey = SettingKeys::dashboardFrame.name;

/// The Dashboard as the application makes it on a settings file that outlives it, the Notch
/// menu's pages bringing it forward as the application's model does.
struct DashboardRun {
    explicit DashboardRun(SettingsStore &store) : settings(store)
    {
        model.onOpenDashboard = [this] { dashboard->bringToFront(); };
    }

    /// Shows the Dashboard as the launch does; true once it is on screen and drawn.
    [[nodiscard]] bool open()
    {
        dashboard->create();
        dashboard->bringToFront();
        return dashboard->window() && QTest::qWaitForWindowExposed(dashboard->window());
    }

    [[nodiscard]] QQuickWindow &window() const { return *dashboard->window(); }

    SettingsStore &settings;
    ShellLog log;
    FakeShellModel model{log};
    FakeShellAgent agent{log};
    ShellMenuModel menus{model, agent};
    QQmlEngine engine;
    std::unique_ptr<QmlDashboardWindow> dashboard = std::make_unique<QmlDashboardWindow>(engine, menus, settings, nullptr);
};

/// Whether `inner` lies within `outer`, give or take a point.
bool within(const QRect &outer, const QRect &inner)
{
    return outer.adjusted(-1, -1, 1, 1).contains(inner);
}

QString text(const QRect &rect)
{
    return u"%1,%2 %3×%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

/// The Dashboard's size and state across runs, on a private X display with a window manager
/// and a 900-point-high screen: a maximised Dashboard opens maximised again and un-maximises to
/// the frame it had, a page chosen from the Notch menu leaves it maximised, and a saved frame
/// whose title bar and borders would run past the screen is moved onto it.
class tst_DashboardWindowState : public QObject
{
    Q_OBJECT

public:
    static void initMain() { startPrivateXServer("1600x900x24"); }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb"_L1)
            QSKIP("no private X display (Xvfb) to run on");
        if (!PrivateWindowManager::isInstalled())
            QSKIP("openbox frames and maximises the window");
        QVERIFY2(m_windowManager.start(), qPrintable(m_windowManager.error()));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void aMaximisedDashboardStaysMaximisedAndOpensMaximised()
    {
        QTemporaryDir folder;
        SettingsStore settings(folder.filePath(u"settings.json"_s));
        const QRect normal(200, 100, 1000, 640);
        settings.set(frameKey, DashboardFrame::encode(normal));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            DashboardRun run(settings);
            QVERIFY(run.open());
            QTRY_VERIFY2(within(run.window().geometry(), normal), qPrintable(text(run.window().geometry())));

            // Maximised by the user, as the title bar's button asks the window manager.
            run.window().showMaximized();
            QTRY_COMPARE(run.window().windowStates(), Qt::WindowMaximized);
            QTRY_VERIFY2(run.window().width() >= screen.width() - 4, qPrintable(text(run.window().geometry())));
            const QRect maximized = run.window().geometry();

            // A page chosen from the Notch menu brings it forward as it is.
            QVERIFY(run.menus.trigger(u"notch.extensions"_s));
            QCOMPARE(run.model.openedSection, DashboardSection::extensions);
            QCOMPARE(run.window().windowStates(), Qt::WindowMaximized);
            QVERIFY(QTest::qWaitForWindowActive(&run.window()));
            QCOMPARE(run.window().windowStates(), Qt::WindowMaximized);
            QCOMPARE(run.window().geometry(), maximized);

            // Quit: the frame it goes back to is kept, with the maximised state.
            run.dashboard->saveFrame();
            QCOMPARE(settings.string(frameKey), DashboardFrame::encode(normal, true));
        }

        // The next run opens it maximised, and un-maximising gives the frame back.
        DashboardRun next(settings);
        QVERIFY(next.open());
        QTRY_COMPARE(next.window().windowStates(), Qt::WindowMaximized);
        QTRY_VERIFY2(next.window().width() >= screen.width() - 4 && next.window().height() > normal.height(),
                     qPrintable(text(next.window().geometry())));
        QVERIFY2(within(screen, next.window().frameGeometry()), qPrintable(text(next.window().frameGeometry())));
        next.window().showNormal();
        QTRY_COMPARE(next.window().windowStates(), Qt::WindowNoState);
        QTRY_VERIFY2(within(next.window().geometry(), normal) && within(normal, next.window().geometry()),
                     qPrintable(text(next.window().geometry())));
    }

    void aMinimisedDashboardComesBackMaximised()
    {
        QTemporaryDir folder;
        SettingsStore settings(folder.filePath(u"settings.json"_s));
        settings.set(frameKey, DashboardFrame::encode(QRect(200, 100, 1000, 640), true));
        DashboardRun run(settings);
        QVERIFY(run.open());
        QTRY_COMPARE(run.window().windowStates(), Qt::WindowMaximized);
        run.window().showMinimized();
        QTRY_VERIFY(run.window().windowStates() & Qt::WindowMinimized);
        QTRY_VERIFY(!run.window().isExposed());

        QVERIFY(run.menus.trigger(u"notch.overview"_s));
        QTRY_VERIFY(run.window().isExposed());
        QTRY_COMPARE(run.window().windowStates(), Qt::WindowMaximized);
    }

    // Frames saved on a taller screen, or close to this one's edges: the whole window, its
    // title bar and borders included, ends up on the screen.
    void aSavedFrameIsKeptOnTheScreen_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("the bottom edge at the screen's") << u"260 180 1080 720"_s;
        QTest::newRow("the title bar above the screen") << u"260 0 1080 720"_s;
        QTest::newRow("from a taller screen") << u"260 200 1080 720"_s;
        QTest::newRow("maximised on a taller screen, saved before the state was") << u"0 23 1600 977"_s;
    }

    void aSavedFrameIsKeptOnTheScreen()
    {
        QFETCH(QString, saved);
        QTemporaryDir folder;
        SettingsStore settings(folder.filePath(u"settings.json"_s));
        settings.set(frameKey, saved);
        DashboardRun run(settings);
        QVERIFY(run.open());
        const QRect screen = run.window().screen()->availableGeometry();
        // Framed by the window manager, then moved where the frame fits.
        QTRY_VERIFY(!run.window().frameMargins().isNull());
        QTRY_VERIFY2(within(screen, run.window().frameGeometry()), qPrintable(text(run.window().frameGeometry())));
        QVERIFY(run.window().width() >= DashboardFrame::minimumSize.width());
        QVERIFY(run.window().height() >= DashboardFrame::minimumSize.height());
    }

private:
    PrivateWindowManager m_windowManager;
};

} // namespace DashboardWindowStateTest

QTEST_MAIN(DashboardWindowStateTest::tst_DashboardWindowState)
#include "tst_DashboardWindowState.moc"
