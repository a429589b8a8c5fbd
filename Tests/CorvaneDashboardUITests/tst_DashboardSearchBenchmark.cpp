#include "CorvaneDashboardUI/Search/DashboardSearchIndex.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DashboardSearchBenchmarkTest {

/// What one keystroke in "Search settings" costs: the whole ranking over the fixed rows and
/// every module of the catalogue, as the Dashboard asks for it.
class tst_DashboardSearchBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void keystroke_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("minimumHits");
        QTest::newRow("one letter, most rows match") << u"e"_s << 80;
        QTest::newRow("a word") << u"layout"_s << 7;
        QTest::newRow("two words, accented") << u"h\u00F4ver gl"_s << 1;
        QTest::newRow("no hit") << u"xylophone"_s << 0;
    }

    void keystroke()
    {
        QFETCH(QString, query);
        QFETCH(int, minimumHits);
        const QList<ModuleID> catalog = ModuleCatalog::catalog();
        // The index is built on first use, not per keystroke.
        QVERIFY(!DashboardSearchIndex::results(u"a", catalog).isEmpty());
        qsizetype hits = 0;
        QBENCHMARK {
            hits = DashboardSearchIndex::results(query, catalog).size();
        }
        QVERIFY2(hits >= minimumHits, qPrintable(QString::number(hits)));
    }
};

} // namespace DashboardSearchBenchmarkTest

QTEST_MAIN(DashboardSearchBenchmarkTest::tst_DashboardSearchBenchmark)
#include "tst_DashboardSearchBenchmark.moc"
