/*
 * Plays real media through MultimediaStreamPlayer and judges the result from recorded signals and
 * delivered frames. A PlaybackRecord is attached to a new player before its source is set, and the
 * test then spins the event loop until a frame, an end or a failure is reported. A failure
 * therefore ends the wait at once instead of using up the timeout. Pictures leave the player
 * through its videoSource, where VideoFrameFanOut passes them to the attached sinks. The sound
 * server is started once and shared by the tests, and init skips them when it or a media backend
 * is absent.
 */
#include "CorvaneServices/Media/MultimediaStreamPlayer.h"
#include "CorvaneServices/Media/VideoFrameFanOut.h"

#include "LoopbackHttpServer.h"
#include "PrivateSoundServer.h"
#include "ToneWav.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace M3URealPlaybackTest {

namespace {

// The macro must expand to a string literal, since QStringLiteral builds its data at compile time.
const QString fixtures = QStringLiteral(CORVANE_TEST_DATA_DIR);

// A file that cannot be opened gives the same empty array as an empty file, so callers test
// isEmpty to catch a missing fixture before they play it.
QByteArray readFixture(const QString &name)
{
    QFile file(fixtures + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What one player reported about its item.
struct PlaybackRecord {
    // Build this before setSource and play: a QSignalSpy records only what is emitted after it was
    // constructed.
    explicit PlaybackRecord(StreamPlayer &player)
        : ready(&player, &StreamPlayer::ready)
        , ended(&player, &StreamPlayer::ended)
        , failed(&player, &StreamPlayer::failed)
        , video(&player, &StreamPlayer::hasVideoChanged)
    {
    }
    // Looks through all reports rather than the last, so a picture that was announced and later
    // withdrawn still counts. The flag is the signal's second argument, hence index 1.
    [[nodiscard]] bool sawVideo() const
    {
        for (const QList<QVariant> &report : video) {
            if (report.at(1).toBool())
                return true;
        }
        return false;
    }
    QSignalSpy ready;
    QSignalSpy ended;
    QSignalSpy failed;
    QSignalSpy video;
};

} // namespace

/// Real playback of what a playlist lists, on Qt Multimedia through a sound server of the
/// test's own: a short sound file, a tiny video file whose frames reach two views at once
/// through the fan-out, and a two-segment HLS stream from files and from a loopback server.
/// Skipped where GStreamer or pulseaudio cannot run.
class tst_M3URealPlayback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // A null server is no failure here; init turns it into a skip.
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), false);
        // A failed check in initTestCase stops the test functions from running, so missing fixture
        // data shows up here and not as a playback error.
        QVERIFY(!readFixture(u"clip.ts"_s).isEmpty());
    }

    // Qt Test calls this before each test function and data row, and a QSKIP here skips that one.
    void init()
    {
        if (!m_server)
            QSKIP("no sound server to play to: pulseaudio is not installed or did not start");
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend here (GStreamer missing)");
    }

    void soundFilePlaysWithoutPicture()
    {
        // Declared before the player, so it is destroyed after it and the sound file stays on disk
        // while the player may have it open.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"tone.wav"_s);
        QVERIFY(writeToneWav(path, 0.3));
        MultimediaStreamPlayer player;
        PlaybackRecord record(player);
        player.setSource(QUrl::fromLocalFile(path));
        player.setVolume(0.1);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(!record.ended.isEmpty() || !record.failed.isEmpty(), 20'000);
        QVERIFY(record.failed.isEmpty());
        QVERIFY(!record.ready.isEmpty());
        // A report that says there is no picture is allowed; only one with a true flag fails.
        QVERIFY(!record.sawVideo());
    }

    // The card and the pop-out window show one player: both views get its frames, and a view
    // that detaches (a hidden window) gets none after.
    void videoFileReachesTwoViews()
    {
        MultimediaStreamPlayer player;
        PlaybackRecord record(player);
        VideoFrameFanOut *fanOut = VideoFrameFanOut::of(player.videoSource());
        QVERIFY(fanOut);
        // Asking again for the same source must give the same fan-out, or views attached from
        // different places would not share one list of targets.
        QCOMPARE(VideoFrameFanOut::of(player.videoSource()), fanOut);
        QVideoSink card;
        QVideoSink window;
        QSignalSpy cardFrames(&card, &QVideoSink::videoFrameChanged);
        QSignalSpy windowFrames(&window, &QVideoSink::videoFrameChanged);
        fanOut->attach(&card);
        fanOut->attach(&window);
        // The second attach is deliberate: a duplicate must not be counted, so the total stays at
        // 2 and the single detach below brings it to 1.
        fanOut->attach(&window);
        QCOMPARE(fanOut->targetCount(), 2);

        player.setSource(QUrl::fromLocalFile(fixtures + u"/clip.ts"_s));
        player.setVolume(0);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(!windowFrames.isEmpty() || !record.failed.isEmpty(), 20'000);
        QVERIFY(record.failed.isEmpty());
        // The picture flag has its own wait because the first frame may arrive before the flag is
        // reported. The card gets no wait: once the window has a frame, the card must have one
        // too.
        QTRY_VERIFY_WITH_TIMEOUT(record.sawVideo(), 10'000);
        QVERIFY(!cardFrames.isEmpty());
        QCOMPARE(card.videoFrame().size(), QSize(64, 48));
        QCOMPARE(window.videoFrame().size(), QSize(64, 48));

        fanOut->detach(&window);
        QCOMPARE(fanOut->targetCount(), 1);
        // Both counts are taken with no event-loop wait since the detach, so they are the baseline
        // for what arrives afterwards.
        const qsizetype windowSeen = windowFrames.size();
        const qsizetype cardSeen = cardFrames.size();
        // Waits for at least three more card frames, for example 8 when 5 had been seen, which
        // shows that frames still flow while the window gets none. The clip is tiny and may end
        // first, so its end is accepted too.
        QTRY_VERIFY_WITH_TIMEOUT(cardFrames.size() > cardSeen + 2 || !record.ended.isEmpty(), 20'000);
        QCOMPARE(windowFrames.size(), windowSeen);
        QTRY_VERIFY_WITH_TIMEOUT(!record.ended.isEmpty(), 20'000);
    }

    void hlsStream_data()
    {
        QTest::addColumn<bool>("overHttp");
        QTest::newRow("from files") << false;
        QTest::newRow("from a loopback server") << true;
    }

    // A two-segment HLS stream plays to its end with a picture. Channel rules refuse plain
    // http, so the loopback server is played by the player directly.
    void hlsStream()
    {
        QFETCH(bool, overHttp);
        // Declared before the player so that it outlives it. In the row that plays from files it
        // never listens.
        LoopbackHttpServer server;
        QUrl source = QUrl::fromLocalFile(fixtures + u"/hls/stream.m3u8"_s);
        if (overHttp) {
            QVERIFY(server.listen());
            // The playlist and its segments share the folder /live/ as they share hls/ on disk, so
            // segment names relative to the playlist resolve in both rows.
            for (const QString &name : {u"stream.m3u8"_s, u"segment0.ts"_s, u"segment1.ts"_s}) {
                LoopbackHttpServer::Response response;
                response.body = readFixture(u"hls/"_s + name);
                QVERIFY(!response.body.isEmpty());
                const QByteArray type = name.endsWith(u".m3u8") ? QByteArray("application/vnd.apple.mpegurl")
                                                                : QByteArray("video/mp2t");
                response.headers.append({QByteArray("Content-Type"), type});
                server.route("GET", u"/live/"_s + name, response);
            }
            source = server.url(u"/live/stream.m3u8");
        }
        MultimediaStreamPlayer player;
        PlaybackRecord record(player);
        QVideoSink view;
        QSignalSpy frames(&view, &QVideoSink::videoFrameChanged);
        // Attached before the source is set, so the first frames are counted as well.
        VideoFrameFanOut::of(player.videoSource())->attach(&view);
        player.setSource(source);
        player.setVolume(0);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(!record.ended.isEmpty() || !record.failed.isEmpty(), 30'000);
        QVERIFY2(record.failed.isEmpty(), "the HLS stream failed to play");
        QVERIFY(!record.ready.isEmpty());
        QVERIFY(record.sawVideo());
        QVERIFY(!frames.isEmpty());
        if (overHttp) {
            QStringList asked;
            for (const LoopbackRequest &request : server.requests())
                asked.append(request.path);
            // A request for the second segment shows that the player went on past the first. On
            // failure the paths it did ask for are printed.
            QVERIFY2(asked.contains(u"/live/segment1.ts"_s), qPrintable(asked.join(u", ")));
        }
    }

private:
    // Must stay above m_server: members are destroyed in reverse order, so the server goes before
    // the directory it was started in.
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace M3URealPlaybackTest

QTEST_MAIN(M3URealPlaybackTest::tst_M3URealPlayback)
#include "tst_M3URealPlayback.moc"
