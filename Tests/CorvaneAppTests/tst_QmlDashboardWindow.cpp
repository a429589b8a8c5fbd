#include "Corvane/App/DashboardFrame.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "Corvane/App/QmlDashboardWindow.h"
#include "Corvane/App/ShellMenuModel.h"

#include "FakeShell.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlEngine>
#include <QtGui/QScreen>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace QmlDashboardWindowTest {

namespace {

const QString frameKey = SettingKeys::dashboardFrame.name;

/// The Dashboard as the application makes it, its frame kept in a settings file.
struct DashboardUnderTest {
    QTemporaryDir folder;
    SettingsStore settings{folder.filePath(u"settings.json"_s)};
    ShellLog log;
    FakeShellModel model{log};
    FakeShellAgent agent{log};
    ShellMenuModel menus{model, agent};
    QQmlEngine engine;
    std::unique_ptr<QmlDashboardWindow> dashboard = std::make_unique<QmlDashboardWindow>(engine, menus, settings, nullptr);

    [[nodiscard]] std::optional<QString> storedFrame() const { return settings.string(frameKey); }
};

} // namespace

/// The Dashboard's frame is saved while the window is whole: when it is closed and at quit,
/// never while it is being destroyed; a closed Dashboard is let go and comes back where it was.
class tst_QmlDashboardWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void frameIsSavedOnCloseAndAtQuitButNotWhenDestroyed()
    {
        DashboardUnderTest under;
        under.dashboard->create();
        QQuickWindow *window = under.dashboard->window();
        QVERIFY(window);
        under.dashboard->bringToFront();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const QRect closed(40, 50, 900, 600);
        window->setGeometry(closed);
        QTRY_COMPARE(window->geometry(), closed);
        QPointer<QQuickWindow> closedWindow = window;
        window->close();
        QCOMPARE(under.storedFrame(), DashboardFrame::encode(closed));
        // A closed Dashboard keeps no views; brought forward, it is made anew where it was.
        QTRY_VERIFY(!closedWindow);
        QVERIFY(!under.dashboard->window());
        under.dashboard->bringToFront();
        window = under.dashboard->window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Where the saved frame puts it on this screen (the test's screen is smaller than it).
        const QRect remade = DashboardFrame::initialFrame(closed, {window->screen()->availableGeometry()});
        QTRY_COMPARE(window->size(), remade.size());
        QVERIFY2((window->position() - remade.topLeft()).manhattanLength() <= 4,
                 qPrintable(u"at %1,%2"_s.arg(window->x()).arg(window->y())));

        // The termination step saves the frame of a window still open.
        const QRect atQuit(60, 70, 1000, 650);
        window->setGeometry(atQuit);
        QTRY_COMPARE(window->geometry(), atQuit);
        under.dashboard->saveFrame();
        QCOMPARE(under.storedFrame(), DashboardFrame::encode(atQuit));
        QVERIFY(under.settings.flush());

        // Torn down while shown and moved since: the half-destroyed window is not read, and
        // nothing is written.
        window->setGeometry(QRect(80, 90, 1040, 700));
        QTRY_COMPARE(window->geometry(), QRect(80, 90, 1040, 700));
        under.dashboard.reset();
        QCOMPARE(under.storedFrame(), DashboardFrame::encode(atQuit));
        QVERIFY(!under.settings.hasPendingChanges());
    }
};

} // namespace QmlDashboardWindowTest

QTEST_MAIN(QmlDashboardWindowTest::tst_QmlDashboardWindow)
#include "tst_QmlDashboardWindow.moc"
