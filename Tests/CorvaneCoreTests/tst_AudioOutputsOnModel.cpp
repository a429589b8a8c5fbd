#include "ModelUnderTest.h"
#include "PrivateSoundServer.h"
#include "TestEnvironment.h"

#include "CorvaneCore/State/PlatformAppModelFactory.h"
#include "CorvaneServices/Audio/PulseAudioOutputBackend.h"
#include "CorvaneServices/Audio/PulseConnection.h"
#include "CorvaneServices/Audio/PulseSinkClient.h"
#include "CorvaneServices/Events/SystemEventService.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AudioOutputsOnModelTest {

namespace {

/// A second null output that says it is a Bluetooth headset.
const QString modelHeadsetModule =
    u"module-null-sink sink_name=headset sink_properties='device.description=Headset device.bus=bluetooth'"_s;

QStringList outputNames(const AppModel &model)
{
    QStringList names;
    for (const AudioOutputDevice &device : model.audioOutputs())
        names.append(device.name + (device.isDefault ? u" (default)"_s : QString()));
    return names;
}

} // namespace

/// The lock-screen card's outputs through the model: read on request, the volume set at once
/// and on the sound server, and a new default chosen, against a sound server of the test's
/// own (skipped where pulseaudio cannot run); and nothing at all without a sound server.
class tst_AudioOutputsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

    void withoutASoundServerThereIsNothingToSet()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.refreshAudioOutputs();
        QVERIFY(model.audioOutputs().isEmpty());
        QCOMPARE(model.audioOutputVolume(), std::nullopt);

        // No volume to change: the card shows no slider, and a stray call shows none either.
        model.setSystemVolume(0.4);
        QCOMPARE(model.audioOutputVolume(), std::nullopt);
        model.chooseAudioOutput(1);
        AsyncTestSupport::settle();
        QVERIFY(model.audioOutputs().isEmpty());
    }

    void setsTheVolumeAndTheDefaultOnTheServer()
    {
        if (const QString missing = PrivateSoundServer::missingToolsWithPactl(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        PrivateSoundServer server(runtime.path());
        qputenv("PULSE_SERVER", server.address());
        if (!server.start(false, {modelHeadsetModule}))
            QSKIP(qPrintable(u"pulseaudio did not start: "_s + server.error()));
        // The server may make the output loaded last the default: start from the speaker.
        QCOMPARE(server.pactl({u"set-default-sink"_s, u"speaker"_s}), QString());

        ModelUnderTest test([](FakeAppModelFactory &factory) {
            factory.audioOutputs = std::make_unique<PulseAudioOutputBackend>(
                std::make_shared<PulseSinkClient>(std::make_shared<PulseConnection>()));
        });
        AppModel &model = *test.model;
        // The service's mirror fills as the server answers; the card reads whatever it holds.
        QTRY_VERIFY_WITH_TIMEOUT((model.refreshAudioOutputs(), model.audioOutputs().size() == 2), 10'000);
        QCOMPARE(outputNames(model), (QStringList{u"Speaker (default)"_s, u"Headset"_s}));
        QVERIFY(model.audioOutputVolume());

        // Shown at once, then on the server.
        model.setSystemVolume(0.3);
        QCOMPARE(model.audioOutputVolume(), std::optional<double>(0.3F));
        QTRY_VERIFY_WITH_TIMEOUT(server.pactl({u"get-sink-volume"_s, u"speaker"_s}).contains(u"30%"_s), 10'000);
        // Held to the range.
        model.setSystemVolume(1.7);
        QCOMPARE(model.audioOutputVolume(), std::optional<double>(1.0));

        const AudioOutputDevice headset = model.audioOutputs().at(1);
        model.chooseAudioOutput(headset.id);
        QTRY_COMPARE_WITH_TIMEOUT(server.pactl({u"get-default-sink"_s}).trimmed(), u"headset"_s, 10'000);
        // Read again once the server agreed: the headset leads as the default.
        QTRY_COMPARE_WITH_TIMEOUT(outputNames(model), (QStringList{u"Headset (default)"_s, u"Speaker"_s}), 10'000);
    }

    // The application's own factory: the output picker, the system-events feed and the
    // microphone switch reach the sound server over one connection between them.
    void theApplicationConnectsOnce()
    {
        if (const QString missing = PrivateSoundServer::missingToolsWithPactl(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        PrivateSoundServer server(runtime.path());
        qputenv("PULSE_SERVER", server.address());
        if (!server.start(true))
            QSKIP(qPrintable(u"pulseaudio did not start: "_s + server.error()));

        AppModel model(std::make_unique<PlatformAppModelFactory>());
        model.systemEventService().start();
        QTRY_VERIFY_WITH_TIMEOUT((model.refreshAudioOutputs(), model.audioOutputs().size() == 1), 10'000);
        QCOMPARE(server.pactl({u"set-source-mute"_s, u"microphone"_s, u"1"_s}), QString());
        QTRY_VERIFY_WITH_TIMEOUT((model.refreshQuickToggles(), model.quickToggles().microphoneMuted), 10'000);

        const QString clients = server.pactl({u"list"_s, u"clients"_s});
        QCOMPARE(clients.count(u"application.name = \"Corvane\""_s), 1);
    }
};

} // namespace AudioOutputsOnModelTest

QTEST_GUILESS_MAIN(AudioOutputsOnModelTest::tst_AudioOutputsOnModel)
#include "tst_AudioOutputsOnModel.moc"
