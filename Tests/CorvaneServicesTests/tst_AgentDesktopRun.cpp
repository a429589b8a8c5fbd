/*
 * Launches a helper window as a child process, reads its window id and click point from the line
 * it prints, and scripts the model's replies around those numbers. AgentTask submits the prompt,
 * the session has the driver carry out the scripted calls, and a second line from the child proves
 * that the click arrived. The X server and the environment must be ready before any child process
 * starts, as children inherit them.
 */
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Agent/CuaMCPClient.h"

#include "AgentTaskFixture.h"
#include "PrivateXServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace AgentTaskTesting;

namespace AgentDesktopRunTest {

namespace {

const QString desktopRunDriverPath = QStringLiteral(CORVANE_AGENT_DRIVER);
const QString desktopRunWindowPath = QStringLiteral(CORVANE_AGENT_TEST_WINDOW);

/// The lines a child process has written so far.
QList<QByteArray> outputLines(const QByteArray &output)
{
    // Splitting gives one piece more than there are line breaks: "ready 7\ncli" yields "ready 7"
    // and drops "cli". Empty output yields one empty piece, so there is always something to
    // remove.
    QList<QByteArray> lines = output.split('\n');
    lines.removeLast(); // the unfinished rest
    return lines;
}

} // namespace

/// A task from prompt to final answer with the real desktop driver on a private X server,
/// acting on a window of another process.
class tst_AgentDesktopRun : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the application object, so these settings are in
    // place for everything started later.
    static void initMain()
    {
        startPrivateXServer("1024x768x24");
        // Run from a Wayland desktop's terminal, the driver would take it for its desktop.
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
    }

private slots:
    void initTestCase();
    void aScriptedClickReachesAnotherProcess();
};

void tst_AgentDesktopRun::initTestCase()
{
    // A skip in initTestCase skips the remaining tests as well, so a machine without the needed
    // programs reports no failure.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Xvfb is not installed");
    CuaMCPClient probe;
    if (const std::optional<AgentError> failure = QCoro::waitFor(probe.connect(desktopRunDriverPath)))
        QSKIP(qPrintable(u"The desktop driver does not run here: "_s + failure->message));
}

void tst_AgentDesktopRun::aScriptedClickReachesAnotherProcess()
{
    QProcess testWindow;
    testWindow.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto closeWindow = qScopeGuard([&testWindow] {
        testWindow.kill();
        testWindow.waitForFinished();
    });
    QByteArray output;
    connect(&testWindow, &QProcess::readyReadStandardOutput, this, [&] { output += testWindow.readAllStandardOutput(); });
    testWindow.start(desktopRunWindowPath, {});
    QVERIFY(testWindow.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(outputLines(output).size(), 1, 30'000);
    const QList<QByteArray> ready = outputLines(output).first().split(' ');
    QCOMPARE(ready.size(), 4);
    QCOMPARE(ready.first(), "ready"_ba);

    // The line reads "ready", window id, x, y. With "ready 42 100 60" the calls get "window_id":42
    // and the click goes to x 100, y 60. The braces are left out here so that the click can append
    // its coordinates.
    const QByteArray target = R"("pid":)" + QByteArray::number(testWindow.processId()) + R"(,"window_id":)" + ready.at(1);
    AgentTask task;
    task.session->setDriverPath(desktopRunDriverPath);
    // One reply for each of the three requests the model receives, in this order: observe, click,
    // final answer.
    task.script = {callReply("get_window_state", '{' + target + '}'),
                   callReply("click", '{' + target + R"(,"x":)" + ready.at(2) + R"(,"y":)" + ready.at(3) + '}'),
                   textReply("Archived.")};
    task.submit(u"Archive the message"_s);
    QTRY_VERIFY_WITH_TIMEOUT(task.isSettled(), 60'000);

    QCOMPARE(task.session->status(), u"Task finished"_s);
    QCOMPARE(task.session->state(), AgentRunState::completed);
    QCOMPARE(task.lines(), (QStringList{u"You: Archive the message"_s, u"Action: Click"_s, u"Agent: Archived."_s}));
    // The child's output arrives through its own pipe and may come after the task has settled, so
    // this check waits too.
    QTRY_COMPARE(outputLines(output).size(), 2);
    QCOMPARE(outputLines(output).at(1), "clicked"_ba);
    // The model was shown the real window's reading before it chose the button.
    QCOMPARE(task.taskRequests.size(), 3);
    // The second request is the first to carry a tool's answer, in the first part of its last
    // conversation entry.
    const QJsonValue answer = task.taskRequests.at(1)[u"contents"_s].toArray().last()[u"parts"_s].toArray().first();
    QCOMPARE(answer[u"functionResponse"_s][u"response"_s][u"structuredContent"_s][u"window_title"_s],
             QJsonValue(u"Corvane agent test window"_s));
}

} // namespace AgentDesktopRunTest

QTEST_GUILESS_MAIN(AgentDesktopRunTest::tst_AgentDesktopRun)
#include "tst_AgentDesktopRun.moc"
