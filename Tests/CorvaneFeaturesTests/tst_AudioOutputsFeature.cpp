#include "FeatureTestContext.h"
#include "PrivateSoundServer.h"
#include "TestEnvironment.h"

#include "CorvaneFeatures/AudioOutputs/AudioOutputsFeature.h"
#include "CorvaneServices/Audio/AudioOutputService.h"
#include "CorvaneServices/Audio/PulseAudioOutputBackend.h"
#include "CorvaneServices/Audio/PulseConnection.h"
#include "CorvaneServices/Audio/PulseSinkClient.h"

#include "AsyncTestSupport.h"
#include "ReadOnlyStateCheck.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AudioOutputsFeatureTest {

namespace {

/// A second null output that says it is a Bluetooth headset.
const QString headsetModule =
    u"module-null-sink sink_name=headset sink_properties='device.description=Headset device.bus=bluetooth'"_s;

/// A sound server that lists nothing and answers nothing.
class SilentSoundServer final : public AudioOutputBackend
{
public:
    void start() override {}
    [[nodiscard]] QList<AudioSink> sinks() const override { return {}; }
    [[nodiscard]] QString defaultSinkName() const override { return {}; }
    QFuture<bool> setDefaultSink(const AudioSink &) override { return QtFuture::makeReadyFuture(false); }
    QFuture<bool> setVolume(const AudioSink &, float) override { return QtFuture::makeReadyFuture(false); }
};

/// The feature over `backend`, its service made on the first read as the application makes it.
struct Outputs {
    FeatureTestContext context;
    std::unique_ptr<AudioOutputService> service;
    AudioOutputsFeature feature{context.context(), [this]() -> AudioOutputService & { return *service; }};

    explicit Outputs(std::unique_ptr<AudioOutputBackend> backend)
        : service(std::make_unique<AudioOutputService>(std::move(backend)))
    {
    }

    [[nodiscard]] QStringList names() const
    {
        QStringList names;
        for (const AudioOutputDevice &device : feature.state()->audioOutputs())
            names.append(device.name + (device.isDefault ? u" (default)"_s : QString()));
        return names;
    }
};

} // namespace

/// The lock-screen card's outputs: read on request, the volume set at once and on the sound
/// server, and a new default chosen, against a sound server of the test's own (skipped where
/// pulseaudio cannot run); and nothing at all without one.
class tst_AudioOutputsFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

    void withoutASoundServerThereIsNothingToSet()
    {
        Outputs outputs(std::make_unique<SilentSoundServer>());
        AudioOutputsFeature &feature = outputs.feature;
        feature.refreshAudioOutputs();
        QVERIFY(feature.state()->audioOutputs().isEmpty());
        QCOMPARE(feature.state()->audioOutputVolume(), std::nullopt);

        // No volume to change: the card shows no slider, and a stray call shows none either.
        feature.setSystemVolume(0.4);
        QCOMPARE(feature.state()->audioOutputVolume(), std::nullopt);
        feature.chooseAudioOutput(1);
        AsyncTestSupport::settle();
        QVERIFY(feature.state()->audioOutputs().isEmpty());
    }

    void setsTheVolumeAndTheDefaultOnTheServer()
    {
        if (const QString missing = PrivateSoundServer::missingToolsWithPactl(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        PrivateSoundServer server(runtime.path());
        qputenv("PULSE_SERVER", server.address());
        if (!server.start(false, {headsetModule}))
            QSKIP(qPrintable(u"pulseaudio did not start: "_s + server.error()));
        // The server may make the output loaded last the default: start from the speaker.
        QCOMPARE(server.pactl({u"set-default-sink"_s, u"speaker"_s}), QString());

        Outputs outputs(std::make_unique<PulseAudioOutputBackend>(
            std::make_shared<PulseSinkClient>(std::make_shared<PulseConnection>())));
        AudioOutputsFeature &feature = outputs.feature;
        // The service's mirror fills as the server answers; the card reads whatever it holds.
        QTRY_VERIFY_WITH_TIMEOUT((feature.refreshAudioOutputs(), feature.state()->audioOutputs().size() == 2), 10'000);
        QCOMPARE(outputs.names(), (QStringList{u"Speaker (default)"_s, u"Headset"_s}));
        QVERIFY(feature.state()->audioOutputVolume());

        // Shown at once, then on the server.
        feature.setSystemVolume(0.3);
        QCOMPARE(feature.state()->audioOutputVolume(), std::optional<double>(0.3F));
        QTRY_VERIFY_WITH_TIMEOUT(server.pactl({u"get-sink-volume"_s, u"speaker"_s}).contains(u"30%"_s), 10'000);
        // Held to the range.
        feature.setSystemVolume(1.7);
        QCOMPARE(feature.state()->audioOutputVolume(), std::optional<double>(1.0));

        const AudioOutputDevice headset = feature.state()->audioOutputs().at(1);
        feature.chooseAudioOutput(headset.id);
        QTRY_COMPARE_WITH_TIMEOUT(server.pactl({u"get-default-sink"_s}).trimmed(), u"headset"_s, 10'000);
        // Read again once the server agreed: the headset leads as the default.
        QTRY_COMPARE_WITH_TIMEOUT(outputs.names(), (QStringList{u"Headset (default)"_s, u"Speaker"_s}), 10'000);
    }

    void viewsCannotWriteTheOutputs()
    {
        Outputs outputs(std::make_unique<SilentSoundServer>());
        ReadOnlyStateCheck::assignFromView(outputs.feature.state(), "AudioOutputsState", "state.audioOutputVolume = 0.5");
        QCOMPARE(outputs.feature.state()->audioOutputVolume(), std::nullopt);
    }
};

} // namespace AudioOutputsFeatureTest

QTEST_GUILESS_MAIN(AudioOutputsFeatureTest::tst_AudioOutputsFeature)
#include "tst_AudioOutputsFeature.moc"
