/*
 * Checks that a settings value which can't be decoded is copied, byte for byte, into a `backups`
 * folder beside the settings file, while the reader reports it as missing. Most tests go through
 * SettingsReader on a store in a temporary folder and then look at the files on disk; the last one
 * calls the writer directly to force two backups onto the same name.
 */
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/UnreadableValueBackup.h"
#include "CorvaneModels/Information/ReadingBook.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UnreadableValueBackupTest {

namespace {

// A folder that doesn't exist gives an empty list, so a test can ask before any backup was
// written.
QStringList backupsIn(const QTemporaryDir &folder)
{
    return QDir(folder.filePath(u"backups"_s)).entryList(QDir::Files, QDir::Name);
}

// A file that can't be opened reads as empty, which fails the comparisons here because the
// expected contents aren't empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T>
std::optional<T> readBack(const SettingsStore &store, const QString &key)
{
    // Gives nullopt both for an absent key and for an unreadable value. The backup file is what
    // tells the two apart.
    return SettingsReader(store).decodedKeepingUnreadable<T>(key);
}

/// Reads `key` as the model reads it at start; true when it starts without the value.
bool startsEmpty(const SettingsStore &store, const QString &key)
{
    // The type has to fit the key, or a good value would count as unreadable. A key other than the
    // two named is read as books.
    if (key == u"todoItems"_s)
        return !readBack<QList<TodoItem>>(store, key);
    if (key == u"todoLists"_s)
        return !readBack<QList<TodoList>>(store, key);
    return !readBack<QList<ReadingBook>>(store, key);
}

} // namespace

/// A stored array the model cannot read is kept in a backup file before the model starts empty.
class tst_UnreadableValueBackup : public QObject
{
    Q_OBJECT

private slots:
    void unreadableValuesAreKept_data();
    void unreadableValuesAreKept();
    void readableAndAbsentValuesWriteNothing();
    void neverOverwrites();
};

void tst_UnreadableValueBackup::unreadableValuesAreKept_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    // The rows are valid JSON and fail on a single field: a priority that isn't known here, a
    // missing field in the next two. One such element makes the whole array unreadable.
    QTest::newRow("an item with an unknown priority")
        << u"todoItems"_s
        << QByteArray(R"([{"id":"A","title":"t","priority":"urgent","listID":"inbox","isDone":false,"createdAt":0}])");
    QTest::newRow("a list without a symbol") << u"todoLists"_s << QByteArray(R"([{"id":"inbox","name":"Inbox"}])");
    QTest::newRow("a book without updatedAt")
        << u"readingBooks"_s
        << QByteArray(R"([{"bookID":"x","title":"A","author":"B","totalPages":1,"currentPage":0}])");
}

void tst_UnreadableValueBackup::unreadableValuesAreKept()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SettingsStore store(folder.filePath(u"settings.json"_s));
    QVERIFY(store.set(key, stored));

    QVERIFY(startsEmpty(store, key));

    const QStringList files = backupsIn(folder);
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().startsWith(key + u'-'));
    QVERIFY(files.first().endsWith(u".json"_s));
    const QString path = folder.filePath(u"backups/"_s + files.first());
    QCOMPARE(contents(path), stored);
    // Masks out the owner's bits and expects nothing to remain, so neither group nor others can
    // read or write the copy.
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                         | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // The stored value itself is left alone.
    QCOMPARE(store.data(key).value(), stored);

    // A second failure gets a file of its own.
    QVERIFY(startsEmpty(store, key));
    // The value is still stored, so reading it again fails again. The two reads can fall within
    // one second, so the time in the name isn't enough to keep the files apart.
    QCOMPARE(backupsIn(folder).size(), 2);
}

void tst_UnreadableValueBackup::readableAndAbsentValuesWriteNothing()
{
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(u"settings.json"_s));
    QVERIFY(store.set(u"todoItems"_s, QByteArray("[]")));
    // An empty array is a value: it decodes to an empty list, not to nullopt, so nothing needs
    // keeping.
    QCOMPARE(readBack<QList<TodoItem>>(store, u"todoItems"_s).value(), QList<TodoItem>());
    QVERIFY(!readBack<QList<TodoList>>(store, u"todoLists"_s));
    QVERIFY(backupsIn(folder).isEmpty());
}

void tst_UnreadableValueBackup::neverOverwrites()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Both writes get this same time, so their names would be equal. 15 January 2026, 09:30
    // becomes "20260115-093000"; the first file takes that plain name and the second must find
    // another.
    const QDateTime now(QDate(2026, 1, 15), QTime(9, 30), QTimeZone::utc());
    const std::optional<QString> first = UnreadableValueBackup::write(folder.path(), u"todoItems"_s, "one", now);
    const std::optional<QString> second = UnreadableValueBackup::write(folder.path(), u"todoItems"_s, "two", now);
    QVERIFY(first && second);
    QVERIFY(*first != *second);
    QCOMPARE(QFileInfo(*first).fileName(), u"todoItems-20260115-093000.json"_s);
    QCOMPARE(contents(*first), "one");
    QCOMPARE(contents(*second), "two");
}

} // namespace UnreadableValueBackupTest

QTEST_GUILESS_MAIN(UnreadableValueBackupTest::tst_UnreadableValueBackup)
#include "tst_UnreadableValueBackup.moc"
