/*
 * Times how long NotchLayout takes to reconcile, normalise, page and measure a deck, using
 * QBENCHMARK. The deck, its module list and its card sizes are built once in initTestCase(), which
 * Qt Test runs before the other slots; those only read them, so they do not depend on one
 * another's order. Each slot keeps the outcome of its timed block and checks it afterwards, which
 * ties the measured time to work that was really done.
 */
#include "CorvaneModels/Layout/NotchLayout.h"

#include "LayoutFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace LayoutFixture;

namespace LayoutBenchmarkTest {

// Reconciling, normalising and paging a deck of all 68 modules: the work behind every
// module change and every read of the deck's pages and height.
class tst_LayoutBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reconcileUnchanged();
    void reconcileFromNothing();
    void reconcileOneModuleShown();
    void normalizeOneOverfullRow();
    void normalizeAlreadyNormal();
    void pagesOfEveryRow();
    void pagesOfOneCarousel();
    void cardRowsHeight();

private:
    QList<ModuleID> m_all;
    QMap<QString, CardSize> m_sizes;
    NotchLayout m_deck;
};

void tst_LayoutBenchmark::initTestCase()
{
    m_all = ModuleCatalog::allCases();
    // A mix of sizes as a user might choose them.
    m_sizes = sizes(u"weather=2x1 stocks=2x2 crypto=1x2 calendar=3x1 clock=2x1 camera=2x2 quran=1x2 "
                    "books=2x1 uptime=3x2 memory=1x2"_s);
    // Starts from a layout with no rows, so reconciled() has to place all the modules itself.
    m_deck = NotchLayout{{}, m_sizes, std::nullopt}.reconciled(m_all);
    QCOMPARE(m_deck.orderedModules().size(), m_all.size());
    qInfo("deck of %lld modules in %lld rows", qlonglong(m_all.size()), qlonglong(m_deck.rows.size()));
}

void tst_LayoutBenchmark::reconcileUnchanged()
{
    // Declared outside because the QBENCHMARK block may run many times; the check looks at the
    // last run.
    NotchLayout result;
    QBENCHMARK {
        result = m_deck.reconciled(m_all);
    }
    QCOMPARE(result, m_deck);
}

void tst_LayoutBenchmark::reconcileFromNothing()
{
    const NotchLayout empty{{}, m_sizes, std::nullopt};
    NotchLayout result;
    QBENCHMARK {
        result = empty.reconciled(m_all);
    }
    QCOMPARE(describe(result), describe(m_deck));
}

void tst_LayoutBenchmark::reconcileOneModuleShown()
{
    QList<ModuleID> withoutOne = m_all;
    withoutOne.removeAll(ModuleID::todo);
    const NotchLayout hidden = m_deck.reconciled(withoutOne);
    NotchLayout result;
    QBENCHMARK {
        result = hidden.reconciled(m_all);
    }
    QCOMPARE(result.orderedModules().size(), m_all.size());
}

void tst_LayoutBenchmark::normalizeOneOverfullRow()
{
    QList<ModuleID> cards;
    for (ModuleID each : std::as_const(m_all)) {
        if (!ModuleCatalog::isBand(each))
            cards.append(each);
    }
    // All the cards go into a single row, which normalized() must split.
    const NotchLayout overfull{{LayoutRow::cards(cards)}, m_sizes, std::nullopt};
    NotchLayout result;
    QBENCHMARK {
        result = overfull.normalized();
    }
    QVERIFY(result.rows.size() > 10);
}

void tst_LayoutBenchmark::normalizeAlreadyNormal()
{
    NotchLayout result;
    QBENCHMARK {
        result = m_deck.normalized();
    }
    QCOMPARE(result, m_deck);
}

void tst_LayoutBenchmark::pagesOfEveryRow()
{
    qsizetype placed = 0;
    // The count restarts inside the block, as the block may be repeated: two runs without the
    // reset would give 96 instead of 68 - 20 = 48.
    QBENCHMARK {
        placed = 0;
        for (const LayoutRow &row : std::as_const(m_deck.rows)) {
            for (const QList<GridPlacement> &page : m_deck.pages(row))
                placed += page.size();
        }
    }
    QCOMPARE(placed, m_all.size() - 20); // the 20 bands have no pages
}

void tst_LayoutBenchmark::pagesOfOneCarousel()
{
    // The migrated rows keep their arrangement but get the mixed card sizes; the carousel is the
    // last row.
    const NotchLayout migrated = NotchLayout{NotchLayout::migrated(m_all).rows, m_sizes, std::nullopt};
    const LayoutRow &carousel = migrated.rows.last();
    QList<QList<GridPlacement>> pages;
    QBENCHMARK {
        pages = migrated.pages(carousel);
    }
    QVERIFY(pages.size() > 10);
}

void tst_LayoutBenchmark::cardRowsHeight()
{
    qreal height = 0;
    QBENCHMARK {
        height = m_deck.cardRowsHeight(ModuleID::camera) + m_deck.cardRowsHeight(std::nullopt, true);
    }
    QVERIFY(height > 0);
}

} // namespace LayoutBenchmarkTest

QTEST_APPLESS_MAIN(LayoutBenchmarkTest::tst_LayoutBenchmark)
#include "tst_LayoutBenchmark.moc"
