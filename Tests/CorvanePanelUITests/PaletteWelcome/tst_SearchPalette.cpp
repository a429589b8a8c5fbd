/*
 * Tests the palette in two layers. SearchPaletteLogic turns a query into matches: a filtered list
 * in catalogue order, the same modules in sorted groups, and a flattened list.
 * SearchPaletteController keeps the query and the highlight over those results and asks for
 * switching, scrolling and closing through signals, which the tests count with QSignalSpy. Each
 * controller test builds its own palette, so no query or highlight passes from one slot to the
 * next.
 */
#include "CorvanePanelUI/Palette/SearchPaletteController.h"
#include "CorvanePanelUI/Palette/SearchPaletteLogic.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SearchPaletteTest {

namespace {

// Keeps the catalogue's order. A title that no module has gives an empty list, and a check that
// loops over it then tests nothing.
QList<ModuleID> modulesOfGroup(const QString &group)
{
    QList<ModuleID> modules;
    for (ModuleID module : ModuleCatalog::catalog()) {
        if (ModuleCatalog::groupTitle(module) == group)
            modules.append(module);
    }
    return modules;
}

// Sort key for titles: composed first, so that both spellings of an accented letter rank alike,
// then compared by code point and not by UTF-16 unit. The order is case-sensitive: "Z" (90) comes
// before "a" (97).
QList<uint> codePoints(ModuleID module)
{
    return ModuleCatalog::title(module).normalized(QString::NormalizationForm_C).toUcs4();
}

} // namespace

/// The module search palette: what a query lists and in which order, and how the highlight,
/// Return and Escape behave.
class tst_SearchPalette : public QObject
{
    Q_OBJECT

private slots:
    void blankQueryListsEveryModuleGroupedAndSorted_data();
    void blankQueryListsEveryModuleGroupedAndSorted();
    void matching_data();
    void matching();
    void groupsWithoutMatchesAreLeftOut();
    void entriesAreEachGroupsHeadingThenItsRows();
    void canonicallyEqualQueriesMatchAlike();
    void noMatchLeavesNothingToSelectOrSwitch();
    void arrowsStopAtBothEnds();
    void typingKeepsAListedSelectionElseTakesTheFirst();
    void keyboardMovesScrollPointerMovesDoNot();
    void returnAsksToSwitchTheHighlightedModule();
    void escapeClearsThenCloses();
};

void tst_SearchPalette::blankQueryListsEveryModuleGroupedAndSorted_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("empty") << QString();
    // White space alone counts as no query, so this row must give the same full list as the empty
    // one.
    QTest::newRow("spaces and line breaks") << u"  \n\t "_s;
}

void tst_SearchPalette::blankQueryListsEveryModuleGroupedAndSorted()
{
    QFETCH(QString, query);
    // Without a query the flat filter keeps the catalogue's own order; only the groups below are
    // sorted by title.
    QCOMPARE(SearchPaletteLogic::filtered(query), ModuleCatalog::catalog());
    const QList<SearchPaletteLogic::Group> groups = SearchPaletteLogic::groups(query);
    QStringList titles;
    qsizetype rows = 0;
    for (const SearchPaletteLogic::Group &group : groups) {
        titles.append(group.title);
        rows += group.modules.size();
        const QList<ModuleID> members = modulesOfGroup(group.title);
        // Compared as sets because the group is sorted and the catalogue is not. A set would hide
        // a module listed twice, which the row total below catches.
        QCOMPARE(QSet<ModuleID>(group.modules.cbegin(), group.modules.cend()),
                 QSet<ModuleID>(members.cbegin(), members.cend()));
        // Starts at the second row, so a group of one has nothing to compare; equal titles may
        // stand next to each other.
        for (qsizetype i = 1; i < group.modules.size(); ++i)
            QVERIFY2(codePoints(group.modules.at(i - 1)) <= codePoints(group.modules.at(i)),
                     qPrintable(ModuleCatalog::title(group.modules.at(i))));
    }
    // The groups have a fixed order that is not alphabetical. The extra parentheses keep the macro
    // from splitting its argument at the commas inside the braces.
    QCOMPARE(titles, (QStringList{u"Daily"_s, u"Productivity"_s, u"Markets"_s, u"Media"_s, u"System"_s, u"Utilities"_s}));
    // A module added to the catalogue changes both this figure and the one below.
    QCOMPARE(rows, 67);
    QCOMPARE(SearchPaletteLogic::flattened(query).size(), 67);
}

void tst_SearchPalette::matching_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<ModuleID>>("includes");
    QTest::addColumn<QList<ModuleID>>("excludes");
    QTest::newRow("group name in capitals") << u"MEDIA"_s << modulesOfGroup(u"Media"_s) << QList<ModuleID>{};
    QTest::newRow("title") << u"quran"_s << QList<ModuleID>{ModuleID::quran} << QList<ModuleID>{ModuleID::clock};
    QTest::newRow("description") << u"premier league"_s << QList<ModuleID>{ModuleID::fixtures}
                                 << QList<ModuleID>{ModuleID::quran};
    QTest::newRow("outer spaces trimmed") << u"  Prayer TIME \n"_s << QList<ModuleID>{ModuleID::prayer}
                                          << QList<ModuleID>{ModuleID::clock};
    // The query runs across the gap between two words, so the text is searched as one string and
    // not word by word.
    QTest::newRow("inner space literal") << u"yer ti"_s << QList<ModuleID>{ModuleID::prayer} << QList<ModuleID>{};
    // Only the ends of a query are trimmed: the two inner spaces are kept, and the title with one
    // space does not match.
    QTest::newRow("doubled inner space") << u"prayer  time"_s << QList<ModuleID>{}
                                         << QList<ModuleID>{ModuleID::prayer};
    QTest::newRow("accent not folded") << u"qurán"_s << QList<ModuleID>{} << QList<ModuleID>{ModuleID::quran};
    // The Extensions page does not offer the retired combined module either: installed, it
    // would be replaced by its successors at the next start.
    QTest::newRow("retired module left out") << u"delivery"_s << QList<ModuleID>{}
                                             << QList<ModuleID>{ModuleID::workflows};
    QTest::newRow("its successors offered") << u"gitlab"_s << QList<ModuleID>{ModuleID::gitlab}
                                            << QList<ModuleID>{ModuleID::workflows};
}

void tst_SearchPalette::matching()
{
    QFETCH(QString, query);
    QFETCH(QList<ModuleID>, includes);
    QFETCH(QList<ModuleID>, excludes);
    // The module's raw name goes into the failure message, since the row's tag alone does not tell
    // which of several modules was wrong.
    const QList<ModuleID> found = SearchPaletteLogic::filtered(query);
    for (ModuleID module : includes)
        QVERIFY2(found.contains(module), qPrintable(toRaw(module)));
    for (ModuleID module : excludes)
        QVERIFY2(!found.contains(module), qPrintable(toRaw(module)));
    // Matches keep the catalogue's order.
    const QList<ModuleID> all = ModuleCatalog::catalog();
    // Strictly smaller, so a module listed twice in a row fails too. With no match or a single one
    // the loop does not run.
    for (qsizetype i = 1; i < found.size(); ++i)
        QVERIFY(all.indexOf(found.at(i - 1)) < all.indexOf(found.at(i)));
}

void tst_SearchPalette::groupsWithoutMatchesAreLeftOut()
{
    const QList<SearchPaletteLogic::Group> groups = SearchPaletteLogic::groups(u"quran"_s);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().title, ModuleCatalog::groupTitle(ModuleID::quran));
    QVERIFY(groups.first().modules.contains(ModuleID::quran));
    // The group is cut down to its matching rows; one match does not bring in its other members.
    QVERIFY(groups.first().modules.size() < modulesOfGroup(groups.first().title).size());
}

void tst_SearchPalette::canonicallyEqualQueriesMatchAlike()
{
    // "é" composed and "e" with a combining acute are one text; "e" alone is another.
    QCOMPARE(SearchPaletteLogic::preparedQuery(u"CAFE\u0301"_s), u"caf\u00e9"_s);
    // Four code points on the left and five on the right become the same prepared text.
    QCOMPARE(SearchPaletteLogic::preparedQuery(u"caf\u00e9"_s), SearchPaletteLogic::preparedQuery(u"cafe\u0301"_s));
    QVERIFY(SearchPaletteLogic::preparedQuery(u"caf\u00e9"_s) != SearchPaletteLogic::preparedQuery(u"cafe"_s));
    // Lower-casing does not follow the user's locale.
    QCOMPARE(SearchPaletteLogic::preparedQuery(u"I"_s), u"i"_s);
}

void tst_SearchPalette::entriesAreEachGroupsHeadingThenItsRows()
{
    SearchPaletteController palette;
    palette.setQuery(u"quran"_s);
    const QList<SearchPaletteEntry> entries = palette.entries();
    const QList<SearchPaletteLogic::Group> groups = SearchPaletteLogic::groups(u"quran"_s);
    // One entry for each heading and one for each row: a single group with one match gives 1 + 1 =
    // 2.
    QCOMPARE(entries.size(), groups.size() + palette.flattened().size());
    QVERIFY(entries.first().isHeading);
    QVERIFY(entries.first().first);
    QCOMPARE(entries.first().heading, groups.first().title.toUpper());
    QList<Module::ID> rows;
    for (const SearchPaletteEntry &entry : entries) {
        if (!entry.isHeading)
            rows.append(entry.module.id);
    }
    // With the headings taken out, the entries must follow the order the arrow keys walk through.
    QCOMPARE(rows, palette.flattenedModules());
    QCOMPARE(palette.flattened().size(), rows.size());
    QCOMPARE(palette.flattened().first(), int(rows.first()));
    const Module::ID quran = Module::ID::Quran;
    const int index = palette.entryIndex(quran);
    // The index counts headings as well. A heading stands at 0, so the first possible row is 1,
    // and -1 is left for modules without a row.
    QVERIFY(index > 0);
    QCOMPARE(entries.at(index).module.id, quran);
    QCOMPARE(entries.at(index).module.title, ModuleCatalog::title(ModuleID::quran));
    QCOMPARE(palette.entryIndex(Module::ID::None), -1);
    // A module the query leaves out has no row either.
    QCOMPARE(palette.entryIndex(Module::ID::Clock), -1);
}

void tst_SearchPalette::noMatchLeavesNothingToSelectOrSwitch()
{
    SearchPaletteController palette;
    QSignalSpy toggles(&palette, &SearchPaletteController::toggleRequested);
    palette.setQuery(u"zzqx"_s);
    QVERIFY(!palette.hasResults());
    QVERIFY(palette.entries().isEmpty());
    QCOMPARE(palette.selectedModule(), Module::ID::None);
    // Return and both arrows must do nothing on an empty list, where there is no row to take.
    palette.enter();
    palette.moveSelection(1);
    palette.moveSelection(-1);
    QCOMPARE(toggles.count(), 0);
    QCOMPARE(palette.selectedModule(), Module::ID::None);
    // On an empty list a move does not even leave a scroll pending, unlike a move against the top
    // of a filled list in keyboardMovesScrollPointerMovesDoNot().
    QVERIFY(!palette.pendingKeyboardScroll());
}

void tst_SearchPalette::arrowsStopAtBothEnds()
{
    SearchPaletteController palette;
    const QList<Module::ID> rows = palette.flattenedModules();
    // A new palette highlights its first row before anything is typed or pressed.
    QCOMPARE(palette.selectedModule(), rows.first());
    // No wrapping round: going up from the first row stays there, as going down from the last does
    // below.
    palette.moveSelection(-1);
    QCOMPARE(palette.selectedModule(), rows.first());
    palette.moveSelection(1);
    QCOMPARE(palette.selectedModule(), rows.at(1));
    palette.select(rows.last());
    palette.moveSelection(1);
    QCOMPARE(palette.selectedModule(), rows.last());
    palette.moveSelection(-1);
    // With 67 rows the last is at 66, so one step up lands on 65.
    QCOMPARE(palette.selectedModule(), rows.at(rows.size() - 2));
}

void tst_SearchPalette::typingKeepsAListedSelectionElseTakesTheFirst()
{
    SearchPaletteController palette;
    palette.select(Module::ID::Quran);
    palette.setQuery(u"q"_s);
    // The highlight stays on a module that the new query still lists, wherever its row now stands.
    QCOMPARE(palette.selectedModule(), Module::ID::Quran);
    palette.setQuery(u"time"_s);
    QVERIFY(!palette.flattenedModules().contains(Module::ID::Quran));
    QCOMPARE(palette.selectedModule(), palette.flattenedModules().first());
    palette.setQuery(u"zzqx"_s);
    QCOMPARE(palette.selectedModule(), Module::ID::None);
    palette.setQuery(QString());
    // The earlier choice is not remembered: once the highlight was lost, clearing the query takes
    // the first row and does not go back to Quran.
    QCOMPARE(palette.selectedModule(), palette.flattenedModules().first());
}

void tst_SearchPalette::keyboardMovesScrollPointerMovesDoNot()
{
    SearchPaletteController palette;
    QSignalSpy scrolls(&palette, &SearchPaletteController::scrollToSelectionRequested);
    const QList<Module::ID> rows = palette.flattenedModules();
    // Selecting directly stands for the pointer, whose row is in view already, so no scroll is
    // asked for.
    palette.select(rows.at(3));
    QCOMPARE(scrolls.count(), 0);
    palette.moveSelection(1);
    QCOMPARE(scrolls.count(), 1);
    QCOMPARE(scrolls.last().first().value<Module::ID>(), rows.at(4));
    // The request uses up the pending flag; otherwise the pointer's next selection would scroll as
    // well.
    QVERIFY(!palette.pendingKeyboardScroll());
    palette.select(rows.at(5));
    QCOMPARE(scrolls.count(), 1);
    // A move that hits the top leaves the flag set: the next change, by the pointer, scrolls.
    palette.select(rows.first());
    // The highlight is already on the first row, so nothing changes, no signal goes out and the
    // flag has no change to use it up.
    palette.moveSelection(-1);
    QVERIFY(palette.pendingKeyboardScroll());
    QCOMPARE(scrolls.count(), 1);
    palette.select(rows.at(2));
    QCOMPARE(scrolls.count(), 2);
    QVERIFY(!palette.pendingKeyboardScroll());
}

void tst_SearchPalette::returnAsksToSwitchTheHighlightedModule()
{
    SearchPaletteController palette;
    QSignalSpy toggles(&palette, &SearchPaletteController::toggleRequested);
    palette.setQuery(u"quran"_s);
    palette.enter();
    // A second Return asks again for the same module, so requests are not merged.
    palette.enter();
    QCOMPARE(toggles.count(), 2);
    QCOMPARE(toggles.at(0).first().value<Module::ID>(), Module::ID::Quran);
    // Switching changes neither the list nor the highlight.
    QCOMPARE(palette.selectedModule(), Module::ID::Quran);
    // Selecting nothing is ignored while there are results, so Return still has a module to act
    // on.
    palette.select(Module::ID::None);
    QCOMPARE(palette.selectedModule(), Module::ID::Quran);
}

void tst_SearchPalette::escapeClearsThenCloses()
{
    SearchPaletteController palette;
    QSignalSpy dismissals(&palette, &SearchPaletteController::dismissRequested);
    QCOMPARE(palette.escapeHint(), u"close"_s);
    const QList<SearchPaletteHint> closing{{u"↑↓"_s, u"navigate"_s}, {u"↵"_s, u"toggle"_s}, {u"esc"_s, u"close"_s}};
    QCOMPARE(palette.hints(), closing);
    palette.setQuery(u"quran"_s);
    QCOMPARE(palette.escapeHint(), u"back"_s);
    QCOMPARE(palette.hints().last(), (SearchPaletteHint{u"esc"_s, u"back"_s}));
    // The first Escape only empties the query, and the hint turns from "back" to "close" with it.
    // Just the second one, on an empty query, asks to close.
    palette.goBackOrDismiss();
    QCOMPARE(palette.query(), QString());
    QCOMPARE(palette.escapeHint(), u"close"_s);
    QCOMPARE(dismissals.count(), 0);
    palette.goBackOrDismiss();
    QCOMPARE(dismissals.count(), 1);
}

} // namespace SearchPaletteTest

// The controller and its logic need no window, so a core application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(SearchPaletteTest::tst_SearchPalette)
#include "tst_SearchPalette.moc"
