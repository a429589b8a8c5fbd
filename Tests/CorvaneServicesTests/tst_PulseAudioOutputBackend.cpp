/*
 * Drives AudioOutputService through its PulseAudio backend on a private server that starts each
 * test with two outputs, Speaker and Headset. Writes go through the service and are confirmed with
 * pactl, while changes made with pactl must show up in the service's mirrored device list. Since
 * the mirror is updated by the event loop, its state is mostly polled with the QTRY macros. The
 * last two tests cover a service destroyed in the middle of a write and a server that has stopped.
 */
#include "CorvaneServices/Audio/AudioOutputService.h"
#include "CorvaneServices/Audio/PulseAudioOutputBackend.h"
#include "CorvaneServices/Audio/PulseConnection.h"
#include "CorvaneServices/Audio/PulseSinkClient.h"

#include "AsyncTestSupport.h"
#include "PrivateSoundServer.h"
#include "TestEnvironment.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace PulseAudioOutputBackendTest {

namespace {

/// A second null output that says it is a Bluetooth headset.
const QString headsetModule =
    u"module-null-sink sink_name=headset sink_properties='device.description=Headset device.bus=bluetooth'"_s;

// Ids are given out by the server, so tests find a device by its shown name. The first match wins,
// and nullopt means that no device has the name.
std::optional<quint32> idNamed(const QList<AudioOutputDevice> &devices, const QString &name)
{
    for (const AudioOutputDevice &device : devices) {
        if (device.name == name)
            return device.id;
    }
    return std::nullopt;
}

} // namespace

/// The output service over libpulse against a real server that the test starts; skipped
/// where pulseaudio cannot run.
class tst_PulseAudioOutputBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        if (const QString missing = PrivateSoundServer::missingToolsWithPactl(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    // Unlike a skip in initTestCase(), a QSKIP here leaves out only the test about to run.
    void init()
    {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
        m_server = std::make_unique<PrivateSoundServer>(m_runtime->path());
        qputenv("PULSE_SERVER", m_server->address());
        if (!m_server->start(false, {headsetModule}))
            QSKIP(qPrintable(u"no sound server to test against: pulseaudio did not start: "_s + m_server->error()));
    }

    void cleanup()
    {
        m_server.reset();
        m_runtime.reset();
    }

    void listsTheDefaultFirstAndFollowsTheServer()
    {
        // Made the default before the service exists, so the order checked below comes from the
        // first listing and not from a later change.
        QCOMPARE(m_server->pactl({u"set-default-sink"_s, u"headset"_s}), QString());
        AudioOutputService service(std::make_unique<PulseAudioOutputBackend>(std::make_shared<PulseSinkClient>(std::make_shared<PulseConnection>())));
        QTRY_COMPARE(service.outputDevices().size(), 2);
        QTRY_VERIFY(service.defaultOutputID().has_value());

        const QList<AudioOutputDevice> devices = service.outputDevices();
        QCOMPARE(devices.at(0).name, u"Headset"_s);
        // Taken from the device.bus=bluetooth property that the module was loaded with; the
        // speaker does not report as Bluetooth and falls under other.
        QCOMPARE(devices.at(0).transport, AudioOutputDevice::Transport::bluetooth);
        QVERIFY(devices.at(0).isDefault);
        QCOMPARE(devices.at(1).name, u"Speaker"_s);
        QCOMPARE(devices.at(1).transport, AudioOutputDevice::Transport::other);
        QVERIFY(!devices.at(1).isDefault);
        QCOMPARE(service.defaultOutputID(), std::optional(devices.at(0).id));

        // Another client changes the default: the mirror follows and says so.
        QSignalSpy changed(&service, &AudioOutputService::devicesChanged);
        QCOMPARE(m_server->pactl({u"set-default-sink"_s, u"speaker"_s}), QString());
        QTRY_COMPARE(service.outputDevices().constFirst().name, u"Speaker"_s);
        QVERIFY(!changed.isEmpty());
    }

    void switchesTheDefaultAndSetsTheVolume()
    {
        // Starts from the headset so that choosing the speaker is a real change.
        QCOMPARE(m_server->pactl({u"set-default-sink"_s, u"headset"_s}), QString());
        AudioOutputService service(std::make_unique<PulseAudioOutputBackend>(std::make_shared<PulseSinkClient>(std::make_shared<PulseConnection>())));
        QTRY_COMPARE(service.outputDevices().size(), 2);
        QTRY_VERIFY(service.defaultOutputID().has_value());
        const std::optional<quint32> speaker = idNamed(service.outputDevices(), u"Speaker"_s);
        QVERIFY(speaker);

        QVERIFY(QCoro::waitFor(service.setDefaultOutput(*speaker)));
        QCOMPARE(m_server->pactl({u"get-default-sink"_s}), u"speaker"_s);
        // The server has the new default once the write is answered, but the service's own list
        // follows later, hence the wait.
        QTRY_COMPARE(service.defaultOutputID(), speaker);

        QVERIFY(QCoro::waitFor(service.setVolume(0.5F)));
        const QString volume = m_server->pactl({u"get-sink-volume"_s, u"speaker"_s});
        // pactl prints a percentage for each channel, padded to three places. Finding 50% and no
        // 100% shows that no channel was left at full volume.
        QVERIFY2(volume.contains(u"/  50% /"_s) && !volume.contains(u"/ 100% /"_s), qPrintable(volume));
        QTRY_COMPARE(service.volume(), std::optional(0.5F));

        // Above the range is held to 100 %.
        QVERIFY(QCoro::waitFor(service.setVolume(1.7F)));
        QVERIFY2(m_server->pactl({u"get-sink-volume"_s, u"speaker"_s}).contains(u"/ 100% /"_s),
                 qPrintable(m_server->pactl({u"get-sink-volume"_s, u"speaker"_s})));

        // The outputs went away: their ids are refused, and there is no volume.
        QCOMPARE(m_server->pactl({u"unload-module"_s, u"module-null-sink"_s}).isEmpty(), true);
        const std::optional<quint32> stale = speaker;
        QTRY_VERIFY(service.outputDevices().isEmpty());
        // The id was valid earlier in this test, so the refusal must follow the current list of
        // outputs.
        QVERIFY(!QCoro::waitFor(service.setDefaultOutput(*stale)));
        QCOMPARE(service.volume(), std::nullopt);
        QVERIFY(!QCoro::waitFor(service.setVolume(0.5F)));
    }

    void pendingWriteEndsWhenTheServiceGoes()
    {
        // A reference is kept here so that the service can go first while the connection is still
        // open, and the connection only after it.
        auto connection = std::make_shared<PulseConnection>();
        auto service = std::make_unique<AudioOutputService>(std::make_unique<PulseAudioOutputBackend>(std::make_shared<PulseSinkClient>(connection)));
        QTRY_VERIFY(service->defaultOutputID().has_value());
        QCoro::Task<bool> writing = service->setVolume(0.25F);
        service.reset();
        // Either result is fine, as the write may or may not get through. What counts is that the
        // wait returns.
        connection.reset(); // the last owner: the connection closes under the request
        (void)QCoro::waitFor(std::move(writing));
    }

    void noServer()
    {
        // init() has already started the server, so it is stopped before the service first
        // connects. PULSE_SERVER still names its address.
        m_server->stop();
        AudioOutputService service(std::make_unique<PulseAudioOutputBackend>(std::make_shared<PulseSinkClient>(std::make_shared<PulseConnection>())));
        // Gives the failed connection time to be handled, so the empty list is more than the state
        // before the first event.
        AsyncTestSupport::settle();
        QVERIFY(service.outputDevices().isEmpty());
        QCOMPARE(service.volume(), std::nullopt);
        QVERIFY(!QCoro::waitFor(service.setVolume(0.5F)));
        QVERIFY(!QCoro::waitFor(service.setDefaultOutput(1)));
    }

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace PulseAudioOutputBackendTest

QTEST_GUILESS_MAIN(PulseAudioOutputBackendTest::tst_PulseAudioOutputBackend)
#include "tst_PulseAudioOutputBackend.moc"
