#include "CorvaneServices/Media/MultimediaStreamPlayer.h"

#include "ModelUnderTest.h"
#include "PrivateSoundServer.h"
#include "ToneWav.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AdhanSoundTest {

/// The adhan heard: at the prayer's time the model plays the installed audio on Qt Multimedia
/// to a sound server of the test's own (a null speaker), and ends the adhan when the sound is
/// over. Skipped where pulseaudio, pactl or GStreamer cannot run.
class tst_AdhanSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), false);
        // The server's events as they come, heard from the start: a stream as short as the tone
        // can come and go between two looks at the list of streams on a busy machine. A client
        // that stays also keeps the server from leaving when idle while the model starts.
        if (m_server && PrivateSoundServer::missingToolsWithPactl().isEmpty())
            m_events = m_server->startPactl({u"subscribe"_s});
    }

    void cleanupTestCase()
    {
        if (m_events) {
            m_events->kill();
            m_events->waitForFinished();
        }
    }

    void playsAtThePrayerTime()
    {
        if (!m_server)
            QSKIP("no sound server to play to: pulseaudio is not installed or did not start");
        if (const QString missing = PrivateSoundServer::missingToolsWithPactl(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend here (GStreamer missing)");
        // Only this process speaks to this server; the subscription listens once it hears
        // another client arrive.
        QTRY_VERIFY_WITH_TIMEOUT((void(m_server->pactl({u"info"_s})), hears("Event 'new' on client")), 20'000);

        QTemporaryDir folder;
        const QString tone = folder.filePath(u"adhan-audio.wav"_s);
        QVERIFY(writeToneWav(tone, 1.0));

        ModelUnderTest test([&tone](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"prayer"_s});
            factory.defaults().set(u"adhanEnabled"_s, true);
            factory.defaults().set(u"adhanSoundURL"_s, QUrl::fromLocalFile(tone).toString());
            factory.players = [] { return std::make_unique<MultimediaStreamPlayer>(); };
        });
        AbstractAppModel &model = *test.model;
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
        QSignalSpy ends(model.prayer()->adhanSound(), &StreamPlayer::ended);
        QSignalSpy failures(model.prayer()->adhanSound(), &StreamPlayer::failed);
        // The speaker gets a stream.
        QTRY_VERIFY_WITH_TIMEOUT(hears("Event 'new' on sink-input"), 20'000);

        // The tone's end, not a failure, ends the adhan, takes its banner down and lets the
        // speaker go.
        QTRY_VERIFY_WITH_TIMEOUT(!model.prayer()->state()->adhanActivePrayer(), 20'000);
        QVERIFY(!ends.isEmpty());
        QCOMPARE(failures.count(), 0);
        QCOMPARE(model.systemBanners()->state()->systemEvent(), std::nullopt);
        QVERIFY(!model.prayer()->adhanSound());
        QTRY_VERIFY_WITH_TIMEOUT(hears("Event 'remove' on sink-input"), 20'000);
    }

private:
    /// Whether the server has reported `event` since the subscription started.
    bool hears(QByteArrayView event)
    {
        m_heard += m_events->readAllStandardOutput();
        return m_heard.contains(event);
    }

    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
    std::unique_ptr<QProcess> m_events; ///< pactl subscribe
    QByteArray m_heard;
};

} // namespace AdhanSoundTest

QTEST_MAIN(AdhanSoundTest::tst_AdhanSound)
#include "tst_AdhanSound.moc"
