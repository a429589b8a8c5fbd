/*
 * Drives the dictionary feature against a real StarDict folder written to disk, from the
 * remembered folder to look-ups in both directions. The fixture writes the words, optionally
 * stores a folder in the settings, then makes the feature and loads it, in that order. Look-ups
 * and index building finish later on workers, so tests wait on the state with a long timeout, or
 * let pending work settle when the expected answer is no change. Settings and state are checked
 * side by side, as the folder and the direction live in both.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"

#include "../CorvaneServicesTests/StarDictFixture.h"
#include "AsyncTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DictionaryFeatureTest {

namespace {

/// Loads, look-ups, decoding and recognition run on workers, slow on a loaded machine.
constexpr int workerTimeout = 60000;

/// A Malay–English dictionary of three words in a folder of its own, and the feature on the
/// real StarDict reader, which may remember it; its own copies go to a folder of the test's.
struct DictionaryFixture {
    // Declared first because the folder path is derived from it, and so destroyed last: the files
    // stay on disk until the feature and the service are gone.
    QTemporaryDir root;
    QString folder = root.filePath(u"kamus"_s);
    FeatureTestContext context;
    DictionaryService service;
    // Made in the constructor body and not as an initialiser, since the dictionary files and the
    // stored folder have to be in place before the feature loads.
    std::unique_ptr<DictionaryFeature> made;

    /// `remembered`: stored under "dictionaryFolder" before launch; "own" names the folder above.
    explicit DictionaryFixture(const std::optional<QString> &remembered = std::nullopt)
    {
        StarDictFixture::writeInto(folder, u"kamus-ms-en"_s,
                                   StarDictFixture::make({{"rumah", "mnoun\nhouse, home"},
                                                          {"kedai", "mnoun\nshop"},
                                                          {"teratak", "mnoun\nhut; house"}}));
        // The temporary path is not known until the fixture exists, so a caller passes "own" to
        // mean it; another text is stored as given.
        if (remembered)
            context.settings->set(u"dictionaryFolder"_s, *remembered == u"own"_s ? folder : *remembered);
        made = std::make_unique<DictionaryFeature>(context.context(), DictionaryServices{
            .dictionary = service,
            .choose = [](FilePanel) -> QCoro::Task<std::optional<QUrl>> { co_return std::nullopt; },
            .dictionariesFolder = [this] { return root.filePath(u"Dictionaries"_s); },
        });
        made->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] DictionaryFeature &feature() const { return *made; }
    [[nodiscard]] DictionaryState &state() const { return *made->state(); }
    [[nodiscard]] SettingsStore &defaults() const { return *context.settings; }
    [[nodiscard]] QStringList words() const
    {
        // Keeps the order of the entries in the state, so comparisons with this list check the
        // order of the answers as well.
        QStringList found;
        for (const DictionaryEntry &entry : state().dictionaryEntries())
            found.append(entry.word);
        return found;
    }
};

} // namespace

/// The dictionary on its controller: the remembered folder, look-ups both ways, and its sentences.
class tst_DictionaryFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWordTypedBeforeTheLoadIsAnswered()
    {
        DictionaryFixture f(u"own"_s);
        // With the dictionary still loading there are no languages to name, so the label is a bare
        // arrow; it reads "MS→EN" once the answer is in.
        QCOMPARE(f.feature().dictionaryDirectionLabel(), u"→"_s);
        // The query is given once and not repeated, so the answer has to come from the feature
        // picking it up after the load. The spaces are ignored for the match but kept in
        // dictionaryQuery.
        f.feature().lookUp(u" rumah "_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"rumah"_s}, workerTimeout);
        QCOMPARE(f.state().dictionaryQuery(), u" rumah "_s);
        QCOMPARE(f.state().dictionaryInfo()->bookName, u"Kamus"_s);
        QCOMPARE(f.feature().dictionaryDirectionLabel(), u"MS→EN"_s);
        QCOMPARE(f.state().dictionaryMessage(), std::nullopt);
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
        QTemporaryDir root;
        const QString gone = root.filePath(u"moved-away"_s);
        QVERIFY(QDir().mkpath(gone));
        if (beforeLaunch)
            QVERIFY(QDir(gone).removeRecursively());
        DictionaryFixture f(gone);
        // Does the removal for the "while running" row. In the other row the folder is already
        // gone, and removeRecursively returns true for a missing folder.
        QVERIFY(QDir(gone).removeRecursively());
        f.feature().loadDictionaryIfNeeded();
        QTRY_COMPARE_WITH_TIMEOUT(f.state().dictionaryMessage(), std::optional(u"Dictionary moved. Re-add it."_s),
                                  workerTimeout);
        // Forgetting covers both places: were the key left in the settings, the next launch would
        // try the same missing folder again.
        QCOMPARE(f.state().dictionaryFolder(), std::nullopt);
        QVERIFY(!f.defaults().contains(u"dictionaryFolder"_s));
        f.feature().lookUp(u"rumah"_s);
        // With the folder forgotten, a look-up asks for a folder and no longer says that it moved.
        QCOMPARE(f.state().dictionaryMessage(), std::optional(u"Add a StarDict folder."_s));
    }

    void blankQueriesClearAndALateAnswerIsDropped()
    {
        DictionaryFixture f;
        // waitFor runs an event loop until the task ends, so the folder is active and stored when
        // the next line reads the settings.
        QCoro::waitFor(f.feature().activateDictionary(QUrl::fromLocalFile(f.folder), true));
        QCOMPARE(f.defaults().string(u"dictionaryFolder"_s), std::optional(f.folder));
        f.feature().lookUp(u"kedai"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"kedai"_s}, workerTimeout);
        f.feature().lookUp(u"rumah"_s);
        // Follows the look-up of "rumah" with no event loop in between. The blank query empties
        // the list at once, which is why the next check does not wait.
        f.feature().lookUp(u"   "_s);
        QVERIFY(f.words().isEmpty());
        QCOMPARE(f.state().dictionaryQuery(), u"   "_s);
        AsyncTestSupport::settle();
        // The answer for "rumah" came after the field was cleared.
        QVERIFY(f.words().isEmpty());
    }

    void theFirstReversedLookUpBuildsTheIndex()
    {
        DictionaryFixture f;
        QCoro::waitFor(f.feature().activateDictionary(QUrl::fromLocalFile(f.folder), true));
        // No Malay headword: nothing forward.
        f.feature().lookUp(u"house"_s);
        // An empty list is also what was there before the look-up, so there is no change to wait
        // for; settling gives a wrong answer time to show up.
        AsyncTestSupport::settle();
        QVERIFY(f.words().isEmpty());
        QSignalSpy building(&f.state(), &DictionaryState::dictionaryBuildingChanged);
        // The states the band shows, in order: the answer may come before control returns.
        QList<bool> shown;
        QObject::connect(&f.state(), &DictionaryState::dictionaryBuildingChanged, &f.state(),
                         [&] { shown.append(f.state().dictionaryBuilding()); });

        // No new look-up is made: changing the direction runs the current query, "house", again
        // the other way.
        f.feature().changeDictionaryDirection(true);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.constFirst(), true);
        QCOMPARE(f.defaults().value(u"dictionaryReversed"_s), std::optional(QVariant(true)));
        QCOMPARE(f.feature().dictionaryDirectionLabel(), u"EN→MS"_s);
        // "house" stands in the definitions of "rumah" (house, home) and "teratak" (hut; house)
        // but not of "kedai" (shop), hence these two words.
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), (QStringList{u"rumah"_s, u"teratak"_s}), workerTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!f.state().dictionaryBuilding(), workerTimeout);
        // One build gives two changes, to true and back to false.
        QCOMPARE(building.size(), 2);

        // Once built, a reversed look-up does not show the building state.
        f.feature().lookUp(u"shop"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"kedai"_s}, workerTimeout);
        QCOMPARE(building.size(), 2);

        // Back and forth restores the direction and looks up each time.
        f.feature().changeDictionaryDirection(false);
        // The query is still "shop", which is no Malay headword, so the forward direction finds
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(f.words().isEmpty(), workerTimeout);
        f.feature().changeDictionaryDirection(true);
        QTRY_COMPARE_WITH_TIMEOUT(f.words(), QStringList{u"kedai"_s}, workerTimeout);

        // Another import builds again.
        QCoro::waitFor(f.feature().activateDictionary(QUrl::fromLocalFile(f.folder), true));
        // The direction is still reversed, so the import alone starts a build: two more changes on
        // top of the earlier 2 make 4.
        QTRY_COMPARE_WITH_TIMEOUT(building.size(), 4, workerTimeout);
    }

    void stateIsReadOnlyToViews()
    {
        DictionaryFixture f;
        // The query is recorded even though no dictionary has been added, which gives the view's
        // assignment something to overwrite.
        f.feature().lookUp(u"kept"_s);
        ReadOnlyStateCheck::assignFromView(&f.state(), "DictionaryState", "state.dictionaryQuery = \"written by a view\"");
        QCOMPARE(f.state().dictionaryQuery(), u"kept"_s);
    }
};

} // namespace DictionaryFeatureTest

QTEST_MAIN(DictionaryFeatureTest::tst_DictionaryFeature)
#include "tst_DictionaryFeature.moc"
