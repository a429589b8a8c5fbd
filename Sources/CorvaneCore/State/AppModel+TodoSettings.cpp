// The to-do settings page: adding, renaming, deleting and selecting lists, editing one task,
// and clearing the done tasks of the list the page shows.
#include "AppModel.h"

#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

// Adds a list under a fresh id and makes it the active one. A blank name adds nothing; a name
// already in use is accepted, since lists are told apart by id.
void AppModel::addTodoList(const QString &name)
{
    trace("addTodoList"_L1);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QList<TodoList> lists = todoLists();
    lists.append(TodoList{.id = id, .name = trimmed, .symbol = u"list.bullet"_s});
    setTodoLists(lists);
    // A new list is where the next tasks go.
    setActiveTodoListID(id);
    defaults().set(u"activeTodoListID"_s, id);
    persistTodos();
}

// Changes a copy of the lists and sets it back as a whole. A blank name or an unknown id leaves
// everything as it was and saves nothing.
void AppModel::renameTodoList(const QString &id, const QString &name)
{
    trace("renameTodoList"_L1);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    QList<TodoList> lists = todoLists();
    const auto list = std::find_if(lists.begin(), lists.end(), [&id](const TodoList &entry) { return entry.id == id; });
    if (list == lists.end())
        return;
    list->name = trimmed;
    setTodoLists(lists);
    persistTodos();
}

// Removes the list together with its tasks. If it was the active one, the first remaining list
// takes over, both in the state and in the settings.
void AppModel::deleteTodoList(const QString &id)
{
    trace("deleteTodoList"_L1);
    // The last list stays: tasks always have somewhere to go.
    if (todoLists().size() < 2)
        return;
    QList<TodoList> lists = todoLists();
    lists.removeIf([&id](const TodoList &list) { return list.id == id; });
    setTodoLists(lists);
    // Also tasks an earlier list of that id left behind.
    editTodoItems([&id](QList<TodoItem> &items) { items.removeIf([&id](const TodoItem &item) { return item.listID == id; }); });
    if (activeTodoListID() == id) {
        // More than one list can go at once if they share the id, so even with two lists at the
        // start none may be left. The stored choice is then removed rather than left pointing at a
        // missing list.
        if (lists.isEmpty()) {
            setActiveTodoListID(std::nullopt);
            defaults().remove(u"activeTodoListID"_s);
        } else {
            setActiveTodoListID(lists.constFirst().id);
            defaults().set(u"activeTodoListID"_s, lists.constFirst().id);
        }
    }
    persistTodos();
}

// Accepts only the id of an existing list, so the active id can't be set to one without a list.
// The lists themselves don't change, so only the setting is written.
void AppModel::setActiveTodoList(const QString &id)
{
    trace("setActiveTodoList"_L1);
    const QList<TodoList> &lists = todoLists();
    if (std::none_of(lists.cbegin(), lists.cend(), [&id](const TodoList &list) { return list.id == id; }))
        return;
    setActiveTodoListID(id);
    defaults().set(u"activeTodoListID"_s, id);
}

// Changes only what is passed. The due date has two levels: an empty outer optional leaves the
// date alone, while a set outer one holding an empty inner one clears it.
void AppModel::updateTodo(const QString &id, const std::optional<QString> &title, std::optional<TodoPriority> priority,
                          const std::optional<std::optional<QDateTime>> &dueDate)
{
    trace("updateTodo"_L1);
    const QList<TodoItem> &items = todoItems();
    const auto found = std::find_if(items.cbegin(), items.cend(), [&id](const TodoItem &item) { return item.id == id; });
    if (found == items.cend())
        return;
    // The position is kept instead of the iterator, because the edit works on its own mutable
    // list, where an iterator into the read-only one need not be valid.
    const qsizetype index = found - items.cbegin();
    // A missing title becomes an empty string here, so it is treated like a blank one below.
    const QString trimmed = title.value_or(QString()).trimmed();
    editTodoItems([&](QList<TodoItem> &all) {
        TodoItem &item = all[index];
        // A blank title keeps the old one; the other changes still apply.
        if (!trimmed.isEmpty())
            item.title = trimmed;
        if (priority)
            item.priority = *priority;
        if (dueDate)
            item.dueDate = *dueDate;
    });
    persistTodos();
}

void AppModel::renameTodo(const QString &id, const QString &title)
{
    updateTodo(id, title, std::nullopt, std::nullopt);
}

// A priority text that matches no known value is ignored, and the task keeps the one it has.
void AppModel::setTodoPriority(const QString &id, const QString &priority)
{
    if (const std::optional<TodoPriority> chosen = fromRaw<TodoPriority>(priority))
        updateTodo(id, std::nullopt, chosen, std::nullopt);
}

// Unlike setTodoPriority, an unknown priority text falls back to medium here, since a new task has
// none to keep. An invalid date means no due date.
void AppModel::addTodoTask(const QString &title, const QString &priority, const QDateTime &dueDate)
{
    trace("addTodoTask"_L1);
    addTodo(title, std::nullopt, fromRaw<TodoPriority>(priority).value_or(TodoPriority::medium),
            dueDate.isValid() ? std::optional<QDateTime>(dueDate) : std::nullopt);
}

// An empty listID stands for all lists. With nothing to clear it returns before editing, so no
// save is made.
void AppModel::clearCompletedTodosIn(const QString &listID)
{
    trace("clearCompletedTodosIn"_L1);
    // Only the tasks the page counted: other lists' done tasks are not on screen.
    const auto clears = [&listID](const TodoItem &item) { return item.isDone && (listID.isEmpty() || item.listID == listID); };
    if (std::none_of(todoItems().cbegin(), todoItems().cend(), clears))
        return;
    editTodoItems([&clears](QList<TodoItem> &items) { items.removeIf(clears); });
    persistTodos();
}
