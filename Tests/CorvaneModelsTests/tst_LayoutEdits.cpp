/*
 * Checks layout edits by writing layouts as short text: [a b] is a card row, {a b} a carousel and
 * (a) a band row. edit_data() supplies a start layout, stored sizes, an edit command and the
 * expected text; edit() builds the layout, hands the command to apply() and compares the described
 * result. The remaining tests cover what that text cannot show, such as row identifiers and stored
 * sizes. A card row has to fit on one page, three columns wide and as high as its tallest card,
 * which decides where rows split.
 */
#include "CorvaneModels/Layout/NotchLayout.h"

#include "LayoutFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace LayoutFixture;

namespace LayoutEditsTest {

namespace {

// Runs one edit written as text on `deck`. Rows are named by their index in `deck`; "x"
// names a row that does not exist.
//   normalize | remove M | move M R P | newRow M I | moveRow R P | resize M WxH
//   carousel R on|off | nudge M S | across M D
NotchLayout apply(const NotchLayout &deck, const QString &edit)
{
    // Words are separated by exactly one space; a double space would produce an empty word and
    // shift the arguments behind it.
    const QStringList word = edit.split(u' ');
    // A fresh identifier matches no row of the deck, which is how the cases for a missing row are
    // reached. Any other name has to be a valid index into deck.rows, because at() does not accept
    // one out of range.
    const auto rowId = [&](const QString &name) {
        return name == u"x"_s ? QUuid::createUuid() : deck.rows.at(name.toInt()).id;
    };
    const QString &op = word.at(0);
    if (op == u"normalize"_s)
        return deck.normalized();
    if (op == u"remove"_s)
        return deck.removing(module(word.at(1)));
    // The row index becomes an identifier before the edit runs, so it refers to the start layout
    // even when rows vanish or split on the way.
    if (op == u"move"_s)
        return deck.moving(module(word.at(1)), rowId(word.at(2)), word.at(3).toLongLong());
    if (op == u"newRow"_s)
        return deck.movingToNewRow(module(word.at(1)), word.at(2).toLongLong());
    // The first number names a row by its present index; the second is the target position and is
    // passed on raw, so it may be negative or far too large.
    if (op == u"moveRow"_s)
        return deck.movingRow(rowId(word.at(1)), word.at(2).toLongLong());
    // Sizes are width by height, so 3x1 becomes CardSize(3, 1).
    if (op == u"resize"_s) {
        const QStringList size = word.at(2).split(u'x');
        return deck.resizing(module(word.at(1)), CardSize(size.at(0).toInt(), size.at(1).toInt()));
    }
    if (op == u"carousel"_s)
        return deck.settingCarousel(rowId(word.at(1)), word.at(2) == u"on"_s);
    if (op == u"nudge"_s)
        return deck.nudging(module(word.at(1)), word.at(2).toInt());
    if (op == u"across"_s)
        return deck.movingAcrossRows(module(word.at(1)), word.at(2).toInt());
    // qFatal ends the program, so a misspelt command stops the run and cannot pass for an edit
    // that changes nothing. This is also the one path through the function without a return value.
    qFatal("unknown edit %s", qPrintable(edit));
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data is not a test itself: it fills the table
// for the slot of the same name, which then runs once for each table row.
class tst_LayoutEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edit_data();
    void edit();
    void splitRowKeepsItsIdentifier();
    void keptRowIsExaminedAgainAfterASplit();
    void resizingToTheDefaultRemovesTheEntry();
    void movesKeepRowIdentifiers();
};

void tst_LayoutEdits::edit_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expected");

    // normalized()
    QTest::newRow("normalize: two wide cards and a small one")
        << u"[weather clock battery]"_s << u"weather=2x1 clock=2x1"_s << u"normalize"_s
        << u"[weather battery] [clock]"_s;
    QTest::newRow("normalize: five small cards")
        << u"[weather clock battery storage memory]"_s << QString() << u"normalize"_s
        << u"[weather clock battery] [storage memory]"_s;
    // Seven cards end as three, three and one: the four that overflow the first row form a new
    // row, which is too long as well, so books moves on once more.
    QTest::newRow("normalize: the new row is split in turn")
        << u"[weather clock battery storage memory camera books]"_s << QString() << u"normalize"_s
        << u"[weather clock battery] [storage memory camera] [books]"_s;
    QTest::newRow("normalize: a carousel stays whatever its length")
        << u"{weather clock battery storage memory}"_s << QString() << u"normalize"_s
        << u"{weather clock battery storage memory}"_s;
    // Both kinds of empty card row are dropped, [] and {}, while band rows keep their place and
    // order.
    QTest::newRow("normalize: empty card rows go, bands stay")
        << u"(lyrics) [] [weather] {} (rss)"_s << QString() << u"normalize"_s << u"(lyrics) [weather] (rss)"_s;
    QTest::newRow("normalize: a card left without room when the tall card leaves")
        << u"[weather todo clock]"_s << u"weather=3x1"_s << u"normalize"_s
        << u"[weather] [clock] [todo]"_s;
    QTest::newRow("normalize: rows that fit stay")
        << u"[todo weather clock battery] (lyrics)"_s << QString() << u"normalize"_s
        << u"[todo weather clock battery] (lyrics)"_s;

    // removing()
    QTest::newRow("remove: emptied rows stay, bands untouched")
        << u"[weather] (lyrics) [clock weather]"_s << QString() << u"remove weather"_s << u"[] (lyrics) [clock]"_s;
    // Removing works on cards only, so a band named here is left alone.
    QTest::newRow("remove: a band stays") << u"(lyrics)"_s << QString() << u"remove lyrics"_s << u"(lyrics)"_s;

    // moving(_:toRow:index:)
    QTest::newRow("move: last card to the front of its row")
        << u"[weather clock battery]"_s << QString() << u"move battery 0 0"_s << u"[battery weather clock]"_s;
    // A position past the end is clamped to the end, so callers need not know the length of the
    // row.
    QTest::newRow("move: first card to position 99 of its row")
        << u"[weather clock battery]"_s << QString() << u"move weather 0 99"_s << u"[clock battery weather]"_s;
    QTest::newRow("move: negative position means the front")
        << u"[weather clock battery]"_s << QString() << u"move battery 0 -4"_s << u"[battery weather clock]"_s;
    QTest::newRow("move: into another row")
        << u"[weather clock] [battery]"_s << QString() << u"move weather 1 1"_s << u"[clock] [battery weather]"_s;
    // Unlike removing(), a move cleans up behind itself: row 0 held only weather and is dropped.
    QTest::newRow("move: the emptied row disappears")
        << u"[weather] [clock battery]"_s << QString() << u"move weather 1 0"_s << u"[weather clock battery]"_s;
    // Storage at the front makes four one-column cards, so the last one, battery, gets a new row
    // below. The row that storage came from is empty and vanishes, which leaves two rows again.
    QTest::newRow("move: into a full row pushes its last card below")
        << u"[weather clock battery] [storage]"_s << QString() << u"move storage 0 0"_s
        << u"[storage weather clock] [battery]"_s;
    // Moving doubles as adding: a card that the deck lacks is inserted at the given position.
    QTest::newRow("move: a card not yet in the deck")
        << u"[weather]"_s << QString() << u"move clock 0 0"_s << u"[clock weather]"_s;
    QTest::newRow("move: a band module changes nothing")
        << u"[weather] (lyrics)"_s << QString() << u"move lyrics 0 0"_s << u"[weather] (lyrics)"_s;
    QTest::newRow("move: to a band row changes nothing")
        << u"[weather] (lyrics)"_s << QString() << u"move weather 1 0"_s << u"[weather] (lyrics)"_s;
    // Without a usable target the card must stay where it was, not be taken out first and then
    // find no place.
    QTest::newRow("move: to no row changes nothing")
        << u"[weather clock]"_s << QString() << u"move weather x 1"_s << u"[weather clock]"_s;

    // movingToNewRow(_:at:)
    QTest::newRow("new row: above the first row")
        << u"[weather clock] [battery]"_s << QString() << u"newRow clock 0"_s << u"[clock] [weather] [battery]"_s;
    QTest::newRow("new row: index equal to the row count is the bottom")
        << u"[weather clock] [battery]"_s << QString() << u"newRow clock 2"_s << u"[weather] [battery] [clock]"_s;
    QTest::newRow("new row: index far beyond is the bottom")
        << u"[weather clock] [battery]"_s << QString() << u"newRow clock 50"_s << u"[weather] [battery] [clock]"_s;
    // The index counts the rows before the edit, so 2 is the bottom of two rows. The emptied row 0
    // goes afterwards and weather ends up in row 1.
    QTest::newRow("new row: the card's emptied row disappears")
        << u"[weather] [battery]"_s << QString() << u"newRow weather 2"_s << u"[battery] [weather]"_s;
    QTest::newRow("new row: before its own row when alone in it")
        << u"[battery] [weather]"_s << QString() << u"newRow weather 1"_s << u"[battery] [weather]"_s;
    QTest::newRow("new row: negative index is the top")
        << u"[weather] [battery clock]"_s << QString() << u"newRow clock -1"_s << u"[clock] [weather] [battery]"_s;
    QTest::newRow("new row: a band module changes nothing")
        << u"(lyrics) [weather]"_s << QString() << u"newRow lyrics 2"_s << u"(lyrics) [weather]"_s;

    // movingRow(_:to:)
    QTest::newRow("move row: to 99 is the bottom")
        << u"[weather] (lyrics) [clock]"_s << QString() << u"moveRow 0 99"_s << u"(lyrics) [clock] [weather]"_s;
    QTest::newRow("move row: to -5 is the top")
        << u"[weather] (lyrics) [clock]"_s << QString() << u"moveRow 2 -5"_s << u"[clock] [weather] (lyrics)"_s;
    // The position is where the row ends up. Without lyrics the rows are [weather] [clock], and
    // position 2 is behind both; counted with lyrics still in place, 2 would leave it where it is.
    QTest::newRow("move row: a band row moves too")
        << u"[weather] (lyrics) [clock]"_s << QString() << u"moveRow 1 2"_s << u"[weather] [clock] (lyrics)"_s;
    // Only the order changes: the empty row and the row of four cards both survive, although
    // normalized() would drop the one and split the other.
    QTest::newRow("move row: nothing is normalised")
        << u"[weather] [] [clock battery storage memory]"_s << QString() << u"moveRow 0 1"_s
        << u"[] [weather] [clock battery storage memory]"_s;
    QTest::newRow("move row: no such row")
        << u"[weather] (lyrics)"_s << QString() << u"moveRow x 0"_s << u"[weather] (lyrics)"_s;

    // resizing(_:to:)
    QTest::newRow("resize: a wide card pushes the next card down")
        << u"[weather clock]"_s << QString() << u"resize weather 3x1"_s << u"[weather] [clock]"_s;
    // Weather now fills all three columns, but a carousel may have further pages, so clock stays
    // in the same row.
    QTest::newRow("resize: a carousel just gains pages")
        << u"{weather clock}"_s << QString() << u"resize weather 3x1"_s << u"{weather clock}"_s;
    QTest::newRow("resize: a band changes nothing")
        << u"(lyrics) [weather]"_s << QString() << u"resize lyrics 3x2"_s << u"(lyrics) [weather]"_s;
    QTest::newRow("resize: to three wide beside the tall task card")
        << u"[weather todo clock]"_s << QString() << u"resize weather 3x1"_s << u"[weather] [clock] [todo]"_s;

    // settingCarousel(_:_:)
    QTest::newRow("carousel off: split into its pages")
        << u"{weather clock battery storage memory}"_s << QString() << u"carousel 0 off"_s
        << u"[weather clock battery] [storage memory]"_s;
    // Turning paging on is not the reverse of turning it off: off splits a row, on takes in
    // nothing from the rows below.
    QTest::newRow("carousel on: following rows are not merged")
        << u"[weather clock battery] [storage]"_s << QString() << u"carousel 0 on"_s
        << u"{weather clock battery} [storage]"_s;
    QTest::newRow("carousel on a band row changes nothing")
        << u"(lyrics) [weather]"_s << QString() << u"carousel 0 on"_s << u"(lyrics) [weather]"_s;
    QTest::newRow("carousel on no row changes nothing")
        << u"[weather]"_s << QString() << u"carousel x on"_s << u"[weather]"_s;

    // nudging(_:by:)
    QTest::newRow("nudge: right within the row")
        << u"[weather clock battery]"_s << QString() << u"nudge weather 1"_s << u"[clock weather battery]"_s;
    QTest::newRow("nudge: left within the row")
        << u"[weather clock battery]"_s << QString() << u"nudge clock -1"_s << u"[clock weather battery]"_s;
    // The band is stepped over, and battery enters the next card row at its front, the end nearest
    // to where it came from.
    QTest::newRow("nudge: past the end into the next card row, over a band")
        << u"[weather clock battery] (lyrics) [storage]"_s << QString() << u"nudge battery 1"_s
        << u"[weather clock] (lyrics) [battery storage]"_s;
    QTest::newRow("nudge: past the start onto the end of the row above")
        << u"[storage] [weather clock battery]"_s << QString() << u"nudge weather -1"_s
        << u"[storage weather] [clock battery]"_s;
    // With no card row above, the step creates one instead of stopping at the edge.
    QTest::newRow("nudge: past the start of the only row makes a row above")
        << u"[weather clock battery]"_s << QString() << u"nudge weather -1"_s << u"[weather] [clock battery]"_s;
    QTest::newRow("nudge: a card not in the deck changes nothing")
        << u"[weather]"_s << QString() << u"nudge clock 1"_s << u"[weather]"_s;
    QTest::newRow("nudge: a band changes nothing")
        << u"(lyrics) [weather]"_s << QString() << u"nudge lyrics 1"_s << u"(lyrics) [weather]"_s;

    // movingAcrossRows(_:by:)
    QTest::newRow("across: alone in the last card row stays")
        << u"[weather clock] [storage]"_s << QString() << u"across storage 1"_s << u"[weather clock] [storage]"_s;
    // The band above does not count as a card row. Storage already has a row to itself, so a new
    // row above would gain nothing.
    QTest::newRow("across: alone in the top card row stays")
        << u"(lyrics) [storage] [weather]"_s << QString() << u"across storage -1"_s << u"(lyrics) [storage] [weather]"_s;
    QTest::newRow("across: down to the front of the next card row")
        << u"[weather clock] (lyrics) [battery]"_s << QString() << u"across weather 1"_s
        << u"[clock] (lyrics) [weather battery]"_s;
    QTest::newRow("across: up from a shared top row makes a row above")
        << u"[weather clock]"_s << QString() << u"across clock -1"_s << u"[clock] [weather]"_s;
    QTest::newRow("across: down from a shared bottom row makes a row below")
        << u"[weather clock]"_s << QString() << u"across weather 1"_s << u"[clock] [weather]"_s;
    // Weather enters at the front, which makes storage the fourth card and pushes it into a new
    // row, while weather's old row vanishes.
    QTest::newRow("across: into a full row pushes its last card out")
        << u"[weather] [clock battery storage]"_s << QString() << u"across weather 1"_s
        << u"[weather clock battery] [storage]"_s;
    QTest::newRow("across: a band never moves")
        << u"[weather] (lyrics) [clock]"_s << QString() << u"across lyrics 1"_s << u"[weather] (lyrics) [clock]"_s;
    QTest::newRow("across: direction 0 changes nothing")
        << u"[weather clock]"_s << QString() << u"across weather 0"_s << u"[weather clock]"_s;
}

void tst_LayoutEdits::edit()
{
    QFETCH(QString, rows);
    QFETCH(QString, sizes);
    QFETCH(QString, edit);
    QFETCH(QString, expected);

    NotchLayout deck = layout(rows, sizes);
    // The steps are set here so that the comparison below has something to lose; an edit that
    // built its result from rows and sizes alone would fail it.
    deck.bandSteps = QMap<QString, qint64>{{u"lyrics"_s, 1}};
    const NotchLayout before = deck;

    const NotchLayout result = apply(deck, edit);
    QCOMPARE(describe(result), expected);
    QCOMPARE(deck, before); // the receiver is a value and stays as it was
    QCOMPARE(result.bandSteps, before.bandSteps);
    // Resizing is the one command here that may write sizes. The others must hand them on
    // unchanged, even for a card they remove.
    if (!edit.startsWith(u"resize"_s))
        QCOMPARE(result.sizes, before.sizes);
}

// Weather and clock are two columns wide and battery one, so weather and battery fill the three
// columns and clock moves out, although it is listed before battery. The kept row must retain its
// old identifier and only the overflow row gets a new one.
void tst_LayoutEdits::splitRowKeepsItsIdentifier()
{
    const NotchLayout deck = layout(u"(lyrics) [weather clock battery]"_s, u"weather=2x1 clock=2x1"_s);
    const NotchLayout result = deck.normalized();
    QCOMPARE(describe(result), u"(lyrics) [weather battery] [clock]"_s);
    QCOMPARE(result.rows.at(0).id, deck.rows.at(0).id);
    QCOMPARE(result.rows.at(1).id, deck.rows.at(1).id);
    QVERIFY(!rowIds(deck).contains(result.rows.at(2).id));
    QVERIFY(!result.rows.at(2).carousel);
}

void tst_LayoutEdits::keptRowIsExaminedAgainAfterASplit()
{
    // [a 3×1, b 1×2, c 1×1] is two grid rows high, so its first page holds a and c. Once b
    // has moved out the row is one high and c no longer fits beside a: it must move on too
    // rather than stay in a row whose only page never draws it.
    const NotchLayout deck = layout(u"[weather todo clock]"_s, u"weather=3x1"_s);
    const NotchLayout result = deck.normalized();
    QCOMPARE(describe(result), u"[weather] [clock] [todo]"_s);
    QCOMPARE(result.rows.at(0).id, deck.rows.at(0).id);
    // One call created both lower rows, and each needs an identifier of its own.
    QVERIFY(result.rows.at(1).id != result.rows.at(2).id);
    for (const LayoutRow &row : result.rows)
        QCOMPARE(result.pages(row).first().size(), row.modules().size());
}

void tst_LayoutEdits::resizingToTheDefaultRemovesTheEntry()
{
    // These sizes fill one page exactly, two columns plus one at a height of two, so no row has to
    // split while the sizes are edited.
    const NotchLayout deck = layout(u"[todo weather]"_s, u"todo=2x2 weather=1x2"_s);
    const NotchLayout reset = deck.resizing(ModuleID::todo, CardSize(1, 2));
    QCOMPARE(reset.sizes, sizes(u"weather=1x2"_s));
    QVERIFY(reset.resizing(ModuleID::weather, CardSize(1, 1)).sizes.isEmpty());

    // A card in no row may be sized too; the rows are untouched.
    const NotchLayout hidden = deck.resizing(ModuleID::clock, CardSize(2, 2));
    QCOMPARE(hidden.size(ModuleID::clock), CardSize(2, 2));
    QCOMPARE(hidden.rows, deck.rows);
}

void tst_LayoutEdits::movesKeepRowIdentifiers()
{
    const NotchLayout deck = layout(u"[weather clock] (lyrics) [battery]"_s);
    // Clock stays behind in row 0, so that row survives; if weather had been alone there, the row
    // and its identifier would be gone. Index 5 is clamped to the end of the target row.
    const NotchLayout moved = deck.moving(ModuleID::weather, deck.rows.at(2).id, 5);
    QCOMPARE(rowIds(moved), rowIds(deck));

    const NotchLayout reordered = deck.movingRow(deck.rows.at(0).id, 2);
    QCOMPARE(rowIds(reordered), (QList<QUuid>{deck.rows.at(1).id, deck.rows.at(2).id, deck.rows.at(0).id}));

    // Paging is switched on in place, without replacing the row.
    const NotchLayout paged = deck.settingCarousel(deck.rows.at(0).id, true);
    QCOMPARE(rowIds(paged), rowIds(deck));
    QVERIFY(paged.rows.at(0).carousel);
}

} // namespace LayoutEditsTest

// The test needs no application object. Its class is declared in a source file, so the moc output
// has to be included below for the Q_OBJECT code to be built.
QTEST_APPLESS_MAIN(LayoutEditsTest::tst_LayoutEdits)
#include "tst_LayoutEdits.moc"
