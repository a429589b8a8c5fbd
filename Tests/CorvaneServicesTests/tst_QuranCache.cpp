/*
 * Exercises QuranCache against real temporary folders: a value written under a key becomes the
 * file key.json, and reading it back gives an equal value or none. Damaged files, unsuitable keys
 * and failing writes must neither yield a value nor disturb what is already stored. Since write()
 * returns nothing that is checked here, the tests judge it by the files on disk and by later
 * reads. Two small helpers supply the file bytes and the folder listing for that.
 */
#include "CorvaneServices/Quran/QuranCache.h"

#include "CorvaneModels/Quran/QuranSurah.h"
#include "CorvaneModels/Quran/QuranSurahDetail.h"
#include "CorvaneModels/Quran/QuranTranslationText.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace QuranCacheTest {

namespace {

QList<QuranSurah> twoSurahs()
{
    return {QuranSurah{1, u"سُورَةُ ٱلْفَاتِحَةِ"_s, u"Al-Faatiha"_s, u"The Opening"_s, 7, u"Meccan"_s},
            QuranSurah{2, u"سورة البقرة"_s, u"Al-Baqara"_s, u"The Cow"_s, 286, u"Medinan"_s}};
}

// The first ayah has every field filled; the second has neither a global number nor a page, so the
// round trip also covers absent optional fields.
QuranSurahDetail opening()
{
    QuranSurahDetail detail{.number = 1, .englishName = u"Al-Faatiha"_s, .englishNameTranslation = u"The Opening"_s,
                            .numberOfAyahs = 7, .ayahs = {}};
    detail.ayahs.append(QuranAyah{.number = 1, .numberInSurah = 1, .text = u"بِسْمِ ٱللَّهِ"_s, .page = 1});
    detail.ayahs.append(QuranAyah{.number = std::nullopt, .numberInSurah = 2, .text = u"ٱلْحَمْدُ"_s, .page = {}});
    return detail;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList leftovers(const QString &folder, const QString &keep)
{
    // Hidden entries are listed as well, so a temporary file whose name starts with a dot does not
    // go unnoticed.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(keep);
    return names;
}

} // namespace

/// The offline cache: round trips, files it refuses to read, and writes that fail.
class tst_QuranCache : public QObject
{
    Q_OBJECT

private slots:
    void defaultFolderIsInTheUserCache()
    {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QVERIFY(!base.isEmpty());
        // The folder name is fixed here because a different one would leave existing caches
        // unread.
        QCOMPARE(QuranCache().directory(), base + u"/com.corvane.native/quran"_s);
    }

    void roundTrips()
    {
        QTemporaryDir root;
        // Neither missing nor quran exists yet, so the first write has to create both levels.
        const QString folder = root.path() + u"/missing/quran"_s;
        const QuranCache cache(folder);
        QuranTranslationText translation;
        // Keys of one, two and three digits check that numbers survive the trip through JSON
        // member names, which are strings.
        translation.texts = {{1, u"In the name of God"_s}, {10, u"ten"_s}, {286, u"last"_s}};

        cache.write(twoSurahs(), u"surahs");
        QVERIFY(QDir(folder).exists());
        cache.write(opening(), u"surah-1");
        cache.write(translation, u"en.asad-1");

        QCOMPARE(cache.read<QList<QuranSurah>>(u"surahs"), twoSurahs());
        QCOMPARE(cache.read<QuranSurahDetail>(u"surah-1"), opening());
        QCOMPARE(cache.read<QuranTranslationText>(u"en.asad-1"), translation);

        // Compact, decimal member names, absent fields left out.
        const QByteArray stored = contents(folder + u"/en.asad-1.json"_s);
        QVERIFY(stored.contains(R"("286":"last")"));
        QVERIFY(!stored.contains('\n'));
        const QByteArray surah = contents(folder + u"/surah-1.json"_s);
        QVERIFY(surah.contains(R"("numberInSurah":2)"));
        // The page of the second ayah is left out altogether rather than written as null, so the
        // name occurs once for two ayahs.
        QCOMPARE(surah.count("\"page\""), 1);
        // The closing quote and colon keep numberInSurah and numberOfAyahs out of this count.
        QCOMPARE(surah.count("\"number\":"), 2); // the surah's and the first ayah's
    }

    void unreadableFilesGiveNone_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("another type's JSON") << QByteArray(R"([{"number":1}])");
        // Cutting nine bytes off the end leaves the closing brackets missing, as in a file that
        // was only partly written.
        QTest::newRow("truncated") << Json::encodeBytes(opening()).chopped(9);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("<html>");
        // The number and page of an ayah may be absent, but its text may not; one bad ayah makes
        // the whole surah unreadable.
        QTest::newRow("ayah without text") << QByteArray(
            R"({"number":1,"englishName":"a","englishNameTranslation":"b","numberOfAyahs":1,"ayahs":[{"numberInSurah":1}]})");
    }
    void unreadableFilesGiveNone()
    {
        QFETCH(QByteArray, stored);
        QTemporaryDir root;
        QFile file(root.filePath(u"surah-1.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        file.close();
        const QuranCache cache(root.path());
        QCOMPARE(cache.read<QuranSurahDetail>(u"surah-1"), std::nullopt);
        QCOMPARE(cache.read<QuranSurahDetail>(u"surah-2"), std::nullopt); // never written
    }

    // Only the plain decimal form is accepted. If 01 or +1 were read as 1, two different members
    // could stand for the same ayah.
    void translationMemberNamesAreDecimal_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("word") << QByteArray(R"({"one":"a"})");
        QTest::newRow("leading zero") << QByteArray(R"({"01":"a"})");
        QTest::newRow("signed") << QByteArray(R"({"+1":"a"})");
        // The name is fine here; the value must be a string and is not converted from a number.
        QTest::newRow("number value") << QByteArray(R"({"1":2})");
    }
    void translationMemberNamesAreDecimal()
    {
        QFETCH(QByteArray, stored);
        QVERIFY(!Json::decodeBytes<QuranTranslationText>(stored));
    }

    void keysOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("parent") << u"../surahs"_s;
        QTest::newRow("slash") << u"a/b"_s;
        QTest::newRow("hidden") << u".surahs"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("space") << u"surah 1"_s;
    }
    void keysOutsideTheFolderAreRefused()
    {
        QFETCH(QString, key);
        QTemporaryDir root;
        // The cache folder lies one level below the root, so a key such as ../surahs would land in
        // the root, where the listing below would show it.
        const QuranCache cache(root.filePath(u"quran"_s));
        cache.write(twoSurahs(), key);
        QCOMPARE(cache.read<QList<QuranSurah>>(key), std::nullopt);
        // The root must stay completely empty: a refused key does not even create the cache
        // folder.
        QCOMPARE(leftovers(root.path(), QString()), QStringList());
    }

    void failedWriteKeepsThePreviousFile()
    {
        QTemporaryDir root;
        const QuranCache cache(root.path());
        cache.write(twoSurahs(), u"surahs");
        // Kept as raw bytes, so that the later comparison would also notice a rewrite with
        // different formatting.
        const QByteArray before = contents(root.filePath(u"surahs.json"_s));
        // A folder where the file would go: the final rename fails, even for root.
        QVERIFY(QDir(root.path()).mkdir(u"surah-1.json"_s));
        cache.write(opening(), u"surah-1");
        QVERIFY(QFileInfo(root.filePath(u"surah-1.json"_s)).isDir());
        QCOMPARE(cache.read<QuranSurahDetail>(u"surah-1"), std::nullopt);

        // Permission bits do not bind root, so the write below would succeed and the comparison
        // would fail.
        if (::geteuid() == 0)
            QSKIP("a read-only folder does not stop root");
        // Without write permission on the folder no file can be created or renamed in it, while
        // the stored file stays readable.
        QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QList<QuranSurah> changed = twoSurahs();
        // One surah instead of two, so a write that did get through would change the bytes.
        changed.removeLast();
        cache.write(changed, u"surahs");
        // Restored before the checks, because a failing check returns at once and the temporary
        // folder could then not be cleaned up.
        QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(contents(root.filePath(u"surahs.json"_s)), before);
        // The one other entry is the folder made above, so neither failed write left a file of its
        // own.
        QCOMPARE(leftovers(root.path(), u"surahs.json"_s), QStringList{u"surah-1.json"_s});
    }

    void failedRenameLeavesNoTemporaryFile()
    {
        QTemporaryDir root;
        const QuranCache cache(root.path());
        QVERIFY(QDir(root.path()).mkdir(u"surahs.json"_s));
        cache.write(twoSurahs(), u"surahs");
        // The folder blocking the name is filtered out; whatever else remained would be a leftover
        // of the write.
        QCOMPARE(leftovers(root.path(), u"surahs.json"_s), QStringList());
    }

    void unstorableValueChangesNothing()
    {
        QTemporaryDir root;
        const QuranCache cache(root.path());
        cache.write(twoSurahs(), u"surahs");
        const QByteArray before = contents(root.filePath(u"surahs.json"_s));
        // JSON has no NaN, so encoding fails, and that must happen before the stored file is
        // touched.
        cache.write(std::numeric_limits<double>::quiet_NaN(), u"surahs");
        QCOMPARE(contents(root.filePath(u"surahs.json"_s)), before);
    }
};

} // namespace QuranCacheTest

QTEST_GUILESS_MAIN(QuranCacheTest::tst_QuranCache)
#include "tst_QuranCache.moc"
