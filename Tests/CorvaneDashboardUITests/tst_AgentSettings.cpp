#include "CorvaneCore/State/Features/AgentSettingsState.h"
#include "CorvaneCore/State/Features/FeatureStates.h"
#include "CorvaneServices/Secrets/AgentKeychain.h"
#include "ModelUnderTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AgentSettingsTest {

// The computer agent's settings page on the model, as its buttons reach it: the key and the
// token go to the in-memory keyring only, each save tells its outcome, the setup check's
// sentence and the driver's detection come from the real session.
namespace {

struct AgentSettingsModel {
    std::unique_ptr<ModelUnderTest> test;

    explicit AgentSettingsModel(bool moduleOn = true, const QString &driverPath = QString())
        : test(std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.defaults().set(u"moduleOrder"_s, QStringList{u"clock"_s, u"computerAgent"_s});
            factory.defaults().set(u"enabledModules"_s, moduleOn ? QStringList{u"clock"_s, u"computerAgent"_s}
                                                                 : QStringList{u"clock"_s});
            factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
            factory.agentDriverPath = driverPath;
        }))
    {
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] AgentSettingsState &page() const { return *test->model->features()->agentSettings(); }
    [[nodiscard]] QByteArray stored(AgentKeychain::Account account) const
    {
        return test->factory->secrets.item(AgentKeychain::item(account)).value_or(QByteArray());
    }
};

} // namespace

class tst_AgentSettings : public QObject
{
    Q_OBJECT

private slots:
    void credentialsGoToTheKeyring_data()
    {
        QTest::addColumn<bool>("jev");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("status");
        QTest::newRow("key, trimmed") << false << u"  gemini-key \n"_s << QByteArray("gemini-key")
                                      << u"Saved in the system keyring."_s;
        QTest::newRow("key removed") << false << QString() << QByteArray() << u"Key removed."_s;
        QTest::newRow("token") << true << u"jev-token"_s << QByteArray("jev-token") << u"Saved in the system keyring."_s;
        QTest::newRow("token removed") << true << QString() << QByteArray() << u"Token removed."_s;
    }
    void credentialsGoToTheKeyring()
    {
        QFETCH(bool, jev);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, status);
        AgentSettingsModel agent;
        const AgentKeychain::Account account = jev ? AgentKeychain::jev : AgentKeychain::gemini;
        // Removing asks to remove what is there; removing when nothing is stored works too.
        if (typed.isEmpty())
            agent.test->factory->secrets.setItem(AgentKeychain::item(account), "old");
        for (int round = 0; round < 2; ++round) {
            agent.page().saveAgentCredential(typed, jev);
            const auto outcome = [&] { return jev ? agent.page().agentJevStatus() : agent.page().agentKeyStatus(); };
            QTRY_COMPARE(outcome(), status);
            QCOMPARE(agent.stored(account), stored);
            QCOMPARE(agent.page().agentCredentialError(), std::nullopt);
            // The other line is untouched.
            QCOMPARE(jev ? agent.page().agentKeyStatus() : agent.page().agentJevStatus(), QString());
        }
        // The page shown anew starts without outcomes.
        agent.page().forgetAgentCredentialStatus();
        QCOMPARE(agent.page().agentKeyStatus(), QString());
        QCOMPARE(agent.page().agentJevStatus(), QString());
    }

    void aRefusedSaveShowsTheStoresWording()
    {
        AgentSettingsModel agent;
        agent.test->factory->secrets.setWriteFailure(SecretStatus::locked);
        agent.page().saveAgentCredential(u"gemini-key"_s, false);
        QTRY_COMPARE(agent.page().agentKeyStatus(), u"Could not update the API key in system keyring (2)."_s);
        QVERIFY(agent.page().agentCredentialError().has_value());
        QCOMPARE(agent.stored(AgentKeychain::gemini), QByteArray());
    }

    void theSetupCheckTellsItsSentence()
    {
        AgentSettingsModel agent(true, u"/nonexistent/cua-driver"_s);
        QCOMPARE(agent.page().agentSetupStatus(), u"Check Gemini and Cua before starting."_s);
        agent.page().checkAgentSetup(false);
        QTRY_VERIFY(!agent.page().agentCheckingSetup());
        QCOMPARE(agent.page().agentSetupStatus(), u"Install Cua Driver, then choose its executable in Agent settings."_s);
    }

    // The panels hide while the driver may show a prompt and come back when the check ends.
    void grantingPermissionsHidesThePanelsForTheCheck()
    {
        AgentSettingsModel agent(true, u"/nonexistent/cua-driver"_s);
        QSignalSpy began(&agent.model(), &AppModel::permissionRequestWillBegin);
        QSignalSpy ended(&agent.model(), &AppModel::permissionRequestDidEnd);
        agent.page().grantAgentPermissions();
        QCOMPARE(began.size(), 1);
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(!agent.page().agentCheckingSetup());
        QCOMPARE(agent.page().agentSetupStatus(), u"Install Cua Driver, then choose its executable in Agent settings."_s);
        QCOMPARE(began.size(), 1);
    }

    void detectEmptiesThePathWhenNoDriverIsFound()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray previous = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        AgentSettingsModel agent(true, u"/typed/by/hand"_s);
        QCOMPARE(agent.page().agentDriverPath(), u"/typed/by/hand"_s);
        agent.page().detectAgentDriver();
        qputenv("HOME", previous);
        QCOMPARE(agent.page().agentDriverPath(), QString());
        QCOMPARE(agent.test->factory->defaults().string(u"agentCuaPath"_s), QString());
    }

    void openAgentFollowsTheModule()
    {
        AgentSettingsModel agent(false);
        QVERIFY(!agent.page().agentEnabled());
        agent.model().setModule(ModuleID::computerAgent, true);
        QTRY_VERIFY(agent.page().agentEnabled());
        agent.page().openAgent();
        QVERIFY(agent.model().agentComposerVisible());
    }
};

} // namespace AgentSettingsTest

QTEST_MAIN(AgentSettingsTest::tst_AgentSettings)
#include "tst_AgentSettings.moc"
