#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Agent/AgentSession.h"

#include "LoopbackHttpServer.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentModelTest {

namespace {

/// A model with the computer agent's module on (or off), its model client aimed at `server`.
std::unique_ptr<ModelUnderTest> agentModel(LoopbackHttpServer &server, bool moduleOn = true)
{
    return std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
        // The module stands in the order either way, so switching it on shows it.
        enableModules(factory.defaults(), {u"clock"_s, u"computerAgent"_s});
        if (!moduleOn)
            factory.defaults().set(u"enabledModules"_s, QStringList{u"clock"_s});
        factory.agentEndpoints = AgentEndpoints{server.url(), server.url()};
        factory.agentDriverPath = u"/nonexistent/cua-driver"_s;
    });
}

} // namespace

/// The agent as the composition root wires it: switched with its module, and the panels told
/// of the driver's permission prompt.
class tst_AgentModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void switchingTheModuleOffStopsTheAgent()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server);
        AbstractAppModel &model = *test->model;
        AgentState &state = *model.agent()->state();
        QVERIFY(model.agentSession().isEnabled());
        model.agent()->openAgent();
        QVERIFY(state.agentComposerVisible());
        model.moduleCatalogue()->setModule(ModuleID::computerAgent, false);
        QVERIFY(!model.agentSession().isEnabled());
        QVERIFY(!state.agentEnabled());
        QVERIFY(!state.agentCompactStatus());
        model.agent()->dismissAgent();
        QVERIFY(!state.agentComposerVisible());
    }

    void openAgentFollowsTheModule()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server, false);
        AbstractAppModel &model = *test->model;
        AgentState &state = *model.agent()->state();
        QVERIFY(!state.agentEnabled());
        model.moduleCatalogue()->setModule(ModuleID::computerAgent, true);
        QTRY_VERIFY(state.agentEnabled());
        model.agent()->openAgent();
        QVERIFY(state.agentComposerVisible());
    }

    // The model passes the agent's prompt notices on to the shell, as it does the calendar's.
    void thePermissionPromptReachesTheShell()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto test = agentModel(server);
        AbstractAppModel &model = *test->model;
        QSignalSpy began(&model, &AbstractAppModel::permissionRequestWillBegin);
        QSignalSpy ended(&model, &AbstractAppModel::permissionRequestDidEnd);
        model.agent()->grantAgentPermissions();
        QCOMPARE(began.size(), 1);
        QTRY_COMPARE(ended.size(), 1);
    }
};

} // namespace AgentModelTest

QTEST_MAIN(AgentModelTest::tst_AgentModel)
#include "tst_AgentModel.moc"
