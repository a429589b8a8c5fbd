/*
 * Gathers the symbol names of both section tables, the search index's fixed and module rows and
 * the What's New items, then looks each one up in SymbolCatalog. A new C++ table with symbols
 * needs a loop of its own here to be covered.
 */
#include "CorvaneDashboardUI/Frame/WorkspaceSection.h"
#include "CorvaneDashboardUI/Search/DashboardSearchIndex.h"
#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/App/WhatsNewContent.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneSharedUI/Symbols/SymbolCatalog.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DashboardSymbolsTest {

// The Dashboard's symbol names live in C++ tables, which the views' literal scan does not see:
// a name without a glyph would draw the neutral circle.
class DashboardSymbolsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDashboardSymbolHasAGlyph()
    {
        QStringList names;
        for (const auto &row : EnumTable<DashboardSection>::entries)
            names.append(symbol(row.value));
        for (const auto &row : EnumTable<WorkspaceSection>::entries)
            names.append(symbol(row.value));
        for (const DashboardSearchEntry &entry : DashboardSearchIndex::staticEntries())
            names.append(entry.symbol);
        for (const ModuleID module : ModuleCatalog::allCases())
            names.append(DashboardSearchIndex::moduleEntry(module).symbol);
        for (const WhatsNewRelease &release : WhatsNewContent::releases()) {
            for (const WhatsNewRelease::Item &item : release.items)
                names.append(item.symbol);
        }

        QStringList missing;
        for (const QString &name : std::as_const(names)) {
            // Names may repeat across the tables, so a missing one is noted once. The check comes
            // after the loop, so a single run reports every missing name.
            if (!SymbolCatalog::codepoint(name) && !missing.contains(name))
                missing.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }
};

} // namespace DashboardSymbolsTest

// No window is drawn, so a plain QCoreApplication is enough, and the tables must be readable
// without a GUI application.
QTEST_GUILESS_MAIN(DashboardSymbolsTest::DashboardSymbolsTest)
#include "tst_DashboardSymbols.moc"
