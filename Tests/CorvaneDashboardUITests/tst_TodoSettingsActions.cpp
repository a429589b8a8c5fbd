/*
 * Checks the to-do lists' actions and what the to-do section shows of the tasks. The action tests
 * seed a model's state, call the to-do feature and then compare both the state and the settings
 * keys, where a mark tells a written key from an untouched one. The display tests call the text
 * functions on fixed tasks, with the time and the time zone passed in, so the day they run on does
 * not matter. The last test joins the two sides: an editor model is bound to the feature once and
 * must follow each later change.
 */
#include "ModelUnderTest.h"

#include "CorvaneDashboardUI/Editors/Todo/TodoEditorModel.h"
#include "CorvaneDashboardUI/Editors/Todo/TodoEditorTexts.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TodoSettingsActionsTest {

namespace {

// Every moment lies in March 2026 and in UTC, so a test gives only the day and the time.
QDateTime todoAt(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
}

// Unless told otherwise, a task is open, undated and created on 1 March at 08:00. Tasks made with
// the defaults therefore tie on their creation time, and their order must not be read from it.
// Done tasks carry no completion time either.
TodoItem todoTask(const QString &id, const QString &title, const QString &list, bool done = false,
                  std::optional<QDateTime> due = std::nullopt, int createdMinute = 0)
{
    return TodoItem{.id = id,
                    .title = title,
                    .notes = std::nullopt,
                    .dueDate = due,
                    .priority = TodoPriority::medium,
                    .listID = list,
                    .isDone = done,
                    .createdAt = todoAt(1, 8, createdMinute),
                    .completedAt = std::nullopt};
}

/// Lists Inbox ("inbox", selected) and Work ("work"); tasks a1, a2 (done) in Inbox, b1, b2
/// (done) in Work and x1 left by a list "gone". The keys hold a mark, so a test sees which
/// ones an action wrote.
void seedTodos(AbstractAppModel &model)
{
    // The state is filled through its setters, not through the feature's actions, so the seed does
    // not depend on the behaviour under test. The marks go in last and replace whatever the keys
    // held until then.
    TodoState &state = *model.todo()->state();
    state.setTodoLists({TodoList{.id = u"inbox"_s, .name = u"Inbox"_s, .symbol = u"tray"_s},
                        TodoList{.id = u"work"_s, .name = u"Work"_s, .symbol = u"list.bullet"_s}});
    state.setTodoItems({todoTask(u"a1"_s, u"Call Mum"_s, u"inbox"_s), todoTask(u"a2"_s, u"Pay rent"_s, u"inbox"_s, true),
                        todoTask(u"b1"_s, u"Write report"_s, u"work"_s), todoTask(u"b2"_s, u"File taxes"_s, u"work"_s, true),
                        todoTask(u"x1"_s, u"Left over"_s, u"gone"_s)});
    state.setActiveTodoListID(u"inbox"_s);
    for (const QString &key : {u"activeTodoListID"_s, u"todoLists"_s, u"todoItems"_s})
        model.defaults().set(key, u"mark"_s);
}

/// "id:name" per list.
QStringList listEntries(const QList<TodoList> &lists)
{
    QStringList entries;
    for (const TodoList &list : lists)
        entries.append(list.id + u':' + list.name);
    return entries;
}

/// "id:title:priority" per task.
QStringList taskEntries(const QList<TodoItem> &items)
{
    // The priority is written as its raw text, so a row spells it "medium" or "high".
    QStringList entries;
    for (const TodoItem &item : items)
        entries.append(item.id + u':' + item.title + u':' + toRaw(item.priority));
    return entries;
}

QStringList taskIDs(const QList<TodoItem> &items)
{
    QStringList ids;
    for (const TodoItem &item : items)
        ids.append(item.id);
    return ids;
}

// These two constants repeat what seedTodos() stores, in the same order. Change them together: the
// rows below pick tasks by position, for example seededTasks[2] for b1.
const QStringList seededLists{u"inbox:Inbox"_s, u"work:Work"_s};
const QStringList seededTasks{u"a1:Call Mum:medium"_s, u"a2:Pay rent:medium"_s, u"b1:Write report:medium"_s,
                              u"b2:File taxes:medium"_s, u"x1:Left over:medium"_s};

/// Tasks of one day, seen at 10:00 UTC on 1 March: overdue at 09:00, due at 15:00, due
/// tomorrow, done yesterday, undated, done today at 08:00.
QList<TodoItem> dayTasks()
{
    // At 10:00 on 1 March, t1 is an hour late and t2 is due in five hours. t4 was due on 28
    // February at 09:00 and t6 today at 08:00, but both are done, so neither counts as overdue.
    return {todoTask(u"t1"_s, u"Call Mum"_s, u"inbox"_s, false, todoAt(1, 9)),
            todoTask(u"t2"_s, u"buy Milk"_s, u"inbox"_s, false, todoAt(1, 15)),
            todoTask(u"t3"_s, u"Write report"_s, u"inbox"_s, false, todoAt(2, 9)),
            todoTask(u"t4"_s, u"Pay rent"_s, u"inbox"_s, true, todoAt(1, 9).addDays(-1)),
            todoTask(u"t5"_s, u"Read"_s, u"inbox"_s),
            todoTask(u"t6"_s, u"Fix bike"_s, u"inbox"_s, true, todoAt(1, 8))};
}

} // namespace

// The to-do lists' actions on the model with its real settings, and what the to-do section
// shows of the tasks: filters, search and counts on a fixed clock.
class tst_TodoSettingsActions : public QObject
{
    Q_OBJECT

private slots:
    void listAndTaskRules_data()
    {
        // The action's name picks the call in the test, and the arguments are handed over by
        // position. The columns after them describe the model once the call is done.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("active");
        // The two flags tell which settings keys lost their mark: the first stands for the
        // selection's key, the second for the lists' and the tasks' keys together.
        QTest::addColumn<bool>("activeWritten");
        QTest::addColumn<bool>("stateWritten");

        QTest::newRow("a blank list name adds nothing")
            << u"addTodoList"_s << QStringList{u" \n "_s} << seededLists << seededTasks << u"inbox"_s << false << false;
        // Names need not be unique, since the id tells lists apart. The new list goes to the end
        // and becomes the selected one, so all three keys are written.
        QTest::newRow("a taken list name is added all the same")
            << u"addTodoList"_s << QStringList{u"Work"_s} << (seededLists + QStringList{u"*:Work"_s}) << seededTasks
            << u"*"_s << true << true;
        QTest::newRow("renaming trims the name and keeps the selection")
            << u"renameTodoList"_s << QStringList{u"work"_s, u" Office \n"_s} << QStringList{u"inbox:Inbox"_s, u"work:Office"_s}
            << seededTasks << u"inbox"_s << false << true;
        QTest::newRow("a blank new name keeps the old one")
            << u"renameTodoList"_s << QStringList{u"work"_s, u"   "_s} << seededLists << seededTasks << u"inbox"_s << false
            << false;
        QTest::newRow("renaming a list that is not there")
            << u"renameTodoList"_s << QStringList{u"gone"_s, u"New"_s} << seededLists << seededTasks << u"inbox"_s << false
            << false;
        // Tasks a1 and a2 go with their list, and Work, now the first list, is selected. x1 stays,
        // because its list id "gone" is not the one deleted.
        QTest::newRow("deleting the selected list takes its tasks and selects the first")
            << u"deleteTodoList"_s << QStringList{u"inbox"_s} << QStringList{u"work:Work"_s}
            << QStringList{u"b1:Write report:medium"_s, u"b2:File taxes:medium"_s, u"x1:Left over:medium"_s} << u"work"_s
            << true << true;
        QTest::newRow("deleting another list keeps the selection")
            << u"deleteTodoList"_s << QStringList{u"work"_s} << QStringList{u"inbox:Inbox"_s}
            << QStringList{u"a1:Call Mum:medium"_s, u"a2:Pay rent:medium"_s, u"x1:Left over:medium"_s} << u"inbox"_s
            << false << true;
        // The tasks are filtered by list id even when no list has that id: x1, the fifth task,
        // goes, and the keys are written although the lists stay as they were.
        QTest::newRow("deleting a list that is not there removes its left-over tasks")
            << u"deleteTodoList"_s << QStringList{u"gone"_s} << seededLists << seededTasks.mid(0, 4) << u"inbox"_s << false
            << true;
        QTest::newRow("selecting a list writes its key only")
            << u"setActiveTodoList"_s << QStringList{u"work"_s} << seededLists << seededTasks << u"work"_s << true << false;
        // There is no shortcut for an unchanged selection.
        QTest::newRow("selecting the selected list writes its key again")
            << u"setActiveTodoList"_s << QStringList{u"inbox"_s} << seededLists << seededTasks << u"inbox"_s << true << false;
        // An unknown id is ignored; the selection and its key both stay as they were.
        QTest::newRow("selecting a list that is not there")
            << u"setActiveTodoList"_s << QStringList{u"gone"_s} << seededLists << seededTasks << u"inbox"_s << false << false;
        QTest::newRow("renaming a task trims its title")
            << u"renameTodo"_s << QStringList{u"b1"_s, u" Draft report "_s} << seededLists
            << QStringList{seededTasks[0], seededTasks[1], u"b1:Draft report:medium"_s, seededTasks[3], seededTasks[4]}
            << u"inbox"_s << false << true;
        // This differs from a list's blank name, which leaves the keys alone: the task was found,
        // so the keys are written even though its title stays.
        QTest::newRow("a blank task title keeps the old one and still writes")
            << u"renameTodo"_s << QStringList{u"b1"_s, u"  "_s} << seededLists << seededTasks << u"inbox"_s << false << true;
        QTest::newRow("changing a priority")
            << u"setTodoPriority"_s << QStringList{u"a1"_s, u"high"_s} << seededLists
            << QStringList{u"a1:Call Mum:high"_s, seededTasks[1], seededTasks[2], seededTasks[3], seededTasks[4]}
            << u"inbox"_s << false << true;
        // With no task of that id, nothing is written, unlike the blank title above.
        QTest::newRow("editing a task that is not there")
            << u"renameTodo"_s << QStringList{u"zz"_s, u"New"_s} << seededLists << seededTasks << u"inbox"_s << false << false;
        QTest::newRow("clearing done tasks of the shown list spares the others")
            << u"clearCompletedTodosIn"_s << QStringList{u"inbox"_s} << seededLists
            << QStringList{seededTasks[0], seededTasks[2], seededTasks[3], seededTasks[4]} << u"inbox"_s << false << true;
        // The seeded selection is still Inbox, yet b2 of Work goes along with a2: the argument
        // decides what is cleared, not the selection.
        QTest::newRow("clearing with no list shown clears every list")
            << u"clearCompletedTodosIn"_s << QStringList{u""_s} << seededLists
            << QStringList{seededTasks[0], seededTasks[2], seededTasks[4]} << u"inbox"_s << false << true;
    }

    void listAndTaskRules()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, tasks);
        QFETCH(QString, active);
        QFETCH(bool, activeWritten);
        QFETCH(bool, stateWritten);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        seedTodos(model);
        TodoFeature *page = model.todo();

        // The last branch takes every name not matched before it, so a new action needs its own
        // branch ahead of it.
        if (action == u"addTodoList"_s)
            page->addTodoList(arguments.at(0));
        else if (action == u"renameTodoList"_s)
            page->renameTodoList(arguments.at(0), arguments.at(1));
        else if (action == u"deleteTodoList"_s)
            page->deleteTodoList(arguments.at(0));
        else if (action == u"setActiveTodoList"_s)
            page->setActiveTodoList(arguments.at(0));
        else if (action == u"renameTodo"_s)
            page->renameTodo(arguments.at(0), arguments.at(1));
        else if (action == u"setTodoPriority"_s)
            page->setTodoPriority(arguments.at(0), arguments.at(1));
        else
            page->clearCompletedTodosIn(arguments.at(0));

        // A new list's id is fresh upper-case UUID text; "*" stands for it.
        const QList<TodoList> &shownLists = model.todo()->state()->todoLists();
        // The seed has two lists, so a third can only come from addTodoList, which puts it last.
        // For the other actions the id stays empty and the block below is skipped.
        const QString newID = shownLists.size() > 2 ? shownLists.constLast().id : QString();
        if (!newID.isEmpty()) {
            QVERIFY(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s).match(newID).hasMatch());
            QCOMPARE(model.todo()->state()->todoLists().constLast().symbol, u"list.bullet"_s);
            // Puts the real id into the expected values: "*:Work" becomes the id followed by
            // ":Work", and an expected selection of "*" becomes the id alone.
            lists.replaceInStrings(u"*:"_s, newID + u':');
            active.replace(u"*"_s, newID);
        }
        QCOMPARE(listEntries(model.todo()->state()->todoLists()), lists);
        QCOMPARE(taskEntries(model.todo()->state()->todoItems()), tasks);
        QCOMPARE(model.todo()->state()->activeTodoListID().value_or(QString()), active);
        // Compares with the mark and not with an earlier value, so writing the same selection
        // again still counts as a write. A key that was removed would count too.
        QCOMPARE(model.defaults().string(u"activeTodoListID"_s) != u"mark"_s, activeWritten);
        // An unwritten key still holds the mark, so its value is compared with the selection only
        // after a write.
        if (activeWritten)
            QCOMPARE(model.defaults().string(u"activeTodoListID"_s).value_or(QString()), active);
        // Both keys are held to the same flag: an action that stores the lists must store the
        // tasks as well, and the other way round.
        QCOMPARE(model.defaults().string(u"todoLists"_s) != u"mark"_s, stateWritten);
        QCOMPARE(model.defaults().string(u"todoItems"_s) != u"mark"_s, stateWritten);
    }

    void theLastListStays()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        seedTodos(model);
        // Leaves Inbox as the only list, while all five seeded tasks stay in place.
        model.todo()->state()->setTodoLists({TodoList{.id = u"inbox"_s, .name = u"Inbox"_s, .symbol = u"tray"_s}});
        model.todo()->deleteTodoList(u"inbox"_s);
        QCOMPARE(model.todo()->state()->todoLists().size(), 1);
        // The refusal covers the tasks too: a1 and a2 belong to Inbox and would have gone with it.
        QCOMPARE(model.todo()->state()->todoItems().size(), 5);
        // The mark is still there, so the action stopped before storing anything.
        QCOMPARE(model.defaults().string(u"todoItems"_s), u"mark"_s);
    }

    void dueDateHasThreeStates()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        seedTodos(model);
        // The due date is an optional inside an optional: the outer one says whether to change it,
        // the inner one what to change it to. Here both are set, so the task gets the date.
        model.todo()->updateTodo(u"a1"_s, std::nullopt, std::nullopt, std::optional<QDateTime>(todoAt(3, 12)));
        QCOMPARE(model.todo()->state()->todoItems().constFirst().dueDate, todoAt(3, 12));
        // An empty outer optional leaves the date alone while the priority changes.
        model.todo()->updateTodo(u"a1"_s, std::nullopt, TodoPriority::low, std::nullopt);
        QCOMPARE(model.todo()->state()->todoItems().constFirst().dueDate, todoAt(3, 12));
        QCOMPARE(model.todo()->state()->todoItems().constFirst().priority, TodoPriority::low);
        // Building in place sets the outer optional around an empty inner one, which clears the
        // date. A plain std::nullopt would mean "leave it alone", as in the call before.
        model.todo()->updateTodo(u"a1"_s, std::nullopt, std::nullopt,
                                 std::optional<std::optional<QDateTime>>(std::in_place, std::nullopt));
        QCOMPARE(model.todo()->state()->todoItems().constFirst().dueDate, std::nullopt);
    }

    void addedTaskGoesToTheSelectedList()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        seedTodos(model);
        // Selects a list other than the seed's, so a task put into the first list by default would
        // be noticed.
        model.todo()->state()->setActiveTodoListID(u"work"_s);
        model.todo()->addTodoTask(u"  Book flights "_s, u"high"_s, todoAt(4, 18, 30));
        // A new task goes to the end, behind the five seeded ones.
        const TodoItem added = model.todo()->state()->todoItems().constLast();
        QCOMPARE(added.title, u"Book flights"_s);
        QCOMPARE(added.listID, u"work"_s);
        QCOMPARE(added.priority, TodoPriority::high);
        QCOMPARE(added.dueDate, todoAt(4, 18, 30));
        // A blank title adds nothing.
        model.todo()->addTodoTask(u"   "_s, u"low"_s, todoAt(4, 18));
        // Five seeded tasks and the one added above; the blank title made no seventh.
        QCOMPARE(model.todo()->state()->todoItems().size(), 6);
    }

    void shownTasks_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        // The open tasks run from 1 March 09:00 and 15:00 to 2 March, with the undated t5 behind
        // them. The done ones follow, again by due date: t4 of 28 February, then t6 of 1 March.
        QTest::newRow("all: open first by due date, undated last, then done")
            << u""_s << u"All"_s << QStringList{u"t1"_s, u"t2"_s, u"t3"_s, u"t5"_s, u"t4"_s, u"t6"_s};
        // t6 is due today as well but is done, so this filter leaves it out.
        QTest::newRow("today includes the task due earlier today")
            << u""_s << u"Today"_s << QStringList{u"t1"_s, u"t2"_s};
        QTest::newRow("overdue") << u""_s << u"Overdue"_s << QStringList{u"t1"_s};
        QTest::newRow("done by due date") << u""_s << u"Done"_s << QStringList{u"t4"_s, u"t6"_s};
        QTest::newRow("lower-case search finds a capitalised word") << u"milk"_s << u"All"_s << QStringList{u"t2"_s};
        QTest::newRow("upper-case search") << u"CALL"_s << u"All"_s << QStringList{u"t1"_s};
        // A search of blanks counts as no search, but any other text is not trimmed, as the next
        // two rows show.
        QTest::newRow("a search of spaces filters nothing")
            << u"   "_s << u"All"_s << QStringList{u"t1"_s, u"t2"_s, u"t3"_s, u"t5"_s, u"t4"_s, u"t6"_s};
        QTest::newRow("a leading space is searched as typed") << u" bike"_s << u"All"_s << QStringList{u"t6"_s};
        // "Fix bike" has a space before "bike" and none after it, so the search above finds the
        // title and this one does not.
        QTest::newRow("a trailing space misses the title's last word") << u"bike "_s << u"All"_s << QStringList{};
        // Both conditions must hold: of the done tasks, "Pay rent" has an "r" and "Fix bike" has
        // none.
        QTest::newRow("search and filter together") << u"r"_s << u"Done"_s << QStringList{u"t4"_s};
    }

    void shownTasks()
    {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        const QList<TodoItem> tasks = TodoEditorTexts::filtered(dayTasks(), search, filter, todoAt(1, 10), QTimeZone::utc());
        QCOMPARE(taskIDs(tasks), shown);
    }

    void counterChips()
    {
        // Open 4 (6 less 2 done), today 1 (only the task due later today), overdue 1, done 2.
        QCOMPARE(TodoEditorTexts::chipCounts(dayTasks(), todoAt(1, 10), QTimeZone::utc()), (QList<int>{4, 1, 1, 2}));
        // With no tasks there are still four counts, all zero, so there is one for each chip.
        QCOMPARE(TodoEditorTexts::chipCounts({}, todoAt(1, 10), QTimeZone::utc()), (QList<int>{0, 0, 0, 0}));
        // The first filter is "All" although the first count covers open tasks only: it shows six
        // of the day's tasks where the chip says 4.
        QCOMPARE(TodoEditorTexts::chipFilters().constFirst(), u"All"_s);
        QCOMPARE(TodoEditorTexts::clearDoneTip(3), u"Delete 3 completed tasks"_s);
        QCOMPARE(TodoEditorTexts::chipAccessibleName(u"Open"_s, 7), u"Open, 7 tasks"_s);
        // Only the open chip takes the deck accent; only a low priority the secondary text colour.
        QCOMPARE((QList<bool>{TodoEditorTexts::chipTakesAccent(0), TodoEditorTexts::chipTakesAccent(1),
                              TodoEditorTexts::chipTakesAccent(2), TodoEditorTexts::chipTakesAccent(3)}),
                 (QList<bool>{true, false, false, false}));
        QVERIFY(TodoEditorTexts::priorityTintIsSecondary(u"low"_s));
        QVERIFY(!TodoEditorTexts::priorityTintIsSecondary(u"high"_s));
    }

    void pageTasksFollowTheSelectedList()
    {
        const QList<TodoItem> all{todoTask(u"a"_s, u"A"_s, u"inbox"_s), todoTask(u"b"_s, u"B"_s, u"work"_s)};
        QCOMPARE(taskIDs(TodoEditorTexts::pageTasks(all, u"work"_s)), QStringList{u"b"_s});
        // Without a selection the page holds the tasks of every list.
        QCOMPARE(taskIDs(TodoEditorTexts::pageTasks(all, std::nullopt)), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(TodoEditorTexts::clearedListID(std::nullopt), QString());
        QCOMPARE(TodoEditorTexts::clearedListID(u"work"_s), u"work"_s);
    }

    // The section's view model follows the feature's tasks and selection, the search and the filter.
    void editorModelFollowsTheFeature()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        seedTodos(model);
        TodoEditorModel editor;
        // The editor is bound once; everything below reaches it through the feature or its own
        // setters. It is declared after the model under test and so is destroyed first.
        editor.setTodo(model.todo());
        QCOMPARE(taskIDs(editor.pageTasks()), (QStringList{u"a1"_s, u"a2"_s}));
        // In the order open, today, overdue, done: a1 is open and a2 done, and neither has a due
        // date, so the middle two are zero.
        QCOMPARE(editor.counts(), (QList<int>{1, 0, 0, 1}));
        QCOMPARE(editor.clearedListID(), u"inbox"_s);

        model.todo()->setActiveTodoList(u"work"_s);
        QCOMPARE(taskIDs(editor.pageTasks()), (QStringList{u"b1"_s, u"b2"_s}));
        QCOMPARE(editor.clearedListID(), u"work"_s);
        editor.setSearch(u"report"_s);
        QCOMPARE(taskIDs(editor.shownTasks()), QStringList{u"b1"_s});
        // The counts stay those of the whole page.
        QCOMPARE(editor.counts(), (QList<int>{1, 0, 0, 1}));
        // The search has to be cleared first, since it works together with the filter: "report" is
        // not in "File taxes", so b2 would not show.
        editor.setSearch(QString());
        editor.setFilter(u"Done"_s);
        QCOMPARE(taskIDs(editor.shownTasks()), QStringList{u"b2"_s});
        model.todo()->toggleTodo(u"b1"_s);
        QStringList done = taskIDs(editor.shownTasks());
        // b1 and b2 are both undated and share a creation time, so only which tasks show is
        // checked, not their order.
        done.sort();
        QCOMPARE(done, (QStringList{u"b1"_s, u"b2"_s}));
        QCOMPARE(editor.counts(), (QList<int>{0, 0, 0, 2}));

        model.todo()->state()->setActiveTodoListID(std::nullopt);
        // All five seeded tasks, including x1, whose list does not exist and which the two list
        // pages above did not show.
        QCOMPARE(editor.pageTasks().size(), 5);
        QCOMPARE(editor.clearedListID(), QString());
    }
};

} // namespace TodoSettingsActionsTest

QTEST_MAIN(TodoSettingsActionsTest::tst_TodoSettingsActions)
#include "tst_TodoSettingsActions.moc"
