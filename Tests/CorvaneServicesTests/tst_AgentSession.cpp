/*
 * Drives an AgentSession mostly through the AgentTask fixture and checks what the user would see:
 * status sentences, run state, draft, transcript, composer height and the setup check. A typical
 * test builds its own task, changes the key, the scripted replies or the driver path, acts on the
 * session and then polls with the QTRY macros, because results arrive through the event loop.
 * Tests that need a task refused for want of a key clear both the secret backend and the cache.
 * The static helpers at the end are fed literal JSON and need no session.
 */
#include "CorvaneServices/Agent/AgentSession.h"

#include "AgentTaskFixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace AgentTaskTesting;

namespace AgentSessionTest {

// The slots share no members: each builds its own session and stores, so one can be run alone or
// in a different order.
class tst_AgentSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsAndTheirDefaults()
    {
        const std::unique_ptr<SettingsStore> defaults = SettingsStore::inMemory();
        InMemorySecretBackend backend;
        SecretCache cache;
        {
            // The inner scope destroys the first session before the store is read, so the second
            // session can only learn the values from the store.
            AgentSession session(*defaults, backend, cache);
            QCOMPARE(session.modelID(), u"gemini-3.8-flash"_s);
            QVERIFY(!defaults->contains(u"agentGeminiModel"_s)); // nothing written back
            session.setModelID(u"gemini-x"_s);
            session.setDriverPath(QString());
        }
        QCOMPARE(defaults->string(u"agentGeminiModel"_s), u"gemini-x"_s);
        AgentSession session(*defaults, backend, cache);
        QCOMPARE(session.modelID(), u"gemini-x"_s);
        QCOMPARE(session.driverPath(), QString()); // a stored empty path stays empty
        QCOMPARE(session.status(), u"Ready"_s);
        QCOMPARE(session.setupStatus(), u"Check Gemini and Cua before starting."_s);
    }

    void theLengthRule_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("starts");
        // The raw text has 16,003 characters, two spaces and a newline more than the limit, so it
        // starts only if the length is taken after trimming.
        QTest::newRow("16,000 characters after trimming") << u"  "_s + QString(16000, u'a') + u"\n"_s << true;
        // Each letter is an "e" plus a combining accent, so the string holds 32,000 UTF-16 units.
        // It passes only if the limit counts characters as the reader sees them, not
        // QString::size().
        QTest::newRow("16,000 letters with accents") << QString(u"e\u0301"_s).repeated(16000) << true;
        QTest::newRow("16,001 characters") << QString(16001, u'a') << false;
    }

    // An accepted draft is cleared once the task has completed. A refused one stays in the
    // composer unchanged and the state stays idle, not failed, so the user can shorten the text
    // and send it again.
    void theLengthRule()
    {
        QFETCH(QString, draft);
        QFETCH(bool, starts);
        AgentTask task;
        task.submit(draft);
        if (starts) {
            QTRY_VERIFY(task.isSettled());
            QCOMPARE(task.session->state(), AgentRunState::completed);
            QCOMPARE(task.session->draft(), QString());
        } else {
            QCOMPARE(task.session->status(), u"Please keep requests below 16,000 characters."_s);
            QCOMPARE(task.session->state(), AgentRunState::idle);
            QCOMPARE(task.session->draft(), draft);
            QVERIFY(!task.session->isActive());
        }
    }

    // Covers three ways a submit starts no task: blank text, no key, and a disabled session.
    void refusals()
    {
        AgentTask task;
        // Nothing is left after trimming, so the submit is dropped without an error sentence.
        task.submit(u"   \n"_s);
        QCOMPARE(task.session->status(), u"Ready"_s);

        // The key has to go from both places: a value left in the cache could still be used after
        // the backend has lost it.
        QCoro::waitFor(task.backend.remove(SecretSlots::agentModelKey.item()));
        task.cache.set(SecretSlots::agentModelKey.cacheKey(), std::nullopt);
        task.submit(u"Save"_s);
        QTRY_COMPARE(task.session->state(), AgentRunState::failed);
        // The Dashboard's Extensions page, in the Computer Agent module's settings.
        QCOMPARE(task.session->status(), u"Add a Gemini API key in Extensions → Computer Agent."_s);
        // The draft survives the failure, so the request need not be typed again once a key is
        // there.
        QCOMPARE(task.session->draft(), u"Save"_s);
        // The refusal comes before any model request is sent.
        QVERIFY(task.taskRequests.isEmpty());

        task.session->setEnabled(false);
        // With the key back in the cache, a missing key can no longer explain the refusal; the
        // disabled session has to.
        task.cache.set(SecretSlots::agentModelKey.cacheKey(), u"key"_s);
        task.submit(u"Save"_s);
        QVERIFY(!task.session->isActive());
    }

    // Without a saved key the composer never says "Ready"; a task refused for want of one leaves
    // the notch's flag until the composer is opened again, which keeps the sentence.
    void theKeyDecidesReady()
    {
        AgentTask task;
        const QString missing = u"Add a Gemini API key in Extensions → Computer Agent."_s;
        QCoro::waitFor(task.backend.remove(SecretSlots::agentModelKey.item()));
        task.cache.set(SecretSlots::agentModelKey.cacheKey(), std::nullopt);

        task.session->open();
        // Polled, because the answer about the key may arrive only after open() has returned.
        QTRY_COMPARE(task.session->status(), missing);
        QCOMPARE(task.session->state(), AgentRunState::idle);
        // Opening without a key is no failed task: the state stays idle and the notch gets no
        // flag.
        QVERIFY(!task.session->hasCompactStatus());

        task.submit(u"Save"_s);
        QTRY_COMPARE(task.session->state(), AgentRunState::failed);
        task.session->dismiss();
        QVERIFY(task.session->hasCompactStatus());
        task.session->open();
        QVERIFY(!task.session->hasCompactStatus());
        // Opening again turns failed back into idle, yet the sentence about the key stays, since
        // the key is still missing.
        QCOMPARE(task.session->state(), AgentRunState::idle);
        QCOMPARE(task.session->status(), missing);

        // A key saved meanwhile: "Ready" once the keyring says so.
        task.cache.set(SecretSlots::agentModelKey.cacheKey(), u"key"_s);
        // The backend is still empty here, so the cached value is enough for the refresh to report
        // "Ready".
        task.session->refreshKeyStatus();
        QTRY_COMPARE(task.session->status(), u"Ready"_s);
        task.session->newTask();
        QTRY_VERIFY(task.session->status() == u"Ready"_s);
    }

    void openAndDismiss()
    {
        AgentTask task;
        QSignalSpy opened(task.session.get(), &AgentSession::opened);
        QSignalSpy closed(task.session.get(), &AgentSession::closed);
        // While disabled, open() neither shows the composer nor emits opened(). The dismiss()
        // below still emits closed(), although nothing was open.
        task.session->setEnabled(false);
        task.session->open();
        QVERIFY(!task.session->isComposerVisible());
        QCOMPARE(opened.size(), 0);
        task.session->dismiss();
        QCOMPARE(closed.size(), 1);
        task.session->setEnabled(true);
        task.session->open();
        QVERIFY(task.session->isComposerVisible());
        QCOMPARE(task.session->state(), AgentRunState::idle); // no task: nothing pauses
        QCOMPARE(opened.size(), 1);
    }

    void transcriptAndHeight()
    {
        AgentTask task;
        QSignalSpy presentation(task.session.get(), &AgentSession::presentationChanged);
        QCOMPARE(task.session->composerHeight(), 200);
        // One line more than the transcript keeps. Appending 201 lines leaves 200 and drops the
        // oldest, so the first text is "2". The signal count is 201, one for each append, so
        // dropping a line adds no signal of its own.
        for (int index = 1; index <= 201; ++index)
            task.session->append(u"Agent"_s, QString::number(index));
        QCOMPARE(task.session->transcript().size(), 200);
        QCOMPARE(task.session->transcript().first().text, u"2"_s);
        QCOMPARE(presentation.size(), 201);
        // The height depends on the transcript: 200 while it is empty and 360 now that it has
        // lines. newTask() below empties it and brings back 200.
        QCOMPARE(task.session->composerHeight(), 360);

        task.session->cancel(); // no task: no line, state and status stay
        QCOMPARE(task.session->transcript().size(), 200);
        QCOMPARE(task.session->status(), u"Ready"_s);

        task.session->newTask();
        QVERIFY(task.session->transcript().isEmpty());
        QCOMPARE(task.session->composerHeight(), 200);
    }

    void compactStatus()
    {
        AgentTask task;
        QVERIFY(!task.session->hasCompactStatus());
        task.submit();
        // The task may already be inactive when submit() returns, so the flag is demanded only if
        // it is still active.
        QVERIFY(task.session->hasCompactStatus() || !task.session->isActive());
        QTRY_VERIFY(task.isSettled());
        // The flag outlives the task, so its outcome can still be seen. Disabling the session
        // clears it.
        QVERIFY(task.session->hasCompactStatus());
        task.session->setEnabled(false);
        QVERIFY(!task.session->hasCompactStatus());
    }

    void setupCheck_data()
    {
        // The environment column holds one NAME=value pair for the driver, or nothing.
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QString>("driverPath");
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<int>("modelStatus");
        QTest::addColumn<QString>("expected");
        const QString fake = fakeDesktopPath;
        QTest::newRow("all passes") << QByteArray() << fake << true << 200
                                    << u"Gemini connected · Cua 0.9.1 · desktop permissions granted"_s;
        // A driver without a version does not fail the check; the sentence says "unknown" in its
        // place.
        QTest::newRow("no version") << QByteArray("FAKE_AGENT_VERSION=-") << fake << true << 200
                                    << u"Gemini connected · Cua unknown · desktop permissions granted"_s;
        // The driver is examined even without a key, so the sentence can say that only the key is
        // left to add.
        QTest::newRow("no key") << QByteArray() << fake << false << 200 << u"Cua is ready. Add your Gemini API key."_s;
        QTest::newRow("permissions missing") << QByteArray("FAKE_AGENT_DENY=1") << fake << true << 200
                                             << u"Grant CuaDriver Accessibility and Screen Recording in Settings, then check again."_s;
        QTest::newRow("no driver") << QByteArray() << u"relative/driver"_s << true << 200
                                   << u"Install Cua Driver, then choose its executable in Agent settings."_s;
        QTest::newRow("the model refuses the key") << QByteArray() << fake << true << 401
                                                   << u"Gemini rejected the API key or access. Update it in Agent settings."_s;
    }

    void setupCheck()
    {
        QFETCH(QByteArray, environment);
        QFETCH(QString, driverPath);
        QFETCH(bool, hasKey);
        QFETCH(int, modelStatus);
        QFETCH(QString, expected);
        AgentTask task;
        // Set before checkSetup() starts the driver. The pair is split at "=", so
        // "FAKE_AGENT_DENY=1" gives the name FAKE_AGENT_DENY and the value 1.
        if (!environment.isEmpty())
            qputenv(environment.split('=').first().constData(), environment.split('=').last());
        if (!hasKey)
            QCoro::waitFor(task.backend.remove(SecretSlots::agentModelKey.item()));
        task.script = {modelStatus == 200 ? textReply("Ready.") : LoopbackResponse::json("{}", modelStatus)};
        task.session->setDriverPath(driverPath);
        // Created after setDriverPath(), so that a signal from that call is not counted.
        QSignalSpy configuration(task.session.get(), &AgentSession::configurationChanged);
        task.session->checkSetup();
        // A driver that cannot start ends the check at once; any other is still being started.
        QCOMPARE(task.session->isCheckingSetup(), driverPath == fakeDesktopPath);
        if (task.session->isCheckingSetup())
            task.session->checkSetup(); // a second check meanwhile is ignored
        QTRY_VERIFY(!task.session->isCheckingSetup());
        // The variable belongs to the whole process and would otherwise reach the rows that
        // follow.
        if (!environment.isEmpty())
            qunsetenv(environment.split('=').first().constData());
        QCOMPARE(task.session->setupStatus(), expected);
        // One signal for the whole check, also in the rows where checkSetup() was called twice.
        QCOMPARE(configuration.size(), 1);
        // The first driver call asks about permissions with prompt set to false, so the check asks
        // for the state without requesting a prompt.
        if (driverPath == fakeDesktopPath)
            QCOMPARE(task.driverCallValues().first(), QJsonObject({{u"name"_s, u"check_permissions"_s},
                                                                 {u"arguments"_s, QJsonObject{{u"prompt"_s, false}}}}));
        // Only the "all passes" row gets in here. The connection test must be a single request
        // with its own instruction and no tools, so the model has nothing to call.
        if (modelStatus == 200 && hasKey && environment.isEmpty() && driverPath == fakeDesktopPath) {
            QCOMPARE(task.taskRequests.size(), 1);
            QCOMPARE(task.taskRequests.first()[u"systemInstruction"_s][u"parts"_s].toArray().first()[u"text"_s],
                     QJsonValue(u"You are validating a connection. Do not call tools."_s));
            QVERIFY(!task.taskRequests.first().toObject().contains(u"tools"_s));
        }
    }

    void noSetupCheckDuringATask()
    {
        AgentTask task;
        // A reply that never comes keeps the task running while the setup check is tried.
        task.script = {LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}};
        task.submit();
        // Waiting for the request makes sure the task has really reached the model before
        // checkSetup() is called.
        QTRY_COMPARE(task.taskRequests.size(), 1);
        task.session->checkSetup();
        QVERIFY(!task.session->isCheckingSetup());
        QCOMPARE(task.session->setupStatus(), u"Check Gemini and Cua before starting."_s);
        // Ends the hanging task before the fixture is destroyed.
        task.session->cancel();
    }

    void helpers()
    {
        QCOMPARE(AgentSession::targetKey(QJsonObject{{u"pid"_s, 812}, {u"window_id"_s, 4031}}), u"812:4031"_s);
        // A fractional or negative number counts as 0, and so does each member of a value that is
        // no object.
        QCOMPARE(AgentSession::targetKey(QJsonObject{{u"pid"_s, 12.5}, {u"window_id"_s, -3}}), u"0:0"_s);
        QCOMPARE(AgentSession::targetKey(QJsonValue(u"x"_s)), u"0:0"_s);
        QCOMPARE(AgentSession::displayName(u"type_text_chars"_s), u"Type Text Chars"_s);
        // Counted in UTF-8 bytes. An edit to the instruction that changes its length fails here
        // and has to be made on purpose.
        QCOMPARE(AgentSession::classifierInstruction().toUtf8().size(), 630);
        // The inner text "socket" must not reach the user; a general sentence takes its place.
        QCOMPARE(AgentSession::safeError(AgentError::other(u"socket"_s)),
                 u"The connection failed. Check your network and Agent settings before trying again."_s);

        const QJsonObject image{{u"inlineData"_s, QJsonObject{{u"data"_s, u"A"_s}}}};
        const QJsonObject text{{u"text"_s, u"t"_s}};
        const QJsonObject userTurn{{u"role"_s, u"user"_s}, {u"parts"_s, QJsonArray{text, image}}};
        const QJsonObject modelTurn{{u"role"_s, u"model"_s}, {u"parts"_s, QJsonArray{text, image}}};
        const QJsonObject trimmedUser{{u"role"_s, u"user"_s}, {u"parts"_s, QJsonArray{text}}};
        // The last two entries keep their images, so a list of two comes back unchanged.
        QCOMPARE(AgentSession::trimImages({userTurn, userTurn}), (QJsonArray{userTurn, userTurn}));
        // The two places are counted by position, whatever the role. The model turn takes one, so
        // the first user turn is the third from the end and loses its image.
        QCOMPARE(AgentSession::trimImages({userTurn, modelTurn, userTurn}), (QJsonArray{trimmedUser, modelTurn, userTurn}));
        // A turn keeps its other members and its parts that are no object; a turn without a
        // list of parts gets an empty one.
        const QJsonObject oddUser{{u"role"_s, u"user"_s}, {u"parts"_s, QJsonArray{7, image, text}}, {u"note"_s, u"kept"_s}};
        const QJsonObject oddTrimmed{{u"role"_s, u"user"_s}, {u"parts"_s, QJsonArray{7, text}}, {u"note"_s, u"kept"_s}};
        const QJsonObject partless{{u"role"_s, u"user"_s}, {u"parts"_s, u"none"_s}};
        const QJsonObject emptied{{u"role"_s, u"user"_s}, {u"parts"_s, QJsonArray()}};
        // Of four entries the first two are old enough to be trimmed. The bare 3 takes one of the
        // two kept places and passes through as it is.
        QCOMPARE(AgentSession::trimImages({oddUser, partless, QJsonValue(3), userTurn}),
                 (QJsonArray{oddTrimmed, emptied, QJsonValue(3), userTurn}));
    }
};

} // namespace AgentSessionTest

// The waits need an event loop but nothing here draws, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(AgentSessionTest::tst_AgentSession)
#include "tst_AgentSession.moc"
