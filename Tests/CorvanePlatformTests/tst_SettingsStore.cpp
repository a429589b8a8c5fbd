/*
 * Runs the settings store against real files in a temporary folder made new for each test. A value
 * goes through set(), which normalises or refuses it, waits in memory until the delay, flush() or
 * the destructor writes it, and is then read by a second store on the same path, so that the file
 * and not memory is checked. Other tests hand the loader damaged, unreadable or deeply nested
 * files and look at what is moved aside, left out or kept. LogCapture takes the place of Qt's
 * message handler to see what was logged.
 */
#include "CorvanePlatform/Settings/SettingsCodec.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "TestEnvironment.h"
#include "TestValues.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <sys/stat.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace SettingsStoreTest {

namespace {

/// Collects every message logged while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is shared by all captures, so a new one starts by dropping what an earlier one
        // collected. Two captures alive at once would mix their messages.
        s_messages.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts back the handler that was active before. Captures must end in the reverse order of
    // their creation for this to hold.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would restore the handler a second time when it is destroyed.
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] QString all() const { return s_messages.join(u'\n'); }
    [[nodiscard]] bool isEmpty() const { return s_messages.isEmpty(); }

private:
    // Qt takes a plain function pointer with no room for an object, hence a static function and a
    // static list. The severity is dropped, so a test that expects silence fails on a message of
    // any level.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_messages.append(message);
    }

    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A marker instead of empty bytes, because an empty file is one of the cases tested and must
    // not look like a missing one.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // These macros return from this helper alone: the test is marked as failed, but the calling
    // function goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fixture(const QString &name)
{
    return readBytes(QStringLiteral(CORVANE_TEST_DATA_DIR "/settings/") + name);
}

int modeOf(const QString &path)
{
    struct stat info {};
    // -1 cannot equal any permission value, so a missing file fails the comparison.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // Cuts off the file type and special bits and leaves the nine permission bits, for example
    // 0600.
    return int(info.st_mode & 0777);
}

/// Same kind and equal all the way down; QVariant's own == calls 3 and 3.0 equal.
bool sameKindAndValue(const QVariant &a, const QVariant &b)
{
    // The first test is on the kind, so an integer 3 and a double 3.0 differ here, as do an int
    // and a 64-bit integer with the same number.
    if (a.typeId() != b.typeId())
        return false;
    // 0.0 == -0.0 is true, so the sign bit is compared as well.
    if (a.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble() && std::signbit(a.toDouble()) == std::signbit(b.toDouble());
    // Equality of QDateTime is about the instant, whatever the offset. The extra test on the first
    // argument demands that the value under test is kept in UTC.
    if (a.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime() && a.toDateTime().timeSpec() == Qt::UTC;
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList x = a.toList(), y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            // Elements are compared by the same strict rule, so [1] and [1.0] differ although
            // QVariantList's own comparison may call them equal.
            if (!sameKindAndValue(x[i], y[i]))
                return false;
        }
        return true;
    }
    if (a.typeId() == QMetaType::QVariantMap) {
        const QVariantMap x = a.toMap(), y = b.toMap();
        // A QVariantMap hands out its keys sorted, so this compares the sets of keys whatever the
        // order of insertion. Afterwards a lookup by key cannot miss.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            if (!sameKindAndValue(it.value(), y.value(it.key())))
                return false;
        }
        return true;
    }
    return a == b;
}

QString describe(const QVariant &value)
{
    QString text;
    // The temporary QDebug is gone at the end of this statement, so its output is complete in text
    // before the return. It prints the kind along with the value, which tells 3 from 3.0 in a
    // failure message.
    QDebug(&text) << value;
    return text;
}

// A macro and not a function, so that a failure is reported at the caller's line and leaves the
// calling test. Both arguments appear twice in it and should have no side effects.
#define COMPARE_KIND_AND_VALUE(actual, expected)                                                   \
    QVERIFY2(sameKindAndValue(actual, expected),                                                   \
             qPrintable(u"got %1, expected %2"_s.arg(describe(actual), describe(expected))))

QVariant integer(qint64 number)
{
    // A plain literal such as 42 would make a QVariant of kind int, which the strict comparison
    // tells apart from the 64-bit integers the store keeps.
    return QVariant(number);
}

QVariantMap mapOf(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap map;
    // insert() replaces an existing entry, so with a repeated key the last one counts.
    for (const auto &[key, value] : entries)
        map.insert(key, value);
    return map;
}

QStringList asideFiles(const QString &folder)
{
    // Folders are listed too, because a folder standing in the place of the settings file is also
    // moved aside.
    return QDir(folder).entryList({u"settings.json.corrupt-*"_s},
                                  QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool permissionsAreIgnored(const QString &unreadablePath)
{
    // Opening the file succeeds in spite of missing read permission when the user is root. Call
    // this after the permission was taken away; before that it says nothing.
    QFile file(unreadablePath);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void kindsSurviveReload_data();
    void kindsSurviveReload();
    void fileSpellingOfEveryKindIsRead();
    void writtenFileSpellsKindsForOtherReaders();
    void setNormalises_data();
    void setNormalises();
    void setRefusesWhatTheFileCannotKeep_data();
    void setRefusesWhatTheFileCannotKeep();
    void invalidValueRemovesAndAbsentRemoveIsSilent();
    void accessorConversions_data();
    void accessorConversions();
    void typedAccessorsTakeOnlyTheirKind();

    void unchangedValueWritesNothing_data();
    void unchangedValueWritesNothing();
    void burstOfChangesIsOneWrite();
    void flushWritesAtOnce();
    void destructionSaves();
    void inMemoryStoreTouchesNoFile();
    void writeLeavesOnlyTheCompleteFile();
    void failedWriteStaysPending_data();
    void failedWriteStaysPending();

    void missingFileIsEmptyAndSilent();
    void badFileIsMovedAside_data();
    void badFileIsMovedAside();
    void earlierAsideFilesAreKept();
    void unreadableFileIsMovedAside_data();
    void unreadableFileIsMovedAside();
    void badFileThatCannotBeMovedIsLeftAlone();
    void unknownTagsLoadAsMaps();
    void unkeepableEntriesAreLeftOut();
    void keyThatIsNotValidTextIsRefused();
    void damagedBytesNeverCrash();

    void fileAndFolderArePrivate();
    void defaultPathIsInConfigFolder();

private:
    // Valid between init() and cleanup() alone, as m_folder is null outside them.
    [[nodiscard]] QString settingsPath() const { return m_folder->path() + u"/settings.json"_s; }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_SettingsStore::initTestCase()
{
    TestEnvironment::isolateUserFolders();
}

void tst_SettingsStore::init()
{
    // Qt Test calls init() and cleanup() around every data row, so no row finds a file left by
    // another.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void tst_SettingsStore::cleanup()
{
    // Tests may lock the folder down; give it back so it can be removed.
    QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_folder.reset();
}

void tst_SettingsStore::kindsSurviveReload_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("integer") << integer(42);
    // This is 2^53 + 1. Passing through a double would turn it into 9007199254740992.
    QTest::newRow("integer beyond double precision") << integer(9007199254740993);
    QTest::newRow("most negative integer") << integer(std::numeric_limits<qint64>::min());
    QTest::newRow("double") << QVariant(2.5);
    // Written as a bare 3 it would come back as an integer, so the file has to show the fraction.
    QTest::newRow("whole-valued double stays a double") << QVariant(3.0);
    QTest::newRow("negative zero") << QVariant(-0.0);
    QTest::newRow("smallest double") << QVariant(5e-324);
    QTest::newRow("large double") << QVariant(1.5e300);
    QTest::newRow("Boolean true") << QVariant(true);
    QTest::newRow("Boolean false") << QVariant(false);
    QTest::newRow("text of digits stays text") << QVariant(u"300"_s);
    // A QVariant holding an empty QString is still valid, unlike a default QVariant, which set()
    // takes as a request to remove the key.
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("text with quotes, escapes and control characters")
        << QVariant(u"a\"b\\c/d\n\t\u0001\u001f\u007f é 😀 \u2028 \uFEFF"_s);
    // The mark is part of the text here and must not be stripped as if it opened a file.
    QTest::newRow("text starting with a byte-order mark") << QVariant(u"\uFEFFx"_s);
    // The _s literal knows its length, so the text keeps three characters and does not stop at the
    // NUL.
    QTest::newRow("text with a NUL") << QVariant(QString(u"a\0b"_s));
    QTest::newRow("list of mixed kinds")
        << QVariant(QVariantList{integer(1), 2.5, u"x"_s, true, QVariantList{integer(2)},
                                 mapOf({{u"k"_s, u"v"_s}})});
    QTest::newRow("empty list") << QVariant(QVariantList());
    QTest::newRow("nested map")
        << QVariant(mapOf({{u"outer"_s, mapOf({{u"inner"_s, QVariantList{integer(1), mapOf({{u"deep"_s, 0.25}})}}})},
                           {u""_s, u"empty key"_s}}));
    QTest::newRow("empty map") << QVariant(QVariantMap());
    // The length 6 is given because the data has a zero byte in it, where a C string would end.
    QTest::newRow("data with bytes that are not UTF-8")
        << QVariant(QByteArray("\xff\xfe\x00\x80\xc3\x28", 6));
    QTest::newRow("empty data") << QVariant(QByteArray());
    QTest::newRow("date with milliseconds") << QVariant(utc("2024-03-05T06:07:08.123Z"));
    // The time since 1970 is negative and has a fraction, where rounding in the wrong direction
    // would shift the milliseconds.
    QTest::newRow("date before 1970") << QVariant(utc("1969-07-20T20:17:40.501Z"));
    // Such a map looks just like the file's own spelling of binary data. It must come back as a
    // map holding the text AAAA, not as three zero bytes.
    QTest::newRow("map whose only key is $data") << QVariant(mapOf({{u"$data"_s, u"AAAA"_s}}));
    QTest::newRow("map whose only key is $date") << QVariant(mapOf({{u"$date"_s, integer(5)}}));
    // The key used for wrapping needs wrapping itself when it stands alone. Inside sits another
    // single-key map with real data, so both levels have to be undone in the right order.
    QTest::newRow("map whose only key is $map")
        << QVariant(mapOf({{u"$map"_s, mapOf({{u"$data"_s, QByteArray("x")}})}}));
    // A second key makes the map different from a tag, which is a map with exactly one key.
    QTest::newRow("map with $data among other keys")
        << QVariant(mapOf({{u"$data"_s, integer(1)}, {u"b"_s, integer(2)}}));
    QTest::newRow("data and date inside a list")
        << QVariant(QVariantList{QByteArray("\x01\x02", 2), utc("2000-01-01T00:00:00.000Z")});
}

void tst_SettingsStore::kindsSurviveReload()
{
    QFETCH(QVariant, value);
    {
        SettingsStore store(settingsPath());
        QVERIFY(store.set(u"key"_s, value));
        // Compared before the write as well, so a failure shows whether set() or the file changed
        // the value.
        COMPARE_KIND_AND_VALUE(*store.value(u"key"_s), value);
        QVERIFY(store.flush());
    }
    SettingsStore reloaded(settingsPath());
    QVERIFY(reloaded.contains(u"key"_s));
    COMPARE_KIND_AND_VALUE(*reloaded.value(u"key"_s), value);
    // Saving what was read must not drift either.
    QVERIFY(reloaded.set(u"other"_s, true));
    QVERIFY(reloaded.flush());
    // A third store reads what the second one wrote. A value that changed a little on each save,
    // such as a map wrapped once more, would show here.
    SettingsStore third(settingsPath());
    COMPARE_KIND_AND_VALUE(*third.value(u"key"_s), value);
}

void tst_SettingsStore::fileSpellingOfEveryKindIsRead()
{
    writeBytes(settingsPath(), fixture(u"every-kind.json"_s));
    // Created before the store, because loading happens in the store's constructor and its
    // messages would otherwise be missed.
    LogCapture log;
    SettingsStore store(settingsPath());
    QVERIFY2(log.isEmpty(), qPrintable(log.all()));

    const QList<std::pair<QString, QVariant>> expected = {
        {u"integer"_s, integer(42)},
        {u"negative"_s, integer(-7)},
        {u"double"_s, 0.5},
        {u"wholeDouble"_s, 3.0},
        {u"exponent"_s, 1000.0},
        {u"flag"_s, true},
        {u"digits"_s, u"300"_s},
        {u"escaped"_s, u"tab\there \"quoted\" é 😀 back\\slash /"_s},
        {u"list"_s, QVariantList{integer(1), u"two"_s, false, QVariantList{2.5}}},
        {u"map"_s, mapOf({{u"a"_s, mapOf({{u"b"_s, QVariantList{u"c"_s}}})}, {u"empty"_s, QVariantMap()}})},
        {u"data"_s, QByteArray("\xff\x00\x80\x81", 4)},
        {u"date"_s, utc("2024-03-05T06:07:08.123Z")},
        {u"wholeSecondDate"_s, utc("2024-03-05T06:07:08.000Z")},
        {u"wrappedMap"_s, mapOf({{u"$date"_s, u"not a date"_s}})},
        {u"wrappedTag"_s, mapOf({{u"$data"_s, QByteArray("\x00\x01", 2)}})},
        {u"repeated"_s, integer(2)},
    };
    QStringList keys;
    for (const auto &[key, value] : expected) {
        keys.append(key);
        QVERIFY2(store.contains(key), qPrintable(key));
        COMPARE_KIND_AND_VALUE(*store.value(key), value);
    }
    keys.sort();
    // Beyond the single lookups, this shows that no further key was loaded and that keys() answers
    // in sorted order.
    QCOMPARE(store.keys(), keys);
}

void tst_SettingsStore::writtenFileSpellsKindsForOtherReaders()
{
    {
        SettingsStore store(settingsPath());
        store.set(u"whole"_s, 3.0);
        store.set(u"count"_s, 3);
        store.set(u"blob"_s, QByteArray("\xff\x00", 2));
        store.set(u"when"_s, utc("2024-03-05T06:07:08.123Z"));
        // Its only key is the one the file uses for dates, so it has to be written in a way that
        // does not read back as a date.
        store.set(u"ambiguous"_s, mapOf({{u"$date"_s, u"x"_s}}));
        QVERIFY(store.flush());
    }
    const QByteArray bytes = readBytes(settingsPath());
    // The text itself is searched, because a JSON reader that turns numbers into doubles could not
    // tell 3.0 from 3.
    QVERIFY2(QRegularExpression(uR"("whole":\s*3\.0\b)"_s).match(QString::fromUtf8(bytes)).hasMatch(), bytes);
    // After the 3 there may be space, and then a comma, a brace or a line end must follow, so 3.0
    // does not match.
    QVERIFY2(QRegularExpression(uR"("count":\s*3\s*[,}\n])"_s).match(QString::fromUtf8(bytes)).hasMatch(), bytes);

    // Any JSON reader sees the documented shapes.
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(bytes, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Base64 of the bytes ff 00: the bits fall into the groups 63, 48 and 0, which are /, w and A,
    // followed by one padding sign.
    QCOMPARE(object.value(u"blob"_s).toObject().value(u"$data"_s).toString(), u"/wA="_s);
    // A date is written as seconds since 1970 in UTC, with the milliseconds as the fraction .123.
    QCOMPARE(object.value(u"when"_s).toObject().value(u"$date"_s).toDouble(), 1709618828.123);
    // The map stands whole under $map, so its own $date key is one level down and still holds the
    // text x.
    QCOMPARE(object.value(u"ambiguous"_s).toObject().value(u"$map"_s).toObject().value(u"$date"_s).toString(),
             u"x"_s);
}

void tst_SettingsStore::setNormalises_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("kept");

    QTest::newRow("int becomes a 64-bit integer") << QVariant(int(7)) << integer(7);
    QTest::newRow("unsigned int becomes a 64-bit integer") << QVariant(uint(7)) << integer(7);
    // The kind is unsigned but the number fits, so it is kept. The test of refused values has an
    // unsigned number that does not fit.
    QTest::newRow("largest signed 64-bit as unsigned")
        << QVariant(quint64(std::numeric_limits<qint64>::max())) << integer(std::numeric_limits<qint64>::max());
    // 1.5 has an exact form in both float and double, so the expected value needs no rounding.
    QTest::newRow("float becomes a double") << QVariant(1.5f) << QVariant(1.5);
    QTest::newRow("string list becomes a list of texts")
        << QVariant(QStringList{u"a"_s, u"b"_s}) << QVariant(QVariantList{u"a"_s, u"b"_s});
    QTest::newRow("hash becomes a map")
        << QVariant(QVariantHash{{u"a"_s, int(1)}}) << QVariant(mapOf({{u"a"_s, integer(1)}}));
    // 07:07:08 at an offset of 3600 seconds is 06:07:08 in UTC.
    QTest::newRow("date with an offset becomes the same instant in UTC")
        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 7, 8, 123), Qt::OffsetFromUTC, 3600))
        << QVariant(utc("2024-03-05T06:07:08.123Z"));
    QTest::newRow("kinds inside lists and maps are normalised too")
        << QVariant(QVariantList{int(1), QStringList{u"x"_s}, QVariantMap{{u"f"_s, 0.5f}}})
        << QVariant(QVariantList{integer(1), QVariantList{u"x"_s}, mapOf({{u"f"_s, 0.5}})});
}

void tst_SettingsStore::setNormalises()
{
    QFETCH(QVariant, input);
    QFETCH(QVariant, kept);
    {
        SettingsStore store(settingsPath());
        QVERIFY(store.set(u"key"_s, input));
        // The running store already holds the normalised kind, so a reader gets the same answer
        // before and after a restart.
        COMPARE_KIND_AND_VALUE(*store.value(u"key"_s), kept);
    }
    // There was no flush(); the file exists because the first store wrote its change when its
    // block ended.
    SettingsStore reloaded(settingsPath());
    COMPARE_KIND_AND_VALUE(*reloaded.value(u"key"_s), kept);
}

void tst_SettingsStore::setRefusesWhatTheFileCannotKeep_data()
{
    QTest::addColumn<QVariant>("input");

    // One list wrapped 150 times more gives 151 levels. It is refused at set(), before it can
    // reach a file that could not be loaded again.
    QVariant deep = QVariantList{integer(1)};
    for (int i = 0; i < 150; ++i)
        deep = QVariantList{deep};

    QTest::newRow("URL") << QVariant(QUrl(u"https://example.com"_s));
    QTest::newRow("not a number") << QVariant(std::nan(""));
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
    // 2^64 - 1 has no signed 64-bit form; a plain cast would store -1.
    QTest::newRow("unsigned beyond the signed 64-bit range")
        << QVariant(std::numeric_limits<quint64>::max());
    QTest::newRow("invalid date") << QVariant(QDateTime());
    // The date itself is valid, unlike the one in the row above; it is refused for lying too far
    // away.
    QTest::newRow("date a million years away")
        << QVariant(QDateTime(QDate(1000000, 1, 1), QTime(0, 0), Qt::UTC));
    // Half of a surrogate pair is not a character and has no valid form in UTF-8.
    QTest::newRow("text with a lone surrogate") << QVariant(QString(QChar(0xD800)));
    // One element that cannot be kept refuses the whole list; the integer beside it is not stored
    // alone.
    QTest::newRow("list holding a URL") << QVariant(QVariantList{integer(1), QUrl(u"file:///x"_s)});
    QTest::newRow("map holding infinity")
        << QVariant(mapOf({{u"ok"_s, integer(1)}, {u"bad"_s, -std::numeric_limits<double>::infinity()}}));
    QTest::newRow("nesting deeper than the file can read back") << deep;
}

void tst_SettingsStore::setRefusesWhatTheFileCannotKeep()
{
    QFETCH(QVariant, input);
    SettingsStore store(settingsPath());
    store.set(u"key"_s, u"before"_s);
    // Writes the starting value, so that a pending change found later could come from the refused
    // call alone.
    QVERIFY(store.flush());

    LogCapture log;
    QVERIFY(!store.set(u"key"_s, input));
    QCOMPARE(store.value(u"key"_s), QVariant(u"before"_s));
    // A refused value leaves the old one in place and schedules no write.
    QVERIFY(!store.hasPendingChanges());
    QVERIFY2(log.all().contains(u"Refused"_s) && log.all().contains(u"\"key\""_s), qPrintable(log.all()));
}

void tst_SettingsStore::invalidValueRemovesAndAbsentRemoveIsSilent()
{
    SettingsStore store(settingsPath());
    store.set(u"key"_s, 1);
    QVERIFY(store.flush());

    store.remove(u"absent"_s);
    // Removing a key that is not there changes nothing, so no write becomes due.
    QVERIFY(!store.hasPendingChanges());

    // An invalid QVariant is accepted and means removal, so the answer is true and a write is
    // pending.
    QVERIFY(store.set(u"key"_s, QVariant()));
    QVERIFY(!store.contains(u"key"_s));
    QVERIFY(store.hasPendingChanges());
    QVERIFY(store.flush());
    // A new store on the same path shows that the removal reached the file.
    QVERIFY(!SettingsStore(settingsPath()).contains(u"key"_s));
}

void tst_SettingsStore::accessorConversions_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: the key is absent
    QTest::addColumn<double>("asDouble");
    QTest::addColumn<qint64>("asInteger");
    QTest::addColumn<bool>("asBoolean");
    QTest::addColumn<QVariant>("asString"); // invalid: none
    QTest::addColumn<QVariant>("asStringList"); // invalid: none

    const QVariant none;
    // An absent key reads as 0, 0 and false, but as none where the accessor returns an optional.
    QTest::newRow("absent key") << none << 0.0 << qint64(0) << false << none << none;
    QTest::newRow("integer 42") << integer(42) << 42.0 << qint64(42) << true << QVariant(u"42"_s) << none;
    QTest::newRow("integer 0") << integer(0) << 0.0 << qint64(0) << false << QVariant(u"0"_s) << none;
    // The double reading rounds to ...992 while the integer reading stays exact, so integer() must
    // not go by way of a double.
    QTest::newRow("integer beyond double precision")
        << integer(9007199254740993) << 9007199254740992.0 << qint64(9007199254740993) << true
        << QVariant(u"9007199254740993"_s) << none;
    QTest::newRow("double -2.7 truncates toward zero")
        << QVariant(-2.7) << -2.7 << qint64(-2) << true << QVariant(u"-2.7"_s) << none;
    QTest::newRow("double 0.5") << QVariant(0.5) << 0.5 << qint64(0) << true << QVariant(u"0.5"_s) << none;
    QTest::newRow("double 3.0 reads as \"3\"") << QVariant(3.0) << 3.0 << qint64(3) << true << QVariant(u"3"_s) << none;
    // 1e30 is beyond the 64-bit range of about 9.2e18. The integer reading is 0, not the nearest
    // limit, while the Boolean reading is true because the number is not zero.
    QTest::newRow("double too large for an integer")
        << QVariant(1e30) << 1e30 << qint64(0) << true << QVariant(u"1e+30"_s) << none;
    // A Boolean reads as the number 1 or 0 but has no text reading.
    QTest::newRow("Boolean true") << QVariant(true) << 1.0 << qint64(1) << true << none << none;
    QTest::newRow("Boolean false") << QVariant(false) << 0.0 << qint64(0) << false << none << none;
    // A numeric text is cut toward zero like a double, 12.5 to 12. Its Boolean reading is false,
    // although the number 12.5 is not zero.
    QTest::newRow("text \"12.5\"") << QVariant(u"12.5"_s) << 12.5 << qint64(12) << false << QVariant(u"12.5"_s) << none;
    QTest::newRow("text \"-3.9\"") << QVariant(u"-3.9"_s) << -3.9 << qint64(-3) << false << QVariant(u"-3.9"_s) << none;
    QTest::newRow("text \" 7 \" with spaces") << QVariant(u" 7 "_s) << 7.0 << qint64(7) << false << QVariant(u" 7 "_s) << none;
    QTest::newRow("text \"1e3\"") << QVariant(u"1e3"_s) << 1000.0 << qint64(1000) << false << QVariant(u"1e3"_s) << none;
    // The integer reading of a text is exact too, so the text is not parsed as a double first.
    QTest::newRow("text of a whole number beyond double precision")
        << QVariant(u"9007199254740993"_s) << 9007199254740992.0 << qint64(9007199254740993) << false
        << QVariant(u"9007199254740993"_s) << none;
    QTest::newRow("text \"12px\" is not a number") << QVariant(u"12px"_s) << 0.0 << qint64(0) << false << QVariant(u"12px"_s) << none;
    QTest::newRow("text \"nan\" is not a number") << QVariant(u"nan"_s) << 0.0 << qint64(0) << false << QVariant(u"nan"_s) << none;
    QTest::newRow("text \"inf\" is not a number") << QVariant(u"inf"_s) << 0.0 << qint64(0) << false << QVariant(u"inf"_s) << none;
    QTest::newRow("text \"TRUE\"") << QVariant(u"TRUE"_s) << 0.0 << qint64(0) << true << QVariant(u"TRUE"_s) << none;
    QTest::newRow("text \"Yes\"") << QVariant(u"Yes"_s) << 0.0 << qint64(0) << true << QVariant(u"Yes"_s) << none;
    QTest::newRow("text \"1\"") << QVariant(u"1"_s) << 1.0 << qint64(1) << true << QVariant(u"1"_s) << none;
    QTest::newRow("text \"0\"") << QVariant(u"0"_s) << 0.0 << qint64(0) << false << QVariant(u"0"_s) << none;
    QTest::newRow("text \"no\"") << QVariant(u"no"_s) << 0.0 << qint64(0) << false << QVariant(u"no"_s) << none;
    // string() gives an empty text here, where an absent key gives none.
    QTest::newRow("empty text") << QVariant(QString()) << 0.0 << qint64(0) << false << QVariant(QString()) << none;
    QTest::newRow("list of texts") << QVariant(QVariantList{u"a"_s, u"b"_s}) << 0.0 << qint64(0) << false << none
                                   << QVariant(QStringList{u"a"_s, u"b"_s});
    // An empty list holds nothing that is not text, so it reads as an empty string list and not as
    // none.
    QTest::newRow("empty list") << QVariant(QVariantList()) << 0.0 << qint64(0) << false << none
                                << QVariant(QStringList());
    // A single element that is not text makes the whole reading none; the number is neither
    // converted nor skipped.
    QTest::newRow("list with a number among texts")
        << QVariant(QVariantList{u"a"_s, integer(1)}) << 0.0 << qint64(0) << false << none << none;
    QTest::newRow("map") << QVariant(mapOf({{u"a"_s, u"b"_s}})) << 0.0 << qint64(0) << false << none << none;
    // QVariant itself would turn the bytes 12 into a number; the accessors treat data as having no
    // number.
    QTest::newRow("data") << QVariant(QByteArray("12")) << 0.0 << qint64(0) << false << none << none;
    QTest::newRow("date") << QVariant(utc("2024-01-01T00:00:00.000Z")) << 0.0 << qint64(0) << false << none << none;
}

void tst_SettingsStore::accessorConversions()
{
    QFETCH(QVariant, stored);
    QFETCH(double, asDouble);
    QFETCH(qint64, asInteger);
    QFETCH(bool, asBoolean);
    QFETCH(QVariant, asString);
    QFETCH(QVariant, asStringList);

    const auto store = SettingsStore::inMemory();
    // Another key with a non-zero value, so that a lookup falling back to some other entry would
    // show up in the row with the absent key.
    store->set(u"other"_s, 99);
    // An invalid value marks the row for the absent key, which is simply not set.
    if (stored.isValid())
        QVERIFY(store->set(u"key"_s, stored));

    QCOMPARE(store->doubleValue(u"key"_s), asDouble);
    QCOMPARE(store->integer(u"key"_s), asInteger);
    QCOMPARE(store->boolean(u"key"_s), asBoolean);
    const std::optional<QString> text = store->string(u"key"_s);
    // Presence is compared first, and the text itself is looked at only when there is one.
    QCOMPARE(text.has_value(), asString.isValid());
    if (text)
        QCOMPARE(*text, asString.toString());
    const std::optional<QStringList> texts = store->stringList(u"key"_s);
    QCOMPARE(texts.has_value(), asStringList.isValid());
    if (texts)
        QCOMPARE(*texts, asStringList.toStringList());
}

void tst_SettingsStore::typedAccessorsTakeOnlyTheirKind()
{
    const auto store = SettingsStore::inMemory();
    const QDateTime when = utc("2024-03-05T06:07:08.123Z");
    const QVariantMap map = mapOf({{u"a"_s, integer(1)}});
    store->set(u"data"_s, QByteArray("\x00\xff", 2));
    store->set(u"date"_s, when);
    store->set(u"map"_s, map);
    // This is Base64 for the bytes 00 01. It was stored as text and must not be offered as data;
    // the number and the text below resemble dates in the same way.
    store->set(u"base64Text"_s, u"AAE="_s);
    store->set(u"seconds"_s, 1709618828.123);
    store->set(u"dateText"_s, u"2024-03-05T06:07:08Z"_s);
    store->set(u"list"_s, QVariantList{map});

    QCOMPARE(store->data(u"data"_s), std::optional<QByteArray>(QByteArray("\x00\xff", 2)));
    QCOMPARE(store->dateValue(u"date"_s), std::optional<QDateTime>(when));
    QCOMPARE(store->dateValue(u"date"_s)->timeSpec(), Qt::UTC);
    QCOMPARE(store->map(u"map"_s), std::optional<QVariantMap>(map));
    // Runs over all stored keys, so the three accessors are tried on each kind except their own
    // and must answer none.
    for (const QString &key : store->keys()) {
        if (key != u"data"_s)
            QVERIFY2(!store->data(key), qPrintable(key));
        if (key != u"date"_s)
            QVERIFY2(!store->dateValue(key), qPrintable(key));
        if (key != u"map"_s)
            QVERIFY2(!store->map(key), qPrintable(key));
    }
    QVERIFY(!store->data(u"absent"_s) && !store->dateValue(u"absent"_s) && !store->map(u"absent"_s));
    QVERIFY(!store->value(u"absent"_s));
    QCOMPARE(store->keys(), (QStringList{u"base64Text"_s, u"data"_s, u"date"_s, u"dateText"_s, u"list"_s,
                                         u"map"_s, u"seconds"_s}));
}

void tst_SettingsStore::unchangedValueWritesNothing_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<bool>("writes");

    const QVariantMap nested = mapOf({{u"a"_s, QVariantList{integer(1), u"b"_s}}});
    QTest::newRow("same integer") << integer(5) << integer(5) << false;
    // The int is normalised before the comparison, so both calls set the same 64-bit integer.
    QTest::newRow("int then the same number as 64-bit") << QVariant(int(5)) << integer(5) << false;
    QTest::newRow("same text") << QVariant(u"x"_s) << QVariant(u"x"_s) << false;
    QTest::newRow("same nested map") << QVariant(nested) << QVariant(nested) << false;
    QTest::newRow("string list then the equal list of texts")
        << QVariant(QStringList{u"a"_s}) << QVariant(QVariantList{u"a"_s}) << false;
    // 01:00:00.001 at an offset of one hour is the same instant as 00:00:00.001 in UTC.
    QTest::newRow("same date") << QVariant(utc("2024-01-01T00:00:00.001Z"))
                               << QVariant(QDateTime(QDate(2024, 1, 1), QTime(1, 0, 0, 1), Qt::OffsetFromUTC, 3600))
                               << false;
    QTest::newRow("same data") << QVariant(QByteArray("ab")) << QVariant(QByteArray("ab")) << false;
    // The numbers are equal but the kinds differ, and the file spells them differently, so this is
    // a change. The same holds for a kind deep inside a map.
    QTest::newRow("integer then the equal double") << integer(5) << QVariant(5.0) << true;
    QTest::newRow("false then 0") << QVariant(false) << integer(0) << true;
    QTest::newRow("text \"5\" then 5") << QVariant(u"5"_s) << integer(5) << true;
    QTest::newRow("0.0 then -0.0") << QVariant(0.0) << QVariant(-0.0) << true;
    QTest::newRow("list in another order")
        << QVariant(QVariantList{integer(1), integer(2)}) << QVariant(QVariantList{integer(2), integer(1)}) << true;
    QTest::newRow("integer inside a map then a double")
        << QVariant(mapOf({{u"a"_s, integer(1)}})) << QVariant(mapOf({{u"a"_s, 1.0}})) << true;
}

void tst_SettingsStore::unchangedValueWritesNothing()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(bool, writes);

    SettingsStore store(settingsPath());
    store.set(u"key"_s, first);
    // The first value is on disk before the spy is connected, so the spy counts nothing but the
    // effect of the second one.
    QVERIFY(store.flush());
    QSignalSpy saved(&store, &SettingsStore::saved);

    // set() answers true for an unchanged value as well; its result says that the value is
    // accepted, not that it is new.
    QVERIFY(store.set(u"key"_s, second));
    QCOMPARE(store.hasPendingChanges(), writes);
    // flush() also succeeds with nothing to write, in which case saved() is not emitted.
    QVERIFY(store.flush());
    QCOMPARE(saved.count(), writes ? 1 : 0);
}

void tst_SettingsStore::burstOfChangesIsOneWrite()
{
    SettingsStore store(settingsPath());
    QSignalSpy saved(&store, &SettingsStore::saved);
    for (int i = 0; i < 300; ++i)
        store.set(u"slider"_s, double(i) / 3);
    // The loop gave the event loop no turn, so no timer could fire and all 300 changes are still
    // in memory.
    QCOMPARE(saved.count(), 0);
    QVERIFY(store.hasPendingChanges());

    QTRY_COMPARE(saved.count(), 1);
    QVERIFY(!store.hasPendingChanges());
    // Waits past another full delay to catch a second write that a timer left running would cause.
    QTest::qWait(SettingsStore::writeDelayMs + 200);
    QCOMPARE(saved.count(), 1);
    // The last round has i = 299, so the single write carries the newest value and not the first.
    QCOMPARE(SettingsStore(settingsPath()).doubleValue(u"slider"_s), 299.0 / 3);
}

void tst_SettingsStore::flushWritesAtOnce()
{
    SettingsStore store(settingsPath());
    QSignalSpy saved(&store, &SettingsStore::saved);
    QVERIFY(store.flush()); // nothing pending: nothing written
    QCOMPARE(saved.count(), 0);
    QVERIFY(!QFile::exists(settingsPath()));

    store.set(u"a"_s, 1);
    store.set(u"b"_s, 2);
    QVERIFY(store.flush());
    QCOMPARE(saved.count(), 1);
    QCOMPARE(SettingsStore(settingsPath()).integer(u"b"_s), 2);

    QVERIFY(store.flush());
    // One delay and 100 ms more, enough for a timer left over from the two set() calls to show
    // itself.
    QTest::qWait(SettingsStore::writeDelayMs + 100); // the armed timer was stopped
    QCOMPARE(saved.count(), 1);
}

void tst_SettingsStore::destructionSaves()
{
    {
        SettingsStore store(settingsPath());
        store.set(u"key"_s, u"kept"_s);
        // The change is still in memory here; the destructor at the end of this block is what
        // creates the file.
        QVERIFY(!QFile::exists(settingsPath()));
    }
    QCOMPARE(SettingsStore(settingsPath()).string(u"key"_s), std::optional<QString>(u"kept"_s));
}

void tst_SettingsStore::inMemoryStoreTouchesNoFile()
{
    const auto store = SettingsStore::inMemory();
    QSignalSpy saved(store.get(), &SettingsStore::saved);
    QVERIFY(store->filePath().isEmpty());
    QVERIFY(store->set(u"key"_s, 1));
    QCOMPARE(store->integer(u"key"_s), 1);
    // Without a file there is nothing to save, so a change does not count as pending and flush()
    // has nothing to do.
    QVERIFY(!store->hasPendingChanges());
    QVERIFY(store->flush());
    QTest::qWait(SettingsStore::writeDelayMs + 100);
    QCOMPARE(saved.count(), 0);
    // A store without a path must not fall back to the default file either.
    QVERIFY(!QFile::exists(SettingsStore::defaultFilePath()));
}

void tst_SettingsStore::writeLeavesOnlyTheCompleteFile()
{
    SettingsStore store(settingsPath());
    for (int round = 0; round < 20; ++round) {
        // Shrinking and growing contents: a partial overwrite would leave a tail behind.
        store.set(u"text"_s, QString(round % 2 ? 5000 : 10, QChar(u'a' + round)));
        store.set(u"round"_s, round);
        QVERIFY(store.flush());
        // Hidden files are listed too, so a temporary file left behind by the write would be
        // found.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"settings.json"_s});
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(readBytes(settingsPath()), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Complete JSON alone could be an older version; the number shows that the file holds this
        // round's values.
        QCOMPARE(document.object().value(u"round"_s).toInt(), round);
    }
}

void tst_SettingsStore::failedWriteStaysPending_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::newRow("a file where the folder should be") << false;
    QTest::newRow("a folder where the file should be") << true;
}

void tst_SettingsStore::failedWriteStaysPending()
{
    QFETCH(bool, folderInTheWay);
    const QString folder = m_folder->path() + u"/config"_s;
    const QString path = folder + u"/settings.json"_s;
    // The store is created before the obstacle is put in place. It therefore loads a missing file,
    // and the trouble starts with the write.
    SettingsStore store(path);
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(path));
    else
        writeBytes(folder, "not a folder");
    QSignalSpy saved(&store, &SettingsStore::saved);
    QSignalSpy failed(&store, &SettingsStore::saveFailed);

    {
        LogCapture log;
        store.set(u"token"_s, u"secret-value-123"_s);
        QVERIFY(!store.flush());
        QVERIFY2(log.all().contains(u"Could not save settings"_s), qPrintable(log.all()));
        // The message about the failure may name the file but must not print the values, which can
        // be secret.
        QVERIFY2(!log.all().contains(u"secret-value-123"_s), qPrintable(log.all()));
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(saved.count(), 0);
    // A failed write keeps the change, so it is not lost when a later attempt succeeds.
    QVERIFY(store.hasPendingChanges());

    // The next change retries the whole pending state.
    if (folderInTheWay)
        QVERIFY(QDir(path).removeRecursively());
    else
        QVERIFY(QFile::remove(folder));
    store.set(u"other"_s, true);
    // No flush() this time: the change above starts the delay again, and the write follows from
    // the event loop.
    QTRY_COMPARE(saved.count(), 1);
    QVERIFY(!store.hasPendingChanges());
    SettingsStore reloaded(path);
    // This value was set before the failure, so the retry wrote everything pending and not just
    // the newest change.
    QCOMPARE(reloaded.string(u"token"_s), std::optional<QString>(u"secret-value-123"_s));
    QVERIFY(reloaded.boolean(u"other"_s));
}

void tst_SettingsStore::missingFileIsEmptyAndSilent()
{
    LogCapture log;
    SettingsStore store(m_folder->path() + u"/new/settings.json"_s);
    QVERIFY(store.keys().isEmpty());
    QVERIFY(!store.hasPendingChanges());
    QVERIFY(log.isEmpty());
    QVERIFY(!QFileInfo::exists(m_folder->path() + u"/new"_s)); // nothing is created until a change
}

void tst_SettingsStore::badFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("not JSON") << QByteArray("hello");
    // An empty file is treated as damaged, unlike a missing one, which is silently taken as no
    // settings.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("top-level array") << QByteArray("[1, 2]");
    QTest::newRow("top-level text") << QByteArray("\"settings\"");
    QTest::newRow("object cut short") << QByteArray("{\"a\": 1, \"b\": [1, 2");
    QTest::newRow("text after the object") << QByteArray("{} {}");
    QTest::newRow("trailing comma") << QByteArray("{\"a\": 1,}");
    QTest::newRow("single quotes") << QByteArray("{'a': 1}");
    QTest::newRow("raw newline inside a text") << QByteArray("{\"a\": \"line\nbreak\"}");
    // The length is given because the first byte is zero; without it the row would test an empty
    // file again.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe{\x01", 5);
    // 600 open brackets are well-formed JSON, so this row is about the depth limit and not about
    // syntax.
    QTest::newRow("nesting beyond what is read")
        << "{\"a\": " + QByteArray(600, '[') + QByteArray(600, ']') + "}";
}

void tst_SettingsStore::badFileIsMovedAside()
{
    QFETCH(QByteArray, bytes);
    writeBytes(settingsPath(), bytes);

    LogCapture log;
    SettingsStore store(settingsPath());
    QVERIFY(store.keys().isEmpty());
    // The file is moved and not copied, so its old name is free for the next write.
    QVERIFY(!QFileInfo::exists(settingsPath()));
    const QStringList aside = asideFiles(m_folder->path());
    QCOMPARE(aside.size(), 1);
    // The suffix is made of eight digits, a dash and six digits, a date and a time down to the
    // second.
    QVERIFY2(QRegularExpression(uR"(^settings\.json\.corrupt-\d{8}-\d{6}$)"_s).match(aside.first()).hasMatch(),
             qPrintable(aside.first()));
    const QString asidePath = m_folder->path() + u'/' + aside.first();
    QCOMPARE(readBytes(asidePath), bytes);
    // The full path is logged, so that the user can find the old contents.
    QVERIFY2(log.all().contains(asidePath), qPrintable(log.all()));

    store.set(u"fresh"_s, 1);
    QVERIFY(store.flush());
    QCOMPARE(SettingsStore(settingsPath()).integer(u"fresh"_s), 1);
    // Read once more after a write, because saving new settings must not disturb the copy.
    QCOMPARE(readBytes(asidePath), bytes);
}

void tst_SettingsStore::earlierAsideFilesAreKept()
{
    // Aside names for this second and the next few are taken already.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList earlier;
    for (int second = 0; second < 3; ++second) {
        // Three names in a row are taken, so the store meets a used name even if the clock moves
        // on by a second or two during the test.
        earlier.append(settingsPath() + u".corrupt-"_s + now.addSecs(second).toString(u"yyyyMMdd-HHmmss"_s));
        writeBytes(earlier.last(), "earlier " + QByteArray::number(second));
    }
    {
        LogCapture log;
        writeBytes(settingsPath(), "first bad");
        // Neither store in this block has changes, so their destructors write nothing. Both files
        // are likely to be moved within one second and still need names of their own.
        SettingsStore first(settingsPath());
        writeBytes(settingsPath(), "second bad");
        SettingsStore second(settingsPath());
    }

    for (int second = 0; second < 3; ++second)
        QCOMPARE(readBytes(earlier.at(second)), "earlier " + QByteArray::number(second));
    QByteArrayList contents;
    for (const QString &name : asideFiles(m_folder->path()))
        contents.append(readBytes(m_folder->path() + u'/' + name));
    // Three earlier files and two new ones. A move that replaced an existing file would leave
    // fewer.
    QCOMPARE(contents.size(), 5);
    QVERIFY(contents.contains("first bad"));
    QVERIFY(contents.contains("second bad"));
}

void tst_SettingsStore::unreadableFileIsMovedAside_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("file without read permission") << false;
    QTest::newRow("folder in place of the file") << true;
}

void tst_SettingsStore::unreadableFileIsMovedAside()
{
    QFETCH(bool, folder);
    if (folder) {
        // The folder is given something inside, so that the test can show that it was moved with
        // its contents and not replaced by an empty one.
        QVERIFY(QDir().mkpath(settingsPath() + u"/inside"_s));
    } else {
        writeBytes(settingsPath(), "{\"a\": 1}");
        QVERIFY(QFile::setPermissions(settingsPath(), {}));
        // Without this the file would load normally for root and the test would fail for a reason
        // that has nothing to do with the store.
        if (permissionsAreIgnored(settingsPath()))
            QSKIP("permissions do not stop this user from reading (running as root)");
    }

    LogCapture log;
    SettingsStore store(settingsPath());
    QVERIFY(store.keys().isEmpty());
    const QStringList aside = asideFiles(m_folder->path());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = m_folder->path() + u'/' + aside.first();
    // The message separates a file that cannot be read from one with bad contents, and names the
    // new place.
    QVERIFY2(log.all().contains(u"could not be read"_s) && log.all().contains(asidePath), qPrintable(log.all()));
    if (folder) {
        QVERIFY(QFileInfo::exists(asidePath + u"/inside"_s));
    } else {
        // Moving does not change permissions, so the moved file is still unreadable and has to be
        // opened up before its bytes can be compared.
        QVERIFY(QFile::setPermissions(asidePath, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readBytes(asidePath), "{\"a\": 1}");
    }
    store.set(u"fresh"_s, 1);
    QVERIFY(store.flush());
    QCOMPARE(SettingsStore(settingsPath()).integer(u"fresh"_s), 1);
}

void tst_SettingsStore::badFileThatCannotBeMovedIsLeftAlone()
{
    writeBytes(settingsPath(), "not json");
    // Reading stays possible, but renaming a file needs write permission on its folder, so the
    // move aside must fail.
    QVERIFY(QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        QFile probe(m_folder->path() + u"/probe"_s);
        // If a new file can be created here, the permissions do not bind this user and the move
        // would succeed. The probe is removed before the test is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("permissions do not stop this user from writing (running as root)");
        }
    }

    LogCapture log;
    SettingsStore store(settingsPath());
    QSignalSpy failed(&store, &SettingsStore::saveFailed);
    QVERIFY(store.keys().isEmpty());
    QVERIFY2(log.all().contains(u"could not be moved aside"_s), qPrintable(log.all()));

    // Even once the folder is writable again, this run must not write over the file.
    QVERIFY(QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    store.set(u"key"_s, 1);
    // The store goes on working in memory for this run even though it will not save.
    QCOMPARE(store.integer(u"key"_s), 1);
    // Nothing blocks the write any more, so the refusal comes from what the store remembers of the
    // failed move.
    QVERIFY(!store.flush());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(readBytes(settingsPath()), "not json");
}

void tst_SettingsStore::unknownTagsLoadAsMaps()
{
    const QByteArray bytes = fixture(u"unknown-tags.json"_s);
    writeBytes(settingsPath(), bytes);
    LogCapture log;
    SettingsStore store(settingsPath());
    QVERIFY2(log.isEmpty(), qPrintable(log.all()));

    // Qt's own reader is the reference for the plain shapes (the fixture has no whole doubles).
    const QVariantMap reference = QJsonDocument::fromJson(bytes).object().toVariantMap();
    QCOMPARE(store.keys(), reference.keys());
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        // This entry is not a map; it is checked as an integer after the loop.
        if (it.key() == u"fine"_s)
            continue;
        QVERIFY2(store.map(it.key()), qPrintable(it.key()));
        // A value loaded as a map must match Qt's reading in kind and content, with nothing
        // dropped or interpreted.
        COMPARE_KIND_AND_VALUE(*store.value(it.key()), it.value());
    }
    QCOMPARE(store.integer(u"fine"_s), 1);

    // Saved again, they stay the same maps.
    store.set(u"touch"_s, true);
    QVERIFY(store.flush());
    SettingsStore reloaded(settingsPath());
    for (auto it = reference.cbegin(); it != reference.cend(); ++it)
        COMPARE_KIND_AND_VALUE(*reloaded.value(it.key()), it.value());
}

void tst_SettingsStore::unkeepableEntriesAreLeftOut()
{
    // Each of the first six entries has something that cannot be kept: a null, alone or inside a
    // list or map, a number above the double range of about 1.8e308, half a surrogate pair, and a
    // byte that is not UTF-8. The last two entries are sound.
    const QByteArray bytes = "{\"null\": null, \"nullInList\": [1, null], \"nested\": {\"a\": {\"b\": null}},"
                             " \"hugeNumber\": 1e400, \"loneSurrogate\": \"\\ud800\", \"badUtf8\": \"\xff\","
                             " \"ok\": \"kept\", \"ok2\": [1, 2]}";
    // Readable, but nested deeper than the store keeps: written back with its single-key maps
    // wrapped, it would grow past what can be read, and the next start would lose every setting.
    const QByteArray deepList = QByteArray(150, '[') + QByteArray(150, ']');
    // 200 maps around a 1, each with a single $data key. Wrapping each level in $map would double
    // the depth to about 400.
    QByteArray deepTags = "1";
    for (int i = 0; i < 200; ++i)
        deepTags = "{\"$data\": " + deepTags + "}";
    // chopped(1) takes off the closing brace, so the two deep entries can be added before the
    // object is closed again.
    const QByteArray withDeep = bytes.chopped(1) + ", \"deepList\": " + deepList + ", \"deepTags\": " + deepTags + "}";
    writeBytes(settingsPath(), withDeep);

    LogCapture log;
    {
        SettingsStore store(settingsPath());
        // An entry is dropped as a whole: nullInList is gone entirely, not shortened to [1]. The
        // good entries beside it stay.
        QCOMPARE(store.keys(), (QStringList{u"ok"_s, u"ok2"_s}));
        QCOMPARE(store.string(u"ok"_s), std::optional<QString>(u"kept"_s));
        QVERIFY2(log.all().contains(u"left out"_s) && log.all().contains(u"nullInList"_s)
                     && log.all().contains(u"deepTags"_s),
                 qPrintable(log.all()));
        // The file as such is readable, so it is not treated as damaged and stays under its own
        // name.
        QVERIFY(asideFiles(m_folder->path()).isEmpty());
        QCOMPARE(readBytes(settingsPath()), withDeep); // untouched until something changes
        // Makes a write due, which the destructor carries out at the end of this block.
        store.set(u"touch"_s, 1);
    }
    SettingsStore reloaded(settingsPath());
    QCOMPARE(reloaded.keys(), (QStringList{u"ok"_s, u"ok2"_s, u"touch"_s}));
    // The write that dropped them kept the file as it was beside it, and said so.
    const QStringList copies = QDir(m_folder->path()).entryList({u"settings.json.reset-*"_s}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    // The copy has the bytes as they were before the write, including the entries that were left
    // out.
    QCOMPARE(readBytes(m_folder->filePath(copies.first())), withDeep);
    // The capture was created outside the block, so it also has the messages logged while the
    // store was being destroyed.
    QVERIFY2(log.all().contains(copies.first()) && log.all().contains(u"go back to their defaults"_s),
             qPrintable(log.all()));
}

void tst_SettingsStore::keyThatIsNotValidTextIsRefused()
{
    const auto store = SettingsStore::inMemory();
    LogCapture log;
    // The second half of a surrogate pair on its own. A key has to be writable as UTF-8 just like
    // a text value.
    QVERIFY(!store->set(QString(QChar(0xDC00)), 1));
    QVERIFY(store->keys().isEmpty());
    QVERIFY(!log.isEmpty());
}

void tst_SettingsStore::damagedBytesNeverCrash()
{
    const QByteArray good = fixture(u"every-kind.json"_s);
    // If the undamaged file did not decode, the checks below could pass on refusals alone.
    QVERIFY(SettingsCodec::decode(good));

    // Whatever is accepted must survive its own round trip unchanged.
    const auto check = [](const QByteArray &bytes) {
        const std::optional<QVariantMap> values = SettingsCodec::decode(bytes);
        // A refusal is a good result here; what matters is that the decoder returns and that
        // accepted values are stable.
        if (!values)
            return true;
        const std::optional<QVariantMap> again = SettingsCodec::decode(SettingsCodec::encode(*values));
        // Compares strictly by kind, so an integer that came back as a double after encoding would
        // fail.
        return again && sameKindAndValue(*values, *again);
    };
    // Cuts the file at each possible length, starting with no bytes at all and ending one byte
    // short of the whole.
    for (qsizetype length = 0; length < good.size(); ++length)
        QVERIFY2(check(good.left(length)), qPrintable(u"cut at %1"_s.arg(length)));
    for (qsizetype at = 0; at < good.size(); ++at) {
        // Signs that open, close or separate JSON parts, a zero byte, a byte that is not valid in
        // UTF-8, and two that can change a number.
        for (const char replacement : {'"', '\\', '{', '[', ']', ',', '\0', '\xff', '0', 'e'}) {
            // Starts from the undamaged bytes each time, so a failure comes from one replaced byte
            // and can be repeated.
            QByteArray damaged = good;
            damaged[at] = replacement;
            // The cast through uchar prints the byte ff as 255 and not as -1.
            QVERIFY2(check(damaged), qPrintable(u"byte %1 replaced by %2"_s.arg(at).arg(int(uchar(replacement)))));
        }
    }
}

void tst_SettingsStore::fileAndFolderArePrivate()
{
    // Neither folder exists yet, so the store has to create them before it can write.
    const QString folder = m_folder->path() + u"/config/com.corvane.native"_s;
    const QString path = folder + u"/settings.json"_s;
    {
        SettingsStore store(path);
        store.set(u"key"_s, 1);
        QVERIFY(store.flush());
    }
    // The owner alone may enter the folder, and the file below gives read and write to the owner
    // and nothing to others.
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(path), 0600);

    // A file that someone made readable to others is private again after a write.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // Confirms that the file really is open to others, otherwise the last check would prove
    // nothing.
    QCOMPARE(modeOf(path), 0644);
    SettingsStore store(path);
    store.set(u"key"_s, 2);
    QVERIFY(store.flush());
    // The write sets the mode again and does not take over the one it finds.
    QCOMPARE(modeOf(path), 0600);
}

void tst_SettingsStore::defaultPathIsInConfigFolder()
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const QString config = m_folder->path() + u"/xdg-config"_s;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // In test mode QStandardPaths answers with its own test folders and ignores XDG_CONFIG_HOME,
    // so it is switched off just for the one call below.
    QStandardPaths::setTestModeEnabled(false);
    const QString path = SettingsStore::defaultFilePath();
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", previous);
    // Compared after test mode and the variable are set back, because a failing comparison leaves
    // the function at once and would carry the changed state into later tests.
    QCOMPARE(path, config + u"/com.corvane.native/settings.json"_s);
}

} // namespace SettingsStoreTest

QTEST_GUILESS_MAIN(SettingsStoreTest::tst_SettingsStore)
#include "tst_SettingsStore.moc"
