/*
 * Runs a DeckLayoutFeature over in-memory settings and compares the layout in its state, the bytes
 * stored under "notchLayout", and the signals that tell of a change. DeckFlow hands the feature
 * callbacks that read DeckFlow's own fields, so a test alters what is visible or focused by
 * setting a field, and then calls the feature where it must react. Stored decks are built from
 * cardRow and bandRow and turned into bytes by encoded before the feature loads them. Several
 * tests hinge on which of the three outcomes moves: a load or a restore may change the layout in
 * memory while the stored bytes stay as they were.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace DeckLayoutFeatureTest {

namespace {

// The carousel is off unless asked for, whereas the card row the feature builds by itself has it
// on.
LayoutRow cardRow(QList<ModuleID> modules, bool carousel = false)
{
    return LayoutRow::cards(std::move(modules), carousel);
}

// A band row holds a single module. Only the kind is set, so the other fields keep their defaults.
LayoutRow bandRow(ModuleID module)
{
    return LayoutRow{.kind = LayoutRow::Band{module}};
}

// Reduces a layout to its modules row by row. Ids, sizes and the carousel flag are dropped, which
// lets a test compare with a plain literal but also means that those need checks of their own.
QList<QList<ModuleID>> rowModules(const NotchLayout &layout)
{
    QList<QList<ModuleID>> rows;
    for (const LayoutRow &row : layout.rows)
        rows.append(row.modules());
    return rows;
}

/// The feature over settings in memory, `stored` under "notchLayout" (none: the key absent),
/// showing `visible` (with lyrics focus while `lyricsFocus`), loaded as at launch; counts its
/// change requests and edits.
struct DeckFlow {
    // Comes first so that it outlives the feature built on it.
    FeatureTestContext context;
    // Read through a callback whenever the feature asks. Changing it announces nothing by itself;
    // a test calls reconcileLayout or followVisibleModules for that.
    QList<ModuleID> visible;
    bool lyricsFocus = false;
    std::unique_ptr<DeckLayoutFeature> feature;
    // Counts requests made through the context, which edit mode and the camera preview raise too.
    // The list of edits below grows only when the layout itself is edited, so the two can differ.
    int layoutChanges = 0;
    QList<NotchLayout> edits;

    explicit DeckFlow(QList<ModuleID> shown, const std::optional<QByteArray> &stored = std::nullopt)
        : visible(std::move(shown))
    {
        // The value has to be in the settings before loadLayout runs at the end of this
        // constructor, or the feature would load as if the key were absent.
        if (stored)
            context.settings->set(u"notchLayout"_s, *stored);
        feature = std::make_unique<DeckLayoutFeature>(context.context(), DeckLayoutInputs{
            .visibleModules = [this] { return visible; },
            .lyricsFocus = [this] { return lyricsFocus; },
        });
        // Connected before loading, so that a request or an edit raised by the load itself would
        // be counted and fail the tests that expect none.
        QObject::connect(&context.requests, &FeatureRequests::layoutChangeRequested, [this] { ++layoutChanges; });
        QObject::connect(feature.get(), &DeckLayoutFeature::layoutEdited,
                         [this](const NotchLayout &layout) { edits.append(layout); });
        feature->loadLayout();
    }

    [[nodiscard]] const NotchLayout &layout() const { return feature->state()->notchLayout(); }

    [[nodiscard]] std::optional<QByteArray> storedData() const { return context.settings->data(u"notchLayout"_s); }

    // Gives nothing both for an absent key and for bytes that do not decode. Where that difference
    // matters, the tests compare storedData instead.
    [[nodiscard]] std::optional<NotchLayout> storedLayout() const
    {
        const std::optional<QByteArray> data = storedData();
        if (!data)
            return std::nullopt;
        Json::Result<NotchLayout> layout = Json::decodeBytes<NotchLayout>(*data);
        if (!layout)
            return std::nullopt;
        return *layout;
    }
};

// No sizes are set, so each card in a deck stored this way has its default size.
QByteArray encoded(QList<LayoutRow> rows)
{
    NotchLayout layout;
    layout.rows = std::move(rows);
    return Json::encodeBytes(layout);
}

} // namespace

/// The deck layout on its feature: loading writes nothing, every effective edit passes the one
/// funnel (normalised, stored, told once), a no-op edit costs nothing, edit mode and the camera
/// preview, the card rows' and lyrics band's heights with what announces them, and the spoken
/// positions.
class tst_DeckLayoutFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutStoredLayoutBandsComeFirst()
    {
        using enum ModuleID;
        DeckFlow f({notes, lyrics, clock, translate, weather});
        // Guards the premise: if the catalogue stopped treating these two as bands, the expected
        // rows below would make no sense.
        QVERIFY(ModuleCatalog::isBand(lyrics) && ModuleCatalog::isBand(translate));
        // Each band gets a row of its own, in the order shown, and the remaining modules share one
        // card row that keeps their order: notes, clock, weather.
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{lyrics}, {translate}, {notes, clock, weather}}));
        QVERIFY(f.layout().rows.at(0).isBand() && f.layout().rows.at(1).isBand());
        QVERIFY(f.layout().rows.at(2).carousel);
        // The built layout lives in memory only; the key stays absent until something is edited.
        QVERIFY(!f.storedData());
        QCOMPARE(f.layoutChanges, 0);
    }

    void storedLayoutLoadsWithoutHiddenModules()
    {
        using enum ModuleID;
        const QByteArray stored = encoded({bandRow(lyrics), cardRow({notes, weather, clock})});
        DeckFlow f({lyrics, notes, clock}, stored);
        // weather is stored but not visible, so it is left out of the layout while the stored
        // bytes still hold it.
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{lyrics}, {notes, clock}}));
        // Loading does not touch the stored value, nor does a reconcile that changes nothing.
        QCOMPARE(f.storedData(), std::optional<QByteArray>(stored));
        f.feature->reconcileLayout();
        QCOMPARE(f.storedData(), std::optional<QByteArray>(stored));

        f.visible.append(weather);
        f.feature->reconcileLayout();
        // weather comes back at the end of the card row, not between notes and clock where it was
        // stored, since the layout in memory had already lost that place.
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{lyrics}, {notes, clock, weather}}));
        // A reconcile that does change the layout is written to the settings, yet it raises no
        // change request.
        QCOMPARE(f.storedLayout(), std::optional<NotchLayout>(f.layout()));
        QCOMPARE(f.layoutChanges, 0);
    }

    void unreadableStoredLayoutIsRebuiltAndKept()
    {
        using enum ModuleID;
        // This is valid JSON, but rows is a number and not a list, so decoding fails. The deck is
        // then built as if nothing were stored, and the bytes are left untouched.
        DeckFlow f({lyrics, notes}, QByteArray("{\"rows\": 7}"));
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{lyrics}, {notes}}));
        QCOMPARE(f.storedData(), std::optional<QByteArray>(QByteArray("{\"rows\": 7}")));
    }

    // These rows depend on the deck set up in the test body: lyrics as a band, then notes and
    // weather, then clock alone. Changing that deck can turn a no-op into a real edit.
    void noOpEditsWriteAndCallNothing_data()
    {
        using Edit = std::function<void(DeckLayoutFeature &)>;
        QTest::addColumn<Edit>("edit");
        // Looks the rows up when the edit runs, because no deck exists yet while the table is
        // being filled.
        const auto rows = [](DeckLayoutFeature &d) { return d.state()->notchLayout().rows; };
        QTest::newRow("identity transform")
            << Edit([](DeckLayoutFeature &d) { d.updateLayout([](const NotchLayout &l) { return l; }); });
        QTest::newRow("drag that ends where it started")
            << Edit([](DeckLayoutFeature &d) { d.updateLayout(d.state()->notchLayout()); });
        // stocks is neither visible nor stored in the deck used here.
        QTest::newRow("nudging a module not in the deck") << Edit([](DeckLayoutFeature &d) { d.nudgeModule(ModuleID::stocks, 1); });
        QTest::newRow("nudging by zero") << Edit([](DeckLayoutFeature &d) { d.nudgeModule(ModuleID::notes, 0); });
        // Moving across rows applies to cards; a band moves with its row, through moveRow or
        // moveModule.
        QTest::newRow("moving a band across rows")
            << Edit([](DeckLayoutFeature &d) { d.moveModuleAcrossRows(ModuleID::lyrics, 1); });
        QTest::newRow("moving the only card of the last row down")
            << Edit([](DeckLayoutFeature &d) { d.moveModuleAcrossRows(ModuleID::clock, 1); });
        QTest::newRow("resizing a band") << Edit([](DeckLayoutFeature &d) { d.resizeModule(ModuleID::lyrics, CardSize(2, 2)); });
        // notes has no stored size, and its default is already 1 by 1.
        QTest::newRow("resizing a card to its size")
            << Edit([](DeckLayoutFeature &d) { d.resizeModule(ModuleID::notes, CardSize(1, 1)); });
        QTest::newRow("band step of a card") << Edit([](DeckLayoutFeature &d) { d.resizeBand(ModuleID::notes, 2); });
        QTest::newRow("carousel of a band row")
            << Edit([rows](DeckLayoutFeature &d) { d.setRowCarousel(rows(d).at(0).id, false); });
        QTest::newRow("carousel of an unknown row")
            << Edit([](DeckLayoutFeature &d) { d.setRowCarousel(QUuid::createUuid(), false); });
        QTest::newRow("moving an unknown row") << Edit([](DeckLayoutFeature &d) { d.moveRow(QUuid::createUuid(), 1); });
        // moveRow keeps its target within the rows, so one up from index 0 is index 0 again.
        QTest::newRow("moving the first row up") << Edit([rows](DeckLayoutFeature &d) { d.moveRow(rows(d).at(0).id, -1); });
        QTest::newRow("edit mode off while off") << Edit([](DeckLayoutFeature &d) { d.setLayoutEditing(false); });
        QTest::newRow("camera preview closed while closed")
            << Edit([](DeckLayoutFeature &d) { d.setCameraPreviewExpanded(false); });
    }

    void noOpEditsWriteAndCallNothing()
    {
        QFETCH(std::function<void(DeckLayoutFeature &)>, edit);
        using enum ModuleID;
        DeckFlow f({lyrics, notes, weather, clock}, encoded({bandRow(lyrics), cardRow({notes, weather}), cardRow({clock})}));
        // A copy, not a reference: layout() returns the feature's live layout, and a reference
        // would end up compared with itself.
        const NotchLayout before = f.layout();
        // The keys are compared as well, to catch a write under some other name that the check of
        // "notchLayout" would miss.
        const QStringList keys = f.context.settings->keys();
        const std::optional<QByteArray> stored = f.storedData();

        edit(*f.feature);

        QCOMPARE(f.layout(), before);
        QCOMPARE(f.layoutChanges, 0);
        QVERIFY(f.edits.isEmpty());
        QCOMPARE(f.context.settings->keys(), keys);
        QCOMPARE(f.storedData(), stored);
    }

    void everyEditIsNormalisedStoredAndToldOnce()
    {
        using enum ModuleID;
        DeckFlow f({lyrics, notes, weather, clock, stocks});
        DeckLayoutFeature &deck = *f.feature;
        // The edits run in order on one deck, each starting from the result of the one before. Row
        // ids are therefore looked up inside the lambdas, when the step runs. The move by 5 goes
        // past the end, since five modules make at most five rows, and lands on the last one.
        const QList<std::function<void()>> edits{
            [&] { deck.setRowCarousel(f.layout().rows.last().id, false); },
            [&] { deck.resizeModule(notes, CardSize(2, 1)); },
            [&] { deck.moveModuleAcrossRows(stocks, -1); },
            [&] { deck.nudgeModule(clock, 1); },
            [&] { deck.resizeBand(lyrics, 2); },
            [&] { deck.moveRow(f.layout().rows.first().id, 5); },
            [&] { deck.moveModuleToNewRow(weather); },
            [&] { deck.moveModuleToRow(weather, f.layout().rows.at(1).id, 0); },
        };
        for (qsizetype step = 0; step < edits.size(); ++step) {
            const NotchLayout before = f.layout();
            edits.at(step)();
            // Without this, a step that does nothing would show up only as a wrong count below,
            // with no hint of which edit it was.
            QVERIFY2(f.layout() != before, qPrintable(u"edit %1 changed nothing"_s.arg(step)));
            // Exactly one more per step: after step 0 both counts are 1, after step 7 both are 8.
            // An edit that told twice would fail at once.
            QCOMPARE(f.layoutChanges, step + 1);
            QCOMPARE(f.edits.size(), step + 1);
            QCOMPARE(f.edits.last(), f.layout());
            QCOMPARE(f.storedLayout(), std::optional<NotchLayout>(f.layout()));
            // Normalising again must change nothing, so the layout kept is already in its normal
            // form.
            QCOMPARE(f.layout(), f.layout().normalized());
            // Steps count from 0, so 4 is the resizeBand call. Adding an edit before it in the
            // list shifts this number.
            if (step == 4)
                QCOMPARE(f.layout().bandStep(lyrics), 2);
        }
    }

    void resetToTheSameLayoutLeavesTheKeyRemoved()
    {
        using enum ModuleID;
        // Nothing visible: the stored deck loads empty, as the migrated one is.
        DeckFlow f({}, encoded({cardRow({notes})}));
        // The layout is empty although a card row is stored, because notes is not visible.
        QVERIFY(f.layout().rows.isEmpty());
        QVERIFY(f.storedData());

        f.feature->resetLayout();
        // The reset removes the key, and since the rebuilt layout equals the empty one already
        // shown, nothing is saved in its place or announced.
        QVERIFY(!f.storedData());
        QCOMPARE(f.layoutChanges, 0);
        QVERIFY(f.edits.isEmpty());
    }

    void resetToAnotherLayoutSavesIt()
    {
        using enum ModuleID;
        DeckFlow f({lyrics, notes, weather}, encoded({cardRow({weather}), cardRow({notes}), bandRow(lyrics)}));
        f.feature->resetLayout();
        // The cards follow the order of the visible modules, notes before weather, and not the
        // stored order, where weather came first.
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{lyrics}, {notes, weather}}));
        // Here the rebuilt layout differs from the one shown, so after the removal it is saved and
        // one request goes out.
        QCOMPARE(f.storedLayout(), std::optional<NotchLayout>(f.layout()));
        QCOMPARE(f.layoutChanges, 1);
    }

    void restoringTheDefaultLayoutStoresAndTellsNothing()
    {
        using enum ModuleID;
        const QByteArray stored = encoded({cardRow({weather}), cardRow({notes}), bandRow(lyrics)});
        DeckFlow f({lyrics, notes, weather}, stored);
        // Arrives at the same rows as resetLayout would, but only in memory: the old bytes stay
        // under the key and no request is raised.
        f.feature->restoreDefaultLayout();
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{lyrics}, {notes, weather}}));
        QCOMPARE(f.storedData(), std::optional<QByteArray>(stored));
        QCOMPARE(f.layoutChanges, 0);
    }

    void editModeClosesThePreviewAndAddsItsBars()
    {
        using enum ModuleID;
        DeckFlow f({camera, notes, weather, clock, stocks, crypto});
        DeckLayoutFeature &deck = *f.feature;
        deck.setCameraPreviewExpanded(true);
        QCOMPARE(f.layoutChanges, 1);
        // With the preview open, the height is worked out with camera as the expanded module and
        // edit mode off.
        QCOMPARE(deck.layoutCardRowsHeight(), deck.effectiveLayout().cardRowsHeight(camera, false));
        // Starts the count afresh, so the numbers below cover edit mode alone.
        f.layoutChanges = 0;

        deck.setLayoutEditing(true);
        QVERIFY(deck.state()->layoutEditing());
        QVERIFY(!deck.state()->cameraPreviewExpanded());
        // Once for the preview, once for edit mode.
        QCOMPARE(f.layoutChanges, 2);
        // Edit mode adds a fixed 76 to the height of the rows, and no module counts as expanded
        // any more because the preview has been closed.
        QCOMPARE(deck.layoutCardRowsHeight(), deck.effectiveLayout().cardRowsHeight(std::nullopt, true) + 76);
        // Six cards in a carousel: editing lays out both pages.
        QVERIFY(deck.effectiveLayout().cardRowsHeight(std::nullopt, true) > deck.effectiveLayout().cardRowsHeight());

        // Switching on what is already on raises no further request; switching it off below raises
        // one.
        deck.setLayoutEditing(true);
        QCOMPARE(f.layoutChanges, 2);
        deck.setLayoutEditing(false);
        QCOMPARE(f.layoutChanges, 3);
        QCOMPARE(deck.layoutCardRowsHeight(), deck.effectiveLayout().cardRowsHeight());
        // Edit mode and the preview ask for a new layout of the window but never touch the deck,
        // so no edit is told and nothing is stored.
        QVERIFY(f.edits.isEmpty());
        QVERIFY(!f.storedData());
    }

    void effectiveLayoutShowsOnlyTheVisibleModules()
    {
        using enum ModuleID;
        DeckFlow f({notes, weather, clock}, encoded({cardRow({notes, weather, clock})}));
        // The feature is not told of this change. effectiveLayout filters by the visible modules
        // when it is called, so it is right at once, while the layout in the state still has
        // weather.
        f.visible = {notes, clock};
        QCOMPARE(rowModules(f.feature->effectiveLayout()), (QList<QList<ModuleID>>{{notes, clock}}));
        // The stored layout keeps the module until the catalogue asks for a reconcile.
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{notes, weather, clock}}));
    }

    void lyricsFocusKeepsTheBandTall_data()
    {
        // The band's size step, whether lyrics focus is on, and the band's height in points.
        QTest::addColumn<qint64>("step");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<double>("height");
        // Focus acts as a minimum of 112: a slim band of 65 is raised to it, and a tall one of 160
        // is already above it and stays.
        QTest::newRow("slim") << qint64(0) << false << 65.0;
        QTest::newRow("slim, in focus") << qint64(0) << true << 112.0;
        QTest::newRow("standard, in focus") << qint64(1) << true << 112.0;
        QTest::newRow("tall") << qint64(2) << false << 160.0;
        QTest::newRow("tall, in focus") << qint64(2) << true << 160.0;
    }
    void lyricsFocusKeepsTheBandTall()
    {
        QFETCH(qint64, step);
        QFETCH(bool, focus);
        QFETCH(double, height);
        DeckFlow f({ModuleID::lyrics, ModuleID::notes});
        f.feature->resizeBand(ModuleID::lyrics, step);
        // Set after the resize and without followLyricsFocus: the height reads the current value
        // when asked, and that call is needed only to announce it.
        f.lyricsFocus = focus;
        QCOMPARE(f.feature->lyricsBandHeight(), height);
    }

    void derivedValuesAnnounceTheirInputs_data()
    {
        // What changes, and how often the drawn deck, the lyrics band's height and the card
        // rows' height are announced for it.
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("effective");
        QTest::addColumn<int>("lyricsHeight");
        QTest::addColumn<int>("rows");
        // An edit announces all three values. The visible modules leave the band's height alone,
        // and focus affects nothing but that height.
        QTest::newRow("an edit") << u"edit"_s << 1 << 1 << 1;
        QTest::newRow("an edit that changes nothing") << u"no-op edit"_s << 0 << 0 << 0;
        QTest::newRow("the visible modules") << u"visible"_s << 1 << 0 << 1;
        QTest::newRow("lyrics focus") << u"focus"_s << 0 << 1 << 0;
        QTest::newRow("edit mode") << u"editing"_s << 0 << 0 << 1;
        QTest::newRow("the camera preview") << u"preview"_s << 0 << 0 << 1;
    }
    void derivedValuesAnnounceTheirInputs()
    {
        QFETCH(QString, input);
        QFETCH(int, effective);
        QFETCH(int, lyricsHeight);
        QFETCH(int, rows);
        using enum ModuleID;
        DeckFlow f({lyrics, camera, notes});
        DeckLayoutFeature &deck = *f.feature;
        // The spies are attached after DeckFlow has loaded the deck, so announcements made while
        // loading are not counted.
        QSignalSpy effectiveSpy(&deck, &DeckLayoutFeature::effectiveLayoutChanged);
        QSignalSpy lyricsSpy(&deck, &DeckLayoutFeature::lyricsBandHeightChanged);
        QSignalSpy rowsSpy(&deck, &DeckLayoutFeature::layoutCardRowsHeightChanged);
        // The follow calls are made without changing visible or lyricsFocus first, and still
        // announce once: they pass on that an input may have changed and do not compare values.
        if (input == u"edit")
            deck.resizeBand(lyrics, 2);
        else if (input == u"no-op edit")
            deck.nudgeModule(notes, 0);
        else if (input == u"visible")
            deck.followVisibleModules();
        else if (input == u"focus")
            deck.followLyricsFocus();
        else if (input == u"editing")
            deck.setLayoutEditing(true);
        else
            deck.setCameraPreviewExpanded(true);
        QCOMPARE(effectiveSpy.size(), effective);
        QCOMPARE(lyricsSpy.size(), lyricsHeight);
        QCOMPARE(rowsSpy.size(), rows);
    }

    void aBandOnItsOwnRowMovesWithItsRow()
    {
        using enum ModuleID;
        DeckFlow f({lyrics, notes, weather}, encoded({bandRow(lyrics), cardRow({notes, weather})}));
        // moveModule on a band shifts the whole row, so lyrics goes from row 0 to row 1. On a
        // card, as below, it swaps places within the row.
        f.feature->moveModule(lyrics, 1);
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{notes, weather}, {lyrics}}));
        // A card moves as a card.
        f.feature->moveModule(weather, -1);
        QCOMPARE(rowModules(f.layout()), (QList<QList<ModuleID>>{{weather, notes}, {lyrics}}));
    }

    void positionDescriptions_data()
    {
        using enum ModuleID;
        QTest::addColumn<ModuleID>("module");
        QTest::addColumn<std::optional<QString>>("description");
        // Rows and positions are spoken counting from 1, and band rows count too: notes, at row
        // index 1 and card index 0, is "Row 2, position 1". A band has neither position nor size
        // in its sentence.
        QTest::newRow("band") << lyrics << std::optional<QString>(u"Row 1"_s);
        QTest::newRow("first card, resized") << notes << std::optional<QString>(u"Row 2, position 1, 2 by 1"_s);
        QTest::newRow("second card") << weather << std::optional<QString>(u"Row 2, position 2, 1 by 1"_s);
        QTest::newRow("tall card of the next row") << todo << std::optional<QString>(u"Row 3, position 1, 1 by 2"_s);
        // clock does have a row in the layout but is not among the visible modules; stocks is the
        // reverse, visible without a row. Either way there is no position to speak.
        QTest::newRow("switched off") << clock << std::optional<QString>();
        QTest::newRow("enabled but not placed") << stocks << std::optional<QString>();
        QTest::newRow("not installed") << crypto << std::optional<QString>();
    }

    void positionDescriptions()
    {
        QFETCH(ModuleID, module);
        QFETCH(std::optional<QString>, description);
        using enum ModuleID;
        DeckFlow f({lyrics, notes, weather, todo, stocks});
        NotchLayout layout;
        layout.rows = {bandRow(lyrics), cardRow({notes, weather}), cardRow({todo}), cardRow({clock})};
        // Sizes are keyed by the module's name as a string, not by ModuleID.
        layout.sizes.insert(u"notes"_s, CardSize(2, 1));
        // Set as is, the way a stored deck reads before reconciling.
        f.feature->state()->setNotchLayout(layout);
        QCOMPARE(f.feature->layoutPositionDescription(module), description);
    }

    void moveRowLandsWithinTheRows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("to");
        QTest::newRow("one down") << 0 << 1 << 1;
        QTest::newRow("one up") << 2 << -1 << 1;
        // The target is limited to the three rows: 2 - 9 gives -7 and lands on 0, and 0 + 9 gives
        // 9 and lands on 2.
        QTest::newRow("past the top") << 2 << -9 << 0;
        QTest::newRow("past the bottom") << 0 << 9 << 2;
    }

    void moveRowLandsWithinTheRows()
    {
        QFETCH(int, from);
        QFETCH(int, step);
        QFETCH(int, to);
        using enum ModuleID;
        DeckFlow f({lyrics, notes, translate}, encoded({bandRow(lyrics), cardRow({notes}), bandRow(translate)}));
        // The id is copied before the move, since the index no longer points at the same row
        // afterwards.
        const QUuid moved = f.layout().rows.at(from).id;
        f.feature->moveRow(moved, step);
        QCOMPARE(f.layout().rows.at(to).id, moved);
        QCOMPARE(f.layoutChanges, 1);
        QCOMPARE(f.storedLayout(), std::optional<NotchLayout>(f.layout()));
    }

    void pendingModuleEditorIsTakenOnce()
    {
        using enum ModuleID;
        DeckFlow f({notes});
        QSignalSpy told(f.feature.get(), &DeckLayoutFeature::pendingModuleEditorChanged);
        f.feature->setPendingModuleEditor(weather);
        QCOMPARE(f.feature->state()->pendingModuleEditor(), std::optional<ModuleID>(weather));
        // The views read it as the module enumeration.
        QCOMPARE(f.feature->pendingModuleEditor(), Module::ID::Weather);
        f.feature->clearPendingModuleEditor();
        QCOMPARE(f.feature->state()->pendingModuleEditor(), std::nullopt);
        QCOMPARE(f.feature->pendingModuleEditor(), Module::ID::None);
        // One announcement for setting and one for clearing. A pending editor is not part of the
        // layout, so no layout request follows.
        QCOMPARE(told.size(), 2);
        QCOMPARE(f.layoutChanges, 0);
    }

    void viewsCannotWriteTheState()
    {
        using enum ModuleID;
        DeckFlow f({notes});
        // Edit mode starts off, so the attempted true would be visible if the write got through.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "DeckLayoutState", "state.layoutEditing = true");
        QVERIFY(!f.feature->state()->layoutEditing());
    }
};

} // namespace DeckLayoutFeatureTest

// Expands to main(), so it has to stand outside the namespace, which is why the class is named in
// full.
QTEST_MAIN(DeckLayoutFeatureTest::tst_DeckLayoutFeature)
#include "tst_DeckLayoutFeature.moc"
