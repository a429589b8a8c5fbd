/*
 * Runs dictionary imports end to end: a test writes a StarDict folder into a temporary place,
 * hands its URL to the model's dictionary feature, then compares the feature's state, the stored
 * setting and the files on disk. Copying and loading finish later, so successful imports are
 * waited for with QTRY macros, while refusals for a missing pair and removals are checked at once.
 * The dictionaries folder and the file panel runner are shared between tests, so the fixture
 * deletes the first before and after each test, and the panel test resets the second.
 */
#include "ModelUnderTest.h"

#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include "../CorvaneServicesTests/StarDictFixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DictionaryImportTest {

namespace {

/// Loads and copies run on workers, slow on a loaded machine.
constexpr int importTimeout = 60000;

/// A dictionary of two Malay words.
StarDictFixture::Files kamus()
{
    // The number of words matters: sameNameReplacesAndAnotherNameAdds tells this dictionary from
    // its three-word one by word count alone. The leading m of each definition is StarDict's type
    // letter for plain text.
    return StarDictFixture::make({{"rumah", "mhouse"}, {"kedai", "mshop"}});
}

/// Fixture folders in a temporary place, and a model that installs from them into the
/// dictionaries folder, which each test starts and leaves empty.
struct ImportFixture {
    // Declared before the model and so destroyed after it, since members go in reverse order: the
    // source folders still exist while the model is torn down.
    QTemporaryDir sources;
    ModelUnderTest test;

    // Members are built before this body runs, so the model already exists when the old
    // dictionaries folder is deleted.
    ImportFixture()
    {
        QDir(DictionaryFeature::dictionariesFolder()).removeRecursively();
        test.settleAndForget();
    }
    // The body runs before the members are destroyed, so the installed copies go while the model
    // is still alive.
    ~ImportFixture() { QDir(DictionaryFeature::dictionariesFolder()).removeRecursively(); }

    [[nodiscard]] AbstractAppModel &model() { return *test.model; }
    // Builds a path without creating anything. The name may hold a slash: "first/Kamus" and
    // "second/Kamus" are two sources that end in the same folder name.
    [[nodiscard]] QString source(const QString &name) const { return sources.filePath(name); }
    // An installed dictionary keeps the last part of its source path as its folder name, so source
    // "first/Kamus" is expected at "Kamus" here.
    [[nodiscard]] static QString installed(const QString &name) { return QDir(DictionaryFeature::dictionariesFolder()).filePath(name); }
    // Hidden files are listed too, so a leftover working file would show up. The list is sorted by
    // name, which is why the expected lists are written in that order. A folder that does not
    // exist gives an empty list.
    [[nodiscard]] static QStringList files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static void touch(const QString &path, const QByteArray &bytes = "x") { StarDictFixture::write(path, bytes); }

    /// Imports through the section's own action and waits for the dictionary to be active.
    void importAndWait(const QString &name)
    {
        // The same name serves for the source and the installed copy, so this fits sources lying
        // directly in the temporary folder.
        model().dictionary()->importDictionary(QUrl::fromLocalFile(source(name)));
        QTRY_COMPARE_WITH_TIMEOUT(model().dictionary()->state()->dictionaryFolder(), std::optional<QUrl>(QUrl::fromLocalFile(installed(name))),
                                  importTimeout);
        // Checked without a further wait: the dictionary's information has to be there as soon as
        // the folder is set.
        QVERIFY(model().dictionary()->state()->dictionaryInfo());
    }
};

} // namespace

// Bringing a StarDict dictionary into Corvane's own folder and out again, on a real model
// with the real dictionary service.
class tst_DictionaryImport : public QObject
{
    Q_OBJECT

private slots:
    void copiesExactlyTheDictionaryFiles_data()
    {
        // "extra" files are added beside a complete dictionary called words; "copied" is the
        // exact, name-sorted content expected in the installed folder.
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<QStringList>("copied");
        QTest::newRow("compressed definitions beside a readme")
            << QStringList{u"README"_s, u"words.txt"_s} << true
            << QStringList{u"words.dict.dz"_s, u"words.idx"_s, u"words.ifo"_s};
        QTest::newRow("plain definitions with synonyms")
            << QStringList{u"words.syn"_s} << false
            << QStringList{u"words.dict"_s, u"words.idx"_s, u"words.ifo"_s, u"words.syn"_s};
        // Two pairs lie in one folder and the one first by name is taken: words sorts before zeta,
        // so no zeta file may arrive.
        QTest::newRow("another pair later in the alphabet is left")
            << QStringList{u"zeta.ifo"_s, u"zeta.idx"_s} << false
            << QStringList{u"words.dict"_s, u"words.idx"_s, u"words.ifo"_s};
    }

    void copiesExactlyTheDictionaryFiles()
    {
        QFETCH(QStringList, extra);
        QFETCH(bool, compressed);
        QFETCH(QStringList, copied);
        ImportFixture f;
        // The real dictionary is written first and the extras after it. An extra holds the single
        // byte "x", so words.syn is copied by its name here, not for its content.
        StarDictFixture::writeInto(f.source(u"Kamus"_s), u"words"_s, kamus(), compressed);
        for (const QString &name : extra)
            ImportFixture::touch(QDir(f.source(u"Kamus"_s)).filePath(name));
        // An empty subfolder, to show that folders inside the source are not carried over.
        QDir().mkpath(QDir(f.source(u"Kamus"_s)).filePath(u"nested"_s));

        f.importAndWait(u"Kamus"_s);

        QCOMPARE(ImportFixture::files(ImportFixture::installed(u"Kamus"_s)), copied);
        QVERIFY(!QFileInfo::exists(QDir(ImportFixture::installed(u"Kamus"_s)).filePath(u"nested"_s)));
        // The setting holds a plain path, whereas the state holds the same place as a file URL.
        QCOMPARE(f.model().defaults().string(u"dictionaryFolder"_s), std::optional<QString>(ImportFixture::installed(u"Kamus"_s)));
        QCOMPARE(f.model().dictionary()->state()->dictionaryMessage(), std::nullopt);
        // The chosen folder is the user's: it stays as it was.
        QVERIFY(ImportFixture::files(f.source(u"Kamus"_s)).contains(u"words.ifo"_s));
    }

    void aFolderWithoutAPairInstallsNothing_data()
    {
        // Each row breaks one condition of a pair: the endings must be lower case, an .idx must
        // stand beside the .ifo, and both must share a base name, which a.ifo and b.idx do not.
        QTest::addColumn<QStringList>("names");
        QTest::newRow("upper-case endings") << QStringList{u"WORDS.IFO"_s, u"WORDS.IDX"_s, u"WORDS.DICT"_s};
        QTest::newRow("no index") << QStringList{u"words.ifo"_s, u"words.dict"_s};
        QTest::newRow("pairs of different names") << QStringList{u"a.ifo"_s, u"b.idx"_s};
    }

    void aFolderWithoutAPairInstallsNothing()
    {
        QFETCH(QStringList, names);
        ImportFixture f;
        QDir().mkpath(f.source(u"Broken"_s));
        for (const QString &name : names)
            ImportFixture::touch(QDir(f.source(u"Broken"_s)).filePath(name));

        f.model().dictionary()->importDictionary(QUrl::fromLocalFile(f.source(u"Broken"_s)));

        // No wait is needed: the folder is refused within the call itself, before any copying
        // starts.
        QCOMPARE(f.model().dictionary()->state()->dictionaryMessage(),
                 std::optional<QString>(u"No StarDict dictionary here. Expected a folder with matching .ifo and .idx files."_s));
        // The dictionaries folder itself must not appear. This holds as a check because the
        // fixture deleted it beforehand.
        QVERIFY(!QFileInfo::exists(DictionaryFeature::dictionariesFolder()));
        QCOMPARE(f.model().dictionary()->state()->dictionaryFolder(), std::nullopt);
    }

    void aBrokenDictionaryKeepsThePreviousOne()
    {
        ImportFixture f;
        StarDictFixture::writeInto(f.source(u"Kamus"_s), u"words"_s, kamus());
        f.importAndWait(u"Kamus"_s);
        // A copy taken before the second import, to compare with the state after that import has
        // failed.
        const std::optional<StarDictInfo> before = f.model().dictionary()->state()->dictionaryInfo();
        // A pair whose information file is no StarDict header.
        QDir().mkpath(f.source(u"Other"_s));
        // The names form a valid pair, so the folder passes the check by name and fails on the
        // content of the .ifo, which is found later. Hence the wait below, unlike for a folder
        // without a pair.
        ImportFixture::touch(QDir(f.source(u"Other"_s)).filePath(u"bad.ifo"_s), "not a dictionary");
        ImportFixture::touch(QDir(f.source(u"Other"_s)).filePath(u"bad.idx"_s));
        ImportFixture::touch(QDir(f.source(u"Other"_s)).filePath(u"bad.dict"_s));

        f.model().dictionary()->importDictionary(QUrl::fromLocalFile(f.source(u"Other"_s)));

        QTRY_COMPARE_WITH_TIMEOUT(f.model().dictionary()->state()->dictionaryMessage(), std::optional<QString>(u"bad.ifo is not a valid StarDict info file."_s),
                                  importTimeout);
        QCOMPARE(f.model().dictionary()->state()->dictionaryInfo(), before);
        QCOMPARE(f.model().dictionary()->state()->dictionaryFolder(), std::optional<QUrl>(QUrl::fromLocalFile(ImportFixture::installed(u"Kamus"_s))));
        QVERIFY(!QFileInfo::exists(ImportFixture::installed(u"Other"_s)));
        // Neither loose files nor hidden working folders may remain from the failed import; Kamus
        // is the sole entry left.
        QCOMPARE(ImportFixture::files(DictionaryFeature::dictionariesFolder()), QStringList());
        QCOMPARE(QDir(DictionaryFeature::dictionariesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"Kamus"_s});
        // Look-ups still answer from the dictionary in use.
        f.model().dictionary()->lookUp(u"rumah"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.model().dictionary()->state()->dictionaryEntries().size(), 1, importTimeout);
    }

    void sameNameReplacesAndAnotherNameAdds()
    {
        ImportFixture f;
        // Both sources end in Kamus and so share one installed folder, but their files have
        // different base names, words and alpha. That difference shows whether the old files were
        // removed or merely added to.
        StarDictFixture::writeInto(f.source(u"first/Kamus"_s), u"words"_s, kamus());
        StarDictFixture::writeInto(f.source(u"second/Kamus"_s), u"alpha"_s,
                                   StarDictFixture::make({{"air", "mwater"}, {"api", "mfire"}, {"batu", "mstone"}}));
        StarDictFixture::writeInto(f.source(u"Lain"_s), u"words"_s, kamus());
        f.model().dictionary()->importDictionary(QUrl::fromLocalFile(f.source(u"first/Kamus"_s)));
        // The word count is what is waited for, since the folder URL is the same after either
        // Kamus import and would already match during the second. The count goes from 2 to 3;
        // value_or stands in while no information is loaded.
        QTRY_COMPARE_WITH_TIMEOUT(f.model().dictionary()->state()->dictionaryInfo().value_or(StarDictInfo()).wordCount, qint64(2), importTimeout);

        f.model().dictionary()->importDictionary(QUrl::fromLocalFile(f.source(u"second/Kamus"_s)));

        QTRY_COMPARE_WITH_TIMEOUT(f.model().dictionary()->state()->dictionaryInfo().value_or(StarDictInfo()).wordCount, qint64(3), importTimeout);
        QCOMPARE(ImportFixture::files(ImportFixture::installed(u"Kamus"_s)),
                 (QStringList{u"alpha.dict"_s, u"alpha.idx"_s, u"alpha.ifo"_s}));

        // A new folder name, so this dictionary is put beside Kamus although its files are again
        // called words.
        f.importAndWait(u"Lain"_s);
        QCOMPARE(QDir(DictionaryFeature::dictionariesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{u"Kamus"_s, u"Lain"_s}));
    }

    void reimportingTheInstalledCopyKeepsIt()
    {
        ImportFixture f;
        StarDictFixture::writeInto(f.source(u"Kamus"_s), u"words"_s, kamus());
        f.importAndWait(u"Kamus"_s);

        // Source and target are now the same folder, so clearing the target before copying would
        // destroy the only files to copy from.
        f.model().dictionary()->importDictionary(QUrl::fromLocalFile(ImportFixture::installed(u"Kamus"_s)));

        QTRY_VERIFY_WITH_TIMEOUT(f.model().dictionary()->state()->dictionaryInfo().has_value(), importTimeout);
        QCOMPARE(ImportFixture::files(ImportFixture::installed(u"Kamus"_s)),
                 (QStringList{u"words.dict"_s, u"words.idx"_s, u"words.ifo"_s}));
        QCOMPARE(f.model().dictionary()->state()->dictionaryMessage(), std::nullopt);
    }

    void removingDeletesOnlyCorvanesCopy_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("the installed copy is deleted") << true;
        QTest::newRow("a folder of the user's named by the setting stays") << false;
    }

    void removingDeletesOnlyCorvanesCopy()
    {
        QFETCH(bool, own);
        ImportFixture f;
        StarDictFixture::writeInto(f.source(u"Kamus"_s), u"words"_s, kamus());
        // The folder whose fate is checked: the user's own source, or the installed copy once it
        // has been imported.
        QString folder = f.source(u"Kamus"_s);
        if (own) {
            f.importAndWait(u"Kamus"_s);
            folder = ImportFixture::installed(u"Kamus"_s);
        } else {
            // State and setting are pointed at the source by hand, without an import, so the
            // dictionary in use lies outside Corvane's folder.
            f.model().dictionary()->state()->setDictionaryFolder(QUrl::fromLocalFile(folder));
            f.model().defaults().set(u"dictionaryFolder"_s, folder);
        }
        // Gives removal a query to clear; otherwise the empty query checked below would prove
        // nothing.
        f.model().dictionary()->state()->setDictionaryQuery(u"rumah"_s);

        f.model().dictionary()->removeDictionary();

        // With own true the folder must be gone; with own false it must still exist. The checks
        // after this one are the same for both rows.
        QCOMPARE(QFileInfo::exists(folder), !own);
        QVERIFY(!f.model().defaults().contains(u"dictionaryFolder"_s));
        QCOMPARE(f.model().dictionary()->state()->dictionaryFolder(), std::nullopt);
        QCOMPARE(f.model().dictionary()->state()->dictionaryInfo(), std::nullopt);
        QCOMPARE(f.model().dictionary()->state()->dictionaryQuery(), QString());
        QVERIFY(f.model().dictionary()->state()->dictionaryEntries().isEmpty());
    }

    void choosingAFolderAsksForOneFolder()
    {
        ImportFixture f;
        StarDictFixture::writeInto(f.source(u"Kamus"_s), u"words"_s, kamus());
        QList<FilePanel> asked;
        // Answers the panel in place of a user and records each request. The lambda refers to the
        // local f and asked, so it must not stay installed after this test.
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            asked.append(panel);
            co_return QUrl::fromLocalFile(f.source(u"Kamus"_s));
        });

        f.model().dictionary()->chooseDictionaryFolder();

        QTRY_COMPARE_WITH_TIMEOUT(f.model().dictionary()->state()->dictionaryFolder(),
                                  std::optional<QUrl>(QUrl::fromLocalFile(ImportFixture::installed(u"Kamus"_s))), importTimeout);
        // The runner is static and would otherwise still be in place for whatever runs next.
        ImageConverterService::setPanelRunner({});
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().choosesDirectory);
        QCOMPARE(asked.first().kind, FilePanel::Kind::open);
    }
};

} // namespace DictionaryImportTest

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(DictionaryImportTest::tst_DictionaryImport)
#include "tst_DictionaryImport.moc"
