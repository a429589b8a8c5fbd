/*
 * Checks how the size picked for each widget is chosen, stored and restored through a settings
 * file. `WidgetFamilyChoices` works on top of a `SettingsStore`, and most tests open a second
 * store on the same path to see what really reached the file. The cases cover defaults, sizes a
 * widget does not offer, stored values that do not fit, and files with other entries. The last
 * test ties the choices to live widget states and follows a pick from the state to the file.
 */
#include "Corvane/Widgets/RemembranceWidgetState.h"
#include "Corvane/Widgets/WidgetFamilyChoices.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Lets QTest carry the type in a data column and fetch it again. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(WidgetKind)

namespace WidgetFamilyChoicesTest {

using Family = DesktopWidgetState::Family;

/// The sizes picked on the widgets, kept in a real settings file and read back by a new store
/// over it, as the next start of the program does.
class tst_WidgetFamilyChoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutAChoiceEachWidgetShowsItsDefault_data();
    void withoutAChoiceEachWidgetShowsItsDefault();
    void aChoiceIsKeptForTheNextStart_data();
    void aChoiceIsKeptForTheNextStart();
    void storedValuesThatDoNotFitGiveTheDefault_data();
    void storedValuesThatDoNotFitGiveTheDefault();
    void anOldFileLoadsUnchangedAndKeepsItsOtherEntries();
    void theWidgetsStateFollowsAndKeepsPicks();

private:
    // Every store in a test opens this one path, which is how a later store sees what an earlier
    // one wrote.
    [[nodiscard]] QString path() const { return m_dir->filePath(u"widgets.json"_s); }
    // Empty when the file cannot be opened, so a missing file and an empty one look the same here.
    [[nodiscard]] QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file is closed, and its buffer written out, when the function returns, so a store opened
    // afterwards finds all the bytes.
    bool writeFile(const QByteArray &bytes) const
    {
        QFile file(path());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_WidgetFamilyChoices::init()
{
    // QTest calls this before each test function and each data row, so every case starts without a
    // settings file. The assignment also removes the folder of the case before.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_WidgetFamilyChoices::withoutAChoiceEachWidgetShowsItsDefault_data()
{
    QTest::addColumn<WidgetKind>("kind");
    QTest::addColumn<Family>("expected");
    QTest::newRow("now playing") << WidgetKind::NowPlaying << Family::Medium;
    QTest::newRow("up next") << WidgetKind::UpNext << Family::Small;
    QTest::newRow("prayer") << WidgetKind::Prayer << Family::Small;
    QTest::newRow("bismillah") << WidgetKind::Bismillah << Family::Medium;
    QTest::newRow("salam") << WidgetKind::Salam << Family::Small;
    QTest::newRow("zikr") << WidgetKind::Zikr << Family::Medium;
}

void tst_WidgetFamilyChoices::withoutAChoiceEachWidgetShowsItsDefault()
{
    QFETCH(WidgetKind, kind);
    QFETCH(Family, expected);
    SettingsStore store(path());
    QCOMPARE(WidgetFamilyChoices(store).family(kind), expected);
    // Asking for a size must not create the file; only a choice does.
    QVERIFY(!QFile::exists(path()));
}

void tst_WidgetFamilyChoices::aChoiceIsKeptForTheNextStart_data()
{
    QTest::addColumn<WidgetKind>("kind");
    QTest::addColumn<Family>("chosen");
    QTest::addColumn<bool>("offered");
    QTest::newRow("zikr large") << WidgetKind::Zikr << Family::Large << true;
    QTest::newRow("bismillah small") << WidgetKind::Bismillah << Family::Small << true;
    QTest::newRow("now playing small") << WidgetKind::NowPlaying << Family::Small << true;
    QTest::newRow("up next medium") << WidgetKind::UpNext << Family::Medium << true;
    QTest::newRow("salam large is not offered") << WidgetKind::Salam << Family::Large << false;
    QTest::newRow("prayer medium is not offered") << WidgetKind::Prayer << Family::Medium << false;
}

void tst_WidgetFamilyChoices::aChoiceIsKeptForTheNextStart()
{
    QFETCH(WidgetKind, kind);
    QFETCH(Family, chosen);
    QFETCH(bool, offered);
    const Family before = WidgetDescription::of(kind).defaultFamily;
    {
        // This store is gone at the end of the block, so the later one can know the choice only
        // from the file.
        SettingsStore store(path());
        WidgetFamilyChoices choices(store);
        QCOMPARE(choices.choose(kind, chosen), offered);
        // Written at once: the session may end the program without a quit.
        QCOMPARE(QFile::exists(path()), offered);
        // A size that is not offered changes nothing: Salam asked for Large still answers Small,
        // its default.
        QCOMPARE(choices.family(kind), offered ? chosen : before);
    }
    SettingsStore next(path());
    QCOMPARE(WidgetFamilyChoices(next).family(kind), offered ? chosen : before);
    // The other widgets keep their defaults.
    for (const WidgetDescription &other : WidgetDescription::all()) {
        // With Zikr set to Large, for example, Bismillah must still answer Medium.
        if (other.kind != kind)
            QCOMPARE(WidgetFamilyChoices(next).family(other.kind), other.defaultFamily);
    }
}

void tst_WidgetFamilyChoices::storedValuesThatDoNotFitGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<WidgetKind>("kind");
    QTest::addColumn<Family>("expected");
    // "large" is a real size, but not one this widget offers, so it counts as no choice.
    QTest::newRow("a size the widget lacks") << R"({"widgetFamily.NotchPrayer":"large"})"_ba << WidgetKind::Prayer
                                             << Family::Small;
    QTest::newRow("an unknown size") << R"({"widgetFamily.NotchZikr":"huge"})"_ba << WidgetKind::Zikr << Family::Medium;
    // Names of sizes are matched with their case: "large" would be accepted here, "Large" is not.
    QTest::newRow("another case") << R"({"widgetFamily.NotchZikr":"Large"})"_ba << WidgetKind::Zikr << Family::Medium;
    QTest::newRow("a number") << R"({"widgetFamily.NotchZikr":2})"_ba << WidgetKind::Zikr << Family::Medium;
    QTest::newRow("a list") << R"({"widgetFamily.NotchZikr":["large"]})"_ba << WidgetKind::Zikr << Family::Medium;
    // The entry is valid for Salam and must not reach Zikr.
    QTest::newRow("another widget's key") << R"({"widgetFamily.NotchSalam":"medium"})"_ba << WidgetKind::Zikr
                                          << Family::Medium;
    // An entry that does not fit leaves its neighbours usable. Zikr's default is Medium, so Small
    // shows that the stored value was really read.
    QTest::newRow("a good one beside") << R"({"widgetFamily.NotchSalam":"huge","widgetFamily.NotchZikr":"small"})"_ba
                                       << WidgetKind::Zikr << Family::Small;
}

void tst_WidgetFamilyChoices::storedValuesThatDoNotFitGiveTheDefault()
{
    QFETCH(QByteArray, file);
    QFETCH(WidgetKind, kind);
    QFETCH(Family, expected);
    QVERIFY(writeFile(file));
    {
        SettingsStore store(path());
        QCOMPARE(WidgetFamilyChoices(store).family(kind), expected);
    }
    // Values that do not fit are passed over, not repaired. The store is already destroyed here,
    // so a write at its end would show too.
    QCOMPARE(fileBytes(), file);
}

void tst_WidgetFamilyChoices::anOldFileLoadsUnchangedAndKeepsItsOtherEntries()
{
    // A file written before sizes could be picked, with an entry of another kind.
    const QByteArray old = R"({"lastArranged":{"$date":1765900000},"note":"kept"})"_ba;
    QVERIFY(writeFile(old));
    {
        SettingsStore store(path());
        WidgetFamilyChoices choices(store);
        for (const WidgetDescription &widget : WidgetDescription::all())
            QCOMPARE(choices.family(widget.kind), widget.defaultFamily);
    }
    // Asking for every widget's size leaves the file as it was, byte for byte.
    QCOMPARE(fileBytes(), old);

    SettingsStore store(path());
    // This is the first write to the old file, and the entries it already had must come through
    // it.
    QVERIFY(WidgetFamilyChoices(store).choose(WidgetKind::Bismillah, Family::Large));
    // The first store is still alive, so the choice has to be in the file already and not wait for
    // its destructor.
    SettingsStore next(path());
    QCOMPARE(next.string(u"note"_s), std::optional<QString>(u"kept"_s));
    QVERIFY(next.dateValue(u"lastArranged"_s).has_value());
    // Stored as lower-case text, the form the data rows above use.
    QCOMPARE(next.string(WidgetFamilyChoices::keyOf(WidgetKind::Bismillah)), std::optional<QString>(u"large"_s));
}

void tst_WidgetFamilyChoices::theWidgetsStateFollowsAndKeepsPicks()
{
    QVERIFY(writeFile(R"({"widgetFamily.NotchZikr":"small"})"_ba));
    SettingsStore store(path());
    WidgetFamilyChoices choices(store);
    RemembranceWidgetState zikr;
    RemembranceWidgetState salam;
    // Following works both ways: the state takes over the stored size and the sizes offered at
    // once, and a later pick on the state goes back to the choices.
    choices.follow(WidgetKind::Zikr, &zikr);
    choices.follow(WidgetKind::Salam, &salam);
    QCOMPARE(zikr.family(), Family::Small);
    // Each state offers only its own widget's sizes: three for Zikr, two for Salam.
    QCOMPARE(zikr.families(), (QList<int>{Family::Small, Family::Medium, Family::Large}));
    QCOMPARE(salam.families(), (QList<int>{Family::Small, Family::Medium}));

    // Connected after `follow`, so taking over the stored Small is not counted, only the pick
    // below.
    QSignalSpy resized(&zikr, &DesktopWidgetState::familyChanged);
    zikr.choose(Family::Large);
    QCOMPARE(zikr.family(), Family::Large);
    QCOMPARE(zikr.size(), QSize(364, 382));
    QCOMPARE(resized.size(), 1);
    // Salam does not offer Large, so the pick leaves it at Small, and the check at the end finds
    // no entry written for it.
    salam.choose(Family::Large);
    QCOMPARE(salam.family(), Family::Small);

    // Opened while the first store still exists, so the pick must have been written when it was
    // made.
    SettingsStore next(path());
    QCOMPARE(WidgetFamilyChoices(next).family(WidgetKind::Zikr), Family::Large);
    QVERIFY(!next.contains(WidgetFamilyChoices::keyOf(WidgetKind::Salam)));
}

} // namespace WidgetFamilyChoicesTest

QTEST_MAIN(WidgetFamilyChoicesTest::tst_WidgetFamilyChoices)
#include "tst_WidgetFamilyChoices.moc"
