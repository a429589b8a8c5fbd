/*
 * Checks how a layout is created from a plain module list and how it follows changes of the
 * visible modules. Most slots come in pairs, a table of layouts in text form and a test that
 * builds, converts and describes them. At launch the steps depend on each other: the old delivery
 * band is replaced first, and reconciling then drops hidden modules, places new ones and splits
 * overfull rows. Beyond the text, the tests check that surviving rows keep their identifiers and
 * that sizes and band steps outlive hidden modules.
 */
#include "CorvaneModels/Layout/NotchLayout.h"

#include "LayoutFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace LayoutFixture;

namespace LayoutReconciliationTest {

class tst_LayoutReconciliation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void migrated_data();
    void migrated();
    void replacingDeliveryBand_data();
    void replacingDeliveryBand();
    void deduplicated_data();
    void deduplicated();
    void reconciled_data();
    void reconciled();
    void reconcilingKeepsRowsAndStoredChoices();
    void reconcilingTwiceChangesNothing();
    void launchPathOfAnOldDeliveryLayout();
    void filtered_data();
    void filtered();
};

void tst_LayoutReconciliation::migrated_data()
{
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QString>("rows");

    QTest::newRow("bands first, then one carousel of all cards")
        << u"lyrics weather clock rss todo"_s << u"(lyrics) (rss) {weather clock todo}"_s;
    // No modules means no rows at all, not an empty carousel.
    QTest::newRow("no modules") << QString() << QString();
    QTest::newRow("bands only") << u"lyrics rss"_s << u"(lyrics) (rss)"_s;
    // The carousel can have more than one page, so seven cards need no split, as they would in a
    // plain card row.
    QTest::newRow("more cards than a page holds: still one carousel")
        << u"weather clock battery storage memory camera todo"_s
        << u"{weather clock battery storage memory camera todo}"_s;
    QTest::newRow("a module listed twice is placed once")
        << u"weather lyrics weather lyrics"_s << u"(lyrics) {weather}"_s;
}

void tst_LayoutReconciliation::migrated()
{
    QFETCH(QString, modules);
    QFETCH(QString, rows);

    // The local variable hides the fixture function of the same name, hence the qualified call.
    const NotchLayout deck = NotchLayout::migrated(LayoutFixture::modules(modules));
    QCOMPARE(describe(deck), rows);
    QVERIFY(deck.sizes.isEmpty());
    // The steps are unset, which is not the same as an empty map.
    QCOMPARE(deck.bandSteps, std::nullopt);
    const QList<QUuid> ids = rowIds(deck);
    // The set drops repeats, so equal sizes mean that no two rows share an identifier.
    QCOMPARE(QSet<QUuid>(ids.cbegin(), ids.cend()).size(), deck.rows.size());
}

void tst_LayoutReconciliation::replacingDeliveryBand_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("replacedRow"); // -1: the layout comes back unchanged; -2: the band row goes

    QTest::newRow("delivery band becomes the three delivery cards")
        << u"(workflows) [weather]"_s << u"[gitlab github jira] [weather]"_s << 0;
    QTest::newRow("in place, between other rows")
        << u"(lyrics) (workflows) [weather]"_s << u"(lyrics) [gitlab github jira] [weather]"_s << 1;
    // The second band stays as it is; one call replaces one band.
    QTest::newRow("only the first delivery band")
        << u"[weather] (workflows) (workflows)"_s << u"[weather] [gitlab github jira] (workflows)"_s << 1;
    // Only band rows are searched, so the same module in a card row does not trigger the
    // replacement.
    QTest::newRow("delivery card in a card row is left alone")
        << u"[workflows weather]"_s << u"[workflows weather]"_s << -1;
    QTest::newRow("no delivery band") << u"(lyrics) [weather]"_s << u"(lyrics) [weather]"_s << -1;
    // Github already has a place, so only gitlab and jira go into the new row. Adding all three
    // would put github into the layout twice.
    QTest::newRow("placed successors keep their row")
        << u"(clickUp) (workflows) [github weather] [notes]"_s << u"(clickUp) [gitlab jira] [github weather] [notes]"_s
        << 1;
    // With nothing left to place, the band row is removed instead of leaving an empty card row
    // behind.
    QTest::newRow("all successors placed: the band goes")
        << u"(workflows) [gitlab github jira] [notes]"_s << u"[gitlab github jira] [notes]"_s << -2;
}

void tst_LayoutReconciliation::replacingDeliveryBand()
{
    QFETCH(QString, rows);
    QFETCH(QString, expected);
    QFETCH(int, replacedRow);

    NotchLayout deck = layout(rows, u"weather=2x1"_s);
    deck.bandSteps = QMap<QString, qint64>{{u"lyrics"_s, 1}};
    const NotchLayout replaced = deck.replacingDeliveryBand();
    QCOMPARE(describe(replaced), expected);
    // The band was row 0 here, so each remaining row has moved up by one: new row i is old row i +
    // 1. The loop would not fit a case with the band further down.
    if (replacedRow == -2) {
        for (qsizetype i = 0; i < replaced.rows.size(); ++i)
            QCOMPARE(replaced.rows.at(i).id, deck.rows.at(i + 1).id);
        return;
    }
    if (replacedRow < 0) {
        QCOMPARE(replaced, deck);
        return;
    }
    QVERIFY(!replaced.rows.at(replacedRow).carousel);
    // The comparison works both ways: the replaced row must have a new identifier and each other
    // row its old one.
    for (qsizetype i = 0; i < deck.rows.size(); ++i)
        QCOMPARE(replaced.rows.at(i).id == deck.rows.at(i).id, i != replacedRow);
    QCOMPARE(replaced.sizes, deck.sizes);
    QCOMPARE(replaced.bandSteps, deck.bandSteps);
}

void tst_LayoutReconciliation::deduplicated_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expected");

    QTest::newRow("repeat inside a row") << u"[weather clock weather]"_s << u"[weather clock]"_s;
    // The two kinds of row differ: a repeated band takes its whole row with it, while a card row
    // that loses its last card stays as {}.
    QTest::newRow("later rows lose repeats and stay even when emptied")
        << u"(lyrics) [weather] (lyrics) {weather}"_s << u"(lyrics) [weather] {}"_s;
    QTest::newRow("nothing repeated") << u"[weather] (lyrics) [clock]"_s << u"[weather] (lyrics) [clock]"_s;
}

void tst_LayoutReconciliation::deduplicated()
{
    QFETCH(QString, rows);
    QFETCH(QString, expected);

    const NotchLayout deck = layout(rows);
    const NotchLayout unique = deck.deduplicated();
    QCOMPARE(describe(unique), expected);
    // Rows keep their identifiers.
    for (const LayoutRow &row : unique.rows)
        QVERIFY(rowIds(deck).contains(row.id));
}

// A table row gives the stored layout, sizes that override the defaults, the visible modules and
// the outcome. Hidden modules leave first, and the room they free counts when new cards are
// placed.
void tst_LayoutReconciliation::reconciled_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hidden card dropped, new card fits at the end")
        << u"[weather notes]"_s << QString() << u"weather clock"_s << u"[weather clock]"_s;
    // Three small cards fill the row and a band cannot take a card, so storage gets a new row
    // below everything.
    QTest::newRow("only card row full, band skipped: new row at the bottom")
        << u"[weather clock battery] (lyrics)"_s << QString() << u"weather clock battery lyrics storage"_s
        << u"[weather clock battery] (lyrics) [storage]"_s;
    // Card rows are tried from the bottom up; a new row is made only when none of them has room.
    QTest::newRow("last card row full: the row above takes the card")
        << u"[weather] [clock battery storage]"_s << QString() << u"weather clock battery storage memory"_s
        << u"[weather memory] [clock battery storage]"_s;
    // Weather's row has room too, but the search starts at the bottom and a carousel does not get
    // full.
    QTest::newRow("last card row a carousel: it always takes the card")
        << u"[weather] {clock battery storage}"_s << QString() << u"weather clock battery storage memory"_s
        << u"[weather] {clock battery storage memory}"_s;
    // Rss comes first in the visible list, yet that order does not decide where it lands among
    // stored rows.
    QTest::newRow("new band goes to the bottom, below all card rows")
        << u"[weather] (lyrics) [clock]"_s << QString() << u"rss weather lyrics clock"_s
        << u"[weather] (lyrics) [clock] (rss)"_s;
    // The second lyrics row and the second weather both go, and the row that weather leaves empty
    // goes with them.
    QTest::newRow("module stored twice keeps its first place")
        << u"(lyrics) [weather clock] (lyrics) [weather]"_s << QString() << u"lyrics weather clock"_s
        << u"(lyrics) [weather clock]"_s;
    QTest::newRow("card row with every card hidden disappears")
        << u"[notes] [weather]"_s << QString() << u"weather"_s << u"[weather]"_s;
    QTest::newRow("hidden band disappears") << u"(lyrics) [weather]"_s << QString() << u"weather"_s << u"[weather]"_s;
    // Empty rows are dropped only after new cards are placed. If they went first, clock would land
    // in a new row below lyrics instead of above it.
    QTest::newRow("row emptied by hiding takes a new card")
        << u"[notes] (lyrics)"_s << QString() << u"lyrics clock"_s << u"[clock] (lyrics)"_s;
    QTest::newRow("new cards on an empty layout, in visible order")
        << QString() << QString() << u"clock weather"_s << u"[clock weather]"_s;
    // The first three cards fill a row of three columns, and storage opens the next one, which
    // memory then joins.
    QTest::newRow("more new cards than a page holds")
        << QString() << QString() << u"weather clock battery storage memory"_s
        << u"[weather clock battery] [storage memory]"_s;
    QTest::newRow("tall card does not fit beside a full-width card")
        << u"[weather]"_s << u"weather=3x1"_s << u"weather todo"_s << u"[weather] [todo]"_s;
    QTest::newRow("tall card makes the grid two high, so it fits")
        << u"[weather clock]"_s << QString() << u"weather clock todo"_s << u"[weather clock todo]"_s;
    QTest::newRow("overfull stored row is split")
        << u"[weather clock battery storage]"_s << QString() << u"weather clock battery storage"_s
        << u"[weather clock battery] [storage]"_s;
    // The visible list does not name workflows, so it is dropped like any hidden card, and gitlab
    // takes the free place.
    QTest::newRow("retired delivery card is never visible")
        << u"[workflows weather]"_s << QString() << u"weather gitlab"_s << u"[weather gitlab]"_s;
    QTest::newRow("visible list naming a module twice places it once")
        << QString() << QString() << u"clock lyrics clock lyrics"_s << u"[clock] (lyrics)"_s;
    QTest::newRow("nothing visible") << u"(lyrics) [weather] {clock}"_s << QString() << QString() << QString();
}

void tst_LayoutReconciliation::reconciled()
{
    QFETCH(QString, rows);
    QFETCH(QString, sizes);
    QFETCH(QString, visible);
    QFETCH(QString, expected);

    const NotchLayout deck = layout(rows, sizes);
    const NotchLayout before = deck;
    const NotchLayout result = deck.reconciled(modules(visible));
    QCOMPARE(describe(result), expected);
    QCOMPARE(deck, before);
    // Each table row also checks that a second pass with the same list finds nothing left to do.
    QCOMPARE(result.reconciled(modules(visible)), result);
}

// Both cards are two columns wide, so together they would overflow the row. Notes is hidden,
// though, and clock fits beside weather, two columns plus one.
void tst_LayoutReconciliation::reconcilingKeepsRowsAndStoredChoices()
{
    NotchLayout deck = layout(u"[weather notes] (lyrics) (rss)"_s, u"notes=2x1 weather=2x1"_s);
    deck.bandSteps = QMap<QString, qint64>{{u"lyrics"_s, 2}};

    const NotchLayout result = deck.reconciled(modules(u"weather clock rss"_s));
    QCOMPARE(describe(result), u"[weather clock] (rss)"_s);
    QCOMPARE(result.rows.at(0).id, deck.rows.at(0).id);
    // The rss row moved up from index 2 to 1 and must still be the same row.
    QCOMPARE(result.rows.at(1).id, deck.rows.at(2).id);
    // The hidden modules keep their size and height step for when they return.
    QCOMPARE(result.sizes, deck.sizes);
    QCOMPARE(result.bandSteps, deck.bandSteps);

    // Notes needs two columns and its old row is full, so it returns in a new row at the bottom,
    // not in its former place. Lyrics follows below it.
    const NotchLayout back = result.reconciled(modules(u"weather clock rss notes lyrics"_s));
    QCOMPARE(describe(back), u"[weather clock] (rss) [notes] (lyrics)"_s);
    QCOMPARE(back.size(ModuleID::notes), CardSize(2, 1));
    // The stored step 2 gives a height of 160, which shows that the step was still there while the
    // band was hidden.
    QCOMPARE(back.bandHeight(ModuleID::lyrics), 160.0);
}

// The start layout combines a repeated card, an overfull row, an empty row and a repeated band.
// Memory goes into the empty row, the lowest card row, and storage moves to a new row directly
// below its old one.
void tst_LayoutReconciliation::reconcilingTwiceChangesNothing()
{
    const NotchLayout deck = layout(u"[weather weather clock battery storage] (lyrics) {todo} [] (lyrics)"_s);
    const QList<ModuleID> visible = modules(u"weather clock battery storage lyrics todo memory rss"_s);
    const NotchLayout once = deck.reconciled(visible);
    QCOMPARE(describe(once), u"[weather clock battery] [storage] (lyrics) {todo} [memory] (rss)"_s);
    const NotchLayout twice = once.reconciled(visible);
    // Identifiers are compared on their own first, so a second pass that recreated a row with the
    // same cards fails here.
    QCOMPARE(rowIds(twice), rowIds(once));
    QCOMPARE(twice, once);
}

void tst_LayoutReconciliation::launchPathOfAnOldDeliveryLayout()
{
    // At launch a stored layout first loses the delivery band, then follows the visible list.
    const NotchLayout stored = layout(u"(workflows) [weather]"_s);
    // The order matters. If the visible list were applied first, the unlisted band would be
    // dropped and the new cards would join weather's row, as gitlab does in the reconciled()
    // table.
    const NotchLayout launched =
        stored.replacingDeliveryBand().reconciled(modules(u"gitlab github jira weather"_s));
    QCOMPARE(describe(launched), u"[gitlab github jira] [weather]"_s);
    QCOMPARE(launched.rows.at(1).id, stored.rows.at(1).id);
}

void tst_LayoutReconciliation::filtered_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hidden cards and bands go, emptied rows too")
        << u"(lyrics) [weather clock] [notes] (rss)"_s << u"weather lyrics"_s << u"(lyrics) [weather]"_s;
    // Four small cards stay in one row here, whereas reconciled() would split them.
    QTest::newRow("nothing is normalised")
        << u"[weather clock battery storage]"_s << u"weather clock battery storage"_s
        << u"[weather clock battery storage]"_s;
    // Filtering only takes away: clock and lyrics are in the set but not in the layout, and they
    // are not placed.
    QTest::newRow("nothing is added") << u"[weather]"_s << u"weather clock lyrics"_s << u"[weather]"_s;
    QTest::newRow("an empty card row goes") << u"[] {weather}"_s << u"weather"_s << u"{weather}"_s;
    QTest::newRow("empty set") << u"(lyrics) [weather]"_s << QString() << QString();
}

void tst_LayoutReconciliation::filtered()
{
    QFETCH(QString, rows);
    QFETCH(QString, modules);
    QFETCH(QString, expected);

    const NotchLayout deck = layout(rows, u"weather=2x1"_s);
    // The set has no order, so the order of the result can come only from the layout.
    const QList<ModuleID> kept = LayoutFixture::modules(modules);
    const NotchLayout result = deck.filtered(QSet<ModuleID>(kept.cbegin(), kept.cend()));
    QCOMPARE(describe(result), expected);
    for (const LayoutRow &row : result.rows)
        QVERIFY(rowIds(deck).contains(row.id));
    // Weather's size must survive even in the table row where nothing is kept.
    QCOMPARE(result.sizes, deck.sizes);
}

} // namespace LayoutReconciliationTest

QTEST_APPLESS_MAIN(LayoutReconciliationTest::tst_LayoutReconciliation)
#include "tst_LayoutReconciliation.moc"
