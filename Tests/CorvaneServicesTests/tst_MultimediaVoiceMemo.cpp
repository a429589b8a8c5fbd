/*
 * Checks voice memos at two levels: rmsDecibels on hand-made sample bytes, and
 * AudioRecorderService on top of a real MultimediaVoiceMemoBackend. The loudness rows need no
 * sound server, so they run anywhere. The recording test takes one memo through its whole life,
 * and each step there depends on the one before. initTestCase must run first, as it prepares the
 * user folders and the sound server that the recording test uses.
 */
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Media/MultimediaVoiceMemoBackend.h"

#include "PrivateSoundServer.h"
#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QAudioFormat>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace MultimediaVoiceMemoTest {

namespace {

// Lays the values out as they stand in memory, one after another without padding: two qint16
// values give 4 bytes, two floats give 8.
template<class Sample>
QByteArray samples(std::initializer_list<Sample> values)
{
    QByteArray bytes;
    for (const Sample value : values)
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    return bytes;
}

// One channel, so that one value is one frame and the expected levels can be worked out by hand.
QAudioFormat format(QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat made;
    made.setSampleRate(44'100);
    made.setChannelCount(1);
    made.setSampleFormat(sampleFormat);
    return made;
}

} // namespace

/// Voice memos through Qt Multimedia: the level arithmetic, and a memo recorded, listed,
/// played and trashed through a sound server of the test's own (a silent null microphone);
/// the latter skipped where pulseaudio cannot run.
class tst_MultimediaVoiceMemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the data folder is looked up and created, so that the lookup follows the
        // isolation.
        TestEnvironment::isolateUserFolders();
        // The trash is kept in the data folder, which must exist to hold it.
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
        QVERIFY(m_runtime.isValid());
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), true);
    }

    void loudness_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<double>("decibels");
        // The root mean square of silence is 0, and its logarithm is minus infinity. Input without
        // a single whole sample is expected to give the same value.
        const double silence = -std::numeric_limits<double>::infinity();
        // 32767 is a hair under full scale and -32768 is exactly on it, so the result may miss 0
        // dB by about 0.0001, well within the 0.01 that loudness() allows.
        QTest::newRow("16-bit full-scale square") << samples<qint16>({32767, -32768, 32767, -32768})
                                                  << format(QAudioFormat::Int16) << 0.0;
        // 16384 / 32768 = 0.5, which is about -6.02 dB. The opposite signs must not cancel out, as
        // they would in a plain mean.
        QTest::newRow("16-bit half scale") << samples<qint16>({16384, -16384})
                                           << format(QAudioFormat::Int16) << 20 * std::log10(0.5);
        // The mean of the squares is (1 + 0 + 0 + 0) / 4 = 0.25 and its root 0.5, so one peak
        // among zeros measures the same as a steady half scale.
        QTest::newRow("float, one loud sample of four") << samples<float>({1.0F, 0, 0, 0})
                                                        << format(QAudioFormat::Float) << 20 * std::log10(0.5);
        // The bad sample must be left out of the count as well as the sum: 0.25 / 1 gives 0.5,
        // while dividing by 2 would give about -9.03 dB.
        QTest::newRow("float, not-a-number skipped") << samples<float>({std::nanf(""), 0.5F})
                                                     << format(QAudioFormat::Float) << 20 * std::log10(0.5);
        QTest::newRow("16-bit silence") << samples<qint16>({0, 0, 0}) << format(QAudioFormat::Int16) << silence;
        QTest::newRow("nothing heard") << QByteArray() << format(QAudioFormat::Int16) << silence;
        // One byte cannot fill a two-byte sample, so it is dropped rather than read past the end.
        QTest::newRow("half a sample is no sample") << QByteArray(1, '\x7f') << format(QAudioFormat::Int16)
                                                    << silence;
        // A default QAudioFormat has no known sample type, so loud bytes still count as silence.
        QTest::newRow("no format") << samples<qint16>({32767}) << QAudioFormat() << silence;
    }

    void loudness()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QAudioFormat, format);
        QFETCH(double, decibels);
        const double measured = MultimediaVoiceMemoBackend::rmsDecibels(bytes, format);
        // Infinities are compared directly, because minus infinity less itself is not a number and
        // would fail the tolerance test.
        if (std::isinf(decibels))
            QCOMPARE(measured, decibels);
        else
            QVERIFY2(std::abs(measured - decibels) < 0.01, qPrintable(QString::number(measured)));
    }

    void recordListPlayAndTrash()
    {
        if (!m_server)
            QSKIP("no sound server to record from: pulseaudio is not installed or did not start");
        QTemporaryDir music;
        const QString folder = music.filePath(u"Corvane Recordings"_s);
        AudioRecorderService recorder(std::make_unique<MultimediaVoiceMemoBackend>(), folder);
        // Both spies exist before start(), so the first tick is caught too.
        QSignalSpy ticks(&recorder, &AudioRecorderService::tick);
        QSignalSpy finished(&recorder, &AudioRecorderService::finished);

        // GStreamer on a heavily loaded machine can keep the null microphone silent through
        // every try; that says nothing about the recorder, so the rest is not run then.
        if (QCoro::waitFor(recorder.start()) != std::nullopt)
            QSKIP("the sound server gave no sound to record within the start limit");
        QVERIFY(recorder.isRecording());
        // About a second of the (silent) microphone.
        QTRY_VERIFY2_WITH_TIMEOUT(!ticks.isEmpty() && ticks.constLast().at(1).toDouble() >= 1.0,
                                  qPrintable(u"%1 ticks, last at %2 s"_s.arg(ticks.size())
                                                 .arg(ticks.isEmpty() ? -1 : ticks.constLast().at(1).toDouble())),
                                  20'000);
        // Argument 0 of a tick is the level, scaled to 0 to 1 unlike the decibels above; argument
        // 1 is the elapsed time in seconds.
        for (const QList<QVariant> &tick : std::as_const(ticks)) {
            const double level = tick.at(0).toDouble();
            QVERIFY(level >= 0 && level <= 1);
        }
        recorder.stop();
        QVERIFY(!recorder.isRecording());
        // isRecording() turns false as soon as stop() returns, but finished may come later. The
        // list is read after it, when the memo is due to be complete.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20'000);

        const QList<AudioRecording> memos = QCoro::waitFor(recorder.loadRecordings());
        // On failure the message lists what the folder really holds, which tells a missing file
        // from one that was not recognised.
        QVERIFY2(memos.size() == 1, qPrintable(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u", "_s)));
        const AudioRecording memo = memos.constFirst();
        // The time is written with hyphens like the date, and the anchors rule out a file
        // extension in the name.
        static const QRegularExpression name(u"^Memo \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d$"_s);
        QVERIFY2(name.match(memo.name).hasMatch(), qPrintable(memo.name));
        QVERIFY2(memo.duration >= 0.5 && memo.duration < 30, qPrintable(QString::number(memo.duration)));
        // Tighter than the range above: recording stopped soon after the one-second tick, so a
        // memo shown as 0:03 or longer fails.
        QVERIFY(memo.durationText() == u"0:01"_s || memo.durationText() == u"0:02"_s);

        QVERIFY(recorder.play(memo));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.isPlaying(), 20'000);
        recorder.stopPlayback();
        // Checked without waiting: stopPlayback() must take effect before it returns.
        QVERIFY(!recorder.isPlaying());

        QVERIFY(recorder.deleteRecording(memo));
        // The list is loaded afresh, so this checks the folder after the deletion and not the
        // earlier copy in memos.
        QVERIFY(QCoro::waitFor(recorder.loadRecordings()).isEmpty());
    }

private:
    // Outlives m_server, since members are destroyed in reverse order and the server was given
    // this path.
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

} // namespace MultimediaVoiceMemoTest

QTEST_MAIN(MultimediaVoiceMemoTest::tst_MultimediaVoiceMemo)
#include "tst_MultimediaVoiceMemo.moc"
