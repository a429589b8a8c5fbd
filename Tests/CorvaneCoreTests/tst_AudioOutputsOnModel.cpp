#include "CorvaneFeatures/AudioOutputs/AudioOutputsFeature.h"
#include "CorvaneFeatures/QuickToggles/QuickTogglesFeature.h"
#include "ModelUnderTest.h"
#include "PrivateSoundServer.h"
#include "TestEnvironment.h"

#include "CorvaneCore/State/PlatformAppModelFactory.h"
#include "CorvaneServices/Events/SystemEventService.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AudioOutputsOnModelTest {

/// The sound outputs in the whole application, against a sound server of the test's own
/// (skipped where pulseaudio cannot run).
class tst_AudioOutputsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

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

        const auto model = AbstractAppModel::create(std::make_unique<PlatformAppModelFactory>());
        model->systemEventService().start();
        AudioOutputsFeature &outputs = *model->audioOutputs();
        QTRY_VERIFY_WITH_TIMEOUT((outputs.refreshAudioOutputs(), outputs.state()->audioOutputs().size() == 1), 10'000);
        QCOMPARE(server.pactl({u"set-source-mute"_s, u"microphone"_s, u"1"_s}), QString());
        QTRY_VERIFY_WITH_TIMEOUT((model->quickToggles()->refreshQuickToggles(),
                                  model->quickToggles()->state()->quickToggles().microphoneMuted),
                                 10'000);

        const QString clients = server.pactl({u"list"_s, u"clients"_s});
        QCOMPARE(clients.count(u"application.name = \"Corvane\""_s), 1);
    }
};

} // namespace AudioOutputsOnModelTest

QTEST_GUILESS_MAIN(AudioOutputsOnModelTest::tst_AudioOutputsOnModel)
#include "tst_AudioOutputsOnModel.moc"
