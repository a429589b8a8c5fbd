/*
 * Runs the module catalogue on settings held in memory and checks three things side by side: the
 * state after an operation, the keys written to the store, and the signals sent, in their order. A
 * Catalogue seeds the keys, builds the feature, loads it and then connects its listeners, so
 * `told` holds what the operation under test caused and not what the load did. Most tests are
 * driven by tables that give the lists before and after. Two lists matter throughout: the order,
 * which says what is installed and where, and the enabled set, which says what is on; the lists
 * shown to views are derived from both.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ModuleCatalogueFeatureTest {

namespace {

// Keeps the order and any repeats, so the result can be compared with the stored order as a list.
QStringList rawModules(const QList<ModuleID> &modules)
{
    QStringList raw;
    for (ModuleID module : modules)
        raw.append(toRaw(module));
    return raw;
}

// Drops order and repeats, because the state holds the enabled modules as a set.
QSet<ModuleID> setOf(const QList<ModuleID> &modules)
{
    return QSet<ModuleID>(modules.cbegin(), modules.cend());
}

/// The catalogue over settings in memory holding `order` and `enabled` (none: the key absent),
/// past the one-shot migrations unless `migrated` is false, loaded as at launch. `told` lists
/// what it asked of the rest of the application, in order.
struct Catalogue {
    // Declared before `feature`, which is built on it: members go in reverse order, so the feature
    // is destroyed while its context still exists.
    FeatureTestContext context;
    std::unique_ptr<ModuleCatalogueFeature> feature;
    QStringList told;

    // Passing no list leaves the key absent, which the load treats differently from an empty list:
    // absent means every module of the order is on, empty means none is.
    Catalogue(const std::optional<QStringList> &order, const std::optional<QStringList> &enabled, bool migrated = true)
    {
        // The keys have to be in place before loadModules() reads them.
        if (order)
            context.settings->set(u"moduleOrder"_s, *order);
        if (enabled)
            context.settings->set(u"enabledModules"_s, *enabled);
        // Without these markers the load adds lyrics and switches camera off, as the last row of
        // loading_data() shows, which would disturb the lists a test hands in.
        if (migrated) {
            context.settings->set(u"lyricsExtensionMigrated"_s, true);
            context.settings->set(u"cameraOverlayReverted"_s, true);
        }
        feature = std::make_unique<ModuleCatalogueFeature>(context.context());
        feature->loadModules();
        ModuleCatalogueFeature *f = feature.get();
        // The listeners come after loadModules(), so `told` is still empty when a test makes its
        // first call.
        QObject::connect(f, &ModuleCatalogueFeature::moduleSwitchedOn,
                         [this](ModuleID module) { told.append(u"refresh "_s + toRaw(module)); });
        // A message without a value is a request to clear. It gets its own text so that it can't
        // be mistaken for a message that happens to be empty.
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested,
                         [this](const std::optional<QString> &message) {
                             told.append(message ? u"message "_s + *message : u"message cleared"_s);
                         });
        QObject::connect(f, &ModuleCatalogueFeature::modulesStored, [this] { told.append(u"stored"_s); });
        QObject::connect(f, &ModuleCatalogueFeature::moduleInstalled,
                         [this](ModuleID module) { told.append(u"installed "_s + toRaw(module)); });
        QObject::connect(f, &ModuleCatalogueFeature::modulesChanged, [this] { told.append(u"changed"_s); });
        // Recorded with its step, so asking the deck to move notes one place forward reads "deck
        // notes -1".
        QObject::connect(f, &ModuleCatalogueFeature::deckMoveRequested, [this](ModuleID module, int step) {
            told.append(u"deck "_s + toRaw(module) + u' ' + QString::number(step));
        });
    }

    // Converts to raw names and hands over both lists, so with this constructor both keys are
    // present even when a list is empty, and the migrations count as done.
    Catalogue(const QList<ModuleID> &order, const QList<ModuleID> &enabled)
        : Catalogue(rawModules(order), rawModules(enabled))
    {
    }

    [[nodiscard]] const ModuleCatalogueState &state() const { return *feature->state(); }
    [[nodiscard]] std::optional<QStringList> stored(const QString &key) const { return context.settings->stringList(key); }
    // Gives an empty set for an absent key and hides repeats. A test that cares about either has
    // to look at stored() as well.
    [[nodiscard]] QSet<QString> storedSet(const QString &key) const
    {
        const QStringList list = stored(key).value_or(QStringList());
        return QSet<QString>(list.cbegin(), list.cend());
    }
};

enum class Operation { enable, disable, install, uninstall };

// The rows fill this by position, so moving or inserting a field changes the meaning of every row
// in operations_data().
struct Case {
    QList<ModuleID> order;
    QList<ModuleID> enabled;
    Operation operation = Operation::enable;
    ModuleID module = ModuleID::notes;
    QList<ModuleID> orderAfter;
    QList<ModuleID> enabledAfter;
    /// Which of the two keys the operation writes.
    bool writesOrder = false;
    // False means that the stored value must be the same after the operation as before it.
    bool writesEnabled = false;
    /// What it asks of the rest of the application, in order.
    QStringList told;
};

} // namespace

class tst_ModuleCatalogueFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the order and enabled list before, the operation and its module, the two
    // lists after, whether the order and the enabled key are written, and the signals expected.
    void operations_data()
    {
        using enum ModuleID;
        QTest::addColumn<Case>("c");
        // Built from the catalogue's own title, so a module can be renamed without touching the
        // rows that expect this text.
        const QString added = ModuleCatalog::title(weather) + u" added to the notch."_s;
        const QString removed = ModuleCatalog::title(notes) + u" removed. You can add it again from the catalog."_s;
        const QString keepOne = u"Keep at least one extension installed."_s;

        // The refresh is asked for first, then the message is cleared, and the store is written
        // before the change is announced. The order key isn't written, since switching moves
        // nothing.
        QTest::newRow("switching an installed module on")
            << Case{{lyrics, notes, clock}, {lyrics, clock}, Operation::enable, notes, {lyrics, notes, clock},
                    {lyrics, notes, clock}, false, true,
                    {u"refresh notes"_s, u"message cleared"_s, u"stored"_s, u"changed"_s}};
        // Switching off follows the same path as switching on but asks for no refresh. Clock keeps
        // its place in the order.
        QTest::newRow("switching a module off")
            << Case{{lyrics, notes, clock}, {lyrics, notes, clock}, Operation::disable, clock, {lyrics, notes, clock},
                    {lyrics, notes}, false, true, {u"message cleared"_s, u"stored"_s, u"changed"_s}};
        // Clock isn't in the order, so the call has no effect at all: no write, no signal and no
        // message.
        QTest::newRow("switching on a module that is not installed is ignored")
            << Case{{lyrics, notes}, {lyrics}, Operation::enable, clock, {lyrics, notes}, {lyrics}, false, false, {}};
        QTest::newRow("switching on a module that is on is ignored")
            << Case{{lyrics, notes}, {lyrics, notes}, Operation::enable, notes, {lyrics, notes}, {lyrics, notes},
                    false, false, {}};
        QTest::newRow("switching off a module that is off is ignored")
            << Case{{lyrics, notes}, {lyrics}, Operation::disable, notes, {lyrics, notes}, {lyrics}, false, false, {}};
        // Weather goes to the end of the order and into the enabled set. Both keys are written,
        // yet "stored" is sent once, and the install is announced between the store and the
        // change.
        QTest::newRow("installing appends and switches on")
            << Case{{lyrics, notes}, {lyrics}, Operation::install, weather, {lyrics, notes, weather},
                    {lyrics, weather}, true, true,
                    {u"refresh weather"_s, u"message "_s + added, u"stored"_s, u"installed weather"_s, u"changed"_s}};
        // Installing isn't a second way to switch on: notes is already in the order, so its off
        // state is kept and nothing is sent.
        QTest::newRow("installing an installed module that is off leaves it off")
            << Case{{lyrics, notes}, {lyrics}, Operation::install, notes, {lyrics, notes}, {lyrics}, false, false, {}};
        // Notes leaves both lists in one step, again with a single "stored". Clock was off before
        // and stays off.
        QTest::newRow("uninstalling removes from both lists")
            << Case{{lyrics, notes, clock}, {lyrics, notes}, Operation::uninstall, notes, {lyrics, clock}, {lyrics},
                    true, true, {u"message "_s + removed, u"stored"_s, u"changed"_s}};
        // The order may not become empty. The refusal sends its message but neither "stored" nor
        // "changed".
        QTest::newRow("uninstalling the only module is refused")
            << Case{{notes}, {notes}, Operation::uninstall, notes, {notes}, {notes}, false, false,
                    {u"message "_s + keepOne}};
        // Two modules are installed here, so the count isn't what stops it: clock isn't among
        // them. The refusal gives the same message as for the last module.
        QTest::newRow("uninstalling a module that is not installed is refused")
            << Case{{lyrics, notes}, {lyrics, notes}, Operation::uninstall, clock, {lyrics, notes}, {lyrics, notes},
                    false, false, {u"message "_s + keepOne}};
    }

    void operations()
    {
        QFETCH(Case, c);
        Catalogue f(c.order, c.enabled);
        // Taken after the load and before the operation, so a key that must not be written is
        // compared with its value just before the call.
        const std::optional<QStringList> orderBefore = f.stored(u"moduleOrder"_s);
        const std::optional<QStringList> enabledBefore = f.stored(u"enabledModules"_s);

        switch (c.operation) {
        case Operation::enable:
            f.feature->setModule(c.module, true);
            break;
        case Operation::disable:
            f.feature->setModule(c.module, false);
            break;
        case Operation::install:
            f.feature->installModule(c.module);
            break;
        case Operation::uninstall:
            f.feature->uninstallModule(c.module);
            break;
        }

        QCOMPARE(f.state().moduleOrder(), c.orderAfter);
        QCOMPARE(f.state().enabledModules(), setOf(c.enabledAfter));
        // Compares whole lists, so a missing, extra or misplaced signal fails the row.
        QCOMPARE(f.told, c.told);
        if (c.writesOrder)
            QCOMPARE(f.stored(u"moduleOrder"_s), std::optional<QStringList>(rawModules(c.orderAfter)));
        else
            QCOMPARE(f.stored(u"moduleOrder"_s), orderBefore);
        if (c.writesEnabled) {
            // A set: written in any order, each member once.
            const QStringList expected = rawModules(c.enabledAfter);
            QCOMPARE(f.storedSet(u"enabledModules"_s), QSet<QString>(expected.cbegin(), expected.cend()));
            // storedSet() hides repeats, so a stored "lyrics, lyrics" would pass the comparison
            // above for lyrics alone. The size catches it.
            QCOMPARE(f.stored(u"enabledModules"_s)->size(), c.enabledAfter.size());
        } else {
            QCOMPARE(f.stored(u"enabledModules"_s), enabledBefore);
        }
    }

    // In these rows List() stands for an absent key and List(QStringList()) for a key that holds
    // an empty list.
    void loading_data()
    {
        using enum ModuleID;
        QTest::addColumn<std::optional<QStringList>>("order");
        QTest::addColumn<std::optional<QStringList>>("enabled");
        QTest::addColumn<bool>("migrated");
        QTest::addColumn<QList<ModuleID>>("orderAfter");
        QTest::addColumn<QList<ModuleID>>("enabledAfter");
        using List = std::optional<QStringList>;

        QTest::newRow("both lists as stored")
            << List({u"notes"_s, u"clock"_s}) << List({u"clock"_s}) << true << QList<ModuleID>{notes, clock}
            << QList<ModuleID>{clock};
        // Stored notes, clock, notes is read as notes, clock: the second notes is dropped and
        // doesn't move the first.
        QTest::newRow("a repeated module counts once, at its first place")
            << List({u"notes"_s, u"clock"_s, u"notes"_s}) << List({u"notes"_s}) << true
            << QList<ModuleID>{notes, clock} << QList<ModuleID>{notes};
        QTest::newRow("unknown modules are dropped from both")
            << List({u"notes"_s, u"secretModule"_s}) << List({u"notes"_s, u"secretModule"_s}) << true
            << QList<ModuleID>{notes} << QList<ModuleID>{notes};
        // An absent enabled key switches on what the order holds, here notes and clock, and not
        // the whole catalogue.
        QTest::newRow("no enabled list: every module of the order is on")
            << List({u"notes"_s, u"clock"_s}) << List() << true << QList<ModuleID>{notes, clock}
            << QList<ModuleID>{notes, clock};
        // The counterpart of the row above: the key is there, so its empty list is taken as the
        // user's choice and notes stays off.
        QTest::newRow("an empty enabled list stays empty")
            << List({u"notes"_s}) << List(QStringList()) << true << QList<ModuleID>{notes} << QList<ModuleID>{};
        // Clock is stored as enabled but isn't installed, so the state leaves it out. That keeps
        // the enabled set within the order after a load.
        QTest::newRow("enabled modules outside the order are cut")
            << List({u"notes"_s}) << List({u"notes"_s, u"clock"_s}) << true << QList<ModuleID>{notes}
            << QList<ModuleID>{notes};
        // With neither key stored, the default modules are both the order and the enabled set.
        QTest::newRow("no order: the default modules")
            << List() << List() << true << ModuleCatalog::defaultModules() << ModuleCatalog::defaultModules();
        // Lyrics goes to the front and is switched on. Camera keeps its place in the order and
        // only leaves the enabled set, so it is still installed.
        QTest::newRow("first launch of this version: lyrics added and on, camera off")
            << List({u"notes"_s, u"camera"_s}) << List({u"notes"_s, u"camera"_s}) << false
            << QList<ModuleID>{lyrics, notes, camera} << QList<ModuleID>{lyrics, notes};
    }

    void loading()
    {
        QFETCH(std::optional<QStringList>, order);
        QFETCH(std::optional<QStringList>, enabled);
        QFETCH(bool, migrated);
        QFETCH(QList<ModuleID>, orderAfter);
        QFETCH(QList<ModuleID>, enabledAfter);
        Catalogue f(order, enabled, migrated);
        QCOMPARE(f.state().moduleOrder(), orderAfter);
        QCOMPARE(f.state().enabledModules(), setOf(enabledAfter));
        // Only the one-shot markers are written; the stored lists stay as they were.
        QCOMPARE(f.stored(u"moduleOrder"_s), order);
        // Comparing with the input covers absent keys too: if none was seeded, none may be there
        // after the load.
        QCOMPARE(f.stored(u"enabledModules"_s), enabled);
        // The last row starts without the markers, so there the load itself has to write them. If
        // it didn't, the next launch would take the migrations as still to be done.
        QVERIFY(f.context.settings->contains(u"lyricsExtensionMigrated"_s));
        QVERIFY(f.context.settings->contains(u"cameraOverlayReverted"_s));
        QVERIFY(f.told.isEmpty());
    }

    void derivedLists()
    {
        using enum ModuleID;
        // The state is set directly below because a load would already have dropped the repeats
        // that this test needs.
        Catalogue f({lyrics, notes, clock}, {lyrics, notes, clock});
        // An order holding a repeat (from an older version, or by hand) counts each module once.
        f.feature->state()->setModuleOrder({notes, lyrics, notes, clock, lyrics});
        // From notes, lyrics, notes, clock, lyrics the first place of each counts, which leaves
        // notes, lyrics, clock.
        QCOMPARE(f.feature->installedModules(), (QList<ModuleID>{notes, lyrics, clock}));
        QCOMPARE(f.feature->visibleModules(), (QList<ModuleID>{notes, lyrics, clock}));
        // Lyrics is visible but missing here, because bands are left out of the cards.
        QCOMPARE(f.feature->visibleCardModules(), (QList<ModuleID>{notes, clock}));
        // Read by name, the property gives raw names and not ModuleID values.
        QCOMPARE(f.feature->property("visibleCardModules").toStringList(), (QStringList{u"notes"_s, u"clock"_s}));

        // Three modules installed, however often listed: removing one is allowed.
        f.feature->uninstallModule(clock);
        QCOMPARE(f.feature->installedModules(), (QList<ModuleID>{notes, lyrics}));

        // Whether a module is on asks the enabled set alone.
        f.feature->state()->setEnabledModules({weather});
        // Weather is enabled but not in the order, and this call still answers true. Code that
        // needs a module to be installed as well has to ask visibleModules().
        QVERIFY(f.feature->isModuleVisible(weather));
        QVERIFY(f.feature->isModuleVisible(Module::ID::Weather));
        // None names no module, so it can't be on.
        QVERIFY(!f.feature->isModuleVisible(Module::ID::None));
        // The order holds notes and lyrics and the enabled set holds weather. The visible list
        // takes what is in both, which is nothing.
        QVERIFY(f.feature->visibleModules().isEmpty());
    }

    void visibleCardModulesHoldNoBand()
    {
        // Takes the whole catalogue, so a module added later is checked without a change here.
        const QList<ModuleID> all = ModuleCatalog::allCases();
        Catalogue f(all, all);
        QList<ModuleID> expected = f.feature->visibleModules();
        expected.removeIf([](ModuleID module) { return ModuleCatalog::isBand(module); });
        QCOMPARE(f.feature->visibleCardModules(), expected);
        // Makes sure that the filter removed at least one band. Without a band in the catalogue
        // the comparison above would prove nothing.
        QVERIFY(expected.size() < f.feature->visibleModules().size());
    }

    // A step of -1 goes towards the front of the order and 1 towards its end.
    void moveModule_data()
    {
        using enum ModuleID;
        QTest::addColumn<QList<ModuleID>>("order");
        QTest::addColumn<QList<ModuleID>>("enabled");
        QTest::addColumn<Module::ID>("module");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<ModuleID>>("orderAfter");
        QTest::addColumn<QStringList>("told");

        // A visible module's place is the deck's business: the catalogue passes the request on and
        // leaves its own order and store alone.
        QTest::newRow("a visible module moves in the deck")
            << QList<ModuleID>{lyrics, notes} << QList<ModuleID>{lyrics, notes} << Module::ID::Notes << -1
            << QList<ModuleID>{lyrics, notes} << QStringList{u"deck notes -1"_s};
        // Clock at index 2 trades with notes at index 1, although notes is hidden too. The step
        // counts places in the order, not visible neighbours.
        QTest::newRow("a hidden module trades places with its neighbour, shown or not")
            << QList<ModuleID>{lyrics, notes, clock} << QList<ModuleID>{lyrics} << Module::ID::Clock << -1
            << QList<ModuleID>{lyrics, clock, notes} << QStringList{u"stored"_s};
        QTest::newRow("a hidden module passes a visible one")
            << QList<ModuleID>{lyrics, notes} << QList<ModuleID>{lyrics} << Module::ID::Notes << -1
            << QList<ModuleID>{notes, lyrics} << QStringList{u"stored"_s};
        // Notes is at index 1 of two, so a step of 1 has no neighbour to trade with. Nothing is
        // stored.
        QTest::newRow("a hidden module at the end stays")
            << QList<ModuleID>{lyrics, notes} << QList<ModuleID>{lyrics} << Module::ID::Notes << 1
            << QList<ModuleID>{lyrics, notes} << QStringList{};
        QTest::newRow("a module that is not installed does nothing")
            << QList<ModuleID>{lyrics, notes} << QList<ModuleID>{lyrics} << Module::ID::Clock << -1
            << QList<ModuleID>{lyrics, notes} << QStringList{};
        // Module::ID has a value for no module, which must be ignored before any lookup changes
        // the order.
        QTest::newRow("no module does nothing")
            << QList<ModuleID>{lyrics, notes} << QList<ModuleID>{lyrics} << Module::ID::None << -1
            << QList<ModuleID>{lyrics, notes} << QStringList{};
    }

    void moveModule()
    {
        QFETCH(QList<ModuleID>, order);
        QFETCH(QList<ModuleID>, enabled);
        QFETCH(Module::ID, module);
        QFETCH(int, step);
        QFETCH(QList<ModuleID>, orderAfter);
        QFETCH(QStringList, told);
        Catalogue f(order, enabled);
        f.feature->moveModule(module, step);
        QCOMPARE(f.state().moduleOrder(), orderAfter);
        QCOMPARE(f.told, told);
        // Holds for the rows without a move as well, because there the expected order is the one
        // the fixture stored. Whether a write was announced is seen in `told`.
        QCOMPARE(f.stored(u"moduleOrder"_s), std::optional<QStringList>(rawModules(orderAfter)));
    }

    // Taking over an order writes the order key without sending "stored" or "changed", unlike the
    // other operations that write.
    void followOrderStoresTheOrderAlone()
    {
        using enum ModuleID;
        Catalogue f({lyrics, notes, clock}, {lyrics, notes});
        const std::optional<QStringList> enabledBefore = f.stored(u"enabledModules"_s);
        f.feature->followOrder({clock, lyrics, notes});
        QCOMPARE(f.state().moduleOrder(), (QList<ModuleID>{clock, lyrics, notes}));
        QCOMPARE(f.stored(u"moduleOrder"_s), std::optional<QStringList>({u"clock"_s, u"lyrics"_s, u"notes"_s}));
        QCOMPARE(f.stored(u"enabledModules"_s), enabledBefore);
        QVERIFY(f.told.isEmpty());
    }

    // The modules the deck lists are put, in the deck's order, into the slots they hold in the
    // stored order. Other slots aren't touched.
    void theOrderFollowsTheDeck_data()
    {
        using enum ModuleID;
        // The stored order, the deck's modules in its order, and the order after.
        QTest::addColumn<QList<ModuleID>>("order");
        QTest::addColumn<QList<ModuleID>>("laidOut");
        QTest::addColumn<QList<ModuleID>>("after");
        QTest::newRow("a swap in the deck") << QList<ModuleID>{lyrics, notes, clock} << QList<ModuleID>{lyrics, clock, notes}
                                            << QList<ModuleID>{lyrics, clock, notes};
        // The deck's modules own slots 0 and 2, which are filled with clock and then notes.
        // Weather isn't on the deck and stays in slot 1.
        QTest::newRow("a module off the deck keeps its slot")
            << QList<ModuleID>{notes, weather, clock} << QList<ModuleID>{clock, notes} << QList<ModuleID>{clock, weather, notes};
        // First places are notes 0, lyrics 1 and clock 3, and the second notes is dropped. The
        // three slots left take clock, lyrics, notes, so the repeat is gone from the order.
        QTest::newRow("a repeat keeps its first slot only")
            << QList<ModuleID>{notes, lyrics, notes, clock} << QList<ModuleID>{clock, lyrics, notes}
            << QList<ModuleID>{clock, lyrics, notes};
        // Weather has no slot, so it is skipped and not installed by the back door. Clock and
        // notes fill the two slots there are.
        QTest::newRow("a module the order does not hold is left out")
            << QList<ModuleID>{notes, clock} << QList<ModuleID>{weather, clock, notes} << QList<ModuleID>{clock, notes};
    }
    void theOrderFollowsTheDeck()
    {
        QFETCH(QList<ModuleID>, order);
        QFETCH(QList<ModuleID>, laidOut);
        QFETCH(QList<ModuleID>, after);
        Catalogue f(order, order);
        // A list written with a repeat (by an older version, or by hand) reaches the catalogue as is.
        f.feature->state()->setModuleOrder(order);
        f.feature->followLaidOutOrder(laidOut);
        QCOMPARE(f.state().moduleOrder(), after);
    }

    void derivedListsAnnounceTheirInputs()
    {
        using enum ModuleID;
        Catalogue f({lyrics, notes, clock}, {lyrics, notes});
        // The spies are made after the load, so both counts start at 0.
        QSignalSpy installed(f.feature.get(), &ModuleCatalogueFeature::installedModulesChanged);
        QSignalSpy visible(f.feature.get(), &ModuleCatalogueFeature::visibleModulesChanged);

        // Switching touches the enabled set alone, so the visible list is announced and the
        // installed one isn't.
        f.feature->setModule(notes, false);
        QCOMPARE(visible.size(), 1);
        QCOMPARE(installed.size(), 0);

        f.feature->followOrder({clock, lyrics, notes});
        // Both lists depend on the order, so one new order announces each of them: the visible
        // count goes from 1 to 2.
        QCOMPARE(installed.size(), 1);
        QCOMPARE(visible.size(), 2);
        // An equal order changes nothing, so nothing is announced.
        f.feature->followOrder({clock, lyrics, notes});
        QCOMPARE(installed.size(), 1);

        // Notes was switched off above and clock was never on, so lyrics is left.
        QCOMPARE(f.feature->property("visibleModules").toStringList(), QStringList{u"lyrics"_s});
        QCOMPARE(f.feature->property("installedModules").toStringList(),
                 (QStringList{u"clock"_s, u"lyrics"_s, u"notes"_s}));
    }

    void viewsCannotAssignTheState()
    {
        using enum ModuleID;
        Catalogue f({lyrics, notes}, {lyrics, notes});
        // Runs the assignment as a view would write it. The state must still hold both modules
        // afterwards.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "ModuleCatalogueState",
                                           "state.enabledModules = [\"lyrics\"]");
        QCOMPARE(f.state().enabledModules(), (QSet<ModuleID>{lyrics, notes}));
    }
};

} // namespace ModuleCatalogueFeatureTest

// These tests need an event loop but no GUI, so this main makes a QCoreApplication. The .moc file
// has to be included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ModuleCatalogueFeatureTest::tst_ModuleCatalogueFeature)
#include "tst_ModuleCatalogueFeature.moc"
