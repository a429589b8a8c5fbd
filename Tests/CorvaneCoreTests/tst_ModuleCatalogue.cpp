/*
 * Runs catalogue operations on a model built on fakes and checks what they store, announce and
 * hand on. The fixture seeds the settings before the model exists and attaches its recorders
 * afterwards. The table-driven test takes a snapshot of the store on each side of one operation
 * and compares the difference, the message, the delegated calls and the deck with its data row.
 * The remaining tests write the catalogue state directly or seed a stored layout, to reach
 * repeated orders, change signals and a retired band.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ModuleCatalogueTest {

namespace {

// Keeps order and repeats, so a stored module order can be compared with the model's entry by
// entry.
QStringList rawModules(const QList<ModuleID> &modules)
{
    QStringList raw;
    for (ModuleID module : modules)
        raw.append(toRaw(module));
    return raw;
}

/// The keys persistModules writes: both module lists and, through its reconcile, the layout.
const QSet<QString> persistModulesKeys{u"moduleOrder"_s, u"enabledModules"_s, u"notchLayout"_s};

/// The operations of the life cycle a catalogue operation hands work to.
const QSet<QString> delegated{u"refresh"_s, u"persistModules"_s, u"refreshSystem"_s, u"syncAgentEnabled"_s};

/// A model on fakes whose stored module lists are `order` and `enabled`, past the one-shot
/// migrations, with a message from an earlier operation on show.
struct CatalogueFixture {
    // Not owned here: the factory itself is moved into AbstractAppModel::create().
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;
    int layoutChanges = 0;
    // Holds names from the delegated set only, in the order in which they were traced.
    QStringList operations;

    CatalogueFixture(const QList<ModuleID> &order, const QList<ModuleID> &enabled)
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        factory = made.get();
        // The store is filled through the factory before create() takes it, so the lists are in
        // place when the model is built.
        SettingsStore &store = made->defaults();
        store.set(u"moduleOrder"_s, rawModules(order));
        store.set(u"enabledModules"_s, rawModules(enabled));
        store.set(u"lyricsExtensionMigrated"_s, true);
        store.set(u"cameraOverlayReverted"_s, true);
        model = AbstractAppModel::create(std::move(made));
        // Set before the operation under test runs. A row that expects "Earlier." shows that the
        // operation left the message alone, while one that expects nullopt shows that it was
        // cleared.
        model->dashboardNavigation()->showWorkspaceMessage(u"Earlier."_s);
        // The counter and the trace are attached after create(), so layout changes during
        // construction are not counted. Both callbacks capture this, which means a fixture must
        // not be moved once it is built.
        QObject::connect(model.get(), &AbstractAppModel::layoutChanged, [this] { ++layoutChanges; });
        model->setOperationTrace([this](QLatin1StringView name) {
            // Names outside the set are dropped, so the rows can compare the whole list exactly
            // and need not mention unrelated operations.
            if (delegated.contains(QString(name)))
                operations.append(name);
        });
    }

    [[nodiscard]] SettingsStore &store() const { return model->defaults(); }

    /// Every stored key with its value.
    [[nodiscard]] QVariantMap stored() const
    {
        QVariantMap values;
        // The key has just come from keys(), which is why the value is dereferenced without a
        // check.
        for (const QString &key : store().keys())
            values.insert(key, *store().value(key));
        return values;
    }
};

/// The keys whose stored value differs between two snapshots (added and removed ones too).
QSet<QString> changedKeys(const QVariantMap &before, const QVariantMap &after)
{
    // Takes two passes. With before {a: 1, b: 2} and after {a: 1, c: 3}, the first adds c and the
    // second adds b, while a is left out because its value is equal.
    QSet<QString> changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // For a key that is new in after, before.value() gives an invalid QVariant, which differs
        // from a stored value, so additions are caught here along with edits.
        if (before.value(it.key()) != it.value())
            changed.insert(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed.insert(it.key());
    }
    return changed;
}

/// Whether each catalogue key that was written holds what the model holds now.
void verifyStoredMatchesModel(const CatalogueFixture &fixture, const QSet<QString> &written)
{
    // Keys that were not written are skipped, so an ignored operation compares nothing here. The
    // caller catches a stray write by comparing the key sets first.
    const AbstractAppModel &model = *fixture.model;
    if (written.contains(u"moduleOrder"_s))
        QCOMPARE(fixture.store().stringList(u"moduleOrder"_s), std::optional<QStringList>(rawModules(model.moduleCatalogue()->state()->moduleOrder())));
    if (written.contains(u"enabledModules"_s)) {
        const QStringList stored = fixture.store().stringList(u"enabledModules"_s).value_or(QStringList());
        const QStringList enabled = rawModules(model.moduleCatalogue()->state()->enabledModules().values());
        // The model keeps the enabled modules as a set, so the sequence in the store carries no
        // meaning and both sides are compared as sets.
        QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), QSet<QString>(enabled.cbegin(), enabled.cend()));
        // Catches repeats that the set comparison hides: a stored [notes, notes] equals the set
        // {notes}, but its size is 2 against 1.
        QCOMPARE(stored.size(), enabled.size());
    }
    if (written.contains(u"notchLayout"_s)) {
        const std::optional<QByteArray> data = fixture.store().data(u"notchLayout"_s);
        // Has to come before the dereference below; a failed QVERIFY returns from this helper.
        QVERIFY(data);
        const Json::Result<NotchLayout> layout = Json::decodeBytes<NotchLayout>(*data);
        QVERIFY(layout);
        // Compared as decoded layouts, so the formatting of the stored JSON does not matter.
        QCOMPARE(*layout, model.deckLayout()->state()->notchLayout());
    }
}

// enable and disable both go through setModule(), with true and false; the other two have calls of
// their own.
enum class Operation { enable, disable, install, uninstall };

// One data row: the stored lists, the single operation applied to them, and what must hold
// afterwards. The rows fill it by position, so moving or inserting a field shifts the values in
// the rows below. Trailing fields that a row leaves out keep the defaults given here.
struct Transition {
    QList<ModuleID> order;
    QList<ModuleID> enabled;
    Operation operation = Operation::enable;
    ModuleID module = ModuleID::notes;
    /// Written by the operation itself, besides what persistModules writes for it.
    QSet<QString> keys;
    // An empty optional means that no message may be on show afterwards, not that the message goes
    // unchecked.
    std::optional<QString> message;
    // The delegated calls in the exact order expected.
    QStringList operations;
    int layoutChanges = 0;
    // Compared in order with visibleModules(), then as a set with the modules the deck draws.
    QList<ModuleID> visibleAfter;
    bool agentEnabled = false;
    bool hooksEnabled = false;
};

QString title(ModuleID module)
{
    return ModuleCatalog::title(module);
}

} // namespace

class tst_ModuleCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transitions_data();
    void transitions();
    void repeatedOrderPlacesAModuleOnce();
    void derivedValuesAnnounceTheirInputs();
    void anOldDeliveryBandLeavesPlacedCardsInTheirRows();
};

void tst_ModuleCatalogue::transitions_data()
{
    using enum ModuleID;
    QTest::addColumn<Transition>("transition");
    // setModule() writes these two keys without calling persistModules. Install and uninstall rows
    // list no keys, because their writes are accounted for by persistModulesKeys.
    const QSet<QString> enabledKeys{u"enabledModules"_s, u"notchLayout"_s};
    // Together with an empty key set, no layout change and the earlier message, this empty list
    // describes an operation that must have no effect.
    const QStringList ignored;
    const std::optional<QString> earlier = u"Earlier."_s;

    // notes sits between lyrics and clock in the order, so it must appear in the middle of the
    // visible list and not at its end.
    QTest::newRow("enabling an installed card puts it at its place in the order")
        << Transition{{lyrics, notes, clock}, {lyrics, clock}, Operation::enable, notes, enabledKeys, std::nullopt,
                      {u"refresh"_s, u"syncAgentEnabled"_s}, 1, {lyrics, notes, clock}};
    // Unlike enabling, disabling asks for no refresh; syncAgentEnabled is expected in both cases.
    QTest::newRow("disabling a card takes it off the deck")
        << Transition{{lyrics, notes, clock}, {lyrics, notes, clock}, Operation::disable, clock, enabledKeys,
                      std::nullopt, {u"syncAgentEnabled"_s}, 1, {lyrics, notes}};
    QTest::newRow("disabling the lyrics band")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::disable, lyrics, enabledKeys, std::nullopt,
                      {u"syncAgentEnabled"_s}, 1, {notes}};
    // The two trailing flags are agentEnabled and hooksEnabled, in that order.
    QTest::newRow("enabling the computer agent turns its session on")
        << Transition{{lyrics, computerAgent}, {lyrics}, Operation::enable, computerAgent, enabledKeys, std::nullopt,
                      {u"refresh"_s, u"syncAgentEnabled"_s}, 1, {lyrics, computerAgent}, true, false};
    QTest::newRow("disabling agent status turns the hook centre off")
        << Transition{{lyrics, agentStatus}, {lyrics, agentStatus}, Operation::disable, agentStatus, enabledKeys,
                      std::nullopt, {u"syncAgentEnabled"_s}, 1, {lyrics}, false, false};
    QTest::newRow("enabling a module that is not installed is ignored")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::enable, clock, {}, earlier, ignored, 0, {lyrics, notes}};
    QTest::newRow("disabling a module that is not installed is ignored")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::disable, clock, {}, earlier, ignored, 0, {lyrics, notes}};
    QTest::newRow("enabling an enabled module is ignored")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::enable, notes, {}, earlier, ignored, 0, {lyrics, notes}};
    QTest::newRow("disabling a disabled module is ignored")
        << Transition{{lyrics, notes}, {lyrics}, Operation::disable, notes, {}, earlier, ignored, 0, {lyrics}};
    // Weather is in neither list. Installing it has to extend the order and enable it in one step,
    // and it hands on two calls more than enabling does: persistModules and refreshSystem.
    QTest::newRow("installing appends, switches on and reports")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::install, weather, {},
                      title(weather) + u" added to the notch."_s,
                      {u"refresh"_s, u"persistModules"_s, u"refreshSystem"_s, u"syncAgentEnabled"_s}, 1,
                      {lyrics, notes, weather}};
    QTest::newRow("installing the computer agent turns its session on")
        << Transition{{lyrics}, {lyrics}, Operation::install, computerAgent, {},
                      title(computerAgent) + u" added to the notch."_s,
                      {u"refresh"_s, u"persistModules"_s, u"refreshSystem"_s, u"syncAgentEnabled"_s}, 1,
                      {lyrics, computerAgent}, true, false};
    // Here notes is in the order but not enabled. Installation looks at the order, finds it there
    // and does nothing; switching it on is left to setModule().
    QTest::newRow("installing an installed, disabled module leaves it off")
        << Transition{{lyrics, notes}, {lyrics}, Operation::install, notes, {}, earlier, ignored, 0, {lyrics}};
    QTest::newRow("installing the retired delivery module is ignored")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::install, workflows, {}, earlier, ignored, 0,
                      {lyrics, notes}};
    // clock stays installed but was never enabled, so lyrics is the one visible module left.
    QTest::newRow("uninstalling removes and reports")
        << Transition{{lyrics, notes, clock}, {lyrics, notes}, Operation::uninstall, notes, {},
                      title(notes) + u" removed. You can add it again from the catalog."_s,
                      {u"persistModules"_s, u"syncAgentEnabled"_s}, 1, {lyrics}};
    // A refusal differs from an ignored call: nothing is stored or announced, but the earlier
    // message is replaced by the reason.
    QTest::newRow("uninstalling the last module is refused")
        << Transition{{notes}, {notes}, Operation::uninstall, notes, {}, u"Keep at least one extension installed."_s,
                      ignored, 0, {notes}};
    // Uninstalling an absent module also replaces the message, whereas enabling or disabling an
    // absent module leaves it as it was.
    QTest::newRow("uninstalling a module that is not installed is refused")
        << Transition{{lyrics, notes}, {lyrics, notes}, Operation::uninstall, clock, {},
                      u"Keep at least one extension installed."_s, ignored, 0, {lyrics, notes}};
}

void tst_ModuleCatalogue::transitions()
{
    QFETCH(Transition, transition);
    CatalogueFixture fixture(transition.order, transition.enabled);
    AbstractAppModel &model = *fixture.model;
    // Taken after the fixture is complete, so anything the model stored while it was being built
    // does not count as written by the operation.
    const QVariantMap before = fixture.stored();

    switch (transition.operation) {
    case Operation::enable:
        model.moduleCatalogue()->setModule(transition.module, true);
        break;
    case Operation::disable:
        model.moduleCatalogue()->setModule(transition.module, false);
        break;
    case Operation::install:
        model.moduleCatalogue()->installModule(transition.module);
        break;
    case Operation::uninstall:
        model.moduleCatalogue()->uninstallModule(transition.module);
        break;
    }

    const QSet<QString> written = changedKeys(before, fixture.stored());
    // Subtracting the persistModules keys leaves what the operation wrote by itself. Installing
    // weather changes moduleOrder and enabledModules, and the difference is the empty set its row
    // expects. When persistModules did not run, nothing is subtracted, so an unexpected write
    // makes the comparison fail.
    const QSet<QString> persisted = fixture.operations.contains(u"persistModules"_s) ? persistModulesKeys : QSet<QString>();
    QCOMPARE(written - persisted, transition.keys);
    verifyStoredMatchesModel(fixture, written);
    // A failed check inside the helper returns from the helper alone, so this function has to stop
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(model.dashboardNavigation()->state()->workspaceMessage(), transition.message);
    QCOMPARE(fixture.operations, transition.operations);
    QCOMPARE(fixture.layoutChanges, transition.layoutChanges);
    QCOMPARE(model.moduleCatalogue()->visibleModules(), transition.visibleAfter);
    QCOMPARE(model.agentSession().isEnabled(), transition.agentEnabled);
    QCOMPARE(model.agentHooks().isEnabled(), transition.hooksEnabled);
    // The deck draws exactly the visible modules; where persistModules owns the reconcile, at
    // least nothing that is not visible.
    const QList<ModuleID> drawnList = model.deckLayout()->effectiveLayout().orderedModules();
    // Sets, because the layout has its own sequence of rows, which need not follow the module
    // order.
    const QSet<ModuleID> drawn(drawnList.cbegin(), drawnList.cend());
    const QSet<ModuleID> visible(transition.visibleAfter.cbegin(), transition.visibleAfter.cend());
    // The set is empty exactly when persistModules was not traced. After an install of weather, a
    // drawn {lyrics, notes} would pass against a visible {lyrics, notes, weather}; a drawn clock
    // would not.
    if (persisted.isEmpty())
        QCOMPARE(drawn, visible);
    else
        QVERIFY(visible.contains(drawn));
}

void tst_ModuleCatalogue::repeatedOrderPlacesAModuleOnce()
{
    using enum ModuleID;
    CatalogueFixture fixture({lyrics, notes, clock}, {lyrics, notes, clock});
    AbstractAppModel &model = *fixture.model;
    ModuleCatalogueFeature &catalogue = *model.moduleCatalogue();
    // A list written with a repeat (by an older version, or by hand) reaches the catalogue as is.
    catalogue.state()->setModuleOrder({notes, lyrics, notes, clock, lyrics});

    // A module switched on again is placed once, not once per listing.
    catalogue.setModule(notes, false);
    // The order lists notes at positions 0 and 2, so placing a card per listing would give a count
    // of 2.
    catalogue.setModule(notes, true);
    // Both layouts are counted, so a repeat in the stored layout cannot hide behind a clean
    // effective one.
    QCOMPARE(model.deckLayout()->state()->notchLayout().orderedModules().count(notes), 1);
    QCOMPARE(model.deckLayout()->effectiveLayout().orderedModules().count(notes), 1);
}

void tst_ModuleCatalogue::derivedValuesAnnounceTheirInputs()
{
    using enum ModuleID;
    CatalogueFixture fixture({lyrics, notes, clock}, {lyrics, notes});
    AbstractAppModel &model = *fixture.model;
    // The test writes this state directly, without setModule(), so the deck's signals have to
    // follow from the state change itself.
    ModuleCatalogueState &catalogue = *model.moduleCatalogue()->state();
    DeckLayoutFeature *deck = model.deckLayout();
    QSignalSpy effective(deck, &DeckLayoutFeature::effectiveLayoutChanged);
    QSignalSpy rows(deck, &DeckLayoutFeature::layoutCardRowsHeightChanged);
    QSignalSpy lyricsHeight(deck, &DeckLayoutFeature::lyricsBandHeightChanged);

    // Switches notes off. The layout and the height of the card rows depend on that; the lyrics
    // band stays enabled, so its height must not be announced.
    catalogue.setEnabledModules({lyrics});
    QCOMPARE(effective.size(), 1);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(lyricsHeight.size(), 0);

    // The reverse case: the focus affects the band's height alone, and the card rows stay at one
    // signal.
    model.lyrics()->toggleLyricsFocus();
    QCOMPARE(lyricsHeight.size(), 1);
    QCOMPARE(rows.size(), 1);

    // clock is not enabled at this point, yet the signal is due, because the order is an input of
    // the effective layout.
    catalogue.setModuleOrder({clock, lyrics, notes});
    QCOMPARE(effective.size(), 2);
    // An equal write changes nothing, so nothing is announced.
    catalogue.setModuleOrder({clock, lyrics, notes});
    QCOMPARE(effective.size(), 2);
}

void tst_ModuleCatalogue::anOldDeliveryBandLeavesPlacedCardsInTheirRows()
{
    using enum ModuleID;
    // Stored by a version whose palette installed the retired band beside its successors.
    const QList<ModuleID> modules{clickUp, workflows, gitlab, github, jira, notes};
    // Four rows: the clickUp band, the workflows band, a row of three cards and a row with notes.
    NotchLayout stored;
    stored.rows = {LayoutRow{.kind = LayoutRow::Band{clickUp}}, LayoutRow{.kind = LayoutRow::Band{workflows}},
                   LayoutRow::cards({gitlab, github, jira}), LayoutRow::cards({notes})};
    auto made = std::make_unique<FakeAppModelFactory>();
    SettingsStore &store = made->defaults();
    store.set(u"moduleOrder"_s, rawModules(modules));
    store.set(u"enabledModules"_s, rawModules(modules));
    store.set(u"lyricsExtensionMigrated"_s, true);
    store.set(u"cameraOverlayReverted"_s, true);
    // Stored as encoded bytes, the same form that verifyStoredMatchesModel decodes.
    store.set(u"notchLayout"_s, Json::encodeBytes(stored));
    const auto model = AbstractAppModel::create(std::move(made));

    // workflows is in both stored lists but must not be visible; the others keep their stored
    // order.
    QCOMPARE(model->moduleCatalogue()->visibleModules(), (QList<ModuleID>{clickUp, gitlab, github, jira, notes}));
    const NotchLayout launched = model->deckLayout()->effectiveLayout();
    // Checked before the rows are indexed, since at() requires a valid index.
    QCOMPARE(launched.rows.size(), 3);
    QCOMPARE(launched.rows.at(0), stored.rows.at(0));
    // Dropping stored row 1 moves the later rows up by one: stored row 2 is now row 1 and stored
    // row 3 is row 2, each with its cards unchanged.
    QCOMPARE(launched.rows.at(1), stored.rows.at(2));
    QCOMPARE(launched.rows.at(2), stored.rows.at(3));
}

} // namespace ModuleCatalogueTest

// Runs under a QCoreApplication, so code reached from these tests cannot count on a GUI
// application object.
QTEST_GUILESS_MAIN(ModuleCatalogueTest::tst_ModuleCatalogue)
#include "tst_ModuleCatalogue.moc"
