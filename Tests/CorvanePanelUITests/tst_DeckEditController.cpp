/*
 * Drives DeckEditController with made-up pointer positions over a fixed set of frames and checks
 * what it grabs, stages and writes. The Deck helper joins the controller to a fake model that
 * stores a layout and counts writes and ticks. A drag is a run of editDragChanged() calls sharing
 * one start, finished by editDragEnded(). Card and row moves are staged in a draft and written at
 * the end, while resizes are written as soon as they cross into a new size. No view measures
 * anything here, so a test that needs other frames has to set them itself. The remaining tests
 * cover the menu, key and action paths and the data the views read.
 */
#include "CorvanePanelUI/Deck/DeckEditController.h"

#include "FakeDeckLayoutTarget.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeckEditControllerTest {

namespace {

using Rows = QList<QStringList>;

// Fixed ids let the layout, the frames and the expected results refer to the same rows.
const QUuid rowA(u"00000000-0000-4000-8000-00000000000a"_s);
const QUuid rowBand(u"00000000-0000-4000-8000-00000000000b"_s);
const QUuid rowC(u"00000000-0000-4000-8000-00000000000c"_s);
const QUuid rowHidden(u"00000000-0000-4000-8000-00000000000d"_s);

// Replaces the id that LayoutRow::cards gave the row with a known one, so deckFrames() can be
// matched to it.
LayoutRow cards(const QUuid &id, QList<ModuleID> modules)
{
    LayoutRow row = LayoutRow::cards(std::move(modules));
    row.id = id;
    return row;
}

LayoutRow band(const QUuid &id, ModuleID module)
{
    LayoutRow row;
    row.id = id;
    row.kind = LayoutRow::Band{module};
    return row;
}

// Three clock-sized cards, the lyrics band (three heights), two cards, as the deck lays them
// out: rows 131 points tall (113 plus 9 above and below), the band at its 65-point step, the
// new-row zone below.
NotchLayout deckLayout()
{
    NotchLayout layout;
    layout.rows = {cards(rowA, {ModuleID::clock, ModuleID::battery, ModuleID::storage}), band(rowBand, ModuleID::lyrics),
                   cards(rowC, {ModuleID::weather, ModuleID::calendar})};
    return layout;
}

DeckFrames deckFrames()
{
    // Cards are 116 wide and start 122 apart from x = 10. The rows meet without gaps: 0 to 131,
    // the band to 196, the last row to 327, then the new-row zone to 373. Many test points sit
    // only a few units from these edges, so a change here shifts what they hit.
    DeckFrames frames;
    frames.cards = {{ModuleID::clock, QRectF(10, 9, 116, 113)},
                    {ModuleID::battery, QRectF(132, 9, 116, 113)},
                    {ModuleID::storage, QRectF(254, 9, 116, 113)},
                    {ModuleID::weather, QRectF(10, 205, 116, 113)},
                    {ModuleID::calendar, QRectF(132, 205, 116, 113)}};
    frames.rows = {{rowA, QRectF(0, 0, 380, 131)}, {rowBand, QRectF(0, 131, 380, 65)}, {rowC, QRectF(0, 196, 380, 131)}};
    frames.newRow = QRectF(0, 327, 380, 46);
    return frames;
}

// Reduces a layout to module names in row order, with a band as a list of one. Sizes, ids and band
// steps are dropped, so tests that care about those check them separately.
Rows rowsOf(const NotchLayout &layout)
{
    Rows rows;
    for (const LayoutRow &row : layout.rows) {
        QStringList names;
        for (ModuleID module : row.modules())
            names.append(ModuleCatalog::id(module));
        rows.append(names);
    }
    return rows;
}

// The deck's editor over the fake model, holding the layout and frames above.
struct Deck {
    // Declared before the controller, so it is destroyed after it and the pointer given to
    // setTarget() stays valid for the controller's whole life.
    FakeDeckLayoutTarget target;
    DeckEditController controller;

    explicit Deck(bool editing, NotchLayout layout = deckLayout())
    {
        // The layout and the mode are in place before the controller sees the target, so each test
        // begins with an editor at rest over a finished model.
        target.stored = std::move(layout);
        target.setLayoutEditing(editing);
        controller.setTarget(&target);
        controller.setFrames(deckFrames());
    }

    // One drag from `start` through each location; not ended.
    void drag(QPointF start, const QList<QPointF> &locations)
    {
        // Calling this again with the same start continues the drag already under way, because
        // nothing has ended it. Several tests rely on that to check the state between two steps.
        for (QPointF location : locations)
            controller.editDragChanged({start, location});
    }

    // Names the first kind of drag found to be active, or "none". Any row other than A or the band
    // is reported as row C.
    [[nodiscard]] QString grabbed() const
    {
        if (const auto &drag = controller.cardDrag())
            return u"move "_s + ModuleCatalog::id(drag->module);
        if (const auto &resize = controller.resizeStart())
            return u"resize "_s + ModuleCatalog::id(resize->module);
        if (const auto &resize = controller.bandResize())
            return u"band resize "_s + ModuleCatalog::id(resize->module);
        if (const auto &row = controller.draggingRowId())
            return *row == rowA ? u"row A"_s : *row == rowBand ? u"row band"_s : u"row C"_s;
        return u"none"_s;
    }
};

} // namespace

/// The deck's in-place editor without any view: what a drag grabs, where a dragged card
/// lands, how resizes round and snap, when rows swap, and what reaches the model and when.
class tst_DeckEditController : public QObject
{
    Q_OBJECT

private slots:
    void dispatchByWhereTheDragStarts_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QString>("grabbed");

        // The points follow from the frames. (15, 14) is 5 points in from the clock card's
        // top-left corner at (10, 9), and (121, 117) is 5 in from its bottom-right corner at (126,
        // 122). (190, 135) is at the band's horizontal middle, 4 below its top edge.
        QTest::newRow("browse: a card's grip lifts it") << false << QPointF(15, 14) << u"move clock"_s;
        QTest::newRow("browse: a card's middle stays with the card") << false << QPointF(60, 60) << u"none"_s;
        QTest::newRow("browse: a card's corner stays with the card") << false << QPointF(121, 117) << u"none"_s;
        QTest::newRow("browse: a band's grabber moves its row") << false << QPointF(190, 135) << u"row band"_s;
        QTest::newRow("browse: a band away from its grabber") << false << QPointF(20, 150) << u"none"_s;
        QTest::newRow("browse: a row's leading edge") << false << QPointF(5, 60) << u"none"_s;
        QTest::newRow("edit: a card's middle moves it") << true << QPointF(60, 60) << u"move clock"_s;
        QTest::newRow("edit: a card's grip corner moves it") << true << QPointF(15, 14) << u"move clock"_s;
        QTest::newRow("edit: a card's bottom-right corner resizes it") << true << QPointF(121, 117) << u"resize clock"_s;
        QTest::newRow("edit: a band's body moves its row") << true << QPointF(100, 150) << u"row band"_s;
        // The band ends at y = 196, so 190 lies 6 points above its bottom edge, inside the
        // 12-point strip.
        QTest::newRow("edit: a resizable band's bottom 12 points") << true << QPointF(100, 190) << u"band resize lyrics"_s;
        QTest::newRow("edit: a card row's leading 16 points") << true << QPointF(5, 60) << u"row A"_s;
        // The last card ends at x = 370 and the row at 380, so 375 hits the row but neither a card
        // nor the leading strip.
        QTest::newRow("edit: a card row beside its cards") << true << QPointF(375, 60) << u"none"_s;
    }
    void dispatchByWhereTheDragStarts()
    {
        QFETCH(bool, editing);
        QFETCH(QPointF, start);
        QFETCH(QString, grabbed);
        Deck deck(editing);
        // The drag moves only 3 points, too little to round to another size, which is why no write
        // is expected even where a resize is grabbed.
        deck.drag(start, {start + QPointF(3, 0)});
        QCOMPARE(deck.grabbed(), grabbed);
        // A grip or grabber drag in browse mode switches to edit mode; nothing else does.
        QCOMPARE(deck.target.layoutEditing(), editing || grabbed != u"none"_s);
        QCOMPARE(deck.controller.dragging(), grabbed != u"none"_s);
        QCOMPARE(deck.target.writes(), 0);
    }

    // The first step lifts the card and switches the mode; the second, in the same drag, already
    // retargets it. The grab is the start measured from the card's corner: (15 - 10, 14 - 9).
    void browseGripDragContinuesAsAnEditDrag()
    {
        Deck deck(false);
        deck.drag(QPointF(15, 14), {QPointF(18, 14), QPointF(213, 60)});
        QCOMPARE(deck.grabbed(), u"move clock"_s);
        QCOMPARE(deck.controller.cardDrag()->grab, QSizeF(5, 5));
        QVERIFY(deck.controller.draft());
    }

    void retargetWhereTheCardIsDropped_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<Rows>("draft"); // empty: nothing staged

        const QStringList band{u"lyrics"_s};
        // A card only counts as a target within its core. For battery, 132 to 248 across, 18 % of
        // 116 is about 21, so the core runs from about 153 to 227 with its middle at 190. A point
        // at 213 drops after it and 160 before it, while 140 is still in the margin.
        QTest::newRow("right half of a neighbour's core: after it")
            << QPointF(213, 60) << Rows{{u"battery"_s, u"clock"_s, u"storage"_s}, band, {u"weather"_s, u"calendar"_s}};
        QTest::newRow("left half of the next card's core: where it already is") << QPointF(160, 60) << Rows{};
        // Storage's core begins near 275 and its middle is 312, so 280 means "before storage".
        // With clock lifted out, that is the place right after battery.
        QTest::newRow("left half of a card two places on: one place on")
            << QPointF(280, 60) << Rows{{u"battery"_s, u"clock"_s, u"storage"_s}, band, {u"weather"_s, u"calendar"_s}};
        QTest::newRow("a neighbour's outer 18 % side margin") << QPointF(140, 60) << Rows{};
        // 12 % of 113 is about 13.6, so the core starts near y = 22.6 and 15 lies above it.
        QTest::newRow("a neighbour's top 12 % margin") << QPointF(190, 15) << Rows{};
        QTest::newRow("its own frame") << QPointF(60, 60) << Rows{};
        // Weather's middle is x = 68 and its core ends near 105, so 100 lands after it.
        QTest::newRow("right half of a card in another row")
            << QPointF(100, 260) << Rows{{u"battery"_s, u"storage"_s}, band, {u"weather"_s, u"clock"_s, u"calendar"_s}};
        QTest::newRow("an empty part of another row: its end")
            << QPointF(300, 260) << Rows{{u"battery"_s, u"storage"_s}, band, {u"weather"_s, u"calendar"_s, u"clock"_s}};
        QTest::newRow("an empty part of its own row: its end")
            << QPointF(375, 60) << Rows{{u"battery"_s, u"storage"_s, u"clock"_s}, band, {u"weather"_s, u"calendar"_s}};
        QTest::newRow("a band row") << QPointF(100, 150) << Rows{};
        QTest::newRow("the new-row zone: a new last row")
            << QPointF(100, 340) << Rows{{u"battery"_s, u"storage"_s}, band, {u"weather"_s, u"calendar"_s}, {u"clock"_s}};
        QTest::newRow("outside the deck") << QPointF(500, 60) << Rows{};
    }
    void retargetWhereTheCardIsDropped()
    {
        QFETCH(QPointF, point);
        QFETCH(Rows, draft);
        Deck deck(true);
        deck.drag(QPointF(60, 60), {point});
        QCOMPARE(deck.grabbed(), u"move clock"_s);
        // An absent draft is turned into an empty list, which the data uses for "nothing staged".
        // A staged layout always has rows here, so the two can't be confused.
        QCOMPARE(deck.controller.draft() ? rowsOf(*deck.controller.draft()) : Rows{}, draft);
        QCOMPARE(deck.target.ticks(), draft.isEmpty() ? 0 : 1);
        QCOMPARE(deck.target.writes(), 0);
    }

    // Moving the only card of the last row into a new last row would give the same arrangement
    // again, so nothing is staged and there is no tick.
    void aCardAloneInTheLastRowStaysOutOfTheNewRowZone()
    {
        NotchLayout layout = deckLayout();
        layout.rows[2] = cards(rowC, {ModuleID::weather});
        Deck deck(true, layout);
        deck.drag(QPointF(60, 260), {QPointF(100, 340)});
        QCOMPARE(deck.grabbed(), u"move weather"_s);
        QVERIFY(!deck.controller.draft());
        QCOMPARE(deck.target.ticks(), 0);
    }

    void resizeRoundsToWholeGridUnits_data()
    {
        QTest::addColumn<qreal>("frameWidth");
        QTest::addColumn<QPointF>("translation");
        QTest::addColumn<QString>("size");

        // The size change is the translation divided by one column and its gap, 116 + 6 = 122. 60
        // / 122 is just under a half and changes nothing, while 61 / 122 is exactly a half and
        // adds a column.
        QTest::newRow("less than half a column") << qreal(116) << QPointF(60, 0) << u"1×1"_s;
        QTest::newRow("exactly half a column rounds away from zero") << qreal(116) << QPointF(61, 0) << u"2×1"_s;
        QTest::newRow("one column plus 6 points") << qreal(116) << QPointF(122, 0) << u"2×1"_s;
        QTest::newRow("beyond three columns stays at 3") << qreal(116) << QPointF(600, 0) << u"3×1"_s;
        QTest::newRow("narrower than one stays at 1") << qreal(116) << QPointF(-200, 0) << u"1×1"_s;
        // Vertically the divisor is 113 + 6 = 119, and 60 / 119 is just over a half.
        QTest::newRow("half a unit down") << qreal(116) << QPointF(0, 60) << u"1×2"_s;
        // With the 40-point minimum the divisor is 40 + 6 = 46. 20 / 46 is about 0.43 and adds
        // nothing; 23 / 46 is a half and adds a column.
        QTest::newRow("a narrow card's column counts as 40 points") << qreal(20) << QPointF(20, 0) << u"1×1"_s;
        QTest::newRow("a narrow card past half of 40 points") << qreal(20) << QPointF(23, 0) << u"2×1"_s;
    }
    void resizeRoundsToWholeGridUnits()
    {
        QFETCH(qreal, frameWidth);
        QFETCH(QPointF, translation);
        QFETCH(QString, size);
        Deck deck(true);
        DeckFrames frames = deckFrames();
        // The clock card is the first entry in the frames. The new width has to be set before the
        // drag starts, since the start point is looked up in these frames.
        frames.cards[0].second = QRectF(10, 9, frameWidth, 113);
        deck.controller.setFrames(frames);
        // Stays 5 points inside the card's right and bottom edges at each tested width, so the
        // drag begins in the resize corner.
        const QPointF corner(10 + frameWidth - 5, 117);
        deck.drag(corner, {corner + translation});
        QCOMPARE(deck.grabbed(), u"resize clock"_s);
        QCOMPARE(deck.target.stored.size(ModuleID::clock).label(), size);
        // One drag step gives at most one write and one tick, however far it goes: 600 points take
        // the card from one column to three at once.
        const int changed = size == u"1×1"_s ? 0 : 1;
        QCOMPARE(deck.target.writes(), changed);
        QCOMPARE(deck.target.ticks(), changed);
    }

    void resizeWritesAndTicksOncePerGridUnitCrossed()
    {
        Deck deck(true);
        const QPointF corner(121, 117);
        // In columns of 122 points the five steps round to 0, 1, 1, 2 and 2 extra, so the size
        // changes twice, to 2×1 and then 3×1. Those writes happen during the drag, and ending it
        // adds none.
        deck.drag(corner, {corner + QPointF(10, 0), corner + QPointF(130, 0), corner + QPointF(135, 0),
                           corner + QPointF(250, 0), corner + QPointF(255, 0)});
        QCOMPARE(deck.target.stored.size(ModuleID::clock).label(), u"3×1"_s);
        QCOMPARE(deck.target.writes(), 2);
        QCOMPARE(deck.target.ticks(), 2);
        deck.controller.editDragEnded();
        QCOMPARE(deck.target.writes(), 2);
        QVERIFY(!deck.controller.dragging());
    }

    void bandResizeSnapsToTheNearestStep_data()
    {
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<int>("step");
        // The lyrics band's heights are 65, 112 and 160; it starts at 65.
        QTest::newRow("exactly halfway between 65 and 112 stays low") << qreal(23.5) << 0;
        QTest::newRow("just past halfway") << qreal(24) << 1;
        QTest::newRow("exactly halfway between 112 and 160 keeps 112") << qreal(71) << 1;
        QTest::newRow("past that halfway") << qreal(72) << 2;
        QTest::newRow("far above the lowest") << qreal(-100) << 0;
    }
    void bandResizeSnapsToTheNearestStep()
    {
        QFETCH(qreal, dy);
        QFETCH(int, step);
        Deck deck(true);
        deck.drag(QPointF(100, 190), {QPointF(100, 190 + dy)});
        QCOMPARE(deck.grabbed(), u"band resize lyrics"_s);
        QCOMPARE(deck.target.stored.bandStep(ModuleID::lyrics), step);
        QCOMPARE(deck.target.writes(), step == 0 ? 0 : 1);
        QCOMPARE(deck.target.ticks(), step == 0 ? 0 : 1);
    }

    void rowsSwapWhenThePointerCrossesTheNeighboursMiddle()
    {
        Deck deck(true);
        const QPointF handle(5, 60);
        // The band's middle is at 163.5.
        deck.drag(handle, {QPointF(5, 163)});
        QCOMPARE(deck.grabbed(), u"row A"_s);
        // The grab height is measured from the top of the row, which is at 0 here, so it equals
        // the start's y.
        QCOMPARE(deck.controller.rowGrabY(), 60.0);
        QVERIFY(!deck.controller.draft());
        deck.drag(handle, {QPointF(5, 164)});
        QCOMPARE(rowsOf(*deck.controller.draft()).constFirst(), QStringList{u"lyrics"_s});

        // Laid out anew, the band is on top (middle at 32.5); back above it swaps back.
        DeckFrames frames = deckFrames();
        frames.rows = {{rowBand, QRectF(0, 0, 380, 65)}, {rowA, QRectF(0, 65, 380, 131)}, {rowC, QRectF(0, 196, 380, 131)}};
        // A view would report these frames after laying out the draft. Without them the band would
        // still be found at its old place, and the way back could not be checked against its new
        // middle.
        deck.controller.setFrames(frames);
        deck.drag(handle, {QPointF(5, 33)});
        QCOMPARE(rowsOf(*deck.controller.draft()).constFirst(), QStringList{u"lyrics"_s});
        deck.drag(handle, {QPointF(5, 32)});
        QCOMPARE(rowsOf(*deck.controller.draft()).constFirst(), (QStringList{u"clock"_s, u"battery"_s, u"storage"_s}));
        QCOMPARE(deck.target.ticks(), 2);
        QCOMPARE(deck.target.writes(), 0);

        // Back where it began: the end writes the same layout, which the model ignores.
        deck.controller.editDragEnded();
        QCOMPARE(deck.target.writes(), 0);
        QCOMPARE(deck.target.stored, deckLayout());
    }

    void aMoveIsWrittenOnceWhenTheDragEnds()
    {
        Deck deck(true);
        // The second and fourth points fall in the same halves of the same cores as the ones
        // before them, so they stage the same layout again and give no tick.
        deck.drag(QPointF(60, 60), {QPointF(213, 60), QPointF(214, 60), QPointF(100, 260), QPointF(101, 260)});
        QCOMPARE(deck.target.writes(), 0);
        QCOMPARE(deck.target.ticks(), 2); // two real changes, the repeated steps changed nothing
        // Copied, because ending the drag clears the controller's draft before the comparison
        // below.
        const NotchLayout draft = *deck.controller.draft();
        // Leaving every target keeps what was staged.
        deck.drag(QPointF(60, 60), {QPointF(900, 900)});
        // The spy starts only now, after the staged changes, so it counts just what ending the
        // drag emits.
        QSignalSpy shown(&deck.controller, &DeckEditController::shownLayoutChanged);
        deck.controller.editDragEnded();
        QCOMPARE(shown.size(), 1); // the deck rebuilds once, from the model's new layout
        QCOMPARE(deck.target.writes(), 1);
        QCOMPARE(deck.target.ticks(), 2);
        QCOMPARE(deck.target.stored, draft);
        QVERIFY(!deck.controller.draft());
        QVERIFY(!deck.controller.dragging());

        // A drag that staged nothing writes nothing.
        deck.drag(QPointF(60, 260), {QPointF(63, 260)});
        deck.controller.editDragEnded();
        QCOMPARE(deck.target.writes(), 1);
    }

    // The drop has to be carried over to the layout the model holds when the drag ends. Writing
    // the draft as it was shown would lose both the hidden stocks row and the battery card's new
    // size.
    void aCommitKeepsHiddenModulesAndChangesMadeMeanwhile()
    {
        NotchLayout layout = deckLayout();
        // The hidden row sits between the band and the last row, so the result also shows that it
        // keeps its position, not merely that it survives.
        layout.rows.insert(2, cards(rowHidden, {ModuleID::stocks}));
        layout = layout.resizing(ModuleID::stocks, CardSize(2, 1));
        Deck deck(true, layout);
        deck.target.hidden = {ModuleID::stocks};
        QCOMPARE(rowsOf(deck.controller.shownLayout()).size(), 3);

        // x = 300 is right of calendar, which ends at 248, so clock goes to the end of the last
        // row.
        deck.drag(QPointF(60, 60), {QPointF(300, 260)});
        // Someone else makes the battery card taller while the card is held.
        deck.target.changeBehindTheEditor(
            [](const NotchLayout &stored) { return stored.resizing(ModuleID::battery, CardSize(1, 2)); });
        QCOMPARE(rowsOf(deck.controller.shownLayout()).size(), 3); // the draft is still shown
        deck.controller.editDragEnded();

        const NotchLayout &stored = deck.target.stored;
        QCOMPARE(rowsOf(stored), (Rows{{u"battery"_s, u"storage"_s},
                                       {u"lyrics"_s},
                                       {u"stocks"_s},
                                       {u"weather"_s, u"calendar"_s, u"clock"_s}}));
        QCOMPARE(stored.size(ModuleID::stocks), CardSize(2, 1));
        QCOMPARE(stored.size(ModuleID::battery), CardSize(1, 2));
        // Only the editor's own write is counted, not the change made behind it.
        QCOMPARE(deck.target.writes(), 1);
    }

    void editActionsReachTheModelAtOnceWithoutATick()
    {
        Deck deck(true);
        // Each action works on the layout left by the one before: clock moves to second place,
        // then grows to 2×1 and to 2×2, with one write apiece.
        QVERIFY(deck.controller.runCardAction(Module::ID::Clock, u"Move right"_s));
        QCOMPARE(rowsOf(deck.target.stored).constFirst(), (QStringList{u"battery"_s, u"clock"_s, u"storage"_s}));
        QVERIFY(deck.controller.runCardAction(Module::ID::Clock, u"Wider"_s));
        QCOMPARE(deck.target.stored.size(ModuleID::clock), CardSize(2, 1));
        QVERIFY(deck.controller.runCardAction(Module::ID::Clock, u"Taller"_s));
        QCOMPARE(deck.target.stored.size(ModuleID::clock), CardSize(2, 2));
        QCOMPARE(deck.target.writes(), 3);

        // Limits are the model's: nothing is written past them.
        QVERIFY(deck.controller.runRowAction(rowA.toString(QUuid::WithoutBraces), u"Move up"_s));
        QVERIFY(deck.controller.runRowAction(rowBand.toString(QUuid::WithoutBraces), u"Shorter"_s));
        QVERIFY(deck.controller.runRowAction(rowA.toString(QUuid::WithoutBraces), u"Taller"_s));
        QCOMPARE(deck.target.writes(), 3);
        // This one returns false, unlike the row actions above that merely met a limit.
        QVERIFY(!deck.controller.runCardAction(Module::ID::Clock, u"Move up"_s));

        QVERIFY(deck.controller.runRowAction(rowBand.toString(QUuid::WithoutBraces), u"Taller"_s));
        QCOMPARE(deck.target.stored.bandStep(ModuleID::lyrics), 1);
        QVERIFY(deck.controller.runRowAction(rowBand.toString(QUuid::WithoutBraces), u"Move down"_s));
        // The band was the second of three rows, so one move down makes it the last.
        QCOMPARE(rowsOf(deck.target.stored).constLast(), QStringList{u"lyrics"_s});
        QCOMPARE(deck.target.ticks(), 0);
    }

    void editKeysRunTheSameActionsInEditModeOnly()
    {
        Deck deck(false);
        // In browse mode the key is refused and the return value is false, so a caller can tell
        // that it was not used.
        QVERIFY(!deck.controller.cardKey(Module::ID::Clock, Qt::Key_Right, Qt::ShiftModifier));
        QCOMPARE(deck.target.writes(), 0);
        deck.target.setLayoutEditing(true);
        // A plain arrow moves the card and Shift with an arrow resizes it: Right swaps clock with
        // battery, Shift and Down makes it 1×2. On a row, Down moves the whole row, which puts the
        // band first.
        QVERIFY(deck.controller.cardKey(Module::ID::Clock, Qt::Key_Right, Qt::NoModifier));
        QCOMPARE(rowsOf(deck.target.stored).constFirst(), (QStringList{u"battery"_s, u"clock"_s, u"storage"_s}));
        QVERIFY(deck.controller.cardKey(Module::ID::Clock, Qt::Key_Down, Qt::ShiftModifier));
        QCOMPARE(deck.target.stored.size(ModuleID::clock), CardSize(1, 2));
        QVERIFY(deck.controller.rowKey(rowA.toString(QUuid::WithoutBraces), Qt::Key_Down, Qt::NoModifier));
        QCOMPARE(rowsOf(deck.target.stored).constFirst(), QStringList{u"lyrics"_s});
        QVERIFY(!deck.controller.cardKey(Module::ID::Clock, Qt::Key_A, Qt::NoModifier));
    }

    // Unlike the actions and keys, these changes also tick. Picking the size already set gives
    // neither a write nor a tick, so four picks and switches leave three of each.
    void menusAndTheCarouselSwitchWriteAtOnceAndTick()
    {
        Deck deck(true);
        deck.controller.pickSize(Module::ID::Battery, 3, 2);
        QCOMPARE(deck.target.stored.size(ModuleID::battery), CardSize(3, 2));
        deck.controller.pickSize(Module::ID::Battery, 3, 2); // the current size again: nothing
        deck.controller.pickBandStep(Module::ID::Lyrics, 2);
        QCOMPARE(deck.target.stored.bandStep(ModuleID::lyrics), 2);
        deck.controller.toggleCarousel(rowC.toString(QUuid::WithoutBraces));
        QVERIFY(deck.target.stored.rows.constLast().carousel);
        QCOMPARE(deck.target.writes(), 3);
        QCOMPARE(deck.target.ticks(), 3);
        deck.controller.done();
        QVERIFY(!deck.target.layoutEditing());
    }

    // While the pointer moves over a lifted card's own place, each step only moves the card:
    // the shown layout (which every row and card is built from) and the model stay untouched.
    void benchmarkPointerSteps()
    {
        Deck deck(true);
        // The card is lifted before the spies exist, so the signals of the lift itself are not
        // counted.
        deck.drag(QPointF(60, 60), {QPointF(61, 60)});
        QSignalSpy shown(&deck.controller, &DeckEditController::shownLayoutChanged);
        QSignalSpy state(&deck.controller, &DeckEditController::dragStateChanged);
        QSignalSpy offset(&deck.controller, &DeckEditController::liftedOffsetChanged);
        // Lives outside the measured block, so the position keeps changing across iterations and
        // each step has a new offset to report.
        int step = 0;
        QBENCHMARK {
            ++step;
            deck.controller.editDragChanged({QPointF(60, 60), QPointF(60 + step % 40, 60 + step % 30)});
        }
        QCOMPARE(shown.size(), 0);
        QCOMPARE(state.size(), 0);
        QVERIFY(offset.size() > 0);
        QCOMPARE(deck.target.writes(), 0);
        QCOMPARE(deck.target.ticks(), 0);
    }

    // What the views read: rows with their pages, and the lifted card's offset.
    void viewsReadRowsAndTheLiftedOffset()
    {
        Deck deck(true);
        // Kept in a local list because the references taken below point into it.
        const QList<DeckRow> rows = deck.controller.rows();
        QCOMPARE(rows.size(), 3);
        const DeckRow &first = rows.constFirst();
        QCOMPARE(first.id, rowA.toString(QUuid::WithoutBraces));
        // Three 1×1 cards fill the three columns exactly, so the row needs one unit of height and
        // a single page.
        QCOMPARE(first.units, 1);
        QCOMPARE(first.pages.size(), 1);
        const DeckPlacement &second = first.pages.constFirst().placements.at(1);
        QCOMPARE(second.module, Module::ID::Battery);
        QCOMPARE(second.column, 1);
        QCOMPARE(second.size.label, u"1×1"_s);
        const DeckRow &lyrics = rows.at(1);
        QCOMPARE(lyrics.band, true);
        QCOMPARE(lyrics.module, Module::ID::Lyrics);
        QCOMPARE(lyrics.bandSteps, 3);
        // The band is at step 0 of its three heights, which is the 65 points its frame also uses.
        QCOMPARE(lyrics.bandHeight, 65.0);
        QVERIFY(!first.holdsCamera);
        // The card rows' modules in order; the band is none of them.
        QCOMPARE(deck.controller.cardModules(), (QList<ModuleID>{ModuleID::clock, ModuleID::battery, ModuleID::storage,
                                                                 ModuleID::weather, ModuleID::calendar}));
        QVERIFY(!deck.controller.showsCamera());

        deck.drag(QPointF(60, 60), {QPointF(70, 65)});
        QCOMPARE(deck.controller.liftedModule(), Module::ID::Clock);
        // The offset is the distance from the drag's start, (70 - 60, 65 - 60), while the
        // pointer's location is the position itself. Once the drag ends the offset is zero again
        // and no module is lifted.
        QCOMPARE(deck.controller.liftedOffset(), QPointF(10, 5));
        QCOMPARE(deck.controller.pointer()->location(), QPointF(70, 65));
        deck.controller.editDragEnded();
        QCOMPARE(deck.controller.liftedOffset(), QPointF());
        QCOMPARE(deck.controller.liftedModule(), Module::ID::None);
    }
};

} // namespace DeckEditControllerTest

// Two generated sources are included below: one because the test class with Q_OBJECT is declared
// in a .cpp, the other to compile the fake target's meta-object code into this program.
QTEST_MAIN(DeckEditControllerTest::tst_DeckEditController)
#include "tst_DeckEditController.moc"
#include "moc_FakeDeckLayoutTarget.cpp"
