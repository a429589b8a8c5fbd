/*
 * Opens the microphone source, records the size of each chunk its callback receives, closes it and
 * checks that the chunks had one fixed size and have stopped, then opens it a second time. The
 * private sound server has to be up before the source opens; without one the test is skipped.
 */
#include "CorvaneServices/Media/MicrophoneSpeechSource.h"

#include "PrivateSoundServer.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace MicrophoneSpeechSourceTest {

/// The microphone of the transcriber, on a sound server of the test's own whose (silent) null
/// microphone is the default input; skipped where pulseaudio cannot run.
class tst_MicrophoneSpeechSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The directory must exist before its path is handed to the server.
        QVERIFY(m_runtime.isValid());
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), true);
    }

    void deliversSpeechChunksUntilClosed()
    {
        if (!m_server)
            QSKIP("no sound server to listen to: pulseaudio is not installed or did not start");
        MicrophoneSpeechSource source;
        QSignalSpy failures(&source, &SpeechAudioSource::failed);
        // The callback may run outside the test's thread, so the list is locked and the counters
        // are atomic.
        std::mutex mutex;
        QList<qsizetype> sizes;
        std::atomic<bool> closed = false;
        std::atomic<int> afterClose = 0;
        QVERIFY(source.open([&](const QByteArray &chunk) {
            if (closed)
                ++afterClose;
            const std::lock_guard lock(mutex);
            sizes.append(chunk.size());
        }));
        // Half a second of 16 kHz mono speech audio.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     const std::lock_guard lock(mutex);
                                     // Eight chunks of 1024 samples at 16 kHz make 0.512 seconds.
                                     return sizes.size() >= 8;
                                 }()),
                                 20'000);
        source.close();
        // Set only after close() has returned, so a chunk delivered while closing is not counted
        // as late.
        closed = true;
        {
            const std::lock_guard lock(mutex);
            // 1024 samples of two bytes each, 2048 bytes.
            for (const qsizetype size : std::as_const(sizes))
                QCOMPARE(size, 1024 * 2);
        }
        // A source still running would deliver about three 64 ms chunks in this time.
        QTest::qWait(200);
        QCOMPARE(afterClose.load(), 0);
        QCOMPARE(failures.size(), 0);

        // The same source opens again.
        std::atomic<int> again = 0;
        QVERIFY(source.open([&](const QByteArray &) { ++again; }));
        QTRY_VERIFY_WITH_TIMEOUT(again > 0, 20'000);
        source.close();
    }

private:
    // Declared before the server, so the directory is removed only after the server is destroyed.
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace MicrophoneSpeechSourceTest

QTEST_GUILESS_MAIN(MicrophoneSpeechSourceTest::tst_MicrophoneSpeechSource)
#include "tst_MicrophoneSpeechSource.moc"
