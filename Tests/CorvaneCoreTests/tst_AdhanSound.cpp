#include "CorvaneServices/Media/MultimediaStreamPlayer.h"

#include "ModelUnderTest.h"
#include "PrivateSoundServer.h"
#include "ToneWav.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AdhanSoundTest {

/// The adhan heard: at the prayer's time the model plays the installed audio on Qt Multimedia
/// to a sound server of the test's own (a null speaker), and ends the adhan when the sound is
/// over. Skipped where pulseaudio or GStreamer cannot run.
class tst_AdhanSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), false);
    }

    void playsAtThePrayerTime()
    {
        if (!m_server)
            QSKIP("no sound server to play to: pulseaudio is not installed or did not start");
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend here (GStreamer missing)");
        QTemporaryDir folder;
        const QString tone = folder.filePath(u"adhan-audio.wav"_s);
        QVERIFY(writeToneWav(tone, 1.0));

        ModelUnderTest test([&tone](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"prayer"_s});
            factory.defaults().set(u"adhanEnabled"_s, true);
            factory.defaults().set(u"adhanSoundURL"_s, QUrl::fromLocalFile(tone).toString());
            factory.players = [] { return std::make_unique<MultimediaStreamPlayer>(); };
        });
        AppModel &model = *test.model;
        PrayerSchedule day;
        day.date = u"2026-03-01"_s;
        day.times = {PrayerTime{.name = u"Asr"_s,
                                .value = u"09:31"_s,
                                .scheduledAt = FakeAppModelFactory::origin().addSecs(60)}};
        model.start();
        test.settleAndForget();
        // After the start-up refreshes, which take down a schedule no cache holds.
        model.prayer()->state()->setPrayer(day);
        AsyncTestSupport::settle();
        QVERIFY(!model.prayer()->state()->adhanActivePrayer());

        test.factory->manualClock.advance(60);
        AsyncTestSupport::settle();
        QVERIFY(model.prayer()->state()->adhanActivePrayer());
        QVERIFY(model.prayer()->adhanSound());
        // The speaker gets a stream; only this process speaks to this server.
        QTRY_VERIFY_WITH_TIMEOUT(!m_server->pactl({u"list"_s, u"short"_s, u"sink-inputs"_s}).trimmed().isEmpty(),
                                 20'000);
        QVERIFY(!model.prayer()->adhanSound()->hasFailed());

        // The tone's end ends the adhan and takes its banner down.
        QTRY_VERIFY_WITH_TIMEOUT(!model.prayer()->state()->adhanActivePrayer(), 20'000);
        QCOMPARE(model.systemBanners()->state()->systemEvent(), std::nullopt);
        QVERIFY(!model.prayer()->adhanSound());
    }

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace AdhanSoundTest

QTEST_MAIN(AdhanSoundTest::tst_AdhanSound)
#include "tst_AdhanSound.moc"
