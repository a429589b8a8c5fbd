/*
 * Saves clipboard clips to a JSON file, loads them back and checks the file's form, its
 * permissions and what reaches the log. Each test row works on its own temporary folder, whose
 * path is passed to the static save, load and clear calls. Helpers read the raw bytes and mode
 * bits, so the stored form is checked apart from the loader. Damaged content must load as empty
 * without a warning, while a file that can't be read or written must be logged.
 */
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
namespace ClipboardHistoryStoreTest {

using Clips = QList<ClipboardClip>;

namespace {

/// 2001-01-01 00:00:00 UTC, where stored dates count from.
const QDateTime referenceDate = QDateTime::fromString(u"2001-01-01T00:00:00Z"_s, Qt::ISODate);

// Dates are given as seconds since 2001 and kept to the millisecond: 700000000.25 becomes
// 700000000250 ms. A negative value lies before 2001.
ClipboardClip clip(const QString &uuid, const QString &text, double secondsSince2001)
{
    return {QUuid::fromString(uuid), text, referenceDate.addMSecs(qint64(secondsSince2001 * 1000))};
}

QByteArray readAll(const QString &path)
{
    // A file that can't be opened gives the same empty result as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

/// The permission bits of a file or folder, as the system keeps them.
unsigned modeOf(const QString &path)
{
    struct stat info {};
    // The failure value 0xFFFF can't equal a real result, since the mask below leaves at most
    // 0xFFF.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0xFFFF;
    // The mask removes the file type bits, so a file and a folder can be compared with plain modes
    // such as 0600 and 0700.
    return info.st_mode & 07777;
}

// A Qt message handler is a plain function without state of its own, so the messages are collected
// outside it. A test has to empty the list before it captures.
QStringList capturedMessages;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

} // namespace

class tst_ClipboardHistoryStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
    }

    // Replacing the folder deletes the one of the row before. The "history" subfolder isn't
    // created here, so a first save has to create it.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_path = m_folder->filePath(u"history/clipboard-history.json"_s);
    }

    void defaultFileLivesInTheUsersDataFolder()
    {
        QCOMPARE(ClipboardHistoryStore::defaultFilePath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + u"/com.corvane.native/clipboard-history.json"_s);
    }

    void roundTrip_data()
    {
        QTest::addColumn<Clips>("clips");
        QTest::newRow("empty list") << Clips{};
        QTest::newRow("one clip") << Clips{clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"hello"_s, 700000000.25)};
        // Covers a line break, a tab, characters outside ASCII, a text of exactly the maximum
        // length, a lone space and a date five seconds before 2001. None of it may be trimmed, cut
        // or reordered.
        QTest::newRow("newest first, any text")
            << Clips{clip(u"7c9e6679-7425-40de-944b-e07fc1f90ae7"_s, u"line one\n  line two\t\u00E9\U0001F600"_s, 800000000),
                     clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, QString(ClipboardClip::maxLength, u'x'), 700000000),
                     clip(u"16fd2706-8baf-433b-82eb-8c7fada847da"_s, u" "_s, -5)};
    }

    void roundTrip()
    {
        QFETCH(Clips, clips);
        QVERIFY(ClipboardHistoryStore::save(clips, m_path));
        QCOMPARE(ClipboardHistoryStore::load(m_path), clips);
        // One file only, nothing left beside it.
        QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"clipboard-history.json"_s});
    }

    void storedFormIsAnArrayOfIdTextAndDate()
    {
        QVERIFY(ClipboardHistoryStore::save({clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"hello"_s, 700000000.5)}, m_path));
        const QJsonArray stored = QJsonDocument::fromJson(readAll(m_path)).array();
        // Ids are stored in upper case without braces, although the clip was built from lower
        // case. The date is a plain number of seconds since 2001 with its fraction kept.
        const QJsonObject expected{{u"id"_s, u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s},
                                   {u"text"_s, u"hello"_s},
                                   {u"copiedAt"_s, 700000000.5}};
        QCOMPARE(stored, QJsonArray{expected});

        // Saving an empty list writes an empty array and leaves the file in place, unlike
        // clearing, which removes it.
        QVERIFY(ClipboardHistoryStore::save({}, m_path));
        QCOMPARE(readAll(m_path), "[]");
        QCOMPARE(ClipboardHistoryStore::load(m_path), Clips{});
    }

    void fileIsReadableByItsOwnerOnly()
    {
        QVERIFY(ClipboardHistoryStore::save({}, m_path));
        QCOMPARE(modeOf(m_path), 0600u);
        // The folder that the save created is closed to others as well, not just the file in it.
        QCOMPARE(modeOf(QFileInfo(m_path).absolutePath()), 0700u);

        // A file that others could read is tightened by the next save.
        QVERIFY(::chmod(QFile::encodeName(m_path).constData(), 0644) == 0);
        QVERIFY(ClipboardHistoryStore::save({clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"secret"_s, 1)}, m_path));
        QCOMPARE(modeOf(m_path), 0600u);
    }

    void damagedFileLoadsAsEmptyWithoutALogEntry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // The length is given because the bytes start with a zero, where a plain C string would
        // end. It counts two raw bytes plus the seven letters.
        QTest::newRow("not JSON") << QByteArray("\x00\xFFgarbage", 9);
        QTest::newRow("cut off") << QByteArray("[{\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\",\"text\":\"a\",\"copi");
        QTest::newRow("object instead of array") << QByteArray(R"({"clips":[]})");
        // The first clip is complete, yet the expected result is still empty: one bad clip drops
        // the whole list instead of being left out.
        QTest::newRow("one clip lacks copiedAt")
            << QByteArray(R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"a","copiedAt":1},)"
                          R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","text":"b"}])");
        QTest::newRow("id that is no UUID") << QByteArray(R"([{"id":"clip-1","text":"a","copiedAt":1}])");
        QTest::newRow("text that is a number")
            << QByteArray(R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":5,"copiedAt":1}])");
    }

    void damagedFileLoadsAsEmptyWithoutALogEntry()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        writeFile(m_path, bytes);
        // The pattern matches any text, so from here on a single warning fails the test.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QCOMPARE(ClipboardHistoryStore::load(m_path), Clips{});

        // The next save replaces it.
        const Clips clips{clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"fresh"_s, 2)};
        QVERIFY(ClipboardHistoryStore::save(clips, m_path));
        QCOMPARE(ClipboardHistoryStore::load(m_path), clips);
    }

    void missingFileAndClearAreSilent()
    {
        // At this point even the folder is missing, and neither loading nor clearing may warn
        // about it.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QCOMPARE(ClipboardHistoryStore::load(m_path), Clips{});
        ClipboardHistoryStore::clear(m_path);

        QVERIFY(ClipboardHistoryStore::save({clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"a"_s, 1)}, m_path));
        ClipboardHistoryStore::clear(m_path);
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(ClipboardHistoryStore::load(m_path), Clips{});
    }

    void unreadableOrOversizedFileIsLoggedAndLoadsAsEmpty()
    {
        QVERIFY(QDir().mkpath(m_path)); // a folder where the file should be
        // Has to be set before the call that logs. It also makes the test fail if the message
        // doesn't come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^load failed: "_s));
        QCOMPARE(ClipboardHistoryStore::load(m_path), Clips{});
        // Only the folder at the file's path goes. Its parent stays, so that a real file can be
        // created there next.
        QVERIFY(QDir(m_path).removeRecursively());

        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing gives the file its size without building the content in memory. The message
        // expected below shows that the size is what gets it refused.
        QVERIFY(file.resize(17 * 1024 * 1024));
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^load failed: the history file is too large"_s));
        QCOMPARE(ClipboardHistoryStore::load(m_path), Clips{});
    }

    void failedSaveIsReportedWithoutTheTextsAndKeepsTheStoredList()
    {
        const Clips stored{clip(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"kept"_s, 1)};
        QVERIFY(ClipboardHistoryStore::save(stored, m_path));
        const QByteArray before = readAll(m_path);

        // A clip the stored form cannot hold: nothing is written.
        ClipboardClip undatable = clip(u"7c9e6679-7425-40de-944b-e07fc1f90ae7"_s, u"new"_s, 2);
        // An invalid date has no number of seconds, so the clip has no stored form.
        undatable.copiedAt = QDateTime();
        QVERIFY(!ClipboardHistoryStore::save({undatable}, m_path));
        // Comparing the raw bytes shows that the refused save left the old file untouched.
        QCOMPARE(readAll(m_path), before);

        // A file that cannot be written: reported in the log, never with a clip's text.
        const QString blocked = m_folder->filePath(u"blocked"_s);
        // A folder at the file's path blocks the write for any user, whereas permission bits
        // wouldn't stop root.
        QVERIFY(QDir().mkpath(blocked + u"/clipboard-history.json"_s));
        capturedMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const bool saved = ClipboardHistoryStore::save({clip(u"16fd2706-8baf-433b-82eb-8c7fada847da"_s, u"p4ssw0rd-clip"_s, 3)},
                                                       blocked + u"/clipboard-history.json"_s);
        // The earlier handler goes back before the first check, because a failing check returns at
        // once and would leave the capture installed for later tests.
        qInstallMessageHandler(previous);
        QVERIFY(!saved);
        // Exactly one entry is expected, so the checks below cover all that was logged during the
        // save.
        QCOMPARE(capturedMessages.size(), 1);
        QVERIFY(capturedMessages.constFirst().startsWith(u"save failed: "_s));
        QVERIFY(!capturedMessages.constFirst().contains(u"p4ssw0rd"_s));
    }

private:
    // Owns the folder on disk, which is deleted with it. The path below points into it and is set
    // anew together with it.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

} // namespace ClipboardHistoryStoreTest

QTEST_GUILESS_MAIN(ClipboardHistoryStoreTest::tst_ClipboardHistoryStore)
#include "tst_ClipboardHistoryStore.moc"
