/*
 * Drives a MultimediaStreamPlayer through the StreamPlayer signals and getters, checking the item
 * numbers it hands out, what it reports and the state it ends in. initTestCase runs before the
 * tests and leaves one sound server in m_server for them to share. The two playback tests skip
 * when that pointer is null, while numbersItems runs regardless because it never waits for sound.
 * Each test makes its own player and temporary folder, so item numbers start again from 0.
 */
#include "CorvaneServices/Media/MultimediaStreamPlayer.h"
#include "PrivateSoundServer.h"
#include "ToneWav.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace MultimediaStreamPlayerTest {

/// The player on Qt Multimedia, through a sound server of the test's own (a null speaker):
/// a short tone loads, plays to its end, and a missing file fails; skipped where GStreamer
/// or pulseaudio cannot run.
class tst_MultimediaStreamPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // A null server does not fail the set-up: the tests that need sound check the pointer and
        // skip.
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), false);
    }

    void numbersItems()
    {
        MultimediaStreamPlayer player;
        QCOMPARE(player.item(), StreamPlayer::Item(0));
        QVERIFY(qobject_cast<QMediaPlayer *>(player.videoSource()));
        player.play(); // nothing to play
        QVERIFY(!player.isPlaying());
        QTemporaryDir folder;
        const QUrl tone = QUrl::fromLocalFile(folder.filePath(u"tone.wav"_s));
        // The file is never written, yet each call takes a new number, even for the same address.
        // The empty address then gives 0, not 3.
        QCOMPARE(player.setSource(tone), StreamPlayer::Item(1));
        QCOMPARE(player.setSource(tone), StreamPlayer::Item(2));
        QCOMPARE(player.setSource(QUrl()), StreamPlayer::Item(0));
        QCOMPARE(player.item(), StreamPlayer::Item(0));
    }

    void playsAShortToneToItsEnd()
    {
        if (!m_server)
            QSKIP("no sound server to play to: pulseaudio is not installed or did not start");
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend here (GStreamer missing)");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"tone.wav"_s);
        QVERIFY(writeToneWav(path, 0.3));

        MultimediaStreamPlayer player;
        // The spies are attached before setSource, so a signal sent while loading is not missed.
        QSignalSpy ready(&player, &StreamPlayer::ready);
        QSignalSpy ended(&player, &StreamPlayer::ended);
        QSignalSpy failed(&player, &StreamPlayer::failed);
        const StreamPlayer::Item item = player.setSource(QUrl::fromLocalFile(path));
        player.setVolume(0.2);
        player.play();
        QVERIFY(player.isPlaying());

        // Waiting for either signal lets a failure end the wait at once and be named by the next
        // line, instead of running into the 20-second limit.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() || !failed.isEmpty(), 20'000);
        QVERIFY2(failed.isEmpty(), "the tone failed to play");
        QVERIFY(!ready.isEmpty());
        // The first argument of the first emission is the item number, which ties the signal to
        // this setSource call.
        QCOMPARE(ready.constFirst().constFirst().value<StreamPlayer::Item>(), item);
        QCOMPARE(ended.constFirst().constFirst().value<StreamPlayer::Item>(), item);
        QVERIFY(!player.isPlaying());
        QVERIFY(!player.hasFailed());
    }

    void missingFileFails()
    {
        if (!m_server)
            QSKIP("no sound server to play to: pulseaudio is not installed or did not start");
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend here (GStreamer missing)");
        QTemporaryDir folder;
        MultimediaStreamPlayer player;
        QSignalSpy failed(&player, &StreamPlayer::failed);
        const StreamPlayer::Item item = player.setSource(QUrl::fromLocalFile(folder.filePath(u"missing.wav"_s)));
        player.play();

        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 20'000);
        // One bad source must be reported once, although both setSource and play were called on
        // it.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().value<StreamPlayer::Item>(), item);
        QVERIFY(player.hasFailed());
        QVERIFY(!player.isPlaying());
    }

private:
    // Declared before m_server so that it is destroyed after it: the server was started on this
    // folder's path.
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace MultimediaStreamPlayerTest

QTEST_MAIN(MultimediaStreamPlayerTest::tst_MultimediaStreamPlayer)
#include "tst_MultimediaStreamPlayer.moc"
