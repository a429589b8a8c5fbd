/*
 * Checks that the deck's layout, the catalogue's module order and the stored copies of both stay
 * in step. LayoutFixture seeds the settings, creates a model over them and counts layoutChanged;
 * the tests then edit through the features and compare the state with what was stored. The layout
 * holds only modules that are switched on, while the order also keeps the disabled ones, so
 * several tests trace how an edit to one is carried into the other. The last test follows lyrics
 * focus into the band height.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace DeckLayoutTest {

namespace {

// The settings hold modules as raw strings, so expected lists go through here before they are
// compared with stored ones.
QStringList rawModules(const QList<ModuleID> &modules)
{
    QStringList raw;
    for (ModuleID module : modules)
        raw.append(toRaw(module));
    return raw;
}

/// A model on fakes created over stored settings: the module lists `order` and `enabled`
/// (past the one-shot migrations) and whatever `seed` adds.
struct LayoutFixture {
    std::unique_ptr<AbstractAppModel> model;
    int layoutChanges = 0;

    LayoutFixture(const QList<ModuleID> &order, const QList<ModuleID> &enabled,
                  const std::function<void(SettingsStore &)> &seed = {})
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        SettingsStore &store = made->defaults();
        store.set(u"moduleOrder"_s, rawModules(order));
        store.set(u"enabledModules"_s, rawModules(enabled));
        store.set(u"lyricsExtensionMigrated"_s, true);
        store.set(u"cameraOverlayReverted"_s, true);
        // Runs after the standard keys are written, so a seed can replace them, and before the
        // model is created, so the model loads what it wrote.
        if (seed)
            seed(store);
        model = AbstractAppModel::create(std::move(made));
        // Connected after creation, so the counter covers only what the test does and not signals
        // sent while loading. The lambda keeps `this`, so a fixture must stay where it was built:
        // moved elsewhere, it would no longer be the one counting.
        QObject::connect(model.get(), &AbstractAppModel::layoutChanged, [this] { ++layoutChanges; });
    }

    [[nodiscard]] SettingsStore &store() const { return model->defaults(); }

    // Gives nullopt both when nothing is stored and when the bytes do not decode. Tests compare it
    // with the model's layout, so either case fails the comparison.
    [[nodiscard]] std::optional<NotchLayout> storedLayout() const
    {
        const std::optional<QByteArray> data = store().data(u"notchLayout"_s);
        if (!data)
            return std::nullopt;
        Json::Result<NotchLayout> layout = Json::decodeBytes<NotchLayout>(*data);
        if (!layout)
            return std::nullopt;
        return *layout;
    }

    [[nodiscard]] std::optional<QStringList> storedOrder() const { return store().stringList(u"moduleOrder"_s); }
};

LayoutRow cardRow(QList<ModuleID> modules, bool carousel = false)
{
    return LayoutRow::cards(std::move(modules), carousel);
}

LayoutRow bandRow(ModuleID module)
{
    return LayoutRow{.kind = LayoutRow::Band{module}};
}

// Reduces a layout to its modules, row by row, so that tests can state an expected arrangement
// without knowing row ids or card sizes.
QList<QList<ModuleID>> rowModules(const NotchLayout &layout)
{
    QList<QList<ModuleID>> rows;
    for (const LayoutRow &row : layout.rows)
        rows.append(row.modules());
    return rows;
}

} // namespace

class tst_DeckLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedLayoutFollowsTheEnabledModules();
    void editKeepsTheOrderOfDisabledModules();
    void repeatedOrderSyncsWithoutRunningOut();
    void everyEditIsStoredAsTheModelHoldsIt();
    void lyricsFocusKeepsTheBandTall();
};

void tst_DeckLayout::storedLayoutFollowsTheEnabledModules()
{
    using enum ModuleID;
    NotchLayout stored;
    stored.rows = {bandRow(lyrics), cardRow({notes, weather, clock})};
    const QByteArray encoded = Json::encodeBytes(stored);
    // Weather is in the stored layout and in the order but not among the enabled modules, so
    // loading has to leave it out of the card row.
    LayoutFixture fixture({lyrics, notes, weather, clock}, {lyrics, notes, clock},
                          [&](SettingsStore &store) { store.set(u"notchLayout"_s, encoded); });
    AbstractAppModel &model = *fixture.model;
    // Loaded without the module switched off; the stored value is not touched by loading.
    QCOMPARE(rowModules(model.deckLayout()->state()->notchLayout()), (QList<QList<ModuleID>>{{lyrics}, {notes, clock}}));
    // The row is trimmed, not rebuilt: it keeps the id it was stored with.
    QCOMPARE(model.deckLayout()->state()->notchLayout().rows.at(1).id, stored.rows.at(1).id);
    QCOMPARE(fixture.store().data(u"notchLayout"_s), std::optional<QByteArray>(encoded));

    model.moduleCatalogue()->setModule(weather, true);
    // Weather comes back at the end of the card row, not in its stored place between notes and
    // clock. Unlike loading, this change is stored.
    QCOMPARE(rowModules(model.deckLayout()->state()->notchLayout()), (QList<QList<ModuleID>>{{lyrics}, {notes, clock, weather}}));
    QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.deckLayout()->state()->notchLayout()));
}

void tst_DeckLayout::editKeepsTheOrderOfDisabledModules()
{
    using enum ModuleID;
    // Order [a, x, b, c] with x switched off; the deck reads c, a, b.
    LayoutFixture fixture({notes, clock, weather, stocks}, {notes, weather, stocks});
    AbstractAppModel &model = *fixture.model;
    const QStringList enabledBefore = fixture.store().stringList(u"enabledModules"_s).value_or(QStringList());
    model.deckLayout()->updateLayout([](const NotchLayout &layout) {
        NotchLayout moved = layout;
        moved.rows = {cardRow({stocks, notes, weather})};
        return moved;
    });
    // The enabled modules fill their own slots in deck order while the disabled one stays put.
    // Slots 0, 2 and 3 take stocks, notes and weather, and clock keeps slot 1.
    QCOMPARE(model.moduleCatalogue()->state()->moduleOrder(), (QList<ModuleID>{stocks, clock, notes, weather}));
    QCOMPARE(fixture.storedOrder(), std::optional<QStringList>(rawModules({stocks, clock, notes, weather})));
    QCOMPARE(fixture.store().stringList(u"enabledModules"_s), std::optional<QStringList>(enabledBefore));
    QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.deckLayout()->state()->notchLayout()));
    // The edit changes both the layout and the module order, yet it is announced once.
    QCOMPARE(fixture.layoutChanges, 1);

    // Last card of the row to the front: only the laid-out modules trade places.
    model.deckLayout()->nudgeModule(weather, -2);
    // The deck read stocks, notes, weather; two steps back make it weather, stocks, notes. Those
    // go into slots 0, 2 and 3, and clock again keeps slot 1.
    QCOMPARE(model.moduleCatalogue()->state()->moduleOrder(), (QList<ModuleID>{weather, clock, stocks, notes}));
    QCOMPARE(fixture.layoutChanges, 2);
}

void tst_DeckLayout::repeatedOrderSyncsWithoutRunningOut()
{
    using enum ModuleID;
    LayoutFixture fixture({notes, weather}, {notes, weather});
    AbstractAppModel &model = *fixture.model;
    // Order [a, a, b] against a deck reading b, a.
    model.moduleCatalogue()->state()->setModuleOrder({notes, notes, weather});
    // The order now has three slots for laid-out modules, but the deck supplies only two: filling
    // slot by slot must cope with the deck running out.
    model.deckLayout()->updateLayout([](const NotchLayout &layout) {
        NotchLayout moved = layout;
        moved.rows = {cardRow({weather, notes})};
        return moved;
    });
    // The repeat is dropped rather than filled: [notes, notes, weather] ends up as [weather,
    // notes].
    QCOMPARE(model.moduleCatalogue()->state()->moduleOrder(), (QList<ModuleID>{weather, notes}));
    QCOMPARE(fixture.storedOrder(), std::optional<QStringList>(rawModules({weather, notes})));
    QCOMPARE(fixture.layoutChanges, 1);
}

void tst_DeckLayout::everyEditIsStoredAsTheModelHoldsIt()
{
    using enum ModuleID;
    LayoutFixture fixture({lyrics, notes, weather, clock, stocks}, {lyrics, notes, weather, clock, stocks});
    AbstractAppModel &model = *fixture.model;
    // Run in this order on one model, each edit starting from the result of the one before. Row
    // ids are looked up inside the lambdas, when the edit runs, because earlier edits may have
    // changed which row is first or last.
    const QList<std::function<void()>> edits{
        [&] { model.deckLayout()->setRowCarousel(model.deckLayout()->state()->notchLayout().rows.last().id, false); },
        [&] { model.deckLayout()->resizeModule(notes, CardSize(2, 1)); },
        [&] { model.deckLayout()->moveModuleAcrossRows(stocks, -1); },
        [&] { model.deckLayout()->nudgeModule(clock, 1); },
        [&] { model.deckLayout()->resizeBand(lyrics, 2); },
        [&] { model.deckLayout()->moveRow(model.deckLayout()->state()->notchLayout().rows.first().id, 5); },
        [&] { model.moduleCatalogue()->setModule(weather, false); },
        [&] { model.deckLayout()->resetLayout(); },
    };
    int expectedChanges = 0;
    for (qsizetype step = 0; step < edits.size(); ++step) {
        const NotchLayout before = model.deckLayout()->state()->notchLayout();
        edits.at(step)();
        // An edit without effect would make the checks below meaningless, so a real difference is
        // required first. The message names the step by its index from 0.
        QVERIFY2(model.deckLayout()->state()->notchLayout() != before, qPrintable(u"edit %1 changed nothing"_s.arg(step)));
        // Exactly one announcement per edit: a missing or doubled signal shows up at the step that
        // caused it.
        QCOMPARE(fixture.layoutChanges, ++expectedChanges);
        QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.deckLayout()->state()->notchLayout()));
        // Normalizing again must change nothing, so the model holds layouts that are already
        // normalized.
        QCOMPARE(model.deckLayout()->state()->notchLayout(), model.deckLayout()->state()->notchLayout().normalized());
        const std::optional<QStringList> order = fixture.storedOrder();
        QVERIFY(order);
        QCOMPARE(*order, rawModules(model.moduleCatalogue()->state()->moduleOrder()));
        // The laid-out modules appear in the order as the deck reads them.
        QList<ModuleID> laidOut = model.moduleCatalogue()->state()->moduleOrder();
        // A disabled module can stay in the order while no row holds it, as weather may after step
        // 6. Such modules are taken out before the two sequences are compared.
        laidOut.removeIf([&](ModuleID m) { return !model.deckLayout()->state()->notchLayout().orderedModules().contains(m); });
        QCOMPARE(laidOut, model.deckLayout()->state()->notchLayout().orderedModules());
        // Step 4 is the resizeBand call in the list above. The number follows the list, so an edit
        // inserted before it means changing it here too.
        if (step == 4)
            QCOMPARE(model.deckLayout()->state()->notchLayout().bandStep(lyrics), 2);
    }
}

void tst_DeckLayout::lyricsFocusKeepsTheBandTall()
{
    using enum ModuleID;
    LayoutFixture fixture({lyrics, notes}, {lyrics, notes});
    AbstractAppModel &model = *fixture.model;
    DeckLayoutFeature &deck = *model.deckLayout();
    // The height with focus off and the band not yet resized; the later heights are measured
    // against it.
    QCOMPARE(deck.lyricsBandHeight(), 65.0);
    // The lyrics feature's focus reaches the deck, which announces the band's new height.
    QSignalSpy announced(&deck, &DeckLayoutFeature::lyricsBandHeightChanged);
    model.lyrics()->toggleLyricsFocus();
    QCOMPARE(announced.size(), 1);
    QCOMPARE(deck.lyricsBandHeight(), 112.0);
    // Focus is still on here. It lifts the band from 65 to 112, but it does not pin it there: step
    // 2 still takes the height to 160.
    deck.resizeBand(lyrics, 2);
    QCOMPARE(deck.lyricsBandHeight(), 160.0);
}

} // namespace DeckLayoutTest

// Runs on a QCoreApplication, without a GUI, so nothing here may need windows or fonts.
QTEST_GUILESS_MAIN(DeckLayoutTest::tst_DeckLayout)
#include "tst_DeckLayout.moc"
