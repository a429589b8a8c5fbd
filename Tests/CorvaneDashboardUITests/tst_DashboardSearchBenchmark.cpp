#include "CorvaneDashboardUI/Search/DashboardSearchIndex.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

/// What one keystroke in "Search settings" costs: the whole ranking over the fixed rows and
/// every module of the catalogue, as the Dashboard asks for it.
class tst_DashboardSearchBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void keystroke_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("one letter, most rows match") << u"e"_s;
        QTest::newRow("a word") << u"layout"_s;
        QTest::newRow("two words, accented") << u"h\u00F4ver gl"_s;
        QTest::newRow("no hit") << u"xylophone"_s;
    }

    void keystroke()
    {
        QFETCH(QString, query);
        const QList<ModuleID> catalog = ModuleCatalog::catalog();
        // The index is built on first use, not per keystroke.
        QVERIFY(!DashboardSearchIndex::results(u"a", catalog).isEmpty());
        qsizetype hits = 0;
        QBENCHMARK {
            hits = DashboardSearchIndex::results(query, catalog).size();
        }
        QVERIFY(hits >= 0);
    }
};

QTEST_MAIN(tst_DashboardSearchBenchmark)
#include "tst_DashboardSearchBenchmark.moc"
