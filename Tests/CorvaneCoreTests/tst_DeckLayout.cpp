#include "CorvaneCore/State/AppModel.h"
#include "FakeAppModelFactory.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace DeckLayoutTest {

namespace {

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
    std::unique_ptr<AppModel> model;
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
        if (seed)
            seed(store);
        model = std::make_unique<AppModel>(std::move(made));
        QObject::connect(model.get(), &AppModel::layoutChanged, [this] { ++layoutChanges; });
    }

    [[nodiscard]] SettingsStore &store() const { return model->defaults(); }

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
    void withoutStoredLayoutBandsComeFirst();
    void storedLayoutFollowsTheEnabledModules();
    void unreadableStoredLayoutIsRebuiltAndKept();
    void noOpEditsWriteAndCallNothing_data();
    void noOpEditsWriteAndCallNothing();
    void editKeepsTheOrderOfDisabledModules();
    void repeatedOrderSyncsWithoutRunningOut();
    void everyEditIsStoredAsTheModelHoldsIt();
    void resetToTheSameLayoutLeavesTheKeyRemoved();
    void resetToAnotherLayoutSavesIt();
    void editModeClosesThePreviewAndAddsItsBars();
    void lyricsFocusKeepsTheBandTall();
    void positionDescriptions_data();
    void positionDescriptions();
    void moveRowLandsWithinTheRows_data();
    void moveRowLandsWithinTheRows();
};

void tst_DeckLayout::withoutStoredLayoutBandsComeFirst()
{
    using enum ModuleID;
    LayoutFixture fixture({notes, lyrics, clock, translate, weather}, {notes, lyrics, clock, translate, weather});
    QVERIFY(ModuleCatalog::isBand(lyrics) && ModuleCatalog::isBand(translate));
    const NotchLayout &layout = fixture.model->notchLayout();
    QCOMPARE(rowModules(layout), (QList<QList<ModuleID>>{{lyrics}, {translate}, {notes, clock, weather}}));
    QVERIFY(layout.rows.at(0).isBand() && layout.rows.at(1).isBand());
    QVERIFY(layout.rows.at(2).carousel);
    QVERIFY(!fixture.store().contains(u"notchLayout"_s));
    QCOMPARE(fixture.layoutChanges, 0);
}

void tst_DeckLayout::storedLayoutFollowsTheEnabledModules()
{
    using enum ModuleID;
    NotchLayout stored;
    stored.rows = {bandRow(lyrics), cardRow({notes, weather, clock})};
    const QByteArray encoded = Json::encodeBytes(stored);
    LayoutFixture fixture({lyrics, notes, weather, clock}, {lyrics, notes, clock},
                          [&](SettingsStore &store) { store.set(u"notchLayout"_s, encoded); });
    AppModel &model = *fixture.model;
    // Loaded without the module switched off; the stored value is not touched by loading.
    QCOMPARE(rowModules(model.notchLayout()), (QList<QList<ModuleID>>{{lyrics}, {notes, clock}}));
    QCOMPARE(model.notchLayout().rows.at(1).id, stored.rows.at(1).id);
    QCOMPARE(fixture.store().data(u"notchLayout"_s), std::optional<QByteArray>(encoded));

    model.setModule(weather, true);
    QCOMPARE(rowModules(model.notchLayout()), (QList<QList<ModuleID>>{{lyrics}, {notes, clock, weather}}));
    QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.notchLayout()));
}

void tst_DeckLayout::unreadableStoredLayoutIsRebuiltAndKept()
{
    using enum ModuleID;
    LayoutFixture fixture({lyrics, notes}, {lyrics, notes},
                          [](SettingsStore &store) { store.set(u"notchLayout"_s, QByteArray("{\"rows\": 7}")); });
    QCOMPARE(rowModules(fixture.model->notchLayout()), (QList<QList<ModuleID>>{{lyrics}, {notes}}));
    // Nothing written back by loading.
    QCOMPARE(fixture.store().data(u"notchLayout"_s), std::optional<QByteArray>(QByteArray("{\"rows\": 7}")));
}

void tst_DeckLayout::noOpEditsWriteAndCallNothing_data()
{
    using Edit = std::function<void(AppModel &)>;
    QTest::addColumn<Edit>("edit");
    QTest::newRow("identity transform") << Edit([](AppModel &m) { m.updateLayout([](const NotchLayout &l) { return l; }); });
    QTest::newRow("drag that ends where it started") << Edit([](AppModel &m) { m.updateLayout(m.notchLayout()); });
    QTest::newRow("nudging a module not in the deck") << Edit([](AppModel &m) { m.nudgeModule(ModuleID::stocks, 1); });
    QTest::newRow("nudging by zero") << Edit([](AppModel &m) { m.nudgeModule(ModuleID::notes, 0); });
    QTest::newRow("moving a band across rows") << Edit([](AppModel &m) { m.moveModuleAcrossRows(ModuleID::lyrics, 1); });
    QTest::newRow("moving the only card of the last row down")
        << Edit([](AppModel &m) { m.moveModuleAcrossRows(ModuleID::clock, 1); });
    QTest::newRow("resizing a band") << Edit([](AppModel &m) { m.resizeModule(ModuleID::lyrics, CardSize(2, 2)); });
    QTest::newRow("resizing a card to its size") << Edit([](AppModel &m) { m.resizeModule(ModuleID::notes, CardSize(1, 1)); });
    QTest::newRow("band step of a card") << Edit([](AppModel &m) { m.resizeBand(ModuleID::notes, 2); });
    QTest::newRow("carousel of a band row")
        << Edit([](AppModel &m) { m.setRowCarousel(m.notchLayout().rows.at(0).id, false); });
    QTest::newRow("carousel of an unknown row") << Edit([](AppModel &m) { m.setRowCarousel(QUuid::createUuid(), false); });
    QTest::newRow("moving an unknown row") << Edit([](AppModel &m) { m.moveRow(QUuid::createUuid(), 1); });
    QTest::newRow("moving the first row up") << Edit([](AppModel &m) { m.moveRow(m.notchLayout().rows.at(0).id, -1); });
    QTest::newRow("edit mode off while off") << Edit([](AppModel &m) { m.setLayoutEditing(false); });
}

void tst_DeckLayout::noOpEditsWriteAndCallNothing()
{
    QFETCH(std::function<void(AppModel &)>, edit);
    using enum ModuleID;
    NotchLayout stored;
    stored.rows = {bandRow(lyrics), cardRow({notes, weather}), cardRow({clock})};
    LayoutFixture fixture({lyrics, notes, weather, clock}, {lyrics, notes, weather, clock},
                          [&](SettingsStore &store) { store.set(u"notchLayout"_s, Json::encodeBytes(stored)); });
    AppModel &model = *fixture.model;
    const NotchLayout before = model.notchLayout();
    const QStringList keys = fixture.store().keys();
    const std::optional<QStringList> order = fixture.storedOrder();
    const std::optional<QByteArray> layout = fixture.store().data(u"notchLayout"_s);

    edit(model);

    QCOMPARE(model.notchLayout(), before);
    QCOMPARE(fixture.layoutChanges, 0);
    QCOMPARE(fixture.store().keys(), keys);
    QCOMPARE(fixture.storedOrder(), order);
    QCOMPARE(fixture.store().data(u"notchLayout"_s), layout);
}

void tst_DeckLayout::editKeepsTheOrderOfDisabledModules()
{
    using enum ModuleID;
    // Order [a, x, b, c] with x switched off; the deck reads c, a, b.
    LayoutFixture fixture({notes, clock, weather, stocks}, {notes, weather, stocks});
    AppModel &model = *fixture.model;
    const QStringList enabledBefore = fixture.store().stringList(u"enabledModules"_s).value_or(QStringList());
    model.updateLayout([](const NotchLayout &layout) {
        NotchLayout moved = layout;
        moved.rows = {cardRow({stocks, notes, weather})};
        return moved;
    });
    QCOMPARE(model.moduleOrder(), (QList<ModuleID>{stocks, clock, notes, weather}));
    QCOMPARE(fixture.storedOrder(), std::optional<QStringList>(rawModules({stocks, clock, notes, weather})));
    QCOMPARE(fixture.store().stringList(u"enabledModules"_s), std::optional<QStringList>(enabledBefore));
    QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.notchLayout()));
    QCOMPARE(fixture.layoutChanges, 1);

    // Last card of the row to the front: only the laid-out modules trade places.
    model.nudgeModule(weather, -2);
    QCOMPARE(model.moduleOrder(), (QList<ModuleID>{weather, clock, stocks, notes}));
    QCOMPARE(fixture.layoutChanges, 2);
}

void tst_DeckLayout::repeatedOrderSyncsWithoutRunningOut()
{
    using enum ModuleID;
    LayoutFixture fixture({notes, weather}, {notes, weather});
    AppModel &model = *fixture.model;
    // Order [a, a, b] against a deck reading b, a.
    model.setModuleOrder({notes, notes, weather});
    model.updateLayout([](const NotchLayout &layout) {
        NotchLayout moved = layout;
        moved.rows = {cardRow({weather, notes})};
        return moved;
    });
    QCOMPARE(model.moduleOrder(), (QList<ModuleID>{weather, notes}));
    QCOMPARE(fixture.storedOrder(), std::optional<QStringList>(rawModules({weather, notes})));
    QCOMPARE(fixture.layoutChanges, 1);
}

void tst_DeckLayout::everyEditIsStoredAsTheModelHoldsIt()
{
    using enum ModuleID;
    LayoutFixture fixture({lyrics, notes, weather, clock, stocks}, {lyrics, notes, weather, clock, stocks});
    AppModel &model = *fixture.model;
    const QList<std::function<void()>> edits{
        [&] { model.setRowCarousel(model.notchLayout().rows.last().id, false); },
        [&] { model.resizeModule(notes, CardSize(2, 1)); },
        [&] { model.moveModuleAcrossRows(stocks, -1); },
        [&] { model.nudgeModule(clock, 1); },
        [&] { model.resizeBand(lyrics, 2); },
        [&] { model.moveRow(model.notchLayout().rows.first().id, 5); },
        [&] { model.setModule(weather, false); },
        [&] { model.resetLayout(); },
    };
    int expectedChanges = 0;
    for (qsizetype step = 0; step < edits.size(); ++step) {
        const NotchLayout before = model.notchLayout();
        edits.at(step)();
        QVERIFY2(model.notchLayout() != before, qPrintable(u"edit %1 changed nothing"_s.arg(step)));
        QCOMPARE(fixture.layoutChanges, ++expectedChanges);
        QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.notchLayout()));
        QCOMPARE(model.notchLayout(), model.notchLayout().normalized());
        const std::optional<QStringList> order = fixture.storedOrder();
        QVERIFY(order);
        QCOMPARE(*order, rawModules(model.moduleOrder()));
        // The laid-out modules appear in the order as the deck reads them.
        QList<ModuleID> laidOut = model.moduleOrder();
        laidOut.removeIf([&](ModuleID m) { return !model.notchLayout().orderedModules().contains(m); });
        QCOMPARE(laidOut, model.notchLayout().orderedModules());
        if (step == 4)
            QCOMPARE(model.notchLayout().bandStep(lyrics), 2);
    }
}

void tst_DeckLayout::resetToTheSameLayoutLeavesTheKeyRemoved()
{
    using enum ModuleID;
    NotchLayout stored;
    stored.rows = {cardRow({notes})};
    // Nothing switched on: the stored deck loads empty, as the migrated one is.
    LayoutFixture fixture({notes, weather}, {},
                          [&](SettingsStore &store) { store.set(u"notchLayout"_s, Json::encodeBytes(stored)); });
    AppModel &model = *fixture.model;
    QVERIFY(model.notchLayout().rows.isEmpty());
    QVERIFY(fixture.store().contains(u"notchLayout"_s));
    const std::optional<QStringList> order = fixture.storedOrder();

    model.resetLayout();
    QVERIFY(!fixture.store().contains(u"notchLayout"_s));
    QCOMPARE(fixture.layoutChanges, 0);
    QCOMPARE(fixture.storedOrder(), order);
}

void tst_DeckLayout::resetToAnotherLayoutSavesIt()
{
    using enum ModuleID;
    NotchLayout stored;
    stored.rows = {cardRow({weather}), cardRow({notes}), bandRow(lyrics)};
    LayoutFixture fixture({lyrics, notes, weather}, {lyrics, notes, weather},
                          [&](SettingsStore &store) { store.set(u"notchLayout"_s, Json::encodeBytes(stored)); });
    AppModel &model = *fixture.model;
    model.resetLayout();
    QCOMPARE(rowModules(model.notchLayout()), (QList<QList<ModuleID>>{{lyrics}, {notes, weather}}));
    QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.notchLayout()));
    QCOMPARE(fixture.layoutChanges, 1);
}

void tst_DeckLayout::editModeClosesThePreviewAndAddsItsBars()
{
    using enum ModuleID;
    LayoutFixture fixture({camera, notes, weather, clock, stocks, crypto}, {camera, notes, weather, clock, stocks, crypto});
    AppModel &model = *fixture.model;
    model.setCameraPreviewExpanded(true);
    const double enlarged = model.layoutCardRowsHeight();
    QCOMPARE(enlarged, model.effectiveLayout().cardRowsHeight(camera, false));
    fixture.layoutChanges = 0;

    model.setLayoutEditing(true);
    QVERIFY(model.layoutEditing());
    QVERIFY(!model.cameraPreviewExpanded());
    QVERIFY(fixture.layoutChanges >= 1);
    QCOMPARE(model.layoutCardRowsHeight(), model.effectiveLayout().cardRowsHeight(std::nullopt, true) + 76);
    // Six cards in a carousel: editing lays out both pages.
    QVERIFY(model.effectiveLayout().cardRowsHeight(std::nullopt, true) > model.effectiveLayout().cardRowsHeight());

    const int changes = fixture.layoutChanges;
    model.setLayoutEditing(true);
    QCOMPARE(fixture.layoutChanges, changes);
    model.setLayoutEditing(false);
    QCOMPARE(fixture.layoutChanges, changes + 1);
    QCOMPARE(model.layoutCardRowsHeight(), model.effectiveLayout().cardRowsHeight());

    // A binding's write changes the flag alone.
    model.setCameraPreviewExpanded(true);
    const int before = fixture.layoutChanges;
    model.AppModelState::setLayoutEditing(true);
    QVERIFY(model.cameraPreviewExpanded());
    QCOMPARE(fixture.layoutChanges, before);
}

void tst_DeckLayout::lyricsFocusKeepsTheBandTall()
{
    using enum ModuleID;
    LayoutFixture fixture({lyrics, notes}, {lyrics, notes});
    AppModel &model = *fixture.model;
    QCOMPARE(model.lyricsBandHeight(), model.notchLayout().bandHeight(lyrics));
    QVERIFY(model.lyricsBandHeight() < DisplayMetrics::lyricsFocusBandHeight);
    model.lyrics()->toggleLyricsFocus();
    QCOMPARE(model.lyricsBandHeight(), 112.0);

    const QList<qreal> steps = DisplayMetrics::bandHeights(lyrics);
    model.resizeBand(lyrics, steps.size() - 1);
    QCOMPARE(model.lyricsBandHeight(), std::max<double>(steps.last(), 112));
    for (qint64 step = 0; step < steps.size(); ++step) {
        model.resizeBand(lyrics, step);
        QVERIFY(model.lyricsBandHeight() >= 112);
    }
}

void tst_DeckLayout::positionDescriptions_data()
{
    using enum ModuleID;
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<std::optional<QString>>("description");
    QTest::newRow("band") << lyrics << std::optional<QString>(u"Row 1"_s);
    QTest::newRow("first card, resized") << notes << std::optional<QString>(u"Row 2, position 1, 2 by 1"_s);
    QTest::newRow("second card") << weather << std::optional<QString>(u"Row 2, position 2, 1 by 1"_s);
    QTest::newRow("tall card of the next row") << todo << std::optional<QString>(u"Row 3, position 1, 1 by 2"_s);
    QTest::newRow("switched off") << clock << std::optional<QString>();
    QTest::newRow("enabled but not placed") << stocks << std::optional<QString>();
    QTest::newRow("not installed") << crypto << std::optional<QString>();
}

void tst_DeckLayout::positionDescriptions()
{
    QFETCH(ModuleID, module);
    QFETCH(std::optional<QString>, description);
    using enum ModuleID;
    LayoutFixture fixture({lyrics, notes, weather, todo, clock, stocks}, {lyrics, notes, weather, todo, stocks});
    AppModel &model = *fixture.model;
    NotchLayout layout;
    layout.rows = {bandRow(lyrics), cardRow({notes, weather}), cardRow({todo}), cardRow({clock})};
    layout.sizes.insert(u"notes"_s, CardSize(2, 1));
    // Set as is, the way a stored deck reads before reconciling.
    model.setNotchLayout(layout);
    QCOMPARE(model.layoutPositionDescription(module), description);
}

void tst_DeckLayout::moveRowLandsWithinTheRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("to");
    QTest::newRow("one down") << 0 << 1 << 1;
    QTest::newRow("one up") << 2 << -1 << 1;
    QTest::newRow("past the top") << 2 << -9 << 0;
    QTest::newRow("past the bottom") << 0 << 9 << 2;
}

void tst_DeckLayout::moveRowLandsWithinTheRows()
{
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, to);
    using enum ModuleID;
    NotchLayout stored;
    stored.rows = {bandRow(lyrics), cardRow({notes}), bandRow(translate)};
    LayoutFixture fixture({lyrics, notes, translate}, {lyrics, notes, translate},
                          [&](SettingsStore &store) { store.set(u"notchLayout"_s, Json::encodeBytes(stored)); });
    AppModel &model = *fixture.model;
    const QUuid moved = model.notchLayout().rows.at(from).id;
    model.moveRow(moved, step);
    QCOMPARE(model.notchLayout().rows.at(to).id, moved);
    QCOMPARE(fixture.layoutChanges, 1);
    QCOMPARE(fixture.storedLayout(), std::optional<NotchLayout>(model.notchLayout()));
    QCOMPARE(fixture.storedOrder(), std::optional<QStringList>(rawModules(model.moduleOrder())));
}

} // namespace DeckLayoutTest

QTEST_GUILESS_MAIN(DeckLayoutTest::tst_DeckLayout)
#include "tst_DeckLayout.moc"
