/*
 * Checks the texts, counts, flags and groups that the Extensions page and the update banner show,
 * without building any interface. A test makes a catalogue feature on a test context, writes
 * module order and enabled set straight into its state, hands the feature to ExtensionsFigures and
 * reads the rows, tiles or groups back. The banner works the same way, with UpdateBannerFigures
 * reading an UpdatesState. Results are mostly compared as string lists, which
 * extensionsFiguresField takes from one field of each row.
 */
#include "CorvaneDashboardUI/Extensions/ExtensionsFigures.h"
#include "FeatureTestContext.h"
#include "CorvaneDashboardUI/Extensions/Updates/UpdateBannerFigures.h"
#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneSharedUI/Symbols/SymbolCatalog.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace ExtensionsFiguresTest {

namespace {

// Order and repeats are kept, which the summary row with clock listed twice relies on. Each text
// must be a known raw value, since the result of fromRaw is used unchecked.
QList<ModuleID> extensionsFiguresModules(const QStringList &raw)
{
    QList<ModuleID> modules;
    for (const QString &text : raw)
        modules.append(*fromRaw<ModuleID>(QStringView(text)));
    return modules;
}

/// One field of every row, as text ("true"/"false" for a flag, the raw value for a module).
template <typename Row, typename Field>
QStringList extensionsFiguresField(const QList<Row> &rows, Field Row::*field)
{
    // The member pointer picks the field, so one function serves tiles, rows, groups and cards.
    // For example, upDisabled over three rows gives "true", "false", "false".
    QStringList values;
    for (const Row &row : rows) {
        // The branches must be chosen at compile time: a QString cannot be tested as a condition,
        // nor can a module ID be appended to a string list. Any other field type has to be a
        // string.
        if constexpr (std::is_same_v<Field, bool>)
            values.append(row.*field ? u"true"_s : u"false"_s);
        else if constexpr (std::is_same_v<Field, Module::ID>)
            values.append(ModuleNames::raw(row.*field));
        else
            values.append(row.*field);
    }
    return values;
}

} // namespace

// What the Extensions page writes from the module catalogue: the installed rows and their actions, the
// summary counts, the catalogue's groups and empty state; and the update banner's texts.
class tst_ExtensionsFigures : public QObject
{
    Q_OBJECT

private slots:
    void summaryCounts_data()
    {
        // "counts" holds visible, installed and bands, in the order of the tiles.
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("counts");

        // clock, lyrics and notes are on, which makes 3 of 5; lyrics is the one band among them.
        QTest::newRow("three visible of five installed, one of them a band")
            << QStringList{u"clock"_s, u"lyrics"_s, u"notes"_s, u"weather"_s, u"todo"_s}
            << QStringList{u"clock"_s, u"lyrics"_s, u"notes"_s} << QStringList{u"3"_s, u"5"_s, u"1"_s};
        QTest::newRow("nothing installed") << QStringList() << QStringList() << QStringList{u"0"_s, u"0"_s, u"0"_s};
        // lyrics is installed but off, so it adds to the 2 installed and not to the bands, which
        // count visible modules.
        QTest::newRow("a hidden band counts as installed, not as a band")
            << QStringList{u"clock"_s, u"lyrics"_s} << QStringList{u"clock"_s} << QStringList{u"1"_s, u"2"_s, u"0"_s};
        QTest::newRow("a module listed twice counts once")
            << QStringList{u"clock"_s, u"notes"_s, u"clock"_s} << QStringList{u"clock"_s, u"notes"_s}
            << QStringList{u"2"_s, u"2"_s, u"0"_s};
        // rss is switched on but not in the order. Visible therefore means both installed and
        // enabled, giving 1 and not 2.
        QTest::newRow("a switched-on module that is not installed is not visible")
            << QStringList{u"clock"_s} << QStringList{u"clock"_s, u"rss"_s} << QStringList{u"1"_s, u"1"_s, u"0"_s};
    }

    void summaryCounts()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, counts);
        FeatureTestContext context;
        // The context is declared first and so outlives the feature built on it; the figures come
        // last and go before the catalogue they were given.
        ModuleCatalogueFeature catalogue(context.context());
        ModuleCatalogueState &state = *catalogue.state();
        // The state is set directly, so no catalogue action runs and the figures see exactly these
        // modules.
        state.setModuleOrder(extensionsFiguresModules(order));
        const QList<ModuleID> on = extensionsFiguresModules(enabled);
        // The enabled modules are a set, so their order in the test row has no meaning, unlike the
        // module order.
        state.setEnabledModules(QSet<ModuleID>(on.cbegin(), on.cend()));
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);

        const QList<ExtensionsCountTile> tiles = figures.summaryTiles();
        QCOMPARE(extensionsFiguresField(tiles, &ExtensionsCountTile::title),
                 (QStringList{u"VISIBLE"_s, u"INSTALLED"_s, u"BANDS"_s}));
        QCOMPARE(extensionsFiguresField(tiles, &ExtensionsCountTile::value), counts);
    }

    void installedRowsAndTheirActions_data()
    {
        // Each list holds one flag per installed row, from top to bottom.
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("upDisabled");
        QTest::addColumn<QStringList>("downDisabled");
        QTest::addColumn<QStringList>("removeDisabled");

        QTest::newRow("three modules: the first cannot go up, the last not down")
            << QStringList{u"clock"_s, u"notes"_s, u"weather"_s} << QStringList{u"true"_s, u"false"_s, u"false"_s}
            << QStringList{u"false"_s, u"false"_s, u"true"_s} << QStringList{u"false"_s, u"false"_s, u"false"_s};
        // First and last at once, so both directions are disabled. Removal is disabled too,
        // because one module has to stay installed.
        QTest::newRow("the only module can go nowhere and stays")
            << QStringList{u"notes"_s} << QStringList{u"true"_s} << QStringList{u"true"_s} << QStringList{u"true"_s};
        QTest::newRow("two modules")
            << QStringList{u"notes"_s, u"clock"_s} << QStringList{u"true"_s, u"false"_s}
            << QStringList{u"false"_s, u"true"_s} << QStringList{u"false"_s, u"false"_s};
    }

    void installedRowsAndTheirActions()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, upDisabled);
        QFETCH(QStringList, downDisabled);
        QFETCH(QStringList, removeDisabled);
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        ModuleCatalogueState &state = *catalogue.state();
        // The enabled set is left alone: the flags expected here follow from a row's place and the
        // number of rows.
        state.setModuleOrder(extensionsFiguresModules(order));
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);

        const QList<InstalledModuleRow> rows = figures.installedRows();
        QCOMPARE(extensionsFiguresField(rows, &InstalledModuleRow::module), order);
        QCOMPARE(extensionsFiguresField(rows, &InstalledModuleRow::upDisabled), upDisabled);
        QCOMPARE(extensionsFiguresField(rows, &InstalledModuleRow::downDisabled), downDisabled);
        QCOMPARE(extensionsFiguresField(rows, &InstalledModuleRow::removeDisabled), removeDisabled);
    }

    void aRowsTexts()
    {
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        ModuleCatalogueState &state = *catalogue.state();
        // Both are installed and only clock is enabled, which gives one shown row and one hidden
        // row to compare.
        state.setModuleOrder({ModuleID::clock, ModuleID::notes});
        state.setEnabledModules({ModuleID::clock});
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);

        const QList<InstalledModuleRow> rows = figures.installedRows();
        // References into the list above, which must stay alive for as long as they are used.
        const InstalledModuleRow &shown = rows.at(0);
        const InstalledModuleRow &hidden = rows.at(1);
        // Positions count from 1, not from 0 as the list does: the row at index 1 has position 2.
        // The text form goes through the locale.
        QCOMPARE(shown.positionText, QLocale().toString(1));
        QCOMPARE(shown.visible, true);
        QCOMPARE(hidden.position, 2);
        QCOMPARE(shown.status, u"Active in notch"_s);
        QCOMPARE(hidden.status, u"Installed · hidden"_s);
        QCOMPARE(hidden.visible, false);
        QCOMPARE(hidden.title, u"Notes"_s);
        QCOMPARE(hidden.symbol, ModuleCatalog::symbol(ModuleID::notes));
        // An installed row writes its group in capitals, while the catalogue's group heading reads
        // "Productivity".
        QCOMPARE(hidden.group, u"PRODUCTIVITY"_s);
        QCOMPARE(hidden.switchLabel, u"Show Notes"_s);
        QCOMPARE(hidden.actionsTip, u"Actions for Notes"_s);
        QCOMPARE(hidden.description, ModuleCatalog::description(ModuleID::notes));
    }

    void modulesWithoutACardSayWhereTheyShow_data()
    {
        // Card and band share the plain status; the two agent modules have a longer one that says
        // where they appear.
        QTest::addColumn<ModuleID>("module");
        QTest::addColumn<QString>("status");
        QTest::newRow("card") << ModuleID::clock << u"Active in notch"_s;
        QTest::newRow("band") << ModuleID::lyrics << u"Active in notch"_s;
        QTest::newRow("computer agent")
            << ModuleID::computerAgent << u"Active · hold Tab; shows in the compact notch while working"_s;
        QTest::newRow("agent status")
            << ModuleID::agentStatus << u"Active · shows in the compact notch while an agent works"_s;
    }

    void modulesWithoutACardSayWhereTheyShow()
    {
        QFETCH(ModuleID, module);
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        // With one module installed and enabled, row 0 is certain to be the one under test.
        catalogue.state()->setModuleOrder({module});
        catalogue.state()->setEnabledModules({module});
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);
        // QTEST compares with the named data column directly, so "status" needs no QFETCH.
        QTEST(figures.installedRows().at(0).status, "status");
    }

    void positionsFollowTheLocale()
    {
        // A default-constructed QLocale is the current default, kept here so that it can be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        ModuleCatalogueState &state = *catalogue.state();
        state.setModuleOrder({ModuleID::clock});
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);
        const QString text = figures.installedRows().at(0).positionText;
        // Put back before the comparisons: a failed QCOMPARE leaves the function at once, and the
        // following tests would then run with the Arabic locale.
        QLocale::setDefault(before);
        QCOMPARE(text, QLocale(QLocale::Arabic, QLocale::Egypt).toString(1));
        // Egyptian Arabic writes its own digits. Without this check, a locale that gave a Latin 1
        // would pass the comparison above and prove nothing.
        QVERIFY(text != u"1"_s);
    }

    void catalogueGroups_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("groups");

        // "order" lists what is installed, so the groups offer the rest of the catalogue.
        QStringList everything;
        for (ModuleID module : ModuleCatalog::catalog())
            everything.append(toRaw(module));
        QTest::newRow("nothing installed: six groups in their fixed order")
            << QStringList() << QStringList{u"System"_s, u"Daily"_s, u"Media"_s, u"Productivity"_s, u"Markets"_s, u"Utilities"_s};
        QTest::newRow("everything installed: no group") << everything << QStringList();
        // Leaving notes out of the installed list makes it the one module on offer, so a single
        // group with a single card is expected.
        QStringList allButNotes = everything;
        allButNotes.removeAll(u"notes"_s);
        QTest::newRow("one module left: its group alone") << allButNotes << QStringList{u"Productivity"_s};
        // Collects the modules of the Markets group. Used as the installed list, they leave that
        // group with nothing to offer while the other five keep their modules.
        QStringList noMarkets;
        for (ModuleID module : ModuleCatalog::catalog()) {
            if (ModuleCatalog::groupTitle(module) == u"Markets"_s)
                noMarkets.append(toRaw(module));
        }
        QTest::newRow("a group whose modules are all installed is left out")
            << noMarkets << QStringList{u"System"_s, u"Daily"_s, u"Media"_s, u"Productivity"_s, u"Utilities"_s};
    }

    void catalogueGroups()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, groups);
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        ModuleCatalogueState &state = *catalogue.state();
        state.setModuleOrder(extensionsFiguresModules(order));
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);

        const QList<CatalogueModuleGroup> made = figures.catalogueGroups();
        QCOMPARE(extensionsFiguresField(made, &CatalogueModuleGroup::title), groups);
        // allInstalled has to agree with the groups: true exactly when there are none to show.
        QCOMPARE(figures.allInstalled(), groups.isEmpty());
        // Each offered module once, in catalogue order within its group, none installed.
        qsizetype offered = 0;
        for (const CatalogueModuleGroup &group : made) {
            const QStringList modules = extensionsFiguresField(group.cards, &CatalogueModuleCard::module);
            QVERIFY(!modules.isEmpty());
            ModuleID first = *fromRaw<ModuleID>(QStringView(modules.constFirst()));
            // A group's symbol is looked up through a module, and the first offered one serves for
            // the whole group.
            QCOMPARE(group.symbol, ModuleCatalog::groupSymbol(first));
            for (const CatalogueModuleCard &card : group.cards) {
                // Cards carry a Module::ID while the catalogue's functions take a ModuleID, so the
                // value is converted first. It must be a known module, as the result is used
                // unchecked.
                const ModuleID module = *Module::known(card.module);
                QCOMPARE(card.title, ModuleCatalog::title(module));
                QCOMPARE(card.symbol, ModuleCatalog::symbol(module));
                QCOMPARE(card.description, ModuleCatalog::description(module));
            }
            // Starts at -1 so that catalogue index 0 passes. Each index must be greater than the
            // last, which rules out a wrong order and a repeat within the group; an unknown module
            // would give -1 and fail.
            qsizetype last = -1;
            for (const QString &module : modules) {
                QVERIFY(!order.contains(module));
                const qsizetype at = ModuleCatalog::catalog().indexOf(*fromRaw<ModuleID>(QStringView(module)));
                QVERIFY(at > last);
                last = at;
            }
            offered += modules.size();
        }
        // Offered and installed must add up to the catalogue, so a module lost from the groups is
        // noticed. With everything but notes installed, 1 is left.
        QCOMPARE(offered, ModuleCatalog::catalog().size() - order.size());
    }

    void leagueCardShowsTheLogoAddress()
    {
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        FootballState football;
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);
        figures.setFootball(&football);
        // Asks for the groups anew at each call, so a logo set later is seen. "missing" stands for
        // a module with no card, to tell it from a card whose logo is empty.
        const auto logoOf = [&figures](const QString &module) {
            for (const CatalogueModuleGroup &group : figures.catalogueGroups()) {
                for (const CatalogueModuleCard &card : group.cards) {
                    if (ModuleNames::raw(card.module) == module)
                        return card.logo;
                }
            }
            return u"missing"_s;
        };
        QCOMPARE(logoOf(u"leagueTable"_s), QString());
        // Only the football state changes; the next call must pick the address up without
        // setFootball being called again.
        football.setFootballLeagueLogo(QUrl(u"http://127.0.0.1/logo.png"_s));
        QCOMPARE(logoOf(u"leagueTable"_s), u"http://127.0.0.1/logo.png"_s);
        // Other cards keep an empty logo even when the league has one.
        QCOMPARE(logoOf(u"clock"_s), QString());
    }

    void everySymbolHasAGlyph()
    {
        FeatureTestContext context;
        ModuleCatalogueFeature catalogue(context.context());
        ModuleCatalogueState &state = *catalogue.state();
        state.setModuleOrder({ModuleID::clock});
        ExtensionsFigures figures;
        figures.setCatalogue(&catalogue);
        // Symbols come from three places: the summary tiles, the group headings and the modules
        // themselves.
        QStringList names = extensionsFiguresField(figures.summaryTiles(), &ExtensionsCountTile::symbol);
        names += extensionsFiguresField(figures.catalogueGroups(), &CatalogueModuleGroup::symbol);
        // Goes through the whole catalogue and not the offered cards, so that the installed clock
        // is covered too.
        for (ModuleID module : ModuleCatalog::catalog())
            names.append(ModuleCatalog::symbol(module));
        // Names without a glyph are gathered and reported together, so one run shows every gap
        // instead of stopping at the first.
        QStringList missing;
        for (const QString &name : std::as_const(names)) {
            if (!SymbolCatalog::codepoint(name))
                missing.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }

    void columns_data()
    {
        // The rows imply a gap of 12 between columns: two of 230 need 230 + 12 + 230 = 472, so 471
        // holds one. At 210, four need 876 and five need 1098, so 952 holds four. The result does
        // not drop below 1, even at width 0.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrower than one column") << 100.0 << 230.0 << 1;
        QTest::newRow("exactly two with their gap") << 472.0 << 230.0 << 2;
        QTest::newRow("a point short of two") << 471.0 << 230.0 << 1;
        QTest::newRow("a wide page") << 952.0 << 210.0 << 4;
        QTest::newRow("no width yet") << 0.0 << 230.0 << 1;
    }

    void columns()
    {
        QFETCH(double, width);
        QFETCH(double, minimum);
        QFETCH(int, columns);
        // Called on the class, with no catalogue set: the result depends on the two numbers alone.
        QCOMPARE(ExtensionsFigures::columns(width, minimum), columns);
    }

    void updateBannerTexts()
    {
        UpdatesState state;
        UpdateBannerFigures figures;
        figures.setState(&state);
        // A fresh state holds no update, so the banner starts hidden.
        QVERIFY(!figures.shown());
        AppUpdateInfo update;
        update.latestVersion = u"2.4"_s;
        update.releaseNotes = u"Faster cards."_s;
        // The figures were given the state earlier and must reflect what is written to it
        // afterwards, both here and when the update is taken away again.
        state.setAppUpdate(update);
        QVERIFY(figures.shown());
        QCOMPARE(figures.headline(), u"Corvane 2.4 is available"_s);
        QCOMPARE(figures.notes(), u"Faster cards."_s);
        state.setAppUpdate(std::nullopt);
        QVERIFY(!figures.shown());
    }
};

} // namespace ExtensionsFiguresTest

// Runs with a core application and no GUI application, so the figures tested here must work
// without windows or fonts.
QTEST_GUILESS_MAIN(ExtensionsFiguresTest::tst_ExtensionsFigures)
#include "tst_ExtensionsFigures.moc"
