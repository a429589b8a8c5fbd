#include "Corvane/App/DeferredDashboardWindow.h"
#include "FakeShell.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeferredDashboardWindowTest {

// The Dashboard the launch asks for is made and shown only once the notch has drawn its first
// frame, in the order asked; afterwards calls go straight through.
class DeferredDashboardWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void heldUntilThePanelsFirstFrame()
    {
        ShellLog log;
        FakeDashboard dashboard(log);
        DeferredDashboardWindow deferred(dashboard);
        QQuickWindow panel;
        panel.resize(200, 40);
        // The notch's glow has a window of its own, which may draw first.
        QQuickWindow glow;
        glow.resize(240, 60);

        // The launch's two calls, before the panel is on screen.
        deferred.create();
        deferred.bringToFront("launch-id");
        deferred.releaseAfterFirstFrame({&panel, &glow});
        QCoreApplication::processEvents();
        QVERIFY(log.entries.isEmpty());

        int glowFrames = 0;
        connect(&glow, &QQuickWindow::frameSwapped, this, [&glowFrames] { ++glowFrames; }, Qt::QueuedConnection);
        glow.show();
        QTRY_VERIFY(glowFrames > 0);
        QCoreApplication::processEvents();
        QVERIFY(log.entries.isEmpty());

        panel.show();
        QTRY_VERIFY(deferred.released());
        QCOMPARE(log.entries, (QStringList{u"dashboard.create"_s, u"dashboard.front"_s}));
        QCOMPARE(dashboard.lastStartupId, QByteArray("launch-id"));

        // A later link or reopen shows it at once.
        deferred.bringToFront("reopen-id");
        QCOMPARE(log.count(u"dashboard.front"_s), 2);
        QCOMPARE(dashboard.lastStartupId, QByteArray("reopen-id"));
        // More frames change nothing.
        panel.contentItem()->setProperty("opacity", 0.5);
        panel.requestUpdate();
        QTest::qWait(50);
        QCOMPARE(log.count(u"dashboard.create"_s), 1);
    }

    void withoutPanelsAtOnce()
    {
        ShellLog log;
        FakeDashboard dashboard(log);
        DeferredDashboardWindow deferred(dashboard);
        deferred.create();
        deferred.bringToFront();
        deferred.releaseAfterFirstFrame({});
        QCOMPARE(log.entries, (QStringList{u"dashboard.create"_s, u"dashboard.front"_s}));
    }

    void nothingAskedNothingDone()
    {
        ShellLog log;
        FakeDashboard dashboard(log);
        DeferredDashboardWindow deferred(dashboard);
        deferred.release();
        QVERIFY(log.entries.isEmpty());
        deferred.create();
        QCOMPARE(log.entries, QStringList{u"dashboard.create"_s});
    }
};

} // namespace DeferredDashboardWindowTest

QTEST_MAIN(DeferredDashboardWindowTest::DeferredDashboardWindowTest)
#include "tst_DeferredDashboardWindow.moc"
