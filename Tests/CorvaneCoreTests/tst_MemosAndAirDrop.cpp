/*
 * Drives the voice memo recorder and the AirDrop staging list through the model's own commands,
 * with an in-memory microphone in place of a real one. The recorder tests share a fixture that
 * hands the fake backend to the factory, keeps a borrowed pointer to it and reads its log of
 * starts and plays. A start is a coroutine, so tests wait for its outcome, while a stop, a delete
 * or a staged drop is checked straight after the call. The AirDrop tests need no recorder: they
 * build a plain model, stage made-up file URLs and compare the pending list with its sentence.
 */
#include "ModelUnderTest.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Media/VoiceMemoBackend.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MemosAndAirDropTest {

namespace {

/// A microphone in memory: a recording writes a few bytes to its file; a start can be held
/// until the test lets it go.
class MemoBandBackend final : public VoiceMemoBackend
{
public:
    bool input = true;
    bool holdStart = false;
    QStringList starts;
    QStringList played;

    // The order matters. The liveness ends before the event is set, so a start still parked in
    // startRecording() wakes to a dead token and returns false instead of writing its file.
    ~MemoBandBackend() override
    {
        m_liveness.end();
        m_held.set();
    }
    bool hasInput() const override { return input; }
    // The path comes by value because the coroutine may be suspended long after the caller's own
    // string is gone.
    QCoro::Task<bool> startRecording(QString path) override
    {
        // Logged before the hold, so a start that is still waiting already counts. Only the file
        // name is kept, which lets a test compare this list directly with memoNames().
        starts.append(QFileInfo(path).fileName());
        // Taken before the wait: after it the backend may be gone, and only this local token can
        // tell.
        const LivenessToken alive = m_liveness.token();
        if (holdStart)
            co_await m_held.wait();
        if (!alive)
            co_return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            co_return false;
        // The few bytes put a real file in the folder for the listing to find; the QFile closes it
        // when the coroutine's locals go.
        file.write("memo");
        co_return true;
    }
    void release() { m_held.set(); }
    // The signal goes out within the call, so a test can check the stopped state without waiting.
    void stopRecording() override { Q_EMIT recordingFinished(); }
    double recordedSeconds() const override { return 0; }
    double takeInputDecibels() override { return 0; }
    bool play(const QString &path) override
    {
        played.append(path);
        return true;
    }
    void stopPlayback() override { }
    bool isPlaying() const override { return false; }

private:
    OneShotEvent m_held;
    LivenessGuard m_liveness;
};

/// A model whose recorder records into a folder of its own through the backend above.
struct MemoFixture {
    // Member order carries meaning here: the folder's path is built from root, and test, declared
    // last, is destroyed first, so the model is gone before the temporary folder is removed.
    QTemporaryDir root;
    QString folder = root.filePath(u"Music/Corvane Recordings"_s);
    // Borrowed: the recorder service owns the backend, so this is valid only while test lives.
    MemoBandBackend *backend = nullptr;
    std::unique_ptr<ModelUnderTest> test;

    MemoFixture()
    {
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            auto made = std::make_unique<MemoBandBackend>();
            // Read before the move below, which leaves made empty.
            backend = made.get();
            factory.recorder = std::make_unique<AudioRecorderService>(std::move(made), folder);
        });
        test->settleAndForget();
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    // Writes a memo with a chosen modification time, so that the order of the list doesn't hang on
    // how fast the test runs. A failed QVERIFY leaves only this helper; the calling test goes on,
    // already marked as failed.
    void addMemo(const QString &name, const QDateTime &modified) const
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("memo");
        // The file must still be open here, since QFile sets times through the open handle.
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    // Keeps the model's order, so comparing the names checks the sorting as well as the content.
    [[nodiscard]] QStringList memoNames() const
    {
        QStringList names;
        for (const AudioRecording &recording : model().audioRecordings())
            names.append(recording.url.fileName());
        return names;
    }
};

} // namespace

/// The recorder band's memos and the AirDrop band's staging, as the bands drive them.
class tst_MemosAndAirDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Deleted memos go to the trash, which the test mode of the standard paths leaves in
        // the working folder: that is the isolated home here.
        QVERIFY(QDir::setCurrent(TestEnvironment::isolateUserFolders()));
    }

    // The stamps are 08:00, 08:01 and 08:02. The text file is the newest, so it would head the
    // list if the folder were not filtered to recordings.
    void theListIsTheFolderNewestFirst()
    {
        MemoFixture f;
        const QDateTime day = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        f.addMemo(u"older.m4a"_s, day);
        f.addMemo(u"newer.m4a"_s, day.addSecs(60));
        f.addMemo(u"notes.txt"_s, day.addSecs(120));
        f.model().refreshAudioRecordings();
        QTRY_COMPARE(f.memoNames(), (QStringList{u"newer.m4a"_s, u"older.m4a"_s}));
        QCOMPARE(f.model().audioRecorderStatus(), u"Record a voice memo — files stay on your computer."_s);
    }

    // No memo is added first, so the refresh has nothing to list and the idle sentence gives way
    // to the invitation.
    void anEmptyFolderInvitesARecording()
    {
        MemoFixture f;
        f.model().refreshAudioRecordings();
        QTRY_COMPARE(f.model().audioRecorderStatus(), u"No memos yet — hit record."_s);
    }

    void recordThenStopListsTheNewMemo()
    {
        MemoFixture f;
        f.model().toggleAudioRecording();
        QTRY_VERIFY(f.model().isRecordingAudio());
        QCOMPARE(f.model().audioRecorderStatus(), u"Recording…"_s);
        f.model().toggleAudioRecording();
        QVERIFY(!f.model().isRecordingAudio());
        QCOMPARE(f.model().audioRecorderStatus(), u"Saved to Corvane Recordings."_s);
        QTRY_COMPARE(f.memoNames(), f.backend->starts);
    }

    // The hold must be set before the first tap, because the backend reads it inside
    // startRecording(). The second tap then arrives while that start is parked.
    void aSecondTapWhileStartingStartsNothing()
    {
        MemoFixture f;
        f.backend->holdStart = true;
        f.model().toggleAudioRecording();
        f.model().toggleAudioRecording();
        AsyncTestSupport::settle();
        // Nothing records until the first start has succeeded.
        QVERIFY(!f.model().isRecordingAudio());
        f.backend->release();
        QTRY_VERIFY(f.model().isRecordingAudio());
        // Gives a second start, had one been queued behind the first, the chance to reach the log
        // before it is counted.
        AsyncTestSupport::settle();
        QCOMPARE(f.backend->starts.size(), 1);
    }

    // The fake's startRecording() never looks at input, so the refusal has to come from its caller
    // asking hasInput().
    void noMicrophoneSaysSoAndStaysIdle()
    {
        MemoFixture f;
        f.backend->input = false;
        f.model().toggleAudioRecording();
        QTRY_COMPARE(f.model().audioRecorderStatus(), u"Couldn't start recording."_s);
        QVERIFY(!f.model().isRecordingAudio());
    }

    void playAndDeleteOnlyInsideTheMemoFolder()
    {
        MemoFixture f;
        f.addMemo(u"memo.m4a"_s, QDateTime::currentDateTimeUtc());
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"mine.m4a"_s);
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        f.model().refreshAudioRecordings();
        QTRY_COMPARE(f.memoNames(), QStringList{u"memo.m4a"_s});
        // A copy, because the list it comes from is emptied by the delete further down.
        const AudioRecording memo = f.model().audioRecordings().constFirst();
        f.model().toggleAudioPlayback(memo);
        QCOMPARE(f.backend->played, QStringList{memo.url.toLocalFile()});

        // Keeps everything of the real memo but its URL, so only the file's place can make the
        // model refuse it.
        AudioRecording forged = memo;
        forged.url = QUrl::fromLocalFile(outside);
        f.model().deleteAudioRecording(forged);
        QVERIFY(QFile::exists(outside));
        f.model().deleteAudioRecording(memo);
        QVERIFY(!QFile::exists(memo.url.toLocalFile()));
        QVERIFY(f.model().audioRecordings().isEmpty());
    }

    // Each row stages one list, drops a second and gives the result of both. With a staged and
    // then b, a, c dropped, the known a is passed over and b and c are appended, giving three.
    void stagingCountsTheFiles_data()
    {
        QTest::addColumn<QStringList>("staged");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("status");
        const QString idle = u"Drop files here to AirDrop them."_s;
        QTest::newRow("one file, singular") << QStringList() << QStringList{u"a"_s} << QStringList{u"a"_s}
                                            << u"1 item ready to send."_s;
        QTest::newRow("two onto three, plural")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"d"_s, u"e"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << u"5 items ready to send."_s;
        QTest::newRow("the same file again changes nothing")
            << QStringList{u"a"_s} << QStringList{u"a"_s} << QStringList{u"a"_s} << u"1 item ready to send."_s;
        QTest::newRow("only new files join, in order")
            << QStringList{u"a"_s} << QStringList{u"b"_s, u"a"_s, u"c"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << u"3 items ready to send."_s;
        QTest::newRow("nothing dropped keeps the idle sentence") << QStringList() << QStringList() << QStringList()
                                                                 << idle;
    }

    void stagingCountsTheFiles()
    {
        QFETCH(QStringList, staged);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, pending);
        QFETCH(QString, status);
        // The files are never created: staging works on the URLs alone.
        const auto urls = [](const QStringList &names) {
            QList<QUrl> list;
            for (const QString &name : names)
                list.append(QUrl::fromLocalFile(u"/tmp/"_s + name));
            return list;
        };
        ModelUnderTest test;
        test.settleAndForget();
        // Rows with nothing staged skip this call, so their drop is the first one the model sees.
        if (!staged.isEmpty())
            test.model->addAirDropPending(urls(staged));
        test.model->addAirDropPending(urls(dropped));
        QCOMPARE(test.model->airDropPending(), urls(pending));
        QCOMPARE(test.model->airDropStatus(), status);
        test.model->clearAirDropPending();
        QVERIFY(test.model->airDropPending().isEmpty());
        QCOMPARE(test.model->airDropStatus(), u"Drop files here to AirDrop them."_s);
    }

    // The first panel returns no URL, as when it is cancelled, and must leave list and sentence
    // alone; the second returns one, which is staged like a dropped file.
    void thePickerStagesWhatWasChosen()
    {
        std::optional<QUrl> answer;
        QList<FilePanel> shown;
        // The runner is static and captures this function's locals by reference, so it is replaced
        // at the end, before they go.
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            // A copy: the task takes its value by moving it.
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
        ModelUnderTest test;
        test.settleAndForget();
        test.model->openAirDropPicker();
        AsyncTestSupport::settle();
        QVERIFY(test.model->airDropPending().isEmpty());
        QCOMPARE(test.model->airDropStatus(), u"Drop files here to AirDrop them."_s);

        answer = QUrl::fromLocalFile(u"/tmp/chosen"_s);
        test.model->openAirDropPicker();
        QTRY_COMPARE(test.model->airDropPending(), QList<QUrl>{*answer});
        QCOMPARE(test.model->airDropStatus(), u"1 item ready to send."_s);
        // Two panels for two calls: the cancelled one was really shown too.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.constFirst().kind, FilePanel::Kind::open);
        ImageConverterService::setPanelRunner({});
    }
};

} // namespace MemosAndAirDropTest

QTEST_MAIN(MemosAndAirDropTest::tst_MemosAndAirDrop)
#include "tst_MemosAndAirDrop.moc"
