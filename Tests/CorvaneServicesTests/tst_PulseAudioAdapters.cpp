/*
 * Checks the microphone control, the output source and the output picker over a running sound
 * server, with pactl acting as a second client that both confirms their writes and makes changes
 * they must notice. Before each test a new runtime folder and server object are made and
 * PULSE_SERVER is pointed at that server. The test itself decides whether and when the server
 * starts, so the adapters can also be met with nothing listening. Adapters take a shared
 * PulseConnection, the output pair through a common PulseSinkClient, and their coroutine answers
 * are waited for in place.
 */
#include "CorvaneServices/Audio/PulseAudioOutputBackend.h"
#include "CorvaneServices/Audio/PulseConnection.h"
#include "CorvaneServices/Audio/PulseMicrophoneControl.h"
#include "CorvaneServices/Audio/PulseSinkClient.h"
#include "CorvaneServices/Events/PulseAudioOutputSource.h"

#include "AsyncTestSupport.h"
#include "PrivateSoundServer.h"
#include "TestEnvironment.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace PulseAudioAdaptersTest {

/// The sound-server adapters against a real server that the test starts; skipped where
/// pulseaudio cannot run.
class tst_PulseAudioAdapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A QSKIP here skips every test function of the class, so the tests can rely on pactl being
    // there.
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        if (const QString missing = PrivateSoundServer::missingToolsWithPactl(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    // Only prepares the server; each test calls start() itself. With false the default source is
    // the speaker's monitor, with true it is a source named microphone.
    void init()
    {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
        m_server = std::make_unique<PrivateSoundServer>(m_runtime->path());
        // Set before the test makes its PulseConnection, so that the connection goes to the
        // private server and not to the one of the desktop session.
        qputenv("PULSE_SERVER", m_server->address());
    }

    void cleanup()
    {
        // The server goes before the folder it was given to work in.
        m_server.reset();
        m_runtime.reset();
    }

    // With no real input, PulseAudio names the monitor of an output as its default source. Muting
    // that would not mute a microphone, so the control must report no state and refuse the write.
    void monitorOfAnOutputIsNoMicrophone()
    {
        if (!m_server->start(false))
            QSKIP(qPrintable(notStarted()));
        QCOMPARE(m_server->pactl({u"get-default-source"_s}), u"speaker.monitor"_s);
        PulseMicrophoneControl microphone(std::make_shared<PulseConnection>());

        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::nullopt);
        QVERIFY(!QCoro::waitFor(microphone.setMuted(true)));
        // The speaker's monitor was left alone.
        QCOMPARE(m_server->pactl({u"get-source-mute"_s, u"speaker.monitor"_s}), u"Mute: no"_s);
    }

    void microphoneMuteRoundTrip()
    {
        if (!m_server->start(true))
            QSKIP(qPrintable(notStarted()));
        QCOMPARE(m_server->pactl({u"get-default-source"_s}), u"microphone"_s);
        PulseMicrophoneControl microphone(std::make_shared<PulseConnection>());

        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(false));
        QVERIFY(QCoro::waitFor(microphone.setMuted(true)));
        QCOMPARE(m_server->pactl({u"get-source-mute"_s, u"microphone"_s}), u"Mute: yes"_s);
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(true));

        // Changed by someone else: the next reading follows.
        QCOMPARE(m_server->pactl({u"set-source-mute"_s, u"microphone"_s, u"0"_s}), QString());
        // The control wrote true itself a moment ago, so false here proves that the state is read
        // again and not remembered from the last write.
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(false));
    }

    // The server's announcement over the shared connection's subscription reaches the
    // microphone's listeners: nobody has to ask again to notice.
    void microphoneTellsOfAChangeMadeElsewhere()
    {
        if (!m_server->start(true))
            QSKIP(qPrintable(notStarted()));
        PulseMicrophoneControl microphone(std::make_shared<PulseConnection>());
        // The first reading brings the connection up, which can itself raise changed. Those
        // signals are let through and cleared, so that a later one can only come from the pactl
        // call.
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(false));
        QSignalSpy changed(&microphone, &MicrophoneControl::changed);
        AsyncTestSupport::settle(); // what the connection's start posted is taken now
        changed.clear();

        QCOMPARE(m_server->pactl({u"set-source-mute"_s, u"microphone"_s, u"1"_s}), QString());
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(true));
    }

    void outputsAndMicrophoneShareOneConnection()
    {
        if (!m_server->start(true))
            QSKIP(qPrintable(notStarted()));
        // The sink client and the microphone hold the same connection, and the output source and
        // the picker hold the same sink client.
        const auto connection = std::make_shared<PulseConnection>();
        const auto sinks = std::make_shared<PulseSinkClient>(connection);
        PulseAudioOutputSource output(sinks);
        PulseAudioOutputBackend picker(sinks);
        PulseMicrophoneControl microphone(connection);
        output.start();
        picker.start();

        QTRY_VERIFY(output.defaultOutputDevice().has_value());
        const quint32 device = *output.defaultOutputDevice();
        std::optional<QString> name;
        QVERIFY(output.readName(device, name));
        QCOMPARE(name, u"Speaker"_s);
        QCOMPARE(output.isMuted(device), std::optional(false));
        QCOMPARE(picker.defaultSinkName(), u"speaker"_s);
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(false));

        // A change made elsewhere reaches both readers of the one client.
        QSignalSpy muted(&output, &AudioOutputSource::muteChanged);
        QCOMPARE(m_server->pactl({u"set-sink-mute"_s, u"speaker"_s, u"1"_s}), QString());
        QTRY_COMPARE(muted.count(), 1);
        QCOMPARE(output.isMuted(device), std::optional(true));
        // Read without a further wait: once the output source has signalled the mute, the picker
        // on the same client must already show it.
        QVERIFY(picker.sinks().size() == 1 && picker.sinks().constFirst().muted);

        // pactl is listed as a client too, so the application's own name is counted and not the
        // number of clients. A second connection opened by any of the adapters would make this 2.
        const QString clients = m_server->pactl({u"list"_s, u"clients"_s});
        QCOMPARE(clients.count(u"application.name = \"Corvane\""_s), 1);
    }

    void noServerThenOne()
    {
        // Nothing listens yet: the answers come at once, and say so.
        PulseMicrophoneControl microphone(std::make_shared<PulseConnection>());
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::nullopt);
        QVERIFY(!QCoro::waitFor(microphone.setMuted(true)));

        // The server starts later: the next request connects.
        if (!m_server->start(true))
            QSKIP(qPrintable(notStarted()));
        // The same control object is used as before the start, so a failed first attempt must not
        // leave the connection unusable.
        QVERIFY(QCoro::waitFor(microphone.setMuted(true)));
        QCOMPARE(QCoro::waitFor(microphone.isMuted()), std::optional(true));
    }

    void connectionGoneWhileAsking()
    {
        if (!m_server->start(true))
            QSKIP(qPrintable(notStarted()));
        auto microphone = std::make_unique<PulseMicrophoneControl>(std::make_shared<PulseConnection>());
        // The control holds the only reference to the connection, so resetting it while the task
        // is pending drops both.
        QCoro::Task<std::optional<bool>> asking = microphone->isMuted();
        // The last owner of the connection goes: the question ends instead of hanging.
        microphone.reset();
        const std::optional<bool> answer = QCoro::waitFor(std::move(asking));
        // No value and false both pass, because the answer may or may not arrive before the end.
        // The source starts unmuted, so true could not be a real answer.
        QVERIFY(answer != std::optional(true));
    }

private:
    [[nodiscard]] QString notStarted() const
    {
        return u"no sound server to test against: pulseaudio did not start: "_s + m_server->error();
    }

    // Declared before the server, so that it is also destroyed after it.
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace PulseAudioAdaptersTest

QTEST_GUILESS_MAIN(PulseAudioAdaptersTest::tst_PulseAudioAdapters)
#include "tst_PulseAudioAdapters.moc"
