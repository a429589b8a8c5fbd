#include "CorvaneServices/Media/MultimediaStreamPlayer.h"

#include "PrivateSoundServer.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// A mono 16-bit WAV file of a quiet tone lasting `seconds`.
bool writeTone(const QString &path, double seconds)
{
    constexpr quint32 rate = 8000;
    const auto frames = quint32(seconds * rate);
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (quint32 frame = 0; frame < frames; ++frame)
        out << qint16(2000 * std::sin(2 * M_PI * 440 * frame / rate));

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    header << quint32(36 + samples.size());
    header.writeRawData("WAVEfmt ", 8);
    header << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    header.writeRawData("data", 4);
    header << quint32(samples.size());
    file += samples;

    QFile wav(path);
    return wav.open(QIODevice::WriteOnly) && wav.write(file) == file.size();
}

} // namespace

/// The player on Qt Multimedia, through a sound server of the test's own (a null speaker):
/// a short tone loads, plays to its end, and a missing file fails; skipped where GStreamer
/// or pulseaudio cannot run.
class tst_MultimediaStreamPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (PrivateSoundServer::program().isEmpty())
            return;
        QVERIFY(m_runtime.isValid());
        m_server = std::make_unique<PrivateSoundServer>(m_runtime.path());
        qputenv("PULSE_SERVER", m_server->address());
        if (!m_server->start(false))
            m_server.reset();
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
        QVERIFY(writeTone(path, 0.3));

        MultimediaStreamPlayer player;
        QSignalSpy ready(&player, &StreamPlayer::ready);
        QSignalSpy ended(&player, &StreamPlayer::ended);
        QSignalSpy failed(&player, &StreamPlayer::failed);
        const StreamPlayer::Item item = player.setSource(QUrl::fromLocalFile(path));
        player.setVolume(0.2);
        player.play();
        QVERIFY(player.isPlaying());

        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() || !failed.isEmpty(), 20'000);
        QVERIFY2(failed.isEmpty(), "the tone failed to play");
        QVERIFY(!ready.isEmpty());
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
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().value<StreamPlayer::Item>(), item);
        QVERIFY(player.hasFailed());
        QVERIFY(!player.isPlaying());
    }

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

QTEST_MAIN(tst_MultimediaStreamPlayer)
#include "tst_MultimediaStreamPlayer.moc"
