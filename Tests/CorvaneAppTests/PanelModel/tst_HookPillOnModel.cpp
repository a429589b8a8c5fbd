#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "PanelOnModel.h"

#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace HookPillOnModelTest {

namespace {

const QStringList hookModules{u"clock"_s, u"agentStatus"_s};

/// The hook command the Claude snippet pastes into the assistant's settings, aimed at the
/// centre's socket: curl reads the token's header from the file the snippet names and posts
/// what arrives on its standard input. Its two seconds' limit allows for a slower build, where
/// the centre answers from a slowed process.
QStringList claudeHookArguments(const QString &headerFile, const QString &socket)
{
    const QString limitSeconds = QString::number(TestWait::scaled(2000) / 1000);
    return {u"-s"_s, u"-m"_s, limitSeconds, u"--unix-socket"_s, socket, u"-X"_s, u"POST"_s, u"-H"_s, u"@"_s + headerFile,
            u"-H"_s, u"Content-Type: application/json"_s, u"--data-binary"_s, u"@-"_s, u"http://localhost/hook/claude"_s};
}

/// How many pixels of `shot` within `area` have about the colour `tint`.
int pixelsOfColour(const QImage &shot, const QRectF &area, const QColor &tint)
{
    const qreal ratio = shot.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & shot.rect();
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            if (std::abs(colour.red() - tint.red()) < 24 && std::abs(colour.green() - tint.green()) < 24
                && std::abs(colour.blue() - tint.blue()) < 24)
                ++count;
        }
    }
    return count;
}

} // namespace

/// A coding assistant's hook, posted by curl as the pasted snippet does, reaches the running
/// panel: the collapsed notch shows the session's pill in the state's colour, and turning the
/// module off closes the server and takes the pill away.
class tst_HookPillOnModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_curl = QStandardPaths::findExecutable(u"curl"_s);
        if (m_curl.isEmpty())
            QSKIP("curl is not installed");
    }
    void aPostedHookShowsThePill_data();
    void aPostedHookShowsThePill();

private:
    QString m_curl;
};

void tst_HookPillOnModel::aPostedHookShowsThePill_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QColor>("tint");

    QTest::newRow("a prompt: working") << QByteArray(R"({"hook_event_name":"UserPromptSubmit","session_id":"s1"})")
                                       << u"Claude \u00B7 Thinking\u2026"_s << QColor(Qt::white);
    QTest::newRow("asks for permission: waiting")
        << QByteArray(R"({"hook_event_name":"Notification","session_id":"s1","notification_type":"permission_prompt",)"
                      R"("message":"Claude needs your permission to use Bash","cwd":"/home/me/work/app"})")
        << u"Claude \u00B7 app \u00B7 Claude needs your permission to use Bash"_s << SystemColors::color(SystemColor::orange, ColorScheme::dark);
    QTest::newRow("stopped: done") << QByteArray(R"({"hook_event_name":"Stop","session_id":"s1"})") << u"Claude \u00B7 Done"_s
                                   << SystemColors::color(SystemColor::green, ColorScheme::dark);
}

void tst_HookPillOnModel::aPostedHookShowsThePill()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, summary);
    QFETCH(QColor, tint);

    QTemporaryDir files;
    const QString headerFile = files.filePath(u"hooks/authorization"_s);
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&headerFile](FakeAppModelFactory &factory) {
        factory.defaults().set(u"moduleOrder"_s, hookModules);
        factory.defaults().set(u"enabledModules"_s, QStringList{u"clock"_s});
        factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
        // The real centre, its socket and header in a folder of the test's.
        factory.agentHooks = std::make_unique<AgentHookCenter>(factory.secrets, factory.secretCache(),
                                                               factory.manualClock, [&factory] { return factory.now(); },
                                                               headerFile, QStringList());
    });
    AgentHookCenter &centre = panel.model.agentHooks();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.controller.panel()));
    QCOMPARE(centre.listeningSocket(), QString());

    // Switched on as the Dashboard's module list does: the server listens and the hook
    // settings say so.
    panel.model.moduleCatalogue()->setModule(ModuleID::agentStatus, true);
    QTRY_VERIFY(!centre.listeningSocket().isEmpty());
    const QString socket = centre.listeningSocket();
    QTRY_VERIFY(!panel.model.aiUsage()->state()->agentHookToken().isEmpty());
    QVERIFY(!panel.model.aiUsage()->state()->agentHookServerError());

    // Run as the assistant runs it, with the event on its standard input. The server answers
    // on this thread, so the test waits without blocking it.
    QProcess hook;
    hook.start(m_curl, claudeHookArguments(headerFile, socket));
    QVERIFY(hook.waitForStarted());
    hook.write(body);
    hook.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(hook.state(), QProcess::NotRunning, 30'000);
    QCOMPARE(hook.exitStatus(), QProcess::NormalExit);
    QCOMPARE(hook.exitCode(), 0);
    QTRY_COMPARE(panel.textOf(u"hookTitle"_s), u"Claude"_s);
    QVERIFY(!panel.expanded());
    const QQuickItem *leading = findItemNamed(panel.controller.rootView(), u"hookLeading"_s);
    QVERIFY(leading);
    QTRY_VERIFY(leading->isVisible() && leading->width() > 0);
    const QQuickItem *trailing = findItemNamed(panel.controller.rootView(), u"hookTrailing"_s);
    QVERIFY(trailing);
    QCOMPARE(trailing->property("accessibleName").toString(), u"Dismiss "_s + summary);

    // The pill is drawn in the state's colour: the terminal mark and the title carry it.
    const QRectF area = leading->mapRectToScene(QRectF(0, 0, leading->width(), leading->height()));
    QImage shot;
    QTRY_VERIFY((shot = panel.controller.panel().grabWindow(), pixelsOfColour(shot, area, tint) >= 12));

    // Off again: the socket goes and the notch shows no session.
    panel.model.moduleCatalogue()->setModule(ModuleID::agentStatus, false);
    QCOMPARE(centre.listeningSocket(), QString());
    QTRY_COMPARE(panel.textOf(u"hookTitle"_s), QString());
    QVERIFY(!QFile::exists(socket));
}

} // namespace HookPillOnModelTest

QTEST_MAIN(HookPillOnModelTest::tst_HookPillOnModel)
#include "tst_HookPillOnModel.moc"
