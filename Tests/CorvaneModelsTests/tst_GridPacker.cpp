/*
 * Checks how cards of different sizes are packed into a grid, how a deck row splits into pages,
 * and which heights follow from that. Inputs are short texts: items() parses cards for the packer,
 * while layout() from the fixture turns bracketed rows into a deck. Results are turned back into
 * text by the describePacking overloads, so a failing row prints both packings in readable form.
 * The last test covers a separate helper that merges layout requests until they are consumed.
 */
#include "CorvaneModels/Layout/GridPacker.h"
#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvaneModels/Layout/NotchLayoutIntent.h"

#include "LayoutFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace LayoutFixture;

namespace GridPackerTest {

namespace {

// "weather=2x1 clock battery": modules with their sizes, 1x1 where none is given.
QList<GridPacker::Item> items(const QString &text)
{
    QList<GridPacker::Item> list;
    for (const QString &entry : text.split(u' ', Qt::SkipEmptyParts)) {
        // "weather=2x1" splits into "weather" and "2x1", then into 2 and 1, width before height.
        // Without an equals sign the second part is missing and value() supplies "1x1".
        const QStringList parts = entry.split(u'=');
        const QStringList dimensions = parts.value(1, u"1x1"_s).split(u'x');
        list.append({module(parts.at(0)), CardSize(dimensions.value(0).toInt(), dimensions.value(1).toInt())});
    }
    return list;
}

// Writes a placement as module@column,row:widthxheight with column and row counted from 0, so
// "battery@2,0:1x1" sits in the third column of the top row. The order of the list is kept, so the
// tests check it too.
QString describePacking(const QList<GridPlacement> &placements)
{
    QStringList described;
    for (const GridPlacement &p : placements)
        described.append(u"%1@%2,%3:%4x%5"_s.arg(toRaw(p.module)).arg(p.column).arg(p.row)
                             .arg(p.size.width()).arg(p.size.height()));
    return described.join(u' ');
}

// For overflow lists, which hold modules without a position or size.
QString describePacking(const QList<ModuleID> &modules)
{
    QStringList names;
    for (ModuleID each : modules)
        names.append(toRaw(each));
    return names.join(u' ');
}

// Joins pages with " | ", building on the overload for one page; a deck row without pages gives an
// empty text.
QString describePacking(const QList<QList<GridPlacement>> &pages)
{
    QStringList described;
    for (const QList<GridPlacement> &page : pages)
        described.append(describePacking(page));
    return described.join(u" | "_s);
}

} // namespace

class tst_GridPacker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void place_data();
    void place();
    void placeKeepsItemOrderInOverflow();
    void units_data();
    void units();
    void pages_data();
    void pages();
    void height_data();
    void height();
    void cardRowsHeight_data();
    void cardRowsHeight();
    void layoutIntentCollapsesRequests();
};

void tst_GridPacker::place_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QString>("overflow");

    // Weather takes columns 0 and 1, so clock, two wide, doesn't fit into column 2 and overflows.
    // Packing goes on after that: battery is still tried and takes the free cell.
    QTest::newRow("wide, wide, small on one grid row: second wide overflows")
        << u"weather=2x1 clock=2x1 battery"_s << 3 << 1
        << u"weather@0,0:2x1 battery@2,0:1x1"_s << u"clock"_s;
    QTest::newRow("tall card then two wide cards beside it")
        << u"weather=1x2 clock=2x1 battery=2x1"_s << 3 << 2
        << u"weather@0,0:1x2 clock@1,0:2x1 battery@1,1:2x1"_s << QString();
    // A size is first cut to the grid: 3x2 in a grid one high is placed as 3x1.
    QTest::newRow("card taller than the grid is clipped, not overflowed")
        << u"weather=3x2"_s << 3 << 1 << u"weather@0,0:3x1"_s << QString();
    QTest::newRow("four small cards on one grid row: the fourth overflows")
        << u"weather clock battery storage"_s << 3 << 1
        << u"weather@0,0:1x1 clock@1,0:1x1 battery@2,0:1x1"_s << u"storage"_s;
    QTest::newRow("no items") << QString() << 3 << 2 << QString() << QString();
    // The 2x2 card leaves column 2 free in both rows. Clock needs two columns side by side and
    // overflows; the two small cards then stack in that column.
    QTest::newRow("later small cards fill the gaps a wide card could not")
        << u"weather=2x2 clock=2x1 battery storage"_s << 3 << 2
        << u"weather@0,0:2x2 battery@2,0:1x1 storage@2,1:1x1"_s << u"clock"_s;
    // The search runs along a row before it goes down: battery finds the top row full and takes
    // column 0 of the second row, and storage follows at column 1.
    QTest::newRow("topmost row first, then leftmost column")
        << u"weather clock=2x1 battery storage=2x1"_s << 3 << 2
        << u"weather@0,0:1x1 clock@1,0:2x1 battery@0,1:1x1 storage@1,1:2x1"_s << QString();
    // Weather and clock fill the top row, so only the second row is free and a card two high has
    // no place. Storage, which comes later, still gets column 0.
    QTest::newRow("tall card with no two free cells above each other overflows")
        << u"weather clock=2x1 battery=1x2 storage"_s << 3 << 2
        << u"weather@0,0:1x1 clock@1,0:2x1 storage@0,1:1x1"_s << u"battery"_s;
    QTest::newRow("full grid: every later card overflows")
        << u"weather=3x2 clock battery"_s << 3 << 2 << u"weather@0,0:3x2"_s << u"clock battery"_s;
    // Cutting a card to a grid without cells must not produce a placement of size 0; the cards
    // overflow instead.
    QTest::newRow("grid of no rows: everything overflows")
        << u"weather clock"_s << 3 << 0 << QString() << u"weather clock"_s;
    QTest::newRow("grid of no columns: everything overflows")
        << u"weather"_s << 0 << 2 << QString() << u"weather"_s;
    QTest::newRow("negative columns: everything overflows")
        << u"weather"_s << -3 << 1 << QString() << u"weather"_s;
    QTest::newRow("narrow grid clips the width")
        << u"weather=3x1 clock"_s << 2 << 2 << u"weather@0,0:2x1 clock@0,1:1x1"_s << QString();
    // The packer takes the number of columns from its argument: 3 + 3 + 2 fill all eight, and
    // nothing is left for storage.
    QTest::newRow("wide grid: cards skip past taken columns")
        << u"weather=3x1 clock=3x1 battery=2x1 storage=3x1"_s << 8 << 1
        << u"weather@0,0:3x1 clock@3,0:3x1 battery@6,0:2x1"_s << u"storage"_s;
    // Clock covers rows 1 and 2, so the first free cell for battery is in row 3.
    QTest::newRow("tall grid: a card goes below the rows that are taken")
        << u"weather=3x1 clock=3x2 battery"_s << 3 << 5
        << u"weather@0,0:3x1 clock@0,1:3x2 battery@0,3:1x1"_s << QString();
}

void tst_GridPacker::place()
{
    QFETCH(QString, items);
    QFETCH(int, columns);
    QFETCH(int, height);
    QFETCH(QString, placed);
    QFETCH(QString, overflow);

    // The namespace is needed because the fetched variable named items hides the function.
    const GridPacker::Result result = GridPacker::place(GridPackerTest::items(items), columns, height);
    QCOMPARE(describePacking(result.placed), placed);
    QCOMPARE(describePacking(result.overflow), overflow);
}

void tst_GridPacker::placeKeepsItemOrderInOverflow()
{
    // A grid far larger than any deck: nothing overflows, and the wide grid is no cost.
    QList<GridPacker::Item> many;
    for (ModuleID each : ModuleCatalog::allCases())
        many.append({each, CardSize(3, 2)});
    const GridPacker::Result wide = GridPacker::place(many, 1'000'000, 2);
    QCOMPARE(wide.placed.size(), many.size());
    // Each card is three wide and as high as the grid, so they stand side by side and the last one
    // starts at 3 * (n - 1); with four cards that would be column 9.
    QCOMPARE(wide.placed.last().column, 3 * (many.size() - 1));

    const GridPacker::Result tall = GridPacker::place(many, 3, 1'000'000);
    QCOMPARE(tall.placed.size(), many.size());
    // The same with the axes swapped: each card fills the width, so card n starts 2 * (n - 1) rows
    // down.
    QCOMPARE(tall.placed.last().row, 2 * (many.size() - 1));

    const GridPacker::Result single = GridPacker::place(many, 3, 2);
    QCOMPARE(single.placed.size(), 1);
    // The first card fills the 3x2 grid; the others must overflow in the order they came in.
    QCOMPARE(single.overflow, ModuleCatalog::allCases().mid(1));
}

void tst_GridPacker::units_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("units");

    // The brackets name the kind of row: [ ] is a plain card row, { } a carousel and ( ) a band.
    // The units of a row are the height of its tallest card, and a row without cards still counts
    // as 1.
    QTest::newRow("todo is two high by default") << u"[todo weather]"_s << QString() << 2;
    QTest::newRow("small cards only") << u"[weather clock]"_s << QString() << 1;
    QTest::newRow("empty card row") << u"[]"_s << QString() << 1;
    // A stored size replaces the default of the card, here lowering the row from two units to one.
    QTest::newRow("todo made one high") << u"[todo weather]"_s << u"todo=2x1"_s << 1;
    QTest::newRow("a stored tall size") << u"{weather clock}"_s << u"clock=3x2"_s << 2;
}

void tst_GridPacker::units()
{
    QFETCH(QString, row);
    QFETCH(QString, sizes);
    QFETCH(int, units);

    const NotchLayout deck = layout(row, sizes);
    // Only the first row is measured, so a text in the data must describe at least one; first() on
    // an empty list is not allowed.
    QCOMPARE(deck.units(deck.rows.first()), units);
}

void tst_GridPacker::pages_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("pages");

    // A plain row has a single page and drops what doesn't fit; the carousel below, with the same
    // cards, carries the rest over to another page.
    QTest::newRow("non-carousel row of four: one page, the fourth not drawn")
        << u"[weather clock battery storage]"_s << QString()
        << u"weather@0,0:1x1 clock@1,0:1x1 battery@2,0:1x1"_s;
    QTest::newRow("carousel of four: the fourth starts the second page")
        << u"{weather clock battery storage}"_s << QString()
        << u"weather@0,0:1x1 clock@1,0:1x1 battery@2,0:1x1 | storage@0,0:1x1"_s;
    // Page one takes weather and, in the remaining column, storage. Clock and battery overflow and
    // are packed again from an empty grid, where clock leaves no room for battery, so battery gets
    // a third page.
    QTest::newRow("carousel pages are packed afresh from what did not fit")
        << u"{weather clock battery storage}"_s << u"weather=2x1 clock=2x1 battery=2x1"_s
        << u"weather@0,0:2x1 storage@2,0:1x1 | clock@0,0:2x1 | battery@0,0:2x1"_s;
    QTest::newRow("two-high carousel of seven tasks-sized cards: three pages")
        << u"{weather clock battery storage memory camera todo}"_s
        << u"weather=1x2 clock=1x2 battery=1x2 storage=1x2 memory=1x2 camera=1x2"_s
        << u"weather@0,0:1x2 clock@1,0:1x2 battery@2,0:1x2 | storage@0,0:1x2 memory@1,0:1x2 "
           "camera@2,0:1x2 | todo@0,0:1x2"_s;
    // The second weather is ignored before packing; otherwise it would take column 2.
    QTest::newRow("a repeated card counts once")
        << u"{weather clock weather}"_s << QString() << u"weather@0,0:1x1 clock@1,0:1x1"_s;
    QTest::newRow("the grid is as high as the tallest card")
        << u"[todo weather clock battery]"_s << QString()
        << u"todo@0,0:1x2 weather@1,0:1x1 clock@2,0:1x1 battery@1,1:1x1"_s;
    QTest::newRow("empty card row has no pages") << u"[]"_s << QString() << QString();
    QTest::newRow("band row has no pages") << u"(lyrics)"_s << QString() << QString();
}

void tst_GridPacker::pages()
{
    QFETCH(QString, row);
    QFETCH(QString, sizes);
    QFETCH(QString, pages);

    const NotchLayout deck = layout(row, sizes);
    QCOMPARE(describePacking(deck.pages(deck.rows.first())), pages);
}

void tst_GridPacker::height_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("expanded");
    QTest::addColumn<bool>("allPages");
    QTest::addColumn<qreal>("height");

    // The expected heights follow one pattern: 131 for the first grid row and 119 for each further
    // one, so a row two high is 250. The dots of a paged carousel add 14, giving 145 or 264.
    QTest::newRow("three small cards") << u"[weather clock battery]"_s << QString() << QString() << false << 131.0;
    QTest::newRow("same row asked for all pages") << u"[weather clock battery]"_s << QString() << QString() << true << 131.0;
    QTest::newRow("two-high row") << u"[todo weather]"_s << QString() << QString() << false << 250.0;
    QTest::newRow("carousel on one page has no dots") << u"{weather clock}"_s << QString() << QString() << false << 131.0;
    QTest::newRow("paged carousel adds the dots") << u"{weather clock battery storage}"_s << QString() << QString() << false << 145.0;
    QTest::newRow("paged two-high carousel adds the dots") << u"{todo weather clock battery storage}"_s << u"weather=2x1 clock=2x1"_s << QString() << false << 264.0;
    // Stacked pages count like further grid rows and show no dots: two pages one high are 131 +
    // 119 = 250.
    QTest::newRow("paged carousel, all pages stacked") << u"{weather clock battery storage}"_s << QString() << QString() << true << 250.0;
    // Three pages of two grid rows are six rows: 131 + 5 * 119 = 726.
    QTest::newRow("three two-high pages stacked")
        << u"{weather clock battery storage memory camera todo}"_s
        << u"weather=1x2 clock=1x2 battery=1x2 storage=1x2 memory=1x2 camera=1x2"_s << QString() << true << 726.0;
    // An enlarged card replaces the paging, so the row is two units high without the extra 14.
    // This applies only if the card belongs to the row, as the next case shows.
    QTest::newRow("enlarged card: two grid rows and no dots") << u"{weather clock battery storage}"_s << QString() << u"clock"_s << false << 250.0;
    QTest::newRow("enlarged card in another row changes nothing") << u"{weather clock battery storage}"_s << QString() << u"camera"_s << false << 145.0;
    QTest::newRow("enlarged card in a plain row") << u"[camera weather]"_s << QString() << u"camera"_s << false << 250.0;
    // An empty card row keeps the height of one grid row, while a band counts as 0 in this
    // measure.
    QTest::newRow("empty card row") << u"[]"_s << QString() << QString() << false << 131.0;
    QTest::newRow("empty carousel, all pages") << u"{}"_s << QString() << QString() << true << 131.0;
    QTest::newRow("band row") << u"(lyrics)"_s << QString() << QString() << false << 0.0;
    QTest::newRow("band row, all pages") << u"(lyrics)"_s << QString() << QString() << true << 0.0;
}

void tst_GridPacker::height()
{
    QFETCH(QString, row);
    QFETCH(QString, sizes);
    QFETCH(QString, expanded);
    QFETCH(bool, allPages);
    QFETCH(qreal, height);

    const NotchLayout deck = layout(row, sizes);
    // An empty text stands for no enlarged card; it must not reach module(), which is given a name
    // to look up.
    const std::optional<ModuleID> enlarged =
        expanded.isEmpty() ? std::nullopt : std::optional(module(expanded));
    QCOMPARE(deck.height(deck.rows.first(), enlarged, allPages), height);
}

void tst_GridPacker::cardRowsHeight_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expanded");
    QTest::addColumn<bool>("allPages");
    QTest::addColumn<qreal>("height");

    QTest::newRow("band and a row of two cards") << u"(lyrics) [weather clock]"_s << QString() << false << 131.0;
    QTest::newRow("no rows") << QString() << QString() << false << 0.0;
    QTest::newRow("plain row and paged carousel")
        << u"[todo] (rss) {weather clock battery storage}"_s << QString() << false << 250.0 + 145.0;
    QTest::newRow("same, all pages") << u"[todo] (rss) {weather clock battery storage}"_s << QString() << true << 250.0 + 250.0;
    // Camera belongs to the carousel, so only that row changes, from 145 to 250.
    QTest::newRow("same, camera enlarged in the carousel")
        << u"[todo] (rss) {weather camera battery storage}"_s << u"camera"_s << false << 250.0 + 250.0;
}

void tst_GridPacker::cardRowsHeight()
{
    QFETCH(QString, rows);
    QFETCH(QString, expanded);
    QFETCH(bool, allPages);
    QFETCH(qreal, height);

    const std::optional<ModuleID> enlarged =
        expanded.isEmpty() ? std::nullopt : std::optional(module(expanded));
    QCOMPARE(layout(rows).cardRowsHeight(enlarged, allPages), height);
}

// Requests made between two calls of consume() merge into one answer: true if at least one of them
// was true. Consuming also resets the state.
void tst_GridPacker::layoutIntentCollapsesRequests()
{
    NotchLayoutIntent intent;
    QCOMPARE(intent.consume(), false);

    intent.request(false);
    intent.request(true);
    // A later false doesn't take back the true before it.
    intent.request(false);
    QCOMPARE(intent.consume(), true);
    QCOMPARE(intent.consume(), false);

    // A false request on its own leaves nothing to report.
    intent.request(false);
    QCOMPARE(intent.consume(), false);
}

} // namespace GridPackerTest

QTEST_APPLESS_MAIN(GridPackerTest::tst_GridPacker)
#include "tst_GridPacker.moc"
