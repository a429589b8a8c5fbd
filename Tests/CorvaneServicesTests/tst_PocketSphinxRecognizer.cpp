/*
 * Runs the PocketSphinx recogniser through LiveTranscriber on a synthesised sentence instead of a
 * microphone. initTestCase makes the recording once, and each transcriber gets an input with its
 * own copy, which feeds converted samples to the sink from a separate thread. Results come back
 * through the updated signal, whose first argument is the committed text and whose second is the
 * current guess. The tests follow that signal through a full decode, a stop and restart, and
 * destruction in the middle of the work.
 */
#include "CorvaneServices/Media/PocketSphinxRecognizer.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvaneServices/Media/LiveTranscriber.h"
#include "CorvaneServices/Media/SpeechSampleConverter.h"

#include "SpokenSentence.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace PocketSphinxRecognizerTest {

namespace {

/// An input that plays a recording as fast as it can, in the microphone's chunks, followed by
/// quiet room noise so the decoder hears the sentence end.
class RecordedSpeechInput final : public SpeechAudioSource
{
public:
    explicit RecordedSpeechInput(SpokenSentence::Wav wav)
        : m_wav(std::move(wav))
    {
    }
    // Destroying a std::thread that is still joinable ends the process, so the feeder is joined
    // here even if nobody called close().
    ~RecordedSpeechInput() override { close(); }

    // Returns at once while the feeder goes on calling the sink from its own thread. A second
    // open() needs a close() in between, because assigning to a joinable std::thread also ends the
    // process.
    [[nodiscard]] bool open(Sink sink) override
    {
        if (!m_wav.format.isValid())
            return false;
        // Cleared before the thread starts: close() leaves the flag set, and a reopened input
        // would otherwise end without sending a chunk.
        m_stop = false;
        m_feeder = std::thread([this, sink = std::move(sink)] {
            SpeechSampleConverter converter(m_wav.format);
            QByteArray speech = converter.convert(m_wav.samples);
            // The noise is made at the recogniser's rate, not the recording's, because it is
            // appended after conversion.
            speech += SpokenSentence::quietRoom(2.0, SpeechRecognizer::sampleRate);
            // Counted in bytes: 1024 samples of two bytes each are 2048 bytes, or 64 ms at 16 kHz.
            // The last chunk may be shorter, since mid() stops at the end of the data.
            constexpr qsizetype chunk = 1024 * 2;
            for (qsizetype at = 0; at < speech.size() && !m_stop; at += chunk)
                sink(speech.mid(at, chunk));
        });
        return true;
    }
    // Waits for a sink call in progress, so no samples arrive after it returns. It may be called
    // repeatedly or without open(), but not from within the sink, where the feeder would be
    // joining itself.
    void close() override
    {
        m_stop = true;
        if (m_feeder.joinable())
            m_feeder.join();
    }

    /// Seconds of speech in the recording.
    [[nodiscard]] double seconds() const { return m_wav.seconds(); }

private:
    SpokenSentence::Wav m_wav;
    // Written by the closing thread while the feeder reads it, hence atomic.
    std::atomic<bool> m_stop = false;
    std::thread m_feeder;
};

} // namespace

class tst_PocketSphinxRecognizer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    SpokenSentence::Wav m_wav;

private Q_SLOTS:
    // A skip in initTestCase skips the whole class, so the tests below can rely on a model and a
    // valid recording.
    void initTestCase()
    {
        if (PocketSphinxRecognizer().locales().isEmpty())
            QSKIP("pocketsphinx-en-us is not installed");
        if (QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty())
            QSKIP("espeak-ng is not installed");
        QVERIFY(m_folder.isValid());
        m_wav = SpokenSentence::speak(m_folder.filePath(u"sentence.wav"_s));
        QVERIFY(m_wav.format.isValid());
        // The recogniser takes 16 kHz: the speaker's own rate exercises the conversion.
        QCOMPARE(m_wav.format.sampleRate(), 22050);
    }

    void installedModelIsUSEnglish()
    {
        QCOMPARE(PocketSphinxRecognizer().locales(), QStringList{u"en_US"_s});
        // The temporary folder holds no model, so a recogniser pointed at it must offer no
        // locales.
        QVERIFY(PocketSphinxRecognizer(m_folder.path()).locales().isEmpty());
    }

    void localeWithoutLanguageStartsWithTheInstalledModel()
    {
        LiveTranscriber transcriber(std::make_unique<PocketSphinxRecognizer>(),
                                    std::make_unique<RecordedSpeechInput>(m_wav), SleepClock::system());
        QCOMPARE(transcriber.startingLocale(u"C"_s), u"en_US"_s);
    }

    void spokenSentenceBecomesGuessesThenCommittedText()
    {
        auto ownedInput = std::make_unique<RecordedSpeechInput>(m_wav);
        // Read before the input is moved into the transcriber, after which ownedInput is null.
        const double seconds = ownedInput->seconds();
        LiveTranscriber transcriber(std::make_unique<PocketSphinxRecognizer>(), std::move(ownedInput),
                                    SleepClock::system());
        QSignalSpy updates(&transcriber, &LiveTranscriber::updated);
        QSignalSpy failures(&transcriber, &LiveTranscriber::failed);
        auto committed = [&updates] {
            return updates.isEmpty() ? QString() : updates.constLast().at(0).toString();
        };

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(transcriber.start(u"en_US"_s, true), std::nullopt);
        // A failure also ends the wait, so it is reported by the next check rather than after 90
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(SpokenSentence::contentWordsHeard(committed()) >= 2 || !failures.isEmpty(), 90000);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(failures.size(), 0);

        bool guessed = false;
        int guesses = 0;
        for (const QList<QVariant> &update : updates) {
            // Counts as an early guess only while the committed text is still empty.
            guessed = guessed || (update.at(0).toString().isEmpty() && !update.at(1).toString().isEmpty());
            guesses += update.at(1).toString().isEmpty() ? 0 : 1;
        }
        QVERIFY2(guessed, "no guess came before the text was committed");
        // At most four guesses a second of audio (the sentence and the quiet after it),
        // whatever the pace the audio comes at.
        QVERIFY2(guesses <= int((seconds + 2) * 4) + 1, qPrintable(QString::number(guesses)));

        const QString text = transcriber.stop();
        QVERIFY2(SpokenSentence::contentWordsHeard(text) >= 2, qPrintable(u"heard \"%1\""_s.arg(text)));
        // The factor divides the time taken by the speech alone, without the two seconds of quiet:
        // 6 s spent on 3 s of speech gives 2.00.
        qInfo("heard \"%s\" from %.1f s of speech in %.2f s, real-time factor %.2f", qPrintable(text), seconds,
              double(elapsed) / 1000.0, double(elapsed) / 1000.0 / seconds);
    }

    // A transcriber stopped and started again decodes anew on the model it has loaded. Each run
    // ends at its first guess: the whole sentence is decoded once, above, as a slow machine has
    // the time for only one.
    void startsAgainAfterStop()
    {
        LiveTranscriber transcriber(std::make_unique<PocketSphinxRecognizer>(),
                                    std::make_unique<RecordedSpeechInput>(m_wav), SleepClock::system());
        QSignalSpy updates(&transcriber, &LiveTranscriber::updated);
        QSignalSpy failures(&transcriber, &LiveTranscriber::failed);
        auto guessed = [&updates] {
            return std::any_of(updates.cbegin(), updates.cend(),
                               [](const QList<QVariant> &update) { return !update.at(1).toString().isEmpty(); });
        };
        for (int run = 0; run < 2; ++run) {
            // Drops the updates of the previous run, whose guess would otherwise satisfy the
            // second wait immediately.
            updates.clear();
            QCOMPARE(transcriber.start(u"en_US"_s, true), std::nullopt);
            QTRY_VERIFY_WITH_TIMEOUT(guessed() || !failures.isEmpty(), 60000);
            QCOMPARE(failures.size(), 0);
            static_cast<void>(transcriber.stop());
        }
    }

    // The counter lives outside the inner block so that it outlasts the transcriber. No events are
    // processed before the block ends, and processEvents() afterwards would deliver any update
    // still queued, so zero shows that nothing was emitted during start or after destruction.
    void destroyedWhileDecodingJoinsTheWorker()
    {
        int received = 0;
        {
            LiveTranscriber transcriber(std::make_unique<PocketSphinxRecognizer>(),
                                        std::make_unique<RecordedSpeechInput>(m_wav), SleepClock::system());
            QObject::connect(&transcriber, &LiveTranscriber::updated, [&received] { ++received; });
            QCOMPARE(transcriber.start(u"en_US"_s, true), std::nullopt);
        }
        QCoreApplication::processEvents();
        QCOMPARE(received, 0);
    }
};

} // namespace PocketSphinxRecognizerTest

QTEST_GUILESS_MAIN(PocketSphinxRecognizerTest::tst_PocketSphinxRecognizer)
#include "tst_PocketSphinxRecognizer.moc"
