#include "CorvaneServices/Media/PocketSphinxRecognizer.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvaneServices/Media/LiveTranscriber.h"
#include "CorvaneServices/Media/SpeechSampleConverter.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

/// A spoken sentence of common words and the words that carry its meaning.
constexpr auto spokenSentence = "the weather is nice today and the sun is shining";
const QStringList contentWords{u"weather"_s, u"nice"_s, u"today"_s, u"sun"_s, u"shining"_s};

/// The format and samples of a PCM WAV file; an invalid format when it is none.
struct SpokenWav {
    QAudioFormat format;
    QByteArray samples;
};

SpokenWav readSpokenWav(const QByteArray &file)
{
    SpokenWav wav;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return wav;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(file.constData() + at + 4));
        const qsizetype body = at + 8;
        if (body + size > file.size())
            break;
        if (id == "fmt " && size >= 16) {
            const char *fmt = file.constData() + body;
            if (qFromLittleEndian<quint16>(fmt) == 1 && qFromLittleEndian<quint16>(fmt + 14) == 16) {
                wav.format.setChannelCount(qFromLittleEndian<quint16>(fmt + 2));
                wav.format.setSampleRate(int(qFromLittleEndian<quint32>(fmt + 4)));
                wav.format.setSampleFormat(QAudioFormat::Int16);
            }
        } else if (id == "data") {
            wav.samples = file.mid(body, size);
        }
        at = body + size + (size % 2);
    }
    return wav;
}

/// An input that plays a recording as fast as it can, in the microphone's chunks, followed by
/// quiet room noise so the decoder hears the sentence end.
class RecordedSpeechInput final : public SpeechAudioSource
{
public:
    explicit RecordedSpeechInput(SpokenWav wav)
        : m_wav(std::move(wav))
    {
    }
    ~RecordedSpeechInput() override { close(); }

    [[nodiscard]] bool open(Sink sink) override
    {
        if (!m_wav.format.isValid())
            return false;
        m_stop = false;
        m_feeder = std::thread([this, sink = std::move(sink)] {
            SpeechSampleConverter converter(m_wav.format);
            QByteArray speech = converter.convert(m_wav.samples);
            QByteArray quiet(SpeechRecognizer::sampleRate * 2 * 2, Qt::Uninitialized); // two seconds
            auto *noise = reinterpret_cast<qint16 *>(quiet.data());
            for (qsizetype i = 0; i < quiet.size() / 2; ++i)
                noise[i] = qint16(QRandomGenerator::global()->bounded(-4, 5));
            speech += quiet;
            constexpr qsizetype chunk = 1024 * 2;
            for (qsizetype at = 0; at < speech.size() && !m_stop; at += chunk)
                sink(speech.mid(at, chunk));
        });
        return true;
    }
    void close() override
    {
        m_stop = true;
        if (m_feeder.joinable())
            m_feeder.join();
    }

    /// Seconds of speech in the recording.
    [[nodiscard]] double seconds() const
    {
        return double(m_wav.samples.size()) / m_wav.format.bytesPerFrame() / m_wav.format.sampleRate();
    }

private:
    SpokenWav m_wav;
    std::atomic<bool> m_stop = false;
    std::thread m_feeder;
};

} // namespace

class tst_PocketSphinxRecognizer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    SpokenWav m_wav;

private Q_SLOTS:
    void initTestCase()
    {
        if (PocketSphinxRecognizer().locales().isEmpty())
            QSKIP("pocketsphinx-en-us is not installed");
        const QString espeak = QStandardPaths::findExecutable(u"espeak-ng"_s);
        if (espeak.isEmpty())
            QSKIP("espeak-ng is not installed");
        QVERIFY(m_folder.isValid());
        const QString path = m_folder.filePath(u"sentence.wav"_s);
        QProcess speaker;
        // The voice pocketsphinx's US model follows best among espeak-ng's own.
        speaker.start(espeak, {u"-v"_s, u"en-us+f2"_s, u"-s"_s, u"140"_s, u"-w"_s, path, QString::fromLatin1(spokenSentence)});
        QVERIFY(speaker.waitForFinished(60000));
        QCOMPARE(speaker.exitCode(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_wav = readSpokenWav(file.readAll());
        QVERIFY(m_wav.format.isValid());
        // The recogniser takes 16 kHz: the speaker's own rate exercises the conversion.
        QCOMPARE(m_wav.format.sampleRate(), 22050);
    }

    void installedModelIsUSEnglish()
    {
        QCOMPARE(PocketSphinxRecognizer().locales(), QStringList{u"en_US"_s});
        QVERIFY(PocketSphinxRecognizer(m_folder.path()).locales().isEmpty());
    }

    void spokenSentenceBecomesGuessesThenCommittedText()
    {
        auto ownedInput = std::make_unique<RecordedSpeechInput>(m_wav);
        const double seconds = ownedInput->seconds();
        LiveTranscriber transcriber(std::make_unique<PocketSphinxRecognizer>(), std::move(ownedInput),
                                    SleepClock::system());
        QSignalSpy updates(&transcriber, &LiveTranscriber::updated);
        QSignalSpy failures(&transcriber, &LiveTranscriber::failed);
        auto contentWordsHeard = [](const QString &text) {
            const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
            return int(std::count_if(contentWords.begin(), contentWords.end(),
                                     [&words](const QString &word) { return words.contains(word); }));
        };
        auto committed = [&updates] {
            return updates.isEmpty() ? QString() : updates.constLast().at(0).toString();
        };

        // The first run loads the model; the second, with the model loaded, measures decoding.
        for (const bool warm : {false, true}) {
            updates.clear();
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(transcriber.start(u"en_US"_s, true), std::nullopt);
            QTRY_VERIFY_WITH_TIMEOUT(contentWordsHeard(committed()) >= 2 || !failures.isEmpty(), 120000);
            const qint64 elapsed = clock.elapsed();
            QCOMPARE(failures.size(), 0);

            bool guessed = false;
            for (const QList<QVariant> &update : updates)
                guessed = guessed || (update.at(0).toString().isEmpty() && !update.at(1).toString().isEmpty());
            QVERIFY2(guessed, "no guess came before the text was committed");

            const QString text = transcriber.stop();
            QVERIFY2(contentWordsHeard(text) >= 2, qPrintable(u"heard \"%1\""_s.arg(text)));
            qInfo("%s run: \"%s\" from %.1f s of speech in %.2f s, real-time factor %.2f",
                  warm ? "warm" : "cold", qPrintable(text), seconds, double(elapsed) / 1000.0,
                  double(elapsed) / 1000.0 / seconds);
        }
    }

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

QTEST_GUILESS_MAIN(tst_PocketSphinxRecognizer)
#include "tst_PocketSphinxRecognizer.moc"
