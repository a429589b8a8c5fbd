#include "TodoCardLogic.h"

#include "CorvaneModels/Information/TodoStore.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtCore/QVariantMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TodoCardShown TodoCardLogic::shown(const QList<TodoItem> &items, const QList<TodoList> &lists,
                                   const std::optional<QString> &activeID)
{
    const std::optional<TodoList> list = TodoStore::activeList(lists, activeID);
    return {.hasList = list.has_value(), .list = list.value_or(TodoList()), .tasks = TodoStore::shown(items, lists, activeID)};
}

TodoCardShown TodoCardLogic::shown(TodoState *todo)
{
    if (!todo)
        return {};
    return shown(todo->todoItems(), todo->todoLists(), todo->activeTodoListID());
}

QStringList TodoCardLogic::listNames(const QList<TodoList> &lists)
{
    QStringList names;
    names.reserve(lists.size());
    for (const TodoList &list : lists)
        names.append(list.name);
    return names;
}

int TodoCardLogic::listIndex(const QList<TodoList> &lists, const QString &listID)
{
    const auto found = std::find_if(lists.cbegin(), lists.cend(), [&listID](const TodoList &list) { return list.id == listID; });
    // The distance from the start is the index; if an id occurs twice, the first position wins.
    return found == lists.cend() ? -1 : int(found - lists.cbegin());
}

QString TodoCardLogic::listIDAt(TodoState *todo, int index)
{
    return listIDAt(todo ? todo->todoLists() : QList<TodoList>(), index);
}

QString TodoCardLogic::listIDAt(const QList<TodoList> &lists, int index)
{
    // The range test must come before at(), which requires a valid index; -1, as listIndex()
    // returns for no match, gives an empty id.
    return index >= 0 && index < lists.size() ? lists.at(index).id : QString();
}

TodoStats TodoCardLogic::counts(const TodoCardShown &shown, const QDateTime &now)
{
    return counts(shown.tasks, now);
}

TodoStats TodoCardLogic::counts(const QList<TodoItem> &tasks, const QDateTime &now)
{
    return counts(tasks, now, QTimeZone::systemTimeZone());
}

TodoStats TodoCardLogic::counts(const QList<TodoItem> &tasks, const QDateTime &now, const QTimeZone &zone)
{
    return TodoStore::stats(tasks, now, zone);
}

double TodoCardLogic::fraction(int done, int total)
{
    // Both counts become double first, since integer division would turn 1 of 3 into 0. The test
    // on total prevents a division by zero.
    return total > 0 ? double(done) / double(total) : 0;
}

QString TodoCardLogic::ringLabel(int done, int total)
{
    // No tasks is kept apart from 0 percent. With tasks, 1 of 8 is 12.5 and shows as "13".
    if (total == 0)
        return u"\u2013"_s;
    // std::round rounds halves away from zero.
    return QString::number(qint64(std::round(fraction(done, total) * 100)));
}

QString TodoCardLogic::stripTitle(int total)
{
    return total != 0 ? tr("TODAY'S PROGRESS") : tr("YOUR NEXT TASK");
}

QString TodoCardLogic::stripSummary(int done, int total)
{
    if (total == 0)
        return tr("Start with one small win");
    // The remainder is held at 0, so 3 done of 2 reads "0 left" and not "-1 left".
    return tr("%1 complete · %2 left").arg(done).arg(std::max(total - done, 0));
}

QString TodoCardLogic::stripChip(const TodoStats &counts)
{
    // There is one chip, so overdue tasks hide today's: 2 overdue and 3 today gives "2 overdue".
    if (counts.overdue >= 1)
        return tr("%1 overdue").arg(counts.overdue);
    if (counts.today >= 1)
        return tr("%1 today").arg(counts.today);
    return {};
}

QString TodoCardLogic::clearTitle(int done)
{
    return done == 1 ? tr("Clear %1 completed task?").arg(done) : tr("Clear %1 completed tasks?").arg(done);
}

QString TodoCardLogic::dueText(const TodoItem &task, const QDateTime &now)
{
    return dueText(task, now, QLocale(), QTimeZone::systemTimeZone());
}

QString TodoCardLogic::dueText(const TodoItem &task, const QDateTime &now, const QLocale &locale, const QTimeZone &zone)
{
    if (!task.dueDate)
        return {};
    if (TodoStore::isOverdue(task, now))
        return tr("Overdue");
    // The zone decides the day: 23:30 UTC on May 3 is already May 4 two hours further east.
    return locale.toString(task.dueDate->toTimeZone(zone), u"MMM d"_s);
}

bool TodoCardLogic::isOverdue(const TodoItem &task, const QDateTime &now)
{
    return TodoStore::isOverdue(task, now);
}

bool TodoCardLogic::isHighPriority(const TodoItem &task)
{
    return task.priority == TodoPriority::high;
}

QStringList TodoCardLogic::ids(const QList<TodoItem> &tasks)
{
    QStringList list;
    list.reserve(tasks.size());
    for (const TodoItem &task : tasks)
        list.append(task.id);
    return list;
}

QString TodoCardLogic::addedTask(const QStringList &before, const QList<TodoItem> &tasks)
{
    for (const TodoItem &task : tasks) {
        // With several new tasks, the first in the order of `tasks` is returned.
        if (!before.contains(task.id))
            return task.id;
    }
    return {};
}

#include "moc_TodoCardLogic.cpp"
#include "moc_TodoCardShown.cpp"
