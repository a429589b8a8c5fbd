/*
 * Drives the model's dictionary functions against a small StarDict folder written to disk for each
 * test. The folder is either remembered in the settings before launch or activated later; a
 * look-up then goes to a worker, and its answer appears in dictionaryEntries() some time after
 * lookUp() returns. The tests therefore poll with a long limit, and call settle() where they must
 * show that a late answer changes nothing.
 */
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"

#include "../CorvaneServicesTests/StarDictFixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DictionaryBandTest {

namespace {

/// Loads, look-ups, decoding and recognition run on workers, slow on a loaded machine.
constexpr int workerTimeout = 60000;

/// A Malay–English dictionary of three words in a folder of its own, and a model that may
/// remember it.
struct DictionaryFixture {
    // Declared first because `folder` is initialised from it, and destroyed last, so the files
    // stay on disk until the model is gone.
    QTemporaryDir root;
    QString folder = root.filePath(u"kamus"_s);
    std::unique_ptr<ModelUnderTest> test;

    /// `remembered`: stored under "dictionaryFolder" before launch; "own" names the folder above.
    explicit DictionaryFixture(const std::optional<QString> &remembered = std::nullopt)
    {
        // "house" stands in the text of both rumah and teratak, "shop" only in that of kedai. The
        // reversed look-ups rely on this: the first finds two words, the second one.
        StarDictFixture::writeInto(folder, u"kamus-ms-en"_s,
                                   StarDictFixture::make({{"rumah", "mnoun\nhouse, home"},
                                                          {"kedai", "mnoun\nshop"},
                                                          {"teratak", "mnoun\nhut; house"}}));
        // The setting must exist before the model is built to count as remembered. "own" stands in
        // for a path that the caller cannot know before the fixture has made its temporary folder.
        test = std::make_unique<ModelUnderTest>([this, &remembered](FakeAppModelFactory &factory) {
            if (remembered)
                factory.defaults().set(u"dictionaryFolder"_s, *remembered == u"own"_s ? folder : *remembered);
        });
        test->settleAndForget();
        QTRY_VERIFY(test->model->secretsLoaded());
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] QStringList words() const
    {
        QStringList found;
        for (const DictionaryEntry &entry : model().dictionaryEntries())
            found.append(entry.word);
        return found;
    }
};

} // namespace

/// The dictionary band's model: the remembered folder, look-ups both ways, and its sentences.
class tst_DictionaryBand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWordTypedBeforeTheLoadIsAnswered()
    {
        DictionaryFixture f(u"own"_s);
        // The bare arrow shows that no dictionary is loaded yet, so the look-up that follows
        // really comes too early and has to be answered once the load ends.
        QCOMPARE(f.model().dictionaryDirectionLabel(), u"→"_s);
        f.model().lookUp(u" rumah "_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"rumah"_s}, workerTimeout);
        // The query is kept as typed, spaces included, although the look-up itself ignored them.
        QCOMPARE(f.model().dictionaryQuery(), u" rumah "_s);
        QCOMPARE(f.model().dictionaryInfo()->bookName, u"Kamus"_s);
        QCOMPARE(f.model().dictionaryDirectionLabel(), u"MS→EN"_s);
        QCOMPARE(f.model().dictionaryMessage(), std::nullopt);
    }

    void aVanishedFolderIsForgotten_data()
    {
        QTest::addColumn<bool>("beforeLaunch");
        QTest::newRow("gone since the last run") << true;
        QTest::newRow("gone while running") << false;
    }

    void aVanishedFolderIsForgotten()
    {
        QFETCH(bool, beforeLaunch);
        // A folder apart from the fixture's own, so deleting it leaves the fixture's files alone.
        QTemporaryDir root;
        const QString gone = root.filePath(u"moved-away"_s);
        QVERIFY(QDir().mkpath(gone));
        if (beforeLaunch)
            QVERIFY(QDir(gone).removeRecursively());
        DictionaryFixture f(gone);
        // Also succeeds when the folder is already gone, so the line serves both rows.
        QVERIFY(QDir(gone).removeRecursively());
        f.model().loadDictionaryIfNeeded();
        QTRY_COMPARE_WITH_TIMEOUT(f.model().dictionaryMessage(), std::optional(u"Dictionary moved. Re-add it."_s),
                                  workerTimeout);
        QCOMPARE(f.model().dictionaryFolder(), std::nullopt);
        QVERIFY(!f.test->factory->defaults().contains(u"dictionaryFolder"_s));
        // With the path forgotten, a look-up asks for a folder instead of repeating that the old
        // one moved.
        f.model().lookUp(u"rumah"_s);
        QCOMPARE(f.model().dictionaryMessage(), std::optional(u"Add a StarDict folder."_s));
    }

    void blankQueriesClearAndALateAnswerIsDropped()
    {
        DictionaryFixture f;
        QCoro::waitFor(f.model().activateDictionary(QUrl::fromLocalFile(f.folder), true));
        QCOMPARE(f.test->factory->defaults().string(u"dictionaryFolder"_s), std::optional(f.folder));
        f.model().lookUp(u"kedai"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"kedai"_s}, workerTimeout);
        // The two look-ups follow each other without a return to the event loop, so the blank one
        // overtakes "rumah". It must empty the list at once, before any answer is in.
        f.model().lookUp(u"rumah"_s);
        f.model().lookUp(u"   "_s);
        QVERIFY(f.words().isEmpty());
        QCOMPARE(f.model().dictionaryQuery(), u"   "_s);
        AsyncTestSupport::settle();
        // The answer for "rumah" came after the field was cleared.
        QVERIFY(f.words().isEmpty());
    }

    void theFirstReversedLookUpBuildsTheIndex()
    {
        DictionaryFixture f;
        QCoro::waitFor(f.model().activateDictionary(QUrl::fromLocalFile(f.folder), true));
        // No Malay headword: nothing forward.
        f.model().lookUp(u"house"_s);
        AsyncTestSupport::settle();
        QVERIFY(f.words().isEmpty());
        QSignalSpy building(&f.model(), &AppModelState::dictionaryBuildingChanged);
        // The states the band shows, in order: the answer may come before control returns.
        QList<bool> shown;
        QObject::connect(&f.model(), &AppModelState::dictionaryBuildingChanged, &f.model(),
                         [&] { shown.append(f.model().dictionaryBuilding()); });

        // The change of direction repeats the current query: "house" found nothing forward and now
        // finds rumah and teratak, after the index has been built.
        f.model().changeDictionaryDirection(true);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.constFirst(), true);
        QCOMPARE(f.test->factory->defaults().value(u"dictionaryReversed"_s), std::optional(QVariant(true)));
        QCOMPARE(f.model().dictionaryDirectionLabel(), u"EN→MS"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), (QStringList{u"rumah"_s, u"teratak"_s}), workerTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!f.model().dictionaryBuilding(), workerTimeout);
        // One change to building and one back. The count stays at 2 for as long as the same index
        // is used.
        QCOMPARE(building.size(), 2);

        // Once built, a reversed look-up does not show the building state.
        f.model().lookUp(u"shop"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"kedai"_s}, workerTimeout);
        QCOMPARE(building.size(), 2);

        // Back and forth restores the direction and looks up each time.
        f.model().changeDictionaryDirection(false);
        // Forward again, "shop" is no Malay headword, so the list empties; turning back finds
        // kedai once more without another build.
        QTRY_VERIFY_WITH_TIMEOUT(f.words().isEmpty(), workerTimeout);
        f.model().changeDictionaryDirection(true);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"kedai"_s}, workerTimeout);

        // Another import builds again.
        QCoro::waitFor(f.model().activateDictionary(QUrl::fromLocalFile(f.folder), true));
        // The direction is still reversed, so the newly imported dictionary needs an index of its
        // own: two more changes, 4 in all.
        QTRY_COMPARE_WITH_TIMEOUT(building.size(), 4, workerTimeout);
    }
};

} // namespace DictionaryBandTest

QTEST_MAIN(DictionaryBandTest::tst_DictionaryBand)
#include "tst_DictionaryBand.moc"
