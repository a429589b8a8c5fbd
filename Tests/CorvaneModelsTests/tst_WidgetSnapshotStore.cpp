/*
 * Exercises the file side of WidgetSnapshotStore against real folders: where the snapshot lives,
 * the permissions it gets, what read does with unusable files, and how failed or concurrent writes
 * behave. The first slot redirects the user folders and has to run before the others, as the
 * default location is derived from them. Tests share one scratch folder but use different names
 * below it, so none depends on files left by another. Expected modes and contents are read back
 * through the file system as well as through the store.
 */
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <atomic>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace WidgetSnapshotStoreTest {

namespace {

// Only the title varies, so tests can tell snapshots apart by it. The instants are whole seconds;
// with fractions, a snapshot read back would not equal the one written.
WidgetSnapshot sample(const QString &title)
{
    return {WidgetSnapshot::Track{title, u"Artist"_s, u"Album"_s, u"Spotify"_s, true, false},
            WidgetSnapshot::UpcomingEvent{u"Stand-up"_s, u"Work"_s,
                                          QDateTime(QDate(2024, 3, 5), QTime(6, 30), Qt::UTC),
                                          QDateTime(QDate(2024, 3, 5), QTime(7, 0), Qt::UTC)},
            {}};
}

/// The permission bits of a path, as the file system holds them.
int modeOf(const QString &path)
{
    // The keyword struct is required, because a function of the same name hides the type.
    struct stat status{};
    // No real mode is negative, so a missing path fails the comparison with the expected bits.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // The mask removes the file type but keeps the set-id and sticky bits, so a comparison with
    // 0700 also fails when one of those is set.
    return int(status.st_mode & 07777);
}

} // namespace

class tst_WidgetSnapshotStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void directoryFollowsTheDataHome_data();
    void directoryFollowsTheDataHome();
    void directoryInsideAGivenDataFolder();
    void writeCreatesPrivateFolderChain();
    void writeReplacesAndTightensPermissions();
    void readGivesNothing_data();
    void readGivesNothing();
    void failedWritesAreReported();
    void concurrentReaderNeverSeesPartialFile();

private:
    QString m_home;
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_scratch;
};

// Qt Test calls this slot once before all others. With a umask of 022, plainly created files end
// up 0644 and folders 0755, so the 0600 and 0700 expected later cannot be a side effect of the
// environment.
void tst_WidgetSnapshotStore::initTestCase()
{
    // HOME and the XDG folders now point into a temporary folder.
    m_home = TestEnvironment::isolateUserFolders();
    QVERIFY(m_scratch.isValid());
    ::umask(022);
}

void tst_WidgetSnapshotStore::directoryFollowsTheDataHome_data()
{
    QTest::addColumn<QString>("dataHome");
    // The data folder below $HOME is used when XDG_DATA_HOME is not set.
    QTest::newRow("XDG_DATA_HOME not set") << QString();
    // The space in the path is deliberate input: artworkURL has to give the same URL as
    // QUrl::fromLocalFile does for it.
    QTest::newRow("XDG_DATA_HOME elsewhere") << m_scratch.filePath(u"second session/data"_s);
}

void tst_WidgetSnapshotStore::directoryFollowsTheDataHome()
{
    QFETCH(QString, dataHome);
    const passwd *entry = ::getpwuid(::getuid());
    QVERIFY(entry && entry->pw_dir);
    // Were both the same, the test could not tell a folder taken from HOME from one taken from the
    // user database.
    QVERIFY2(QFile::decodeName(entry->pw_dir) != m_home, "the test needs HOME to differ from the user database");

    // The folder the session's own files use, not the test mode's.
    QStandardPaths::setTestModeEnabled(false);
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    // A failed check returns from the function at once, so the restoring is tied to the scope. The
    // guard is declared after the saved value and is therefore destroyed first, which keeps its
    // reference valid.
    const auto restore = qScopeGuard([&before] {
        qputenv("XDG_DATA_HOME", before);
        QStandardPaths::setTestModeEnabled(true);
    });

    const QString expected = QDir::cleanPath((dataHome.isEmpty() ? m_home + u"/.local/share"_s : dataHome)
                                             + u"/com.corvane.native/CorvaneWidget"_s);
    QCOMPARE(WidgetSnapshotStore::directory(), expected);
    QCOMPARE(WidgetSnapshotStore::artworkURL(), QUrl::fromLocalFile(expected + u"/widget-artwork.png"_s));

    // Called without a folder, so write and read have to pick the location compared above by
    // themselves.
    QVERIFY(WidgetSnapshotStore::write(sample(u"Session"_s)));
    QCOMPARE(modeOf(expected), 0700);
    QCOMPARE(modeOf(expected + u"/widget-snapshot.json"_s), 0600);
    const std::optional<WidgetSnapshot> read = WidgetSnapshotStore::read();
    QVERIFY(read);
    QCOMPARE(read->track->title, u"Session"_s);
    QCOMPARE(WidgetSnapshotStore::read(expected), read);
}

void tst_WidgetSnapshotStore::directoryInsideAGivenDataFolder()
{
    QCOMPARE(WidgetSnapshotStore::directory(u"/home/someone/.local/share"_s),
             u"/home/someone/.local/share/com.corvane.native/CorvaneWidget"_s);
    // A trailing slash on the data folder must not end up doubled in the result.
    QCOMPARE(WidgetSnapshotStore::directory(u"/data/"_s), u"/data/com.corvane.native/CorvaneWidget"_s);
}

void tst_WidgetSnapshotStore::writeCreatesPrivateFolderChain()
{
    const QString folder = m_scratch.filePath(u"chain/of/missing/CorvaneWidget"_s);
    // Makes sure that the whole chain is missing, so the write below has to create every level.
    QVERIFY(!QFileInfo::exists(m_scratch.filePath(u"chain"_s)));
    QCOMPARE(WidgetSnapshotStore::read(folder), std::nullopt);

    const std::optional<QByteArray> written = WidgetSnapshotStore::write(sample(u"First"_s), folder);
    QVERIFY(written);
    // The returned bytes are the encoded form, which a caller can keep and compare with the next
    // encoding.
    QCOMPARE(written, WidgetSnapshotStore::encode(sample(u"First"_s)));

    const QString file = folder + u"/widget-snapshot.json"_s;
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), *written);
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(file), 0600);
    QCOMPARE(WidgetSnapshotStore::read(folder), std::optional<WidgetSnapshot>(sample(u"First"_s)));
    // Nothing but the snapshot is left in the folder (no temporary files).
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"widget-snapshot.json"_s});
    // The artwork is only named, never written.
    QCOMPARE(WidgetSnapshotStore::artworkURL(folder).toLocalFile(), folder + u"/widget-artwork.png"_s);
}

void tst_WidgetSnapshotStore::writeReplacesAndTightensPermissions()
{
    // As an older version, or another tool, may have left them: readable by everyone.
    const QString folder = m_scratch.filePath(u"open"_s);
    QVERIFY(QDir().mkpath(folder));
    // Set explicitly, since the mode mkpath leaves depends on the umask.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    const QString file = folder + u"/widget-snapshot.json"_s;
    {
        // The inner scope closes the file, which flushes the text to disk before the mode change
        // and the read below.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{\"track\":null}");
    }
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
    // Shows that the old file is readable to begin with, as a snapshot with no parts, so the title
    // found later must come from the write.
    QCOMPARE(WidgetSnapshotStore::read(folder), std::optional<WidgetSnapshot>(WidgetSnapshot{}));

    QVERIFY(WidgetSnapshotStore::write(sample(u"Second"_s), folder));
    QCOMPARE(WidgetSnapshotStore::read(folder)->track->title, u"Second"_s);
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(file), 0600);

    // Writing bytes stores exactly those bytes, whatever they are.
    QVERIFY(WidgetSnapshotStore::write(QByteArray("{}"), folder));
    // The new content is much shorter than the old. Any remainder of the old text after "{}" would
    // make the document unreadable.
    QCOMPARE(WidgetSnapshotStore::read(folder), std::optional<WidgetSnapshot>(WidgetSnapshot{}));
}

void tst_WidgetSnapshotStore::readGivesNothing_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("no folder") << u"none"_s;
    QTest::newRow("folder without file") << u"empty"_s;
    QTest::newRow("file is a folder") << u"directory"_s;
    QTest::newRow("file is a pipe (must not block)") << u"fifo"_s;
    QTest::newRow("file larger than the cap") << u"large"_s;
    QTest::newRow("file is not a snapshot") << u"garbage"_s;
    QTest::newRow("file is empty") << u"zero"_s;
}

void tst_WidgetSnapshotStore::readGivesNothing()
{
    QFETCH(QString, setup);

    const QString folder = m_scratch.filePath(u"read-"_s + setup);
    const QString file = folder + u"/widget-snapshot.json"_s;
    // Only the "none" row goes without a folder. The "empty" row matches no branch below and so
    // keeps a folder without a file.
    if (setup != u"none")
        QVERIFY(QDir().mkpath(folder));
    // A failed check in here returns from the lambda alone; the row is still recorded as failed.
    const auto put = [&](const QByteArray &bytes) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    };
    if (setup == u"directory") {
        QVERIFY(QDir().mkpath(file));
    } else if (setup == u"fifo") {
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
        // read that opens it in the ordinary way would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else if (setup == u"large") {
        // A valid document, padded past the cap with white space.
        put(QByteArray(WidgetSnapshotStore::maxFileSize, ' ') + "{}");
    } else if (setup == u"garbage") {
        put("\x89PNG\r\n\x1a\n");
    } else if (setup == u"zero") {
        // Opening for writing creates the file, and zero bytes written match the size of zero.
        put({});
    }

    QCOMPARE(WidgetSnapshotStore::read(folder), std::nullopt);
}

void tst_WidgetSnapshotStore::failedWritesAreReported()
{
    // The folder's place is taken by a file: the folder cannot be made.
    const QString blocked = m_scratch.filePath(u"blocked"_s);
    {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(!WidgetSnapshotStore::write(QByteArray("{}"), blocked));
    // The overload taking a snapshot reports failure as an empty optional, the one taking bytes as
    // a false value. Here the blocking file sits one level higher in the path.
    QCOMPARE(WidgetSnapshotStore::write(sample(u"x"_s), blocked + u"/below"_s), std::nullopt);

    // The snapshot's place is taken by a folder: the file cannot replace it.
    const QString folder = m_scratch.filePath(u"taken"_s);
    // The extra folder inside keeps the obstacle from being empty, so removing it as an empty
    // folder would not clear the way either.
    QVERIFY(QDir().mkpath(folder + u"/widget-snapshot.json/inside"_s));
    QVERIFY(!WidgetSnapshotStore::write(QByteArray("{}"), folder));
    // A failed write leaves what stood in its way untouched.
    QVERIFY(QFileInfo(folder + u"/widget-snapshot.json/inside"_s).isDir());
}

void tst_WidgetSnapshotStore::concurrentReaderNeverSeesPartialFile()
{
    const QString folder = m_scratch.filePath(u"concurrent"_s);
    // Large texts, so a write in place would be seen half done.
    const WidgetSnapshot first = sample(QString(200'000, u'a'));
    // The lengths differ as well as the letters, so a mix of both documents matches neither. Both
    // must stay below maxFileSize, or read would give nothing and count as bad.
    const WidgetSnapshot second = sample(QString(150'000, u'b'));
    // A complete file is in place before the reader starts, so an empty result counts as an error
    // from the first read on.
    QVERIFY(WidgetSnapshotStore::write(first, folder));

    std::atomic<bool> writing = true;
    std::atomic<int> reads = 0;
    std::atomic<int> bad = 0;
    // The lambda uses this function's locals by reference, so the function must not return while
    // the thread runs. That is why a timeout below ends the process instead of failing a check.
    QThread *reader = QThread::create([&] {
        // At least a few reads even when the writer is quick.
        while (writing.load() || reads.load() < 20) {
            const std::optional<WidgetSnapshot> read = WidgetSnapshotStore::read(folder);
            if (!read || (*read != first && *read != second))
                ++bad;
            ++reads;
        }
    });
    reader->start();
    int failedWrites = 0;
    // Round 0 writes second over the first already stored, round 1 writes first again, so each
    // write changes the content.
    for (int i = 0; i < 150; ++i)
        failedWrites += WidgetSnapshotStore::write(i % 2 ? first : second, folder) ? 0 : 1;
    writing = false;
    const bool finished = reader->wait(30'000);
    if (!finished)
        qFatal("the reader did not finish");
    // QThread::create hands ownership to the caller, and a thread may be deleted only once it has
    // finished.
    delete reader;

    qInfo("%d reads during 150 writes", reads.load());
    QCOMPARE(failedWrites, 0);
    QCOMPARE(bad.load(), 0);
    QVERIFY(reads.load() >= 20);
}

} // namespace WidgetSnapshotStoreTest

QTEST_GUILESS_MAIN(WidgetSnapshotStoreTest::tst_WidgetSnapshotStore)

#include "tst_WidgetSnapshotStore.moc"
