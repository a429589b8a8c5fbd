/*
 * Tests the voice memo recorder without sound hardware: the service runs over an in-memory backend
 * and records into a temporary folder. A test sets the backend's switches, calls the service, then
 * checks both what the service reports and the backend's log of calls, where order matters.
 * Coroutine results are fetched with QCoro::waitFor, which runs an event loop until the task is
 * done. File naming, sorting and the reading of an MP4's length are tested directly, the last on
 * boxes built byte by byte.
 */
#include "CorvaneServices/Media/AudioRecorderService.h"

#include "CorvaneModels/Media/AudioRecorderError.h"
#include "CorvaneModels/Media/AudioRecording.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Media/Mp4Duration.h"
#include "CorvaneServices/Media/NullAudioRecorderService.h"
#include "CorvaneServices/Media/VoiceMemoFiles.h"

#include "AsyncTestSupport.h"
#include "TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace AudioRecorderServiceTest {

namespace {

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

/// The system's audio in memory: what the recorder asked of it, in order, and answers the
/// test chooses. A recording writes a few bytes to its file, as a real one would.
class FakeVoiceMemoBackend final : public VoiceMemoBackend
{
public:
    bool input = true;
    bool startsRecording = true;
    /// Holds each start until release() or the backend's end.
    bool holdsStarts = false;
    /// Completes a stopped recording's file at once, else on completeFile().
    bool completesAtOnce = true;
    double seconds = 0;
    double decibels = minusInfinity;
    // Holds file names without their folder, so tests can compare whole entries although the
    // temporary path differs on each run.
    QStringList calls;

    // Ends the liveness before waking a held start: the coroutine then finds its token dead and
    // returns without touching members of the destroyed backend.
    ~FakeVoiceMemoBackend() override
    {
        m_liveness.end();
        if (m_held)
            m_held->set();
    }

    [[nodiscard]] bool hasInput() const override { return input; }

    // Takes the path by value because the coroutine can suspend, and a reference could outlive the
    // caller's string.
    [[nodiscard]] QCoro::Task<bool> startRecording(QString path) override
    {
        // Logged before the hold, so a test can see that a start was asked for while it is still
        // pending.
        calls.append(u"record "_s + QFileInfo(path).fileName());
        if (holdsStarts) {
            OneShotEvent held;
            // Lives in the coroutine's frame, so m_held points to something valid only while this
            // start waits. There is one pointer, hence room for one held start at a time.
            m_held = &held;
            // Taken before the wait, since afterwards `this` may be gone and the token is the only
            // thing that can still be asked.
            const LivenessToken alive = m_liveness.token();
            co_await held.wait();
            if (!alive)
                co_return false;
            // Comes after the liveness check because it writes a member. Clearing the pointer
            // keeps a later release() or the destructor from setting an event that no longer
            // exists.
            m_held = nullptr;
        }
        if (!startsRecording)
            co_return false;
        // QFile makes no missing parent folders, so a start succeeds only if the service has made
        // the memo folder first.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            co_return false;
        file.write("memo");
        m_recording = true;
        co_return true;
    }

    void release()
    {
        if (m_held)
            m_held->set();
    }

    // With completesAtOnce the signal is emitted inside this call, so the service hears of the
    // finished file before its own call to the backend returns.
    void stopRecording() override
    {
        calls.append(u"stop"_s);
        m_recording = false;
        if (completesAtOnce)
            Q_EMIT recordingFinished();
    }

    void completeFile() { Q_EMIT recordingFinished(); }
    // Sends the same signal as a normal completion but logs no "stop": the service learns of the
    // end from the signal alone.
    void failWhileRecording()
    {
        m_recording = false;
        Q_EMIT recordingFinished();
    }

    [[nodiscard]] double recordedSeconds() const override { return seconds; }
    [[nodiscard]] double takeInputDecibels() override { return decibels; }

    // Accepts any path, so when the service's play() answers false the refusal came from the
    // service's own checks.
    [[nodiscard]] bool play(const QString &path) override
    {
        calls.append(u"play "_s + QFileInfo(path).fileName());
        m_playing = true;
        return true;
    }

    // Logged only when something was playing, so a service that calls this as a precaution leaves
    // no trace in the log.
    void stopPlayback() override
    {
        if (m_playing)
            calls.append(u"stop playback"_s);
        m_playing = false;
    }

    [[nodiscard]] bool isPlaying() const override { return m_playing; }

private:
    bool m_recording = false;
    bool m_playing = false;
    // Null unless a start is waiting.
    OneShotEvent *m_held = nullptr;
    LivenessGuard m_liveness;
};

/// A service over the fake, recording into a fresh folder below a temporary one.
struct RecorderFixture {
    // Member order matters: `folder` is derived from `root`, and destruction runs in reverse, so
    // the service and its backend are gone before the temporary folder is removed.
    QTemporaryDir root;
    // Neither of the two levels exists at first, which lets tests check who creates them and when.
    QString folder = root.filePath(u"Music/Corvane Recordings"_s);
    // Not owned: the service owns the backend, so this dangles once `service` is reset.
    FakeVoiceMemoBackend *backend = nullptr;
    std::unique_ptr<AudioRecorderService> service;

    RecorderFixture()
    {
        auto made = std::make_unique<FakeVoiceMemoBackend>();
        // Fetched before the move below, which leaves `made` empty.
        backend = made.get();
        service = std::make_unique<AudioRecorderService>(std::move(made), folder);
    }

    /// A file in the memo folder (made when needed) holding `bytes`; its path.
    QString put(const QString &name, const QByteArray &bytes = "x") const
    {
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        // QVERIFY leaves the function with a plain return, which one that returns a string cannot
        // do, so a failed setup aborts the run instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};

// MP4 stores its numbers big-endian. The uninitialized buffer is fine because all four bytes are
// overwritten.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be64(quint64 value)
{
    QByteArray bytes(8, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The size field counts its own 8-byte header: box("mdat", "data") is 12 bytes long and says 12,
// and an empty box says 8. `type` must have at least four characters, as exactly four are copied.
QByteArray box(const char *type, const QByteArray &content)
{
    return be32(static_cast<quint32>(8 + content.size())) + QByteArray(type, 4) + content;
}

/// A movie header of version 0: times, then the rest of the box as a recorder writes it.
QByteArray movieHeader0(quint32 timeScale, quint32 duration)
{
    // One version byte, three flag bytes, two times, the time scale and the length, then 80 bytes
    // of padding: 100 bytes of content, 108 with the box header.
    return box("mvhd", QByteArray(1, '\0') + QByteArray(3, '\0') + be32(0) + be32(0) + be32(timeScale)
                           + be32(duration) + QByteArray(80, '\0'));
}

// Version 1 widens the two times and the length to 64 bits while the time scale stays at 32, so
// the scale and length sit at other offsets than in version 0.
QByteArray movieHeader1(quint32 timeScale, quint64 duration)
{
    return box("mvhd", QByteArray(1, '\1') + QByteArray(3, '\0') + be64(0) + be64(0) + be32(timeScale)
                           + be64(duration) + QByteArray(80, '\0'));
}

QByteArray fileType()
{
    return box("ftyp", "M4A " + be32(0) + "M4A mp42isom");
}

/// A small memo as the recorder writes it: type, media data, then the movie.
QByteArray memo(quint32 timeScale, quint32 duration)
{
    // With the movie last, a reader has to step over the media data by its size to find the
    // length, which is duration / timeScale: memo(1000, 61'500) lasts 61.5 seconds.
    return fileType() + box("mdat", QByteArray(64, 'a')) + box("moov", movieHeader0(timeScale, duration));
}

} // namespace

// Qt Test runs the private slots in order of declaration, initTestCase first. A slot ending in
// _data supplies the rows for the slot of the same name, which then runs once per row.
class tst_AudioRecorderService : public QObject
{
    Q_OBJECT

    [[nodiscard]] static QString trashParent()
    {
        // Looked up on each call rather than stored, so the answer follows the folders set up in
        // initTestCase.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the first use of trashParent(), or the folder made below could be the
        // one from before the switch.
        TestEnvironment::isolateUserFolders();
        // The trash is kept in the data folder, which must exist to hold it.
        QVERIFY(QDir().mkpath(trashParent()));
    }

    void fileNames_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date and time with dashes")
            << QDateTime(QDate(2025, 1, 31), QTime(14, 5, 9)) << u"Memo 2025-01-31 14-05-09.m4a"_s;
        // The time is cut, not rounded: 0.999 seconds past midnight still gives 00-00-00.
        QTest::newRow("midnight, milliseconds dropped")
            << QDateTime(QDate(2024, 12, 1), QTime(0, 0, 0, 999)) << u"Memo 2024-12-01 00-00-00.m4a"_s;
    }

    void fileNames()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(VoiceMemoFiles::fileName(date), expected);
        // In local time, whatever the date's own zone.
        QCOMPARE(VoiceMemoFiles::fileName(date.toUTC()), expected);
    }

    // The plain name counts as the first, so numbering starts at 2. Each row lists what is already
    // in the folder.
    void collisions_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        const QString base = u"Memo 2025-01-31 14-05-09"_s;
        QTest::newRow("free") << QStringList{} << base + u".m4a"_s;
        QTest::newRow("taken: 2") << QStringList{base + u".m4a"_s} << base + u" 2.m4a"_s;
        QTest::newRow("taken twice: 3") << QStringList{base + u".m4a"_s, base + u" 2.m4a"_s} << base + u" 3.m4a"_s;
        // The first free name is taken, not the one after the highest number in use.
        QTest::newRow("a lone 2 leaves the plain name free") << QStringList{base + u" 2.m4a"_s} << base + u".m4a"_s;
        // An ordinary existence check follows links and calls a dangling one absent. The name must
        // still count as taken, since opening it for writing would create the link's target
        // instead.
        QTest::newRow("a dangling link takes the name") << QStringList{u"link:"_s + base + u".m4a"_s}
                                                        << base + u" 2.m4a"_s;
    }

    void collisions()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString &name : present) {
            // "link:" is five characters long, hence mid(5) for the real name. The target
            // "nowhere" is never created, so the link dangles.
            if (name.startsWith(u"link:"_s))
                QVERIFY(QFile::link(folder.filePath(u"nowhere"_s), folder.filePath(name.mid(5))));
            else
                QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        }
        // The same moment as `base` in the data above; the two must be changed together.
        const QDateTime date(QDate(2025, 1, 31), QTime(14, 5, 9));
        QCOMPARE(VoiceMemoFiles::availablePath(folder.path(), date), folder.filePath(expected));
    }

    // The rows fit a straight line from 0 at -55 dB to 1 at 0 dB, held to that range at both ends:
    // -27.5 dB gives (55 - 27.5) / 55 = 0.5, and -60 dB would fall below 0, so it gives 0.
    void levels_data()
    {
        QTest::addColumn<double>("decibels");
        QTest::addColumn<double>("expected");
        QTest::newRow("-60 dB") << -60.0 << 0.0;
        QTest::newRow("-55 dB") << -55.0 << 0.0;
        QTest::newRow("-27.5 dB") << -27.5 << 0.5;
        QTest::newRow("0 dB") << 0.0 << 1.0;
        QTest::newRow("above full scale") << 6.0 << 1.0;
        QTest::newRow("silence") << minusInfinity << 0.0;
        // Comparisons with NaN are false, so clamping alone could let it through to the meter; it
        // has to end up as 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }

    void levels()
    {
        QFETCH(double, decibels);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a relative error, which leaves no room around 0: the rows that
        // expect 0 need exactly 0.
        QCOMPARE(AudioRecorderService::level(decibels), expected);
    }

    void durationTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        // Rounding has to come before the split into minutes and seconds: 59.5 becomes 60 and then
        // 1:00, where rounding the seconds alone would give 0:60.
        QTest::newRow("59.5 rounds up") << 59.5 << u"1:00"_s;
        QTest::newRow("0.4 rounds down") << 0.4 << u"0:00"_s;
        QTest::newRow("a half rounds away from zero") << 0.5 << u"0:01"_s;
        // 3725 = 62 × 60 + 5; there is no hours field.
        QTest::newRow("minutes are not wrapped") << 3725.0 << u"62:05"_s;
        QTest::newRow("negative counts as 0") << -3.0 << u"0:00"_s;
        QTest::newRow("not a number counts as 0") << std::numeric_limits<double>::quiet_NaN() << u"0:00"_s;
        // Mp4Duration::read answers 0 for a file it cannot make sense of, so such a memo shows
        // this text.
        QTest::newRow("unreadable length") << 0.0 << u"0:00"_s;
    }

    void durationTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        QCOMPARE(AudioRecording::durationText(seconds), expected);
        QCOMPARE((AudioRecording{.duration = seconds}).durationText(), expected);
    }

    // The expected value is length / time scale, as in 110'250 / 44'100 = 2.5. Whatever cannot be
    // read gives 0 rather than an error.
    void movieHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("seconds");
        QTest::newRow("version 0 after the media data") << memo(44'100, 110'250) << 2.5;
        // 7'200'000'123 does not fit in 32 bits, so a reader that cut the length short would fail
        // here.
        QTest::newRow("version 1, 64-bit length")
            << fileType() + box("moov", movieHeader1(1000, 7'200'000'123ULL)) << 7'200'000.123;
        QTest::newRow("movie before the media data")
            << fileType() + box("moov", movieHeader0(1000, 1500)) + box("mdat", "data") << 1.5;
        // The movie header need not be the first box inside the movie, so the inner boxes must be
        // walked as well: 300 / 600 = 0.5.
        QTest::newRow("header after another box in the movie")
            << box("moov", box("udta", "meta") + movieHeader0(600, 300)) << 0.5;
        // A size of 1 means that the real size follows the type as 64 bits. The header is then 16
        // bytes, and with 4 bytes of data the box measures 20.
        QTest::newRow("media data with a 64-bit size")
            << fileType() + be32(1) + QByteArray("mdat") + be64(16 + 4) + "data" + box("moov", movieHeader0(10, 25))
            << 2.5;
        // A size of 0 means that the box reaches to the end of the file.
        QTest::newRow("last box without a size runs to the end")
            << fileType() + be32(0) + QByteArray("moov") + movieHeader0(2, 3) << 1.5;
        // Must be caught before dividing, as 100 / 0 would give an infinite length.
        QTest::newRow("time scale 0") << memo(0, 100) << 0.0;
        // All bits set marks an unknown length in MP4; taken as a number it would show
        // 4'294'967.295 seconds.
        QTest::newRow("unknown length, version 0") << memo(1000, 0xFFFF'FFFFU) << 0.0;
        QTest::newRow("unknown length, version 1")
            << box("moov", movieHeader1(1000, std::numeric_limits<quint64>::max())) << 0.0;
        // Long enough for either known layout and filled with nonzero bytes, so only the version
        // can be the reason for 0. Read as version 0, scale and length would be equal and give 1
        // second.
        QTest::newRow("version 2") << box("moov", box("mvhd", QByteArray(1, '\2') + QByteArray(40, '\1'))) << 0.0;
        // Has 11 bytes of content, while version 0 needs 20 to reach the end of its length field.
        QTest::newRow("header cut short") << box("moov", box("mvhd", QByteArray(1, '\0') + QByteArray(10, '\1')))
                                          << 0.0;
        // Leaves 18 of the header box's 108 bytes, ending inside the second time, while the sizes
        // of both movie boxes still claim the full length.
        QTest::newRow("file cut inside the header") << memo(1000, 2000).chopped(90) << 0.0;
        // A valid movie of 1 second follows, but the size before it points past the end of the
        // file. The reader must go by the sizes and not search for the next "moov".
        QTest::newRow("box longer than the file")
            << fileType() + be32(1'000'000) + QByteArray("mdat") + box("moov", movieHeader0(1, 1)) << 0.0;
        // A box cannot be smaller than its 8-byte header; stepping on by 4 would land in the
        // middle of that header.
        QTest::newRow("box shorter than its header") << be32(4) + QByteArray("free") + memo(1, 1) << 0.0;
        QTest::newRow("no movie") << fileType() + box("mdat", "data") << 0.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
        QTest::newRow("not a media file") << QByteArray("ID3\3\0\0\0\0\0\0 plain text") << 0.0;
        QByteArray boxes;
        // Each empty box is 8 bytes, so the movie sits only 40'000 bytes in and is valid. The 0
        // shows that the reader limits how many boxes it visits.
        for (int i = 0; i < 5000; ++i)
            boxes += box("free", QByteArray());
        QTest::newRow("thousands of boxes before the movie: given up") << boxes + box("moov", movieHeader0(1, 1))
                                                                        << 0.0;
    }

    void movieHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, seconds);
        // The buffer works on `bytes` itself without a copy, so the array must outlive it.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(Mp4Duration::read(buffer), seconds);
    }

    void movieHeaderOfFiles()
    {
        QTemporaryDir folder;
        // A missing file and a folder give 0 just as unreadable content does, so callers have no
        // separate error to handle.
        QCOMPARE(Mp4Duration::read(folder.filePath(u"missing.m4a"_s)), 0.0);
        QCOMPARE(Mp4Duration::read(folder.path()), 0.0);
        QFile file(folder.filePath(u"memo.m4a"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(memo(1000, 61'500));
        // Closing writes out what QFile still buffers; only then can the reader, which opens the
        // path anew, find the whole memo.
        file.close();
        QCOMPARE(Mp4Duration::read(file.fileName()), 61.5);
    }

    void listing()
    {
        RecorderFixture fixture;
        // The suffix counts in any case, and a memo with an unreadable header is still listed,
        // with length 0. Another suffix, a hidden file, a ".part" file and folders, even one named
        // like a memo, are left out.
        fixture.put(u"notes.M4A"_s, memo(1000, 59'500));
        fixture.put(u"broken.m4a"_s, "not a movie");
        fixture.put(u"notes.wav"_s);
        fixture.put(u".hidden.m4a"_s, memo(1000, 1000));
        fixture.put(u"Memo.m4a.part"_s);
        QVERIFY(QDir(fixture.folder).mkpath(u"Sub"_s));
        QVERIFY(QDir(fixture.folder).mkpath(u"album.m4a"_s));

        const QList<AudioRecording> recordings = QCoro::waitFor(fixture.service->loadRecordings());
        QStringList names;
        for (const AudioRecording &recording : recordings)
            names.append(recording.name);
        // Files written this close together may share a date, which would leave their order open.
        // Sorting the names makes the comparison stable, and the check at the end allows equal
        // dates.
        names.sort();
        QCOMPARE(names, (QStringList{u"broken"_s, u"notes"_s}));
        for (const AudioRecording &recording : recordings) {
            QVERIFY(recording.date.isValid());
            // The name loses its suffix, but the URL must keep the spelling on disk, ".M4A"
            // included, or it would miss the file where case matters.
            QCOMPARE(recording.url, QUrl::fromLocalFile(QDir(fixture.folder).filePath(recording.name
                                                         + (recording.name == u"notes"_s ? u".M4A"_s : u".m4a"_s))));
            QCOMPARE(recording.id(), recording.url.toString(QUrl::FullyEncoded));
            QCOMPARE(recording.durationText(), recording.name == u"notes"_s ? u"1:00"_s : u"0:00"_s);
        }
        // Newest first.
        QVERIFY(recordings.at(0).date >= recordings.at(1).date);
    }

    void listingBeforeTheFolderExists()
    {
        RecorderFixture fixture;
        QVERIFY(QCoro::waitFor(fixture.service->loadRecordings()).isEmpty());
        // Listing only reads; the folder is made by the first recording.
        QVERIFY(!QFileInfo::exists(fixture.folder));
    }

    void newestFirstKeepsEqualDatesInOrder()
    {
        const QDateTime noon(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        const auto named = [](const QString &name, const QDateTime &date) {
            return AudioRecording{.url = QUrl::fromLocalFile(u"/m/"_s + name), .name = name, .date = date};
        };
        // "a", "c" and "e" share noon and must keep their order, which calls for a stable sort.
        // "b" is a minute later and comes first, "d" a second earlier and comes last.
        const QList<AudioRecording> sorted = VoiceMemoFiles::newestFirst(
            {named(u"a"_s, noon), named(u"b"_s, noon.addSecs(60)), named(u"c"_s, noon), named(u"d"_s, noon.addSecs(-1)),
             named(u"e"_s, noon)});
        QStringList names;
        for (const AudioRecording &recording : sorted)
            names.append(recording.name);
        QCOMPARE(names, (QStringList{u"b"_s, u"a"_s, u"c"_s, u"e"_s, u"d"_s}));
    }

    void startAndStop()
    {
        RecorderFixture fixture;
        QSignalSpy finished(fixture.service.get(), &AudioRecorderService::finished);
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        QVERIFY(fixture.service->isRecording());
        QCOMPARE(fixture.backend->calls.size(), 1);
        QVERIFY(fixture.backend->calls.constFirst().startsWith(u"record Memo "_s));
        // The folder was made, with its parents.
        QCOMPARE(QDir(fixture.folder).entryList(QDir::Files).size(), 1);

        // Separates the two steps of stopping: isRecording() turns false at once, while finished
        // waits until the backend reports the file complete.
        fixture.backend->completesAtOnce = false;
        fixture.service->stop();
        QVERIFY(!fixture.service->isRecording());
        QCOMPARE(finished.size(), 0); // the file is not complete yet
        fixture.backend->completeFile();
        QCOMPARE(finished.size(), 1);

        // Idle: nothing happens, and nothing is announced.
        fixture.service->stop();
        // A completion that no recording is waiting for must not be passed on as finished.
        fixture.backend->completeFile();
        QCOMPARE(finished.size(), 1);
        // One "record" and one "stop": the second stop() never reached the backend.
        QCOMPARE(fixture.backend->calls.size(), 2);
    }

    void startWhileRecordingChangesNothing()
    {
        RecorderFixture fixture;
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        QSignalSpy finished(fixture.service.get(), &AudioRecorderService::finished);
        const QStringList before = fixture.backend->calls;
        // Counts as success rather than an error; the unchanged log and the single file show that
        // the running recording was left alone.
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        QCOMPARE(fixture.backend->calls, before);
        QCOMPARE(QDir(fixture.folder).entryList(QDir::Files).size(), 1);
        QVERIFY(fixture.service->isRecording());
        QCOMPARE(finished.size(), 0);
    }

    void startWhilePlayingStopsPlaybackFirst()
    {
        RecorderFixture fixture;
        const QString path = fixture.put(u"old.m4a"_s, memo(1000, 1000));
        QVERIFY(fixture.service->play(AudioRecording{.url = QUrl::fromLocalFile(path), .name = u"old"_s}));
        QVERIFY(fixture.service->isPlaying());
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        QVERIFY(!fixture.service->isPlaying());
        // The order is what counts: playback has ended before the backend is asked to record.
        QCOMPARE(fixture.backend->calls.mid(0, 2), (QStringList{u"play old.m4a"_s, u"stop playback"_s}));
        QVERIFY(fixture.backend->calls.at(2).startsWith(u"record Memo "_s));
    }

    void startFailures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("no input device") << u"no input"_s;
        QTest::newRow("the recording cannot start") << u"refused"_s;
        // A plain file takes the name "Music", the memo folder's parent, so the folder cannot be
        // created.
        QTest::newRow("a file where the folder should be") << u"file in the way"_s;
    }

    void startFailures()
    {
        QFETCH(QString, situation);
        RecorderFixture fixture;
        if (situation == u"no input"_s)
            fixture.backend->input = false;
        else if (situation == u"refused"_s)
            fixture.backend->startsRecording = false;
        else
            QVERIFY(QFile(fixture.root.filePath(u"Music"_s)).open(QIODevice::WriteOnly));
        QSignalSpy ticks(fixture.service.get(), &AudioRecorderService::tick);

        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::optional(AudioRecorderError::failed));
        QVERIFY(!fixture.service->isRecording());
        QCOMPARE(message(AudioRecorderError::failed), u"Couldn't start recording."_s);
        if (situation == u"no input"_s) {
            // Asked first: nothing was touched.
            QVERIFY(fixture.backend->calls.isEmpty());
            QVERIFY(!QFileInfo::exists(fixture.folder));
        }
        fixture.service->stop();
        // After a failed start the service is idle, so stop() must not be passed to the backend.
        QVERIFY(!fixture.backend->calls.contains(u"stop"_s));
        QCOMPARE(ticks.size(), 0);
    }

    void meterTicksWhileRecording()
    {
        RecorderFixture fixture;
        // -27.5 dB is the middle of the meter's range, so the first argument of tick should be
        // 0.5; the second is the recorded time in seconds.
        fixture.backend->decibels = -27.5;
        fixture.backend->seconds = 1.25;
        QSignalSpy ticks(fixture.service.get(), &AudioRecorderService::tick);
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        QVERIFY(ticks.wait());
        QCOMPARE(ticks.constFirst().at(0).toDouble(), 0.5);
        QCOMPARE(ticks.constFirst().at(1).toDouble(), 1.25);

        fixture.service->stop();
        // Drops the ticks sent while recording, so that three silent meter intervals prove the
        // ticking has ended.
        ticks.clear();
        QVERIFY(!ticks.wait(3 * AudioRecorderService::meterInterval));
    }

    void failureWhileRecordingEndsIt()
    {
        RecorderFixture fixture;
        QSignalSpy finished(fixture.service.get(), &AudioRecorderService::finished);
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        // Ends the recording without a stop(). It is announced once, and the stop() that follows
        // must not announce it again.
        fixture.backend->failWhileRecording();
        QVERIFY(!fixture.service->isRecording());
        QCOMPARE(finished.size(), 1);
        fixture.service->stop();
        QCOMPARE(finished.size(), 1);
    }

    void startEndsHarmlesslyWhenTheServiceGoes()
    {
        RecorderFixture fixture;
        fixture.backend->holdsStarts = true;
        // A QCoro task starts running when called, so this start gets as far as the backend's hold
        // and stays there, unfinished.
        QCoro::Task<std::optional<AudioRecorderError>> starting = fixture.service->start();
        AsyncTestSupport::settle();
        QVERIFY(!starting.isReady());
        // A second start while the first waits changes nothing.
        QCOMPARE(QCoro::waitFor(fixture.service->start()), std::nullopt);
        QCOMPARE(fixture.backend->calls.size(), 1);

        // Destroys the backend along with the service, and the backend's destructor wakes the held
        // start. The task outlives both and must finish with an error without using either;
        // fixture.backend dangles from here on.
        fixture.service.reset();
        QCOMPARE(QCoro::waitFor(std::move(starting)), std::optional(AudioRecorderError::failed));
    }

    void playback()
    {
        RecorderFixture fixture;
        const QString path = fixture.put(u"a.m4a"_s, memo(1000, 1000));
        QVERIFY(fixture.service->play(AudioRecording{.url = QUrl::fromLocalFile(path)}));
        QVERIFY(fixture.service->isPlaying());
        fixture.service->stopPlayback();
        QVERIFY(!fixture.service->isPlaying());

        // Nothing to play: the backend is not asked.
        QVERIFY(!fixture.service->play(AudioRecording{.url = QUrl::fromLocalFile(fixture.folder + u"/gone.m4a"_s)}));
        QVERIFY(!fixture.service->play(AudioRecording{.url = QUrl::fromLocalFile(fixture.folder)}));
        QVERIFY(!fixture.service->play(AudioRecording{.url = QUrl(u"https://example.com/a.m4a"_s)}));
        // Holds a single "play": the missing file, the folder and the web address were all refused
        // before reaching the backend.
        QCOMPARE(fixture.backend->calls, (QStringList{u"play a.m4a"_s, u"stop playback"_s}));
    }

    void deletingMovesOnlyMemosToTheTrash()
    {
        RecorderFixture fixture;
        const QString memoPath = fixture.put(u"Memo 1.m4a"_s, memo(1000, 1000));
        const QString other = fixture.put(u"Memo 2.m4a"_s, memo(1000, 1000));
        const QString outside = fixture.root.filePath(u"Music/song.m4a"_s);
        // Works because put() has already created the memo folder and with it "Music", its parent.
        QVERIFY(QFile(outside).open(QIODevice::WriteOnly));
        const QString link = QDir(fixture.folder).filePath(u"link.m4a"_s);
        QVERIFY(QFile::link(outside, link));
        const auto recording = [](const QString &path) { return AudioRecording{.url = QUrl::fromLocalFile(path)}; };

        // Deleting one memo stops the playback of another.
        QVERIFY(fixture.service->play(recording(other)));
        QVERIFY(fixture.service->deleteRecording(recording(memoPath)));
        QVERIFY(!fixture.service->isPlaying());
        QVERIFY(!QFileInfo::exists(memoPath));
        const QString trash = trashParent() + u"/Trash/files"_s;
        // The wildcard allows for a number added to the name when the trash already holds a file
        // called that.
        QVERIFY2(!QDir(trash).entryList({u"Memo 1*"_s}, QDir::Files).isEmpty(), qPrintable(trash));

        // Files elsewhere, and links, stay where they are.
        QVERIFY(!fixture.service->deleteRecording(recording(outside)));
        // Begins with the memo folder's path yet leads out of it, so comparing the start of the
        // path is not enough to keep the file in place.
        QVERIFY(!fixture.service->deleteRecording(recording(fixture.folder + u"/../song.m4a"_s)));
        // The link lies in the memo folder but its target does not; both the link and the target
        // must survive, as checked below.
        QVERIFY(!fixture.service->deleteRecording(recording(link)));
        QVERIFY(!fixture.service->deleteRecording(recording(fixture.folder)));
        QVERIFY(!fixture.service->deleteRecording(AudioRecording{.url = QUrl(u"https://example.com/x.m4a"_s)}));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo(link).isSymLink());

        // Gone already: it did not leave now.
        QVERIFY(!fixture.service->deleteRecording(recording(memoPath)));
    }

    /// Listing a folder of memos: one small read of each file's movie header, off the GUI
    /// thread, however long the memos are.
    void listingBenchmark()
    {
        RecorderFixture fixture;
        constexpr int count = 500;
        // The files are written before the measured block, so only the loading is timed.
        for (int i = 0; i < count; ++i)
            fixture.put(u"Memo %1.m4a"_s.arg(i), fileType() + box("mdat", QByteArray(4096, 'a')) + box("moov", movieHeader0(1000, 1000 + i)));
        QList<AudioRecording> recordings;
        // The body may run many times; the list is assigned, not appended to, so the count still
        // holds afterwards.
        QBENCHMARK {
            recordings = QCoro::waitFor(fixture.service->loadRecordings());
        }
        QCOMPARE(recordings.size(), count);
    }

    void nullRecorder()
    {
        NullAudioRecorderService recorder;
        QCOMPARE(QCoro::waitFor(recorder.start()), std::optional(AudioRecorderError::failed));
        QVERIFY(!recorder.isRecording());
        QVERIFY(QCoro::waitFor(recorder.loadRecordings()).isEmpty());
        QVERIFY(!recorder.deleteRecording(AudioRecording{.url = QUrl::fromLocalFile(QDir::homePath() + u"/a.m4a"_s)}));
        QCOMPARE(message(AudioRecorderError::denied),
                 u"Microphone access is off — allow it in Settings › Privacy › Microphone."_s);
    }
};

} // namespace AudioRecorderServiceTest

// Sets up a QCoreApplication without a GUI, which gives the timers and coroutines their event
// loop. The moc output is included after the class because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(AudioRecorderServiceTest::tst_AudioRecorderService)
#include "tst_AudioRecorderService.moc"
