/*
 * Runs the voice memo feature against a real recorder service whose microphone and speaker are
 * replaced by a fake backend writing to a temporary folder. A toggle or refresh goes from the
 * feature to the recorder and its backend; the tests then read the result from the feature's
 * state, its meter and the names the backend noted. Starting a recording and loading the list
 * finish later, so those results are waited for, while stopping, deleting and the playing mark are
 * checked right after the call. Time for the playing mark comes from the context's clock, which
 * moves only when a test advances it.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"
#include "TestEnvironment.h"

#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Media/VoiceMemoBackend.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace VoiceMemoFeatureTest {

namespace {

/// A microphone and speaker in memory: a recording writes a few bytes to its file, a start can
/// be held until the test lets it go, and playing only notes the file.
class MemoBackend final : public VoiceMemoBackend
{
public:
    bool input = true;
    // Read when a start begins, so a test must set it before the toggle that starts the recording.
    bool holdStart = false;
    // Holds bare file names, so it can be compared directly with memoNames(); `played` keeps the
    // full paths.
    QStringList starts;
    QStringList played;

    // Wakes a start that is still held. The liveness guard ends first, so the woken start finds
    // its token dead and returns false before it opens a file.
    ~MemoBackend() override
    {
        m_liveness.end();
        m_held.set();
    }
    bool hasInput() const override { return input; }
    // The path is taken by value because the coroutine may be suspended while held, and a
    // reference to the caller's string could dangle by then.
    QCoro::Task<bool> startRecording(QString path) override
    {
        starts.append(QFileInfo(path).fileName());
        // Taken before the wait and kept in the coroutine's own frame, so it can still be asked
        // after the wait, when the backend itself may be gone.
        const LivenessToken alive = m_liveness.token();
        if (holdStart)
            co_await m_held.wait();
        if (!alive)
            co_return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            co_return false;
        file.write("memo");
        co_return true;
    }
    void release() { m_held.set(); }
    // Reports the end inside the call itself, which is why a test can check the stopped state
    // right after the toggle without waiting.
    void stopRecording() override { Q_EMIT recordingFinished(); }
    // Stays at zero, as does the decibel reading; tests that need meter values emit the recorder's
    // tick with their own numbers.
    double recordedSeconds() const override { return 0; }
    double takeInputDecibels() override { return 0; }
    bool play(const QString &path) override
    {
        played.append(path);
        return true;
    }
    void stopPlayback() override { }
    // False even after play(), so it cannot be what keeps a mark up: the 30-second memo below is
    // still expected to be marked one second in.
    bool isPlaying() const override { return false; }

private:
    OneShotEvent m_held;
    LivenessGuard m_liveness;
};

/// The feature on a real recorder that records into a folder of its own through the backend
/// above; the memos it shows in the file manager are noted.
struct MemoFlow {
    QTemporaryDir root;
    // Built from `root`, which must therefore be declared first. Only the path is formed here;
    // addMemo() creates the folder when it needs it.
    QString folder = root.filePath(u"Music/Corvane Recordings"_s);
    FeatureTestContext context;
    // Not owned: the recorder holds the backend, so this pointer is good only while the recorder
    // lives.
    MemoBackend *backend = nullptr;
    std::unique_ptr<AudioRecorderService> recorder;
    // Declared after the recorder it refers to, so it is destroyed first and never outlives it.
    std::unique_ptr<VoiceMemoFeature> feature;
    QList<QUrl> revealed;
    QStringList privacy;
    /// Told each operation as it starts, after it is traced.
    std::function<void(QLatin1StringView)> onTrace;

    // Wires backend, recorder and feature in that order, since each one needs the one before. The
    // callbacks capture `this`, so the flow has to stay where it was built.
    MemoFlow()
    {
        auto made = std::make_unique<MemoBackend>();
        // The plain pointer has to be taken before the move below, which leaves `made` empty.
        backend = made.get();
        recorder = std::make_unique<AudioRecorderService>(std::move(made), folder);
        FeatureContext traced = context.context();
        // Replaces the context's own trace callback, so it must append to `traced` itself or the
        // tests comparing that list would find nothing there.
        traced.trace = [this](QLatin1StringView operation) {
            context.traced.append(operation);
            if (onTrace)
                onTrace(operation);
        };
        feature = std::make_unique<VoiceMemoFeature>(std::move(traced), VoiceMemoServices{
            .recorder = *recorder,
            .reveal = [this](const QUrl &file) { revealed.append(file); },
        });
        QObject::connect(&context.requests, &FeatureRequests::privacySettingsRequested,
                         [this](const QString &anchor) { privacy.append(anchor); });
    }

    [[nodiscard]] VoiceMemoState &state() const { return *feature->state(); }
    /// A memo file of `name` in the folder, last changed at `modified`.
    AudioRecording addMemo(const QString &name, const QDateTime &modified = QDateTime::currentDateTimeUtc(),
                           double duration = 0) const
    {
        // Opening a file for writing does not create its parent folders, so the memo folder must
        // exist first.
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("memo");
        file.close();
        file.setFileTime(modified, QFileDevice::FileModificationTime);
        AudioRecording recording;
        recording.url = QUrl::fromLocalFile(file.fileName());
        recording.name = QFileInfo(name).completeBaseName();
        // The duration lives only in the returned value; the file holds four bytes of text.
        // Playback tests can thus choose any length.
        recording.duration = duration;
        return recording;
    }
    [[nodiscard]] QStringList memoNames() const
    {
        // Keeps the order of the state's list, so comparing the names checks the sorting as well.
        QStringList names;
        for (const AudioRecording &recording : state().audioRecordings())
            names.append(recording.url.fileName());
        return names;
    }
};

} // namespace

/// The voice memos on their feature: the folder's list, recording with its meter, playback with
/// its mark, the trash only inside the memo folder, and a state the views cannot write.
class tst_VoiceMemoFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Deleted memos go to the trash, which the test mode of the standard paths leaves in
        // the working folder: that is the isolated home here.
        QVERIFY(QDir::setCurrent(TestEnvironment::isolateUserFolders()));
    }

    void theListIsTheFolderNewestFirst()
    {
        MemoFlow f;
        const QDateTime day = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        f.addMemo(u"older.m4a"_s, day);
        f.addMemo(u"newer.m4a"_s, day.addSecs(60));
        // Lies in the same folder but must stay out of the list, which is expected to hold just
        // the two .m4a files.
        f.addMemo(u"notes.txt"_s, day.addSecs(120));
        f.feature->refreshAudioRecordings();
        QTRY_COMPARE(f.memoNames(), (QStringList{u"newer.m4a"_s, u"older.m4a"_s}));
        QCOMPARE(f.state().audioRecorderStatus(), u"Record a voice memo — files stay on your computer."_s);
        QCOMPARE(f.context.traced, QStringList{u"refreshAudioRecordings"_s});
    }

    void anEmptyFolderInvitesARecording()
    {
        MemoFlow f;
        f.feature->refreshAudioRecordings();
        QTRY_COMPARE(f.state().audioRecorderStatus(), u"No memos yet — hit record."_s);
    }

    void recordThenStopListsTheNewMemo()
    {
        MemoFlow f;
        f.feature->toggleAudioRecording();
        QTRY_VERIFY(f.state().isRecordingAudio());
        QCOMPARE(f.state().audioRecorderStatus(), u"Recording…"_s);
        // Stands in for the recorder's meter: level 0.4 at 12.5 seconds must reach the feature's
        // meter within the emit.
        Q_EMIT f.recorder->tick(0.4, 12.5);
        QCOMPARE(f.feature->meter()->level(), 0.4);
        QCOMPARE(f.feature->meter()->elapsed(), 12.5);
        f.feature->toggleAudioRecording();
        QVERIFY(!f.state().isRecordingAudio());
        QCOMPARE(f.feature->meter()->level(), 0.0);
        QCOMPARE(f.state().audioRecorderStatus(), u"Saved to Corvane Recordings."_s);
        // The backend noted one file name at the start; the reloaded list must hold exactly that
        // file.
        QTRY_COMPARE(f.memoNames(), f.backend->starts);
    }

    void aSecondTapWhileStartingStartsNothing()
    {
        MemoFlow f;
        f.backend->holdStart = true;
        f.feature->toggleAudioRecording();
        f.feature->toggleAudioRecording();
        // Lets the first start reach its wait, so the check below sees a start under way and not
        // one that has yet to run.
        AsyncTestSupport::settle();
        // Nothing records until the first start has succeeded.
        QVERIFY(!f.state().isRecordingAudio());
        f.backend->release();
        QTRY_VERIFY(f.state().isRecordingAudio());
        // Gives a wrongly queued second start the chance to show up before the starts are counted.
        AsyncTestSupport::settle();
        QCOMPARE(f.backend->starts.size(), 1);
    }

    void noMicrophoneSaysSoAndStaysIdle()
    {
        MemoFlow f;
        f.backend->input = false;
        f.feature->toggleAudioRecording();
        QTRY_COMPARE(f.state().audioRecorderStatus(), u"Couldn't start recording."_s);
        QVERIFY(!f.state().isRecordingAudio());
    }

    void aRecordingThatEndsByItselfStopsTheMeterBeforeTheListReloads()
    {
        MemoFlow f;
        f.feature->toggleAudioRecording();
        QTRY_VERIFY(f.state().isRecordingAudio());
        Q_EMIT f.recorder->tick(0.7, 9);
        // Drops what the start traced, so the later comparison sees only what the finish sets off.
        f.context.traced.clear();
        // Turns true only if the reload is traced after the meter has stopped, so the test fails
        // both on a wrong order and on no reload.
        bool stoppedFirst = false;
        f.onTrace = [&](QLatin1StringView operation) {
            if (operation == "refreshAudioRecordings"_L1)
                stoppedFirst = !f.state().isRecordingAudio() && f.feature->meter()->level() == 0;
        };
        Q_EMIT f.recorder->finished();
        QVERIFY(stoppedFirst);
        QCOMPARE(f.context.traced, QStringList{u"refreshAudioRecordings"_s});
        // The elapsed time keeps its last value for the finished recording's row.
        QCOMPARE(f.feature->meter()->elapsed(), 9.0);
        QTRY_COMPARE(f.memoNames(), f.backend->starts);
    }

    void thePlayingMarkLastsAtLeastHalfASecond()
    {
        MemoFlow f;
        const AudioRecording shortMemo = f.addMemo(u"short.m4a"_s, QDateTime::currentDateTimeUtc(), 0.2);
        const AudioRecording longMemo = f.addMemo(u"long.m4a"_s, QDateTime::currentDateTimeUtc(), 30);

        f.feature->toggleAudioPlayback(shortMemo);
        QCOMPARE(f.state().playingAudioURL(), std::optional(shortMemo.url));
        // The memo lasts 0.2 seconds, yet its mark must still be there at 0.45; the next step of
        // 0.05 reaches the half second and clears it.
        f.context.clock.advance(0.45);
        AsyncTestSupport::settle();
        QCOMPARE(f.state().playingAudioURL(), std::optional(shortMemo.url));
        f.context.clock.advance(0.05);
        AsyncTestSupport::settle();
        QVERIFY(!f.state().playingAudioURL());

        // Another memo takes over; the playing one stops when toggled again.
        f.feature->toggleAudioPlayback(shortMemo);
        f.feature->toggleAudioPlayback(longMemo);
        QCOMPARE(f.state().playingAudioURL(), std::optional(longMemo.url));
        // Passes the half second at which the short memo's mark would have ended; that pending end
        // must not clear the long memo's mark.
        f.context.clock.advance(1);
        AsyncTestSupport::settle();
        QCOMPARE(f.state().playingAudioURL(), std::optional(longMemo.url));
        f.feature->toggleAudioPlayback(longMemo);
        QVERIFY(!f.state().playingAudioURL());

        // A memo that is gone cannot play.
        const AudioRecording missing = f.addMemo(u"gone.m4a"_s);
        QFile::remove(missing.url.toLocalFile());
        f.feature->toggleAudioPlayback(missing);
        QVERIFY(!f.state().playingAudioURL());
        QCOMPARE(f.state().audioRecorderStatus(), u"Couldn't play that memo."_s);
        // Short, short again and long make three. Toggling the long memo off plays nothing, and
        // the missing file never reaches the backend.
        QCOMPARE(f.backend->played.size(), 3);
    }

    void playAndDeleteOnlyInsideTheMemoFolder()
    {
        MemoFlow f;
        f.addMemo(u"memo.m4a"_s);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"mine.m4a"_s);
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        f.feature->refreshAudioRecordings();
        QTRY_COMPARE(f.memoNames(), QStringList{u"memo.m4a"_s});
        const AudioRecording memo = f.state().audioRecordings().constFirst();
        f.feature->toggleAudioPlayback(memo);
        QCOMPARE(f.backend->played, QStringList{memo.url.toLocalFile()});

        // Differs from the listed memo only in its URL, so a refusal can rest on nothing but where
        // the file lies.
        AudioRecording forged = memo;
        forged.url = QUrl::fromLocalFile(outside);
        f.feature->deleteAudioRecording(forged);
        QVERIFY(QFile::exists(outside));
        // Deleting the playing memo stops it and drops it from the list.
        f.feature->deleteAudioRecording(memo);
        QVERIFY(!QFile::exists(memo.url.toLocalFile()));
        QVERIFY(f.state().audioRecordings().isEmpty());
        QVERIFY(!f.state().playingAudioURL());
    }

    void revealShowsOnlyFilesAndPrivacyIsAskedFor()
    {
        MemoFlow f;
        const AudioRecording memo = f.addMemo(u"memo.m4a"_s);
        f.feature->revealAudioRecording(memo);
        AudioRecording remote = memo;
        // A web address is no local file, so the reveal callback must not be called and the list
        // below keeps one entry.
        remote.url = QUrl(u"https://example.com/memo.m4a"_s);
        f.feature->revealAudioRecording(remote);
        QCOMPARE(f.revealed, QList<QUrl>{memo.url});
        f.feature->openPrivacySettings(u"Privacy_Microphone"_s);
        QCOMPARE(f.privacy, QStringList{u"Privacy_Microphone"_s});
    }

    void theViewsCannotWriteTheState()
    {
        MemoFlow f;
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "VoiceMemoState", "state.audioRecorderStatus = \"x\"");
        QCOMPARE(f.state().audioRecorderStatus(), u"Record a voice memo — files stay on your computer."_s);
    }
};

} // namespace VoiceMemoFeatureTest

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(VoiceMemoFeatureTest::tst_VoiceMemoFeature)
#include "tst_VoiceMemoFeature.moc"
