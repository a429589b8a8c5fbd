#include "FeatureTestContext.h"

#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/HookMonitor/NullAIUsageService.h"

#include "AsyncTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QFileInfo>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AIUsageHooksTest {

namespace {

const QString knownToken = u"00112233445566778899aabbccddeeff0011223344556677"_s;
const SecretItem hookTokenItem{u"com.corvane.agent-hooks"_s, u"secret-3F6F6E7B-9C6E-3C8D-4E3A-8A3B1E9F6E1E"_s};

// The two snippets as pasted into the assistants' settings, COMMAND and FILE (the token's
// header file) standing in: they never carry the token itself.
const char *const claudeForm = R"({
  "hooks": {
    "UserPromptSubmit": [{ "hooks": [{ "type": "command", "command": "COMMAND" }] }],
    "PreToolUse": [{ "hooks": [{ "type": "command", "command": "COMMAND" }] }],
    "Notification": [{ "hooks": [{ "type": "command", "command": "COMMAND" }] }],
    "Stop": [{ "hooks": [{ "type": "command", "command": "COMMAND" }] }],
    "SessionEnd": [{ "hooks": [{ "type": "command", "command": "COMMAND" }] }]
  }
})";
const char *const claudeCommand = "curl -s -m 2 --unix-socket 'SOCKET' -X POST -H @'FILE' -H 'Content-Type: "
                                  "application/json' --data-binary @- http://localhost/hook/claude "
                                  ">/dev/null 2>&1 || true";
const char *const codexForm = "notify = [\"sh\", \"-c\", \"curl -s -m 2 --unix-socket 'SOCKET' -X POST -H @'FILE' -H 'Content-Type: "
                              "application/json' --data-binary \\\"$1\\\" http://localhost/hook/codex "
                              ">/dev/null 2>&1 || true\", \"corvane\"]";

/// The socket beside the header file `file`.
QString socketBeside(const QString &file)
{
    return QFileInfo(file).absolutePath() + u"/hooks.socket"_s;
}

QString claudeSnippet(const QString &file)
{
    const QString command = QString::fromUtf8(claudeCommand).replace(u"FILE"_s, file).replace(u"SOCKET"_s, socketBeside(file));
    return QString::fromUtf8(claudeForm).replace(u"COMMAND"_s, command);
}

QString codexSnippet(const QString &file)
{
    return QString::fromUtf8(codexForm).replace(u"FILE"_s, file).replace(u"SOCKET"_s, socketBeside(file));
}

/// What the header file holds, empty when there is none.
QByteArray headerFileText(const QString &file)
{
    QFile header(file);
    return header.open(QIODevice::ReadOnly) ? header.readAll() : QByteArray();
}

/// The feature on the real hook centre its socket and header file in a folder of
/// the test's, switched on or off as the agent-status module makes it, and the known token
/// stored when asked.
struct HookFlow {
    QTemporaryDir files;
    const QString headerFile = files.filePath(u"hooks/authorization"_s);
    FeatureTestContext context;
    NullAIUsageService usage;
    std::unique_ptr<AgentHookCenter> center;
    std::unique_ptr<AIUsageFeature> feature;

    explicit HookFlow(bool on, bool tokenStored = true)
    {
        if (tokenStored)
            context.secrets.setItem(hookTokenItem, knownToken.toUtf8());
        center = std::make_unique<AgentHookCenter>(context.secrets, context.secretCache, context.clock,
                                                   [this] { return context.now(); }, headerFile, QStringList());
        feature = std::make_unique<AIUsageFeature>(context.context(),
                                                   AIUsageServices{.usage = usage, .hooks = *center});
        feature->setHooksEnabled(on);
    }
    ~HookFlow()
    {
        feature.reset();
        center.reset();
    }

    [[nodiscard]] AIUsageState &state() const { return *feature->state(); }
    [[nodiscard]] QString socket() const { return center->listeningSocket(); }
};

/// Whether something accepts connections on the socket `socket`.
bool accepts(const QString &socket)
{
    QLocalSocket client;
    client.connectToServer(socket);
    return client.waitForConnected(5000);
}
} // namespace

/// The hook settings on the feature with the real hook centre listening on its socket:
/// the server follows the switch, the state carries the centre's token and snippets, and the
/// test event reaches the centre's own server and reports its answer.
class tst_AIUsageHooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serverFollowsTheSwitch()
    {
        HookFlow hooks(false);
        QCOMPARE(hooks.socket(), QString());
        hooks.feature->setHooksEnabled(true);
        QTRY_VERIFY(!hooks.socket().isEmpty());
        const QString socket = hooks.socket();
        QCOMPARE(hooks.state().agentHookSocket(), socket);
        QVERIFY(accepts(socket));
        QVERIFY(!hooks.state().agentHookServerError());

        hooks.feature->setHooksEnabled(false);
        QCOMPARE(hooks.socket(), QString());
        // Released: the socket is gone.
        QVERIFY(!accepts(socket));
    }

    void stateCarriesTheCentresSnippets()
    {
        HookFlow hooks(true);
        QTRY_COMPARE(hooks.state().agentHookToken(), knownToken);
        QCOMPARE(hooks.state().agentHookEndpoint(), u"http://localhost/hook"_s);
        QCOMPARE(hooks.state().agentHookClaudeSnippet(), claudeSnippet(hooks.headerFile));
        QCOMPARE(hooks.state().agentHookCodexSnippet(), codexSnippet(hooks.headerFile));
        QCOMPARE(headerFileText(hooks.headerFile), "Authorization: Bearer " + knownToken.toLatin1() + '\n');
        QCOMPARE(hooks.state().agentHookHeaderFileError(), std::nullopt);

        // Regenerating gives the field and the header file the new token at once; the pasted
        // snippets, which only name the file, keep working.
        hooks.feature->regenerateAgentHookToken();
        const QString fresh = (*hooks.center).token();
        QVERIFY(fresh != knownToken);
        QCOMPARE(hooks.state().agentHookToken(), fresh);
        QCOMPARE(headerFileText(hooks.headerFile), "Authorization: Bearer " + fresh.toLatin1() + '\n');
        QCOMPARE(hooks.state().agentHookClaudeSnippet(), claudeSnippet(hooks.headerFile));
        QCOMPARE(hooks.state().agentHookCodexSnippet(), codexSnippet(hooks.headerFile));
    }

    void snippetsBeforeAnyToken()
    {
        // Module off and nothing regenerated: no token yet, so no header file; the snippets
        // already name where it will be.
        HookFlow hooks(false, false);
        AsyncTestSupport::settle();
        QCOMPARE(hooks.state().agentHookToken(), QString());
        QCOMPARE(hooks.state().agentHookClaudeSnippet(), claudeSnippet(hooks.headerFile));
        QCOMPARE(hooks.state().agentHookCodexSnippet(), codexSnippet(hooks.headerFile));
        QVERIFY(!QFile::exists(hooks.headerFile));

        // Regenerating with the module off stores a token and starts no server.
        hooks.feature->regenerateAgentHookToken();
        QCOMPARE(hooks.state().agentHookToken().size(), 48);
        QCOMPARE(hooks.socket(), QString());
    }

    void testEvent_data()
    {
        QTest::addColumn<bool>("serverOn");
        QTest::addColumn<bool>("staleToken");
        QTest::addColumn<QString>("status");
        QTest::newRow("accepted") << true << false << u"Sent — check the notch"_s;
        QTest::newRow("token refused") << true << true << u"Failed (401)"_s;
        QTest::newRow("no server") << false << false << u"Failed (no response)"_s;
    }

    void testEvent()
    {
        QFETCH(bool, serverOn);
        QFETCH(bool, staleToken);
        QFETCH(QString, status);
        HookFlow hooks(serverOn);
        if (serverOn) {
            QTRY_VERIFY(!hooks.socket().isEmpty());
            QTRY_COMPARE(hooks.state().agentHookToken(), knownToken);
        }
        if (staleToken)
            hooks.state().setAgentHookToken(u"ffeeddccbbaa99887766554433221100ffeeddccbbaa9988"_s);

        hooks.feature->sendAgentHookTestEvent();
        QCOMPARE(hooks.state().agentHookTestStatus(), std::optional(u"Sending…"_s));
        QTRY_COMPARE_WITH_TIMEOUT(hooks.state().agentHookTestStatus(), std::optional(status), 20000);

        const QList<AgentHookSession> sessions = (*hooks.center).sessions();
        if (status.startsWith(u"Sent"_s)) {
            QCOMPARE(sessions.size(), 1);
            QCOMPARE(sessions.front().id, u"test-settings"_s);
            QCOMPARE(sessions.front().state, AgentHookSession::State::done);
            QCOMPARE(sessions.front().detail, std::optional(u"Test from Settings"_s));
        } else {
            QVERIFY(sessions.isEmpty());
        }

        // A page shown anew starts without an outcome.
        hooks.feature->forgetAgentHookTestStatus();
        QVERIFY(!hooks.state().agentHookTestStatus());
    }
};

} // namespace AIUsageHooksTest

QTEST_MAIN(AIUsageHooksTest::tst_AIUsageHooks)
#include "tst_AIUsageHooks.moc"
