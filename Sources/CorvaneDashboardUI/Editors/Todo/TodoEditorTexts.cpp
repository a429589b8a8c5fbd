/*
 * Decides which tasks the section shows and supplies the texts, tints and choices around them. A
 * page is first narrowed to the selected list, then filtered and sorted for display, while the
 * chip counts are taken from the page itself. Overloads taking the state unwrap it, with null
 * giving an empty result, and those without a zone use the system's. Nothing is stored here, so
 * results follow from the arguments, the clock value passed in, the system zone and the
 * translations.
 */
#include "TodoEditorTexts.h"

#include "CorvaneModels/Information/TodoPriority.h"
#include "CorvaneModels/Information/TodoStore.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<TodoItem> TodoEditorTexts::pageTasks(const QList<TodoItem> &all, const std::optional<QString> &activeListID)
{
    // An absent id and an empty one both come out empty here, and so both ask the store for every
    // list.
    const QString id = clearedListID(activeListID);
    return TodoStore::items(all, id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

QList<TodoItem> TodoEditorTexts::pageTasks(TodoState *todo)
{
    if (!todo)
        return {};
    return pageTasks(todo->todoItems(), todo->activeTodoListID());
}

QStringList TodoEditorTexts::filters()
{
    return {u"All"_s, u"Today"_s, u"Overdue"_s, u"Done"_s};
}

QList<TodoItem> TodoEditorTexts::filtered(const QList<TodoItem> &tasks, const QString &search, const QString &filter,
                                          const QDateTime &now)
{
    return filtered(tasks, search, filter, now, QTimeZone::systemTimeZone());
}

QList<TodoItem> TodoEditorTexts::filtered(const QList<TodoItem> &tasks, const QString &search, const QString &filter,
                                          const QDateTime &now, const QTimeZone &zone)
{
    // The search text is matched as typed: a trailing space finds only titles with that space.
    const bool searching = !search.trimmed().isEmpty();
    QList<TodoItem> shown;
    shown.reserve(tasks.size());
    for (const TodoItem &task : tasks) {
        if (searching && !task.title.contains(search, Qt::CaseInsensitive))
            continue;
        // The filters match by exact raw name. "All" has no test of its own, so it and any unknown
        // name keep whatever passed the search.
        if (filter == u"Today"_s && !TodoStore::isDueToday(task, now, zone))
            continue;
        // Takes no zone, unlike the test for today: being overdue is judged against the moment
        // `now`, not against a day's bounds.
        if (filter == u"Overdue"_s && !TodoStore::isOverdue(task, now))
            continue;
        if (filter == u"Done"_s && !task.isDone)
            continue;
        shown.append(task);
    }
    return TodoStore::sorted(std::move(shown));
}

QStringList TodoEditorTexts::chipTitles()
{
    return {tr("Open"), tr("Today"), tr("Overdue"), tr("Done")};
}

QStringList TodoEditorTexts::chipFilters()
{
    // Chips are matched by position: entry i here belongs with entry i of chipTitles(),
    // chipTints() and chipCounts(), so a chip added or moved must change in all four.
    return {u"All"_s, u"Today"_s, u"Overdue"_s, u"Done"_s};
}

QStringList TodoEditorTexts::chipTints()
{
    return {u"accent"_s, u"blue"_s, u"red"_s, u"green"_s};
}

bool TodoEditorTexts::chipTakesAccent(int index)
{
    // value() gives an empty string for an index out of range, so -1 or 4 answers false instead of
    // failing.
    return chipTints().value(index) == u"accent"_s;
}

QList<int> TodoEditorTexts::chipCounts(const QList<TodoItem> &tasks, const QDateTime &now)
{
    return chipCounts(tasks, now, QTimeZone::systemTimeZone());
}

QList<int> TodoEditorTexts::chipCounts(const QList<TodoItem> &tasks, const QDateTime &now, const QTimeZone &zone)
{
    const TodoStats stats = TodoStore::stats(tasks, now, zone);
    // With 10 tasks of which 3 are done, the first chip shows 7. The lower bound keeps a negative
    // number off the chip.
    return {std::max(stats.total - stats.done, 0), stats.today, stats.overdue, stats.done};
}

QString TodoEditorTexts::chipAccessibleName(const QString &title, int count)
{
    return tr("%1, %2 tasks").arg(title).arg(count);
}

QString TodoEditorTexts::clearDoneTip(int done)
{
    return tr("Delete %1 completed tasks").arg(done);
}

QStringList TodoEditorTexts::priorities()
{
    return {u"low"_s, u"medium"_s, u"high"_s};
}

QString TodoEditorTexts::priorityTitle(const QString &priority)
{
    const std::optional<TodoPriority> value = fromRaw<TodoPriority>(priority);
    // A raw value that names no priority gives an empty title.
    return value ? title(*value) : QString();
}

QStringList TodoEditorTexts::priorityTitles()
{
    QStringList titles;
    // Built from priorities(), so an index into the titles picks the same entry in the raw values.
    for (const QString &priority : priorities())
        titles.append(priorityTitle(priority));
    return titles;
}

QString TodoEditorTexts::prioritySymbol(const QString &priority)
{
    const std::optional<TodoPriority> value = fromRaw<TodoPriority>(priority);
    return value ? symbol(*value) : QString();
}

QList<SettingsChoice> TodoEditorTexts::priorityOptions()
{
    QList<SettingsChoice> options;
    for (const QString &priority : priorities())
        options.append({priority, priorityTitle(priority)});
    return options;
}

QList<SettingsChoice> TodoEditorTexts::listOptions(TodoState *todo)
{
    return listOptions(todo ? todo->todoLists() : QList<TodoList>());
}

QString TodoEditorTexts::activeListID(TodoState *todo)
{
    if (!todo)
        return {};
    return activeListID(todo->todoLists(), todo->activeTodoListID());
}

QList<SettingsChoice> TodoEditorTexts::listOptions(const QList<TodoList> &lists)
{
    QList<SettingsChoice> options;
    options.reserve(lists.size());
    for (const TodoList &list : lists)
        options.append({list.id, list.name});
    return options;
}

QString TodoEditorTexts::priorityTint(const QString &priority)
{
    // An unknown raw value is tinted as medium, though its title and symbol stay empty.
    switch (fromRaw<TodoPriority>(priority).value_or(TodoPriority::medium)) {
    case TodoPriority::low:
        return u"secondary"_s;
    case TodoPriority::medium:
        return u"blue"_s;
    case TodoPriority::high:
        return u"orange"_s;
    }
    // Reached only by a value outside the three cases. Without a default label, the compiler can
    // warn when a new priority is left out of the switch.
    return u"blue"_s;
}

bool TodoEditorTexts::priorityTintIsSecondary(const QString &priority)
{
    return priorityTint(priority) == u"secondary"_s;
}

bool TodoEditorTexts::isOverdue(const TodoItem &task, const QDateTime &now)
{
    // The same test the "Overdue" filter uses, so a row drawn in red is also one that filter
    // keeps.
    return TodoStore::isOverdue(task, now);
}

QString TodoEditorTexts::listName(TodoState *todo, const QString &listID)
{
    return listName(todo ? todo->todoLists() : QList<TodoList>(), listID);
}

QString TodoEditorTexts::listName(const QList<TodoList> &lists, const QString &listID)
{
    const auto list = std::find_if(lists.cbegin(), lists.cend(), [&listID](const TodoList &entry) { return entry.id == listID; });
    return list == lists.cend() ? QString() : list->name;
}

int TodoEditorTexts::listIndex(const QList<TodoList> &lists, const QString &listID)
{
    const auto list = std::find_if(lists.cbegin(), lists.cend(), [&listID](const TodoList &entry) { return entry.id == listID; });
    // The distance from the start is the index; if an id occurs twice, the first one wins.
    return list == lists.cend() ? -1 : int(list - lists.cbegin());
}

QString TodoEditorTexts::activeListID(const QList<TodoList> &lists, const std::optional<QString> &activeListID)
{
    const QString selected = clearedListID(activeListID);
    // An empty id is passed on as no selection, so the store is not asked to look for a list with
    // an empty id.
    const std::optional<TodoList> list =
        TodoStore::activeList(lists, selected.isEmpty() ? std::nullopt : std::optional<QString>(selected));
    return list ? list->id : QString();
}

QDateTime TodoEditorTexts::endOfToday(const QDateTime &now)
{
    return endOfToday(now, QTimeZone::systemTimeZone());
}

QDateTime TodoEditorTexts::endOfToday(const QDateTime &now, const QTimeZone &zone)
{
    // The date is taken after the move to `zone`. At 23:30 UTC on 1 March, a zone one hour ahead
    // is already on 2 March, so the result is 23:59 on 2 March there.
    return QDateTime(now.toTimeZone(zone).date(), QTime(23, 59), zone);
}

QString TodoEditorTexts::clearedListID(const std::optional<QString> &activeListID)
{
    return activeListID.value_or(QString());
}

#include "moc_TodoEditorTexts.cpp"
