#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "PanelOnModel.h"

#include "LoopbackHttpServer.h"
#include "ModelUnderTest.h"
#include "PrivateXServer.h"

#include "CorvanePanelUI/Root/NotchContentChoice.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Agent/CuaMCPClient.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentTaskFromComposerTest {

namespace {

const QString driverPath = QStringLiteral(CORVANE_AGENT_DRIVER);
const QString testWindowPath = QStringLiteral(CORVANE_AGENT_TEST_WINDOW);

LoopbackResponse modelReply(const QByteArray &parts)
{
    return LoopbackResponse::json(R"({"candidates":[{"finishReason":"STOP","content":{"role":"model","parts":)" + parts
                                  + "}}]}");
}

LoopbackResponse callReply(const QByteArray &name, const QByteArray &arguments)
{
    return modelReply(R"([{"functionCall":{"name":")" + name + R"(","args":)" + arguments + R"(,"id":"c"}}])");
}

LoopbackResponse textReply(const QByteArray &text)
{
    return modelReply(R"([{"text":")" + text + R"("}])");
}

/// The model service as the agent sees it, on a loopback port: task requests are answered
/// from `script` in order, the risk check rates every step routine, and the second opinion
/// service is down (the agent goes on without it).
struct ModelStandIn {
    LoopbackHttpServer server;
    QList<LoopbackResponse> script;
    int taskRequests = 0;

    ModelStandIn()
    {
        server.setHandler([this](const LoopbackRequest &request) {
            if (request.path == u"/v1/systemone"_s)
                return LoopbackResponse::json("{}", 500);
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            if (body.value(u"generationConfig"_s).toObject().contains(u"responseMimeType"_s))
                return textReply(R"({\"risk\":\"routine\",\"summary\":\"Clicks Archive.\"})");
            ++taskRequests;
            return script.value(std::min<qsizetype>(taskRequests, script.size()) - 1, textReply("Done."));
        });
    }
};

/// The visible texts of the items named `name`, in the view's order.
QStringList textsOf(QQuickItem *root, const QString &name)
{
    QStringList texts;
    if (root->objectName() == name && root->isVisible())
        texts.append(root->property("text").toString());
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        texts.append(textsOf(child, name));
    return texts;
}

/// The text of the list's last line while that line is scrolled into view, else empty text.
/// Read by index: the list's items need not stand in the item tree in the lines' order.
QString lastLineOf(QQuickItem *list)
{
    const int last = list->property("count").toInt() - 1;
    QQuickItem *row = nullptr;
    if (last < 0
        || !QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, last))
        || row == nullptr)
        return {};
    const qreal bottom = list->property("contentY").toReal() + list->height();
    if (row->y() + row->height() > bottom + 1)
        return {};
    const QStringList texts = textsOf(row, u"transcriptText"_s);
    return texts.isEmpty() ? QString() : texts.constFirst();
}

/// The lines a child process has written so far.
QList<QByteArray> outputLines(const QByteArray &output)
{
    QList<QByteArray> lines = output.split('\n');
    lines.removeLast(); // the unfinished rest
    return lines;
}

} // namespace

/// A task typed into the composer of the running panel, planned by a scripted model service
/// and carried out by the real desktop driver on a window of another process, on a private X
/// server: the click lands, and the composer shows the run to its end.
class tst_AgentTaskFromComposer : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        startPrivateXServer("1512x982x24");
        // Run from a Wayland desktop's terminal, the driver would take it for its desktop.
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
    }

private slots:
    void initTestCase();
    void aTypedTaskClicksInAnotherProcess();
};

void tst_AgentTaskFromComposer::initTestCase()
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Xvfb is not installed");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    CuaMCPClient probe;
    if (const std::optional<AgentError> failure = QCoro::waitFor(probe.connect(driverPath)))
        QSKIP(qPrintable(u"The desktop driver does not run here: "_s + failure->message));
}

void tst_AgentTaskFromComposer::aTypedTaskClicksInAnotherProcess()
{
    QProcess testWindow;
    testWindow.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto closeWindow = qScopeGuard([&testWindow] {
        testWindow.kill();
        testWindow.waitForFinished();
    });
    QByteArray output;
    connect(&testWindow, &QProcess::readyReadStandardOutput, this, [&] { output += testWindow.readAllStandardOutput(); });
    testWindow.start(testWindowPath, {});
    QVERIFY(testWindow.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(outputLines(output).size(), 1, 30'000);
    const QList<QByteArray> ready = outputLines(output).first().split(' ');
    QCOMPARE(ready.size(), 4);
    QCOMPARE(ready.first(), "ready"_ba);
    const QByteArray target = R"("pid":)" + QByteArray::number(testWindow.processId()) + R"(,"window_id":)" + ready.at(1);

    ModelStandIn model;
    QVERIFY(model.server.listen());
    model.script = {callReply("get_window_state", '{' + target + '}'),
                    callReply("click", '{' + target + R"(,"x":)" + ready.at(2) + R"(,"y":)" + ready.at(3) + '}'),
                    textReply("Archived.")};

    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&model](FakeAppModelFactory &factory) {
        enableModules(factory.defaults(), {u"computerAgent"_s});
        factory.agentDriverPath = driverPath;
        factory.agentEndpoints = AgentEndpoints{model.server.url(), model.server.url()};
        factory.secrets.setItem(SecretSlots::agentModelKey.item(), "model-key");
    });
    // The application delegate's callbacks, as it sets them.
    panel.shell.setOnOpen([&panel] { panel.controller.presentAgent(); });
    panel.shell.setOnClose([&panel] { panel.controller.dismissAgent(); });
    panel.shell.setOnPresentationChange([&panel] { panel.controller.refreshLayout(true); });

    // Opened as hold-Tab and the menu open it; the task typed and sent with Return.
    panel.shell.open();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.controller.panel()));
    QQuickItem *root = panel.controller.rootView();
    QTRY_VERIFY(findItemNamed(root, u"promptField"_s) != nullptr);
    QQuickItem *field = findItemNamed(root, u"promptField"_s);
    panel.controller.panel().requestActivate();
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : QByteArray("Archive the message"))
        QTest::keyClick(&panel.controller.panel(), key);
    QTRY_COMPARE(panel.model.agent()->state()->agentDraft(), u"Archive the message"_s);
    QTest::keyClick(&panel.controller.panel(), Qt::Key_Return);

    // The driver pressed the button of the other process's window.
    QTRY_COMPARE_WITH_TIMEOUT(panel.model.agent()->state()->agentRunState(), u"completed"_s, 60'000);
    QTRY_COMPARE(outputLines(output).size(), 2);
    QCOMPARE(outputLines(output).at(1), "clicked"_ba);
    QCOMPARE(model.taskRequests, 3);

    // The pill the run left opens the composer with the run's transcript and status.
    QQuickItem *loader = findItemNamed(root, u"contentLoader"_s);
    QTRY_COMPARE(NotchContent::Kind(loader->property("kind").toInt()), NotchContent::Kind::AgentPill);
    QQuickItem *leading = nullptr;
    QTRY_VERIFY((leading = findItemNamed(root, u"agentLeading"_s)) != nullptr);
    const QPointF centre = leading->mapToScene(QPointF(leading->width() / 2, leading->height() / 2));
    QTest::mouseClick(&panel.controller.panel(), Qt::LeftButton, {}, centre.toPoint());
    QTRY_VERIFY(panel.controller.panelState().agentPresented());
    // Three lines (the task, the click, the answer), scrolled to the last.
    QQuickItem *transcript = findItemNamed(root, u"transcript"_s);
    QVERIFY(transcript);
    QTRY_COMPARE(transcript->property("count").toInt(), 3);
    QTRY_COMPARE(lastLineOf(transcript), u"Archived."_s);
    QCOMPARE(panel.textOf(u"status"_s), u"Task finished"_s);
}

} // namespace AgentTaskFromComposerTest

QTEST_MAIN(AgentTaskFromComposerTest::tst_AgentTaskFromComposer)
#include "tst_AgentTaskFromComposer.moc"
