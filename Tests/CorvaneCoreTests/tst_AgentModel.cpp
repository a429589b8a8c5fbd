#include "ModelUnderTest.h"

#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Secrets/AgentKeychain.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentModelTest {

namespace {

/// A model with the computer agent's module on, its model client aimed at `server`.
std::unique_ptr<ModelUnderTest> agentModel(LoopbackHttpServer &server, const QString &driverPath)
{
    return std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
        enableModules(factory.defaults(), {u"computerAgent"_s});
        factory.agentEndpoints = AgentEndpoints{server.url(), server.url()};
        factory.agentDriverPath = driverPath;
    });
}

} // namespace

class tst_AgentModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTaskIsSeenThroughTheModel()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server, u"/nonexistent/cua-driver"_s);
        AppModel &model = *test->model;
        QVERIFY(model.agent().isEnabled());
        QCOMPARE(model.agentRunState(), u"idle"_s);
        QCOMPARE(model.agentStatus(), u"Ready"_s);

        model.saveAgentCredential(u"  model-key\n"_s);
        QTRY_COMPARE(test->factory->secrets.item(AgentKeychain::item(AgentKeychain::gemini)), QByteArray("model-key"));
        model.editAgentDraft(u"Open Notes"_s);
        QCOMPARE(model.agentDraft(), u"Open Notes"_s);
        model.submitAgentTask();
        QTRY_COMPARE(model.agentRunState(), u"failed"_s);
        QCOMPARE(model.agentStatus(), u"Install Cua Driver, then choose its executable in Agent settings."_s);
        QCOMPARE(model.agentTranscript().size(), 2);
        QCOMPARE(model.agentTranscript().first().text, u"Open Notes"_s);
        QVERIFY(!model.agentActive());
        QVERIFY(model.agentCompactStatus());
        QCOMPARE(model.agentComposerHeight(), 360);
        QCOMPARE(model.agentDraft(), QString());

        model.startNewAgentTask();
        QCOMPARE(model.agentRunState(), u"idle"_s);
        QVERIFY(model.agentTranscript().isEmpty());
    }

    void theSetupCheckAndSettings()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server, u"relative/driver"_s);
        AppModel &model = *test->model;
        QCOMPARE(model.agentDriverPath(), u"relative/driver"_s);
        model.changeAgentModelID(u"gemini-x"_s);
        QCOMPARE(model.agentModelID(), u"gemini-x"_s);
        QCOMPARE(test->factory->defaults().string(u"agentGeminiModel"_s), u"gemini-x"_s);
        model.checkAgentSetup();
        QTRY_VERIFY(!model.agentCheckingSetup());
        QCOMPARE(model.agentSetupStatus(), u"Install Cua Driver, then choose its executable in Agent settings."_s);
    }

    // The classifier's token is asked of the keyring when the composer opens, not at start-up.
    void theClassifierTokenIsReadWhenTheComposerOpens()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server, QString());
        AppModel &model = *test->model;
        test->factory->secrets.setItem(AgentKeychain::item(AgentKeychain::jev), "jev-token");
        AsyncTestSupport::settle();
        QVERIFY(!model.agentJevTokenStored());
        model.openAgent();
        QTRY_VERIFY(model.agentJevTokenStored());
    }

    void aRefusedSecretIsReported()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server, QString());
        AppModel &model = *test->model;
        QVERIFY(!model.agentJevTokenStored());
        model.saveAgentCredential(u"jev-token"_s, true);
        QTRY_VERIFY(model.agentJevTokenStored());
        QCOMPARE(model.agentCredentialError(), std::nullopt);

        test->factory->secrets.setWriteFailure(SecretStatus::locked);
        model.saveAgentCredential(QString(), true);
        QTRY_VERIFY(model.agentCredentialError().has_value());
        QCOMPARE(*model.agentCredentialError(), u"Could not update the Jev token in system keyring (2)."_s);
        QVERIFY(model.agentJevTokenStored());
    }

    void switchingTheModuleOffStopsTheAgent()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server, QString());
        AppModel &model = *test->model;
        model.openAgent();
        QVERIFY(model.agentComposerVisible());
        model.setModule(ModuleID::computerAgent, false);
        QVERIFY(!model.agent().isEnabled());
        QVERIFY(!model.agentCompactStatus());
        model.dismissAgent();
        QVERIFY(!model.agentComposerVisible());
    }
};

} // namespace AgentModelTest

QTEST_MAIN(AgentModelTest::tst_AgentModel)
#include "tst_AgentModel.moc"
