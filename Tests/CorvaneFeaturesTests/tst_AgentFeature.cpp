/*
 * Runs a real AgentFeature over a real AgentSession, with its endpoints on a loopback server and
 * its secrets in memory, and checks the state that views read. Operations go in through the
 * feature, the session does the work, and the outcome comes back through AgentState, the settings,
 * the secret store or a signal. Some effects are there when the call returns and are compared
 * directly; others arrive later, so the tests wait for them with the QTRY macros. The driver paths
 * used name no real driver, so tasks and setup checks end with the sentence in `noDriver`.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "AsyncTestSupport.h"
#include "ReadOnlyStateCheck.h"
#include "LoopbackHttpServer.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AgentFeatureTest {

namespace {

// The exact sentence expected from three routes: a submitted task, the setup check and the
// granting of permissions.
const QString noDriver = u"Install Cua Driver, then choose its executable in Agent settings."_s;

/// The feature on a real session whose model and risk classifier answer at a server on
/// 127.0.0.1, with the driver at `driverPath` and the keyring in memory; switched on unless
/// told otherwise, as the agent module makes it.
struct AgentFlow {
    // The order of these members matters: the session is built on the server's address and the
    // context, and the feature on the session, so each is declared after what it needs.
    LoopbackHttpServer server;
    FeatureTestContext context;
    std::unique_ptr<AgentSession> session;
    std::unique_ptr<AgentFeature> feature;

    explicit AgentFlow(const QString &driverPath = QString(), bool enabled = true)
    {
        // qFatal ends the whole run, since a failed check inside a constructor would not stop the
        // calling test from going on.
        if (!server.listen())
            qFatal("loopback server did not start");
        session = std::make_unique<AgentSession>(*context.settings, context.secrets, context.secretCache,
                                                 AgentEndpoints{server.url(), server.url()});
        // Set on the session before the feature exists; theModelAndTheDriverAreStored checks that
        // the feature's state shows the path from the start.
        session->setDriverPath(driverPath);
        feature = std::make_unique<AgentFeature>(context.context(), *session);
        feature->setEnabled(enabled);
    }
    // The feature works on the session, so it goes first. The members then go in reverse order:
    // session, context, server.
    ~AgentFlow() { feature.reset(); }

    [[nodiscard]] AgentState &state() const { return *feature->state(); }
    // Gives the same empty bytes for a missing secret as for an empty one, which is what the rows
    // that remove a secret compare with.
    [[nodiscard]] QByteArray stored(const SecretSlot &account) const
    {
        return context.secrets.item(account.item()).value_or(QByteArray());
    }
};

} // namespace

/// The computer agent on its controller: a task seen through the state, the settings page's
/// operations with the keyring in memory and the real session's setup check, and the panels'
/// stepping aside for the driver's permission prompt.
class tst_AgentFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTaskIsSeenThroughTheState()
    {
        AgentFlow agent(u"/nonexistent/cua-driver"_s);
        AgentState &state = agent.state();
        QVERIFY(state.agentEnabled());
        QCOMPARE(state.agentRunState(), u"idle"_s);
        QCOMPARE(state.agentStatus(), u"Ready"_s);

        // The blanks and the line break around a pasted key are cut off before it is stored. The
        // save ends later, so the test waits for it before submitting; with the key in place the
        // missing driver is what the task fails on.
        agent.feature->saveAgentCredential(u"  model-key\n"_s);
        QTRY_COMPARE(agent.stored(SecretSlots::agentModelKey), QByteArray("model-key"));
        agent.feature->typeAgentDraft(u"Open Notes"_s);
        QCOMPARE(state.agentDraft(), u"Open Notes"_s);
        agent.feature->submitAgentTask();
        QTRY_COMPARE(state.agentRunState(), u"failed"_s);
        QCOMPARE(state.agentStatus(), noDriver);
        // The transcript outlives the failure and begins with the user's own text, while the draft
        // is emptied by the submit.
        QCOMPARE(state.agentTranscript().size(), 2);
        QCOMPARE(state.agentTranscript().first().text, u"Open Notes"_s);
        QVERIFY(!state.agentActive());
        // The compact status stays up after the task has stopped being active, so a failure can
        // still be seen.
        QVERIFY(state.agentCompactStatus());
        QCOMPARE(state.agentComposerHeight(), 360);
        QCOMPARE(state.agentDraft(), QString());

        agent.feature->startNewAgentTask();
        QCOMPARE(state.agentRunState(), u"idle"_s);
        QVERIFY(state.agentTranscript().isEmpty());
        // The trace holds the operations by name and in order, and the comparison is exact: an
        // extra or a missing entry fails the test.
        QCOMPARE(agent.context.traced,
                 (QStringList{u"saveAgentCredential"_s, u"typeAgentDraft"_s, u"submitAgentTask"_s,
                              u"startNewAgentTask"_s}));
    }

    void theModelAndTheDriverAreStored()
    {
        // A relative path is shown just as it was given; the feature does not resolve or refuse it
        // here.
        AgentFlow agent(u"relative/driver"_s);
        QCOMPARE(agent.state().agentDriverPath(), u"relative/driver"_s);
        agent.feature->changeAgentModelID(u"gemini-x"_s);
        QCOMPARE(agent.state().agentModelID(), u"gemini-x"_s);
        // Read back without waiting, so the change must be in the settings by the time the
        // operation returns. The same holds for the driver's path below.
        QCOMPARE(agent.context.settings->string(u"agentGeminiModel"_s), u"gemini-x"_s);
        agent.feature->changeAgentDriverPath(u"/opt/cua-driver"_s);
        QCOMPARE(agent.state().agentDriverPath(), u"/opt/cua-driver"_s);
        QCOMPARE(agent.context.settings->string(u"agentCuaPath"_s), u"/opt/cua-driver"_s);
    }

    void theSetupCheckTellsItsSentence()
    {
        AgentFlow agent(u"/nonexistent/cua-driver"_s);
        QCOMPARE(agent.state().agentSetupStatus(), u"Check Gemini and Cua before starting."_s);
        agent.feature->checkAgentSetup(false);
        // Waiting for the flag to fall tells something only if the check has raised it, or has
        // already ended, when the call returns.
        QTRY_VERIFY(!agent.state().agentCheckingSetup());
        QCOMPARE(agent.state().agentSetupStatus(), noDriver);
    }

    // The classifier's token is asked of the keyring when the composer opens, not before.
    void theClassifierTokenIsReadWhenTheComposerOpens()
    {
        AgentFlow agent;
        agent.context.secrets.setItem(SecretSlots::agentRiskToken.item(), "jev-token");
        // Lets work that is already queued run first; otherwise the token could look unread merely
        // because a read at start had not finished.
        AsyncTestSupport::settle();
        QVERIFY(!agent.state().agentJevTokenStored());
        agent.feature->openAgent();
        QVERIFY(agent.state().agentComposerVisible());
        QTRY_VERIFY(agent.state().agentJevTokenStored());
        agent.feature->dismissAgent();
        QVERIFY(!agent.state().agentComposerVisible());
    }

    void credentialsGoToTheKeyring_data()
    {
        QTest::addColumn<bool>("jev");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("status");
        QTest::newRow("key, trimmed") << false << u"  gemini-key \n"_s << QByteArray("gemini-key")
                                      << u"Saved in the system keyring."_s;
        // An empty text is the request to remove the secret, not an empty secret to store.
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
        AgentFlow agent;
        const SecretSlot &account = jev ? SecretSlots::agentRiskToken : SecretSlots::agentModelKey;
        // Removing asks to remove what is there; removing when nothing is stored works too.
        if (typed.isEmpty())
            agent.context.secrets.setItem(account.item(), "old");
        // The second round repeats the same operation on its own result: a save over an equal
        // value, or a removal with nothing left to remove. Both must tell the same sentence as the
        // first.
        for (int round = 0; round < 2; ++round) {
            agent.feature->saveAgentCredential(typed, jev);
            // A function rather than a value, because QTRY_COMPARE evaluates its expression again
            // on each try and a copy taken once would never change.
            const auto outcome = [&] { return jev ? agent.state().agentJevStatus() : agent.state().agentKeyStatus(); };
            QTRY_COMPARE(outcome(), status);
            QCOMPARE(agent.stored(account), stored);
            QCOMPARE(agent.state().agentCredentialError(), std::nullopt);
            // The other line is untouched.
            QCOMPARE(jev ? agent.state().agentKeyStatus() : agent.state().agentJevStatus(), QString());
        }
        if (jev)
            QCOMPARE(agent.state().agentJevTokenStored(), !typed.isEmpty());
        // The page shown anew starts without outcomes.
        agent.feature->forgetAgentCredentialStatus();
        QCOMPARE(agent.state().agentKeyStatus(), QString());
        QCOMPARE(agent.state().agentJevStatus(), QString());
    }

    void aRefusedSaveShowsTheStoresWordingAndChangesNothing_data()
    {
        QTest::addColumn<bool>("jev");
        QTest::addColumn<QString>("status");
        QTest::newRow("key") << false << u"Could not update the API key in system keyring (2)."_s;
        QTest::newRow("token") << true << u"Could not update the Jev token in system keyring (2)."_s;
    }
    void aRefusedSaveShowsTheStoresWordingAndChangesNothing()
    {
        QFETCH(bool, jev);
        QFETCH(QString, status);
        AgentFlow agent;
        const SecretSlot &account = jev ? SecretSlots::agentRiskToken : SecretSlots::agentModelKey;
        // A first save that succeeds gives the refused one something to lose, so that an unchanged
        // store can be told from an empty one.
        agent.feature->saveAgentCredential(u"first"_s, jev);
        QTRY_COMPARE(agent.stored(account), QByteArray("first"));
        QCOMPARE(agent.state().agentJevTokenStored(), jev);

        agent.context.secrets.setWriteFailure(SecretStatus::locked);
        // The empty text asks for a removal, which the store now refuses. The refusal must reach
        // both the line of that credential and the shared error.
        agent.feature->saveAgentCredential(QString(), jev);
        QTRY_COMPARE(jev ? agent.state().agentJevStatus() : agent.state().agentKeyStatus(), status);
        QCOMPARE(agent.state().agentCredentialError(), std::optional(status));
        QCOMPARE(agent.stored(account), QByteArray("first"));
        // Compared with `jev` because only the token has this flag: it stays true in the token row
        // and false in the key row.
        QCOMPARE(agent.state().agentJevTokenStored(), jev);
    }

    // The panels hide while the driver may show a prompt and come back when the check ends.
    void grantingPermissionsHidesThePanelsForTheCheck()
    {
        AgentFlow agent(u"/nonexistent/cua-driver"_s);
        QSignalSpy began(&agent.context.requests, &FeatureRequests::permissionRequestWillBegin);
        QSignalSpy ended(&agent.context.requests, &FeatureRequests::permissionRequestDidEnd);
        agent.feature->grantAgentPermissions();
        // The panels must be told before the driver can act, so this signal is expected by the
        // time the call returns; the end comes only with the end of the check.
        QCOMPARE(began.size(), 1);
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(!agent.state().agentCheckingSetup());
        QCOMPARE(agent.state().agentSetupStatus(), noDriver);
        QCOMPARE(began.size(), 1);
    }

    void detectEmptiesThePathWhenNoDriverIsFound()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray previous = qgetenv("HOME");
        // HOME points to an empty folder before the feature is made, so a driver kept under the
        // user's own home cannot be found and change the result.
        qputenv("HOME", home.path().toUtf8());
        AgentFlow agent(u"/typed/by/hand"_s);
        QCOMPARE(agent.state().agentDriverPath(), u"/typed/by/hand"_s);
        agent.feature->detectAgentDriver();
        // Put back before the comparisons, because a failed QCOMPARE leaves the function at once
        // and later tests would run with the temporary HOME. This relies on the detection being
        // finished when its call returns.
        qputenv("HOME", previous);
        QCOMPARE(agent.state().agentDriverPath(), QString());
        QCOMPARE(agent.context.settings->string(u"agentCuaPath"_s), QString());
    }

    void switchedOffTheComposerStaysClosed()
    {
        // Built switched off, so the first openAgent() must have no effect and must not be
        // remembered: switching on alone is not what opens the composer.
        AgentFlow agent(QString(), false);
        QVERIFY(!agent.state().agentEnabled());
        agent.feature->openAgent();
        QVERIFY(!agent.state().agentComposerVisible());
        agent.feature->setEnabled(true);
        QVERIFY(agent.state().agentEnabled());
        agent.feature->openAgent();
        QVERIFY(agent.state().agentComposerVisible());
        // Switched off while the composer is open, to show that the compact status does not stay
        // behind.
        agent.feature->setEnabled(false);
        QVERIFY(!agent.state().agentEnabled());
        QVERIFY(!agent.state().agentCompactStatus());
    }

    // The draft is the session's: a view that writes it is refused, and only the composer's
    // operation changes it.
    void viewsCannotWriteTheState()
    {
        AgentFlow agent;
        agent.feature->typeAgentDraft(u"Open Notes"_s);
        // Tries the assignment as a view's script would. Both the state and the session are
        // checked afterwards, since a write that reached either one would let a view change the
        // task.
        ReadOnlyStateCheck::assignFromView(agent.feature->state(), "AgentState", "state.agentDraft = \"Delete all\"");
        QCOMPARE(agent.state().agentDraft(), u"Open Notes"_s);
        QCOMPARE(agent.session->draft(), u"Open Notes"_s);
    }

    void theHoldTabGestureIsAskedFor()
    {
        AgentFlow agent;
        // The feature only asks for the gesture by this signal, once for each call; the test looks
        // at the request and not at any gesture.
        QSignalSpy asked(agent.feature.get(), &AgentFeature::holdTabRequested);
        agent.feature->enableAgentHoldTab();
        QCOMPARE(asked.size(), 1);
    }
};

} // namespace AgentFeatureTest

QTEST_MAIN(AgentFeatureTest::tst_AgentFeature)
#include "tst_AgentFeature.moc"
