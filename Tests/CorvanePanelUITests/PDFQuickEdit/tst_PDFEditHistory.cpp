// The undo history shared by the page commands and the marks: named entries newest last,
// undone one by one, an entry off the list before its action runs, and lastAction following.
#include "CorvaneServices/PDF/PDFEditHistory.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PDFEditHistoryTest {

// Drives a PDFEditHistory by itself, with plain closures in place of real edits. Names and actions
// go in through record(), undo() runs them, and lastAction(), canUndo() and count() are read back.
// Each test builds its own history, so nothing carries over from one to the next.
class tst_PDFEditHistory : public QObject
{
    Q_OBJECT

private slots:
    // An empty `last` stands for an empty history, so a row must not record an empty name.
    void undoRunsNewestFirst_data()
    {
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QString>("last");

        QTest::newRow("nothing") << QStringList() << 1 << QStringList() << QString();
        QTest::newRow("one") << QStringList{u"rotate"_s} << 1 << QStringList{u"rotate"_s} << QString();
        QTest::newRow("two, one undone") << QStringList{u"move page"_s, u"drawing"_s} << 1
                                         << QStringList{u"drawing"_s} << u"move page"_s;
        // Five undos meet three entries: the last two find an empty list and must do nothing.
        QTest::newRow("three, all undone and more") << QStringList{u"rotate"_s, u"text"_s, u"delete page"_s} << 5
                                                    << QStringList{u"delete page"_s, u"text"_s, u"rotate"_s} << QString();
        // Undo has to take one entry off, not all entries of that name, so "rotate" is still last
        // afterwards.
        QTest::newRow("same name twice") << QStringList{u"rotate"_s, u"rotate"_s} << 1 << QStringList{u"rotate"_s}
                                         << u"rotate"_s;
    }
    void undoRunsNewestFirst()
    {
        QFETCH(QStringList, recorded);
        QFETCH(int, undos);
        QFETCH(QStringList, ran);
        QFETCH(QString, last);

        PDFEditHistory history;
        QStringList undone;
        // `name` is copied into the action, while `undone` is shared by reference so that all
        // actions write to one list in the order they run.
        for (const QString &name : recorded)
            history.record(name, [&undone, name] { undone.append(name); });
        QCOMPARE(history.lastAction(), recorded.isEmpty() ? std::nullopt : std::optional(recorded.last()));
        for (int i = 0; i < undos; ++i)
            history.undo();
        QCOMPARE(undone, ran);
        QCOMPARE(history.lastAction(), last.isEmpty() ? std::nullopt : std::optional(last));
        QCOMPARE(history.canUndo(), !last.isEmpty());
    }

    void entryLeavesBeforeItsActionRuns()
    {
        PDFEditHistory history;
        // No count can be -1, so the comparison also fails if the action did not run at all.
        qsizetype countDuringUndo = -1;
        history.record(u"move page"_s, [] {});
        history.record(u"rotate"_s, [&] { countDuringUndo = history.count(); });
        history.undo();
        // Two entries were recorded. A count of 1 inside the action shows its own entry had
        // already gone; 2 would mean it was still listed.
        QCOMPARE(countDuringUndo, 1);
        QCOMPARE(history.lastAction(), std::optional(u"move page"_s));
    }

    void clearTellsOnlyWhenSomethingWasThere()
    {
        PDFEditHistory history;
        QSignalSpy changed(&history, &PDFEditHistory::lastActionChanged);
        history.clear();
        QCOMPARE(changed.count(), 0);
        history.record(u"text"_s, [] {});
        history.record(u"move"_s, [] {});
        QCOMPARE(changed.count(), 2);
        history.clear();
        // Clearing two entries gives one signal, not one per entry: 2 from recording plus 1.
        QCOMPARE(changed.count(), 3);
        QVERIFY(!history.canUndo());
        QCOMPARE(history.count(), 0);
    }
};

} // namespace PDFEditHistoryTest

QTEST_GUILESS_MAIN(PDFEditHistoryTest::tst_PDFEditHistory)
#include "tst_PDFEditHistory.moc"
