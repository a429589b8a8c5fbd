#include "CorvanePanelUI/Cards/Todo/TodoCardLogic.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TodoCardLogicTest {

namespace {

// Noon leaves room on both sides: offsets of a minute or an hour stay on 2 March, so a task can be
// overdue or still to come on the same day.
const QDateTime todoNow(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

TodoItem todoTask(const QString &id, const QString &list, bool done = false, std::optional<QDateTime> due = std::nullopt)
{
    TodoItem task;
    task.id = id;
    task.title = id;
    task.listID = list;
    task.isDone = done;
    task.dueDate = due;
    // The creation time is the same for all tasks, so an expected order can't come from their age.
    task.createdAt = todoNow.addDays(-1);
    return task;
}

const QList<TodoList> todoLists{{.id = u"work"_s, .name = u"Work"_s, .symbol = u"tray"_s},
                                {.id = u"home"_s, .name = u"Home"_s, .symbol = u"house"_s}};

QStringList todoIDs(const QList<TodoItem> &tasks)
{
    return TodoCardLogic::ids(tasks);
}

} // namespace

/// The to-do card's rules: which tasks it shows, its counts, layout threshold, strip, ring and
/// chip texts, the due chip and the confirmation's wording, and finding the added task.
class tst_TodoCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void shownList_data()
    {
        QTest::addColumn<QList<TodoList>>("lists");
        QTest::addColumn<std::optional<QString>>("activeID");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("the chosen list") << todoLists << std::optional<QString>(u"home"_s) << u"Home"_s << QStringList{u"h"_s};
        // The name and the tasks agree: the first list's, not every task.
        QTest::newRow("none chosen: the first list") << todoLists << std::optional<QString>() << u"Work"_s << QStringList{u"w2"_s, u"w1"_s};
        QTest::newRow("a chosen list that is gone: the first") << todoLists << std::optional<QString>(u"gone"_s) << u"Work"_s
                                                               << QStringList{u"w2"_s, u"w1"_s};
        // Without lists the filter falls away: tasks of both "home" and "work" appear, and the
        // list name stays empty.
        QTest::newRow("no lists: every task, no name") << QList<TodoList>() << std::optional<QString>() << QString()
                                                       << QStringList{u"h"_s, u"w2"_s, u"w1"_s};
    }
    void shownList()
    {
        QFETCH(QList<TodoList>, lists);
        QFETCH(std::optional<QString>, activeID);
        QFETCH(QString, listName);
        QFETCH(QStringList, shown);
        // The finished w1 is put in first but expected last. Open tasks come before done ones and
        // here keep their given order, so with no lists w1, h, w2 becomes h, w2, w1.
        const QList<TodoItem> items{todoTask(u"w1"_s, u"work"_s, true), todoTask(u"h"_s, u"home"_s),
                                    todoTask(u"w2"_s, u"work"_s)};
        const TodoCardShown card = TodoCardLogic::shown(items, lists, activeID);
        // `hasList` depends on whether there are lists, not on the chosen ID: a chosen ID that is
        // gone still gives a list, the first.
        QCOMPARE(card.hasList, !lists.isEmpty());
        QCOMPARE(card.list.name, listName);
        QCOMPARE(todoIDs(card.tasks), shown);
        QCOMPARE(card.count(), int(shown.size()));
    }

    void countsAndTexts_data()
    {
        QTest::addColumn<QList<TodoItem>>("tasks");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<bool>("chipIsOverdue");

        // With 0 of 0 there is no percentage to show, so the ring holds a dash instead of "0", and
        // the strip changes both its title and its summary.
        QTest::newRow("no tasks") << QList<TodoItem>() << u"\u2013"_s << u"YOUR NEXT TASK"_s
                                  << u"Start with one small win"_s << QString() << false;
        // 1 of 3 is 33.3 percent and shows as 33, while 2 of 3 in the next row is 66.7 and shows
        // as 67: the label rounds to the nearest whole number and does not cut off.
        QTest::newRow("1 of 3 done") << QList<TodoItem>{todoTask(u"a"_s, u"w"_s, true), todoTask(u"b"_s, u"w"_s), todoTask(u"c"_s, u"w"_s)}
                                     << u"33"_s << u"TODAY'S PROGRESS"_s << u"1 complete · 2 left"_s << QString() << false;
        QTest::newRow("2 of 3 done, one due later today")
            << QList<TodoItem>{todoTask(u"a"_s, u"w"_s, true), todoTask(u"b"_s, u"w"_s, true),
                               todoTask(u"c"_s, u"w"_s, false, todoNow.addSecs(3600))}
            << u"67"_s << u"TODAY'S PROGRESS"_s << u"2 complete · 1 left"_s << u"1 today"_s << false;
        // Due earlier today is overdue, and the overdue chip wins over the today chip.
        QTest::newRow("overdue before today")
            << QList<TodoItem>{todoTask(u"a"_s, u"w"_s, false, todoNow.addSecs(-60)), todoTask(u"b"_s, u"w"_s, false, todoNow.addSecs(60))}
            << u"0"_s << u"TODAY'S PROGRESS"_s << u"0 complete · 2 left"_s << u"1 overdue"_s << true;
    }
    void countsAndTexts()
    {
        QFETCH(QList<TodoItem>, tasks);
        QFETCH(QString, ring);
        QFETCH(QString, title);
        QFETCH(QString, summary);
        QFETCH(QString, chip);
        QFETCH(bool, chipIsOverdue);
        // The zone is passed explicitly because "today" depends on where midnight falls; the
        // machine's own zone could move a task to another day.
        const TodoStats counts = TodoCardLogic::counts(tasks, todoNow, QTimeZone::utc());
        QCOMPARE(TodoCardLogic::ringLabel(counts.done, counts.total), ring);
        QCOMPARE(TodoCardLogic::stripTitle(counts.total), title);
        QCOMPARE(TodoCardLogic::stripSummary(counts.done, counts.total), summary);
        QCOMPARE(TodoCardLogic::stripChip(counts), chip);
        QCOMPARE(TodoCardLogic::stripChipIsOverdue(counts), chipIsOverdue);
    }

    // "Move to…" lists every list, its own greyed out, and hands on the list chosen.
    void moveMenu()
    {
        QCOMPARE(TodoCardLogic::listNames(todoLists), (QStringList{u"Work"_s, u"Home"_s}));
        QCOMPARE(TodoCardLogic::listIndex(todoLists, todoTask(u"h"_s, u"home"_s).listID), 1);
        // An unknown list gives -1, which `listIDAt` below turns into an empty ID, so the two can
        // be chained without a check in between. Index 2 is one past the end of the two lists and
        // gives an empty ID as well.
        QCOMPARE(TodoCardLogic::listIndex(todoLists, u"gone"_s), -1);
        QCOMPARE(TodoCardLogic::listIDAt(todoLists, 1), u"home"_s);
        QCOMPARE(TodoCardLogic::listIDAt(todoLists, 2), QString());
        QCOMPARE(TodoCardLogic::listIDAt(todoLists, -1), QString());
    }

    void roomyFrom150()
    {
        // The limit itself counts as roomy, and the size is not rounded first: 149.5 would
        // otherwise become 150 and pass.
        QVERIFY(TodoCardLogic::isRoomy(150));
        QVERIFY(!TodoCardLogic::isRoomy(149.5));
    }

    void clearTitle()
    {
        QCOMPARE(TodoCardLogic::clearTitle(1), u"Clear 1 completed task?"_s);
        QCOMPARE(TodoCardLogic::clearTitle(2), u"Clear 2 completed tasks?"_s);
    }

    void dueChip_data()
    {
        QTest::addColumn<bool>("done");
        // Values streamed into a row must have exactly the column's type, hence the qint64 casts
        // below; a plain int would stop the test with a type mismatch.
        QTest::addColumn<qint64>("secondsToDue");
        QTest::addColumn<QString>("text");

        QTest::newRow("open, past: overdue") << false << qint64(-60) << u"Overdue"_s;
        QTest::newRow("open, later: the day") << false << qint64(3 * 86400) << u"Mar 5"_s;
        // Three days before 2 March 2026 is 27 February, as that year has no 29th. A done task
        // keeps its plain date where an open one would read "Overdue".
        QTest::newRow("done, past: never overdue") << true << qint64(-3 * 86400) << u"Feb 27"_s;
    }
    void dueChip()
    {
        QFETCH(bool, done);
        QFETCH(qint64, secondsToDue);
        QFETCH(QString, text);
        const TodoItem task = todoTask(u"a"_s, u"w"_s, done, todoNow.addSecs(secondsToDue));
        // Month names and their order depend on the locale, so it is fixed here for texts such as
        // "Mar 5".
        QCOMPARE(TodoCardLogic::dueText(task, todoNow, QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc()), text);
        // A task without a due date gives an empty text, so the default locale and zone don't
        // matter here.
        QCOMPARE(TodoCardLogic::dueText(todoTask(u"b"_s, u"w"_s), todoNow), QString());
    }

    void addedTask()
    {
        const QList<TodoItem> after{todoTask(u"old"_s, u"w"_s), todoTask(u"new"_s, u"w"_s)};
        // The first argument holds the IDs known before the add; the task whose ID is not among
        // them is the new one. If all are known, the result is an empty ID.
        QCOMPARE(TodoCardLogic::addedTask({u"old"_s}, after), u"new"_s);
        QCOMPARE(TodoCardLogic::addedTask({u"old"_s, u"new"_s}, after), QString());
        QVERIFY(!TodoCardLogic::canAdd(u" \n\t"_s));
        QVERIFY(TodoCardLogic::canAdd(u" a "_s));
    }
};

} // namespace TodoCardLogicTest

QTEST_MAIN(TodoCardLogicTest::tst_TodoCardLogic)
#include "tst_TodoCardLogic.moc"
