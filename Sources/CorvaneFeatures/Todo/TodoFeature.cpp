// The to-do lists and tasks, written to the settings as a whole after every change.
#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Information/TodoStore.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Stored settings of the feature: the lists and the tasks as JSON data, the selection as text.

bool hasList(const QList<TodoList> &lists, const QString &id)
{
    return std::any_of(lists.cbegin(), lists.cend(), [&id](const TodoList &list) { return list.id == id; });
}

// A random UUID in upper case without braces, in the form 8-4-4-4-12. Ids are compared as exact
// text, so the case matters.
QString freshID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

TodoFeature::TodoFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new TodoState(this))
{
}

// Lists that are absent or unreadable are replaced by a single Inbox, while a stored empty list
// stays empty. The lists are set before the selection is read, because the selection is checked
// against them.
void TodoFeature::load(const SettingsReader &read)
{
    // One bad element makes a whole list unreadable: a copy is kept before the user starts over.
    m_state->setTodoLists(read.decodedKeepingUnreadable(SettingKeys::todoLists)
                              .value_or(QList<TodoList>{{.id = u"inbox"_s, .name = u"Inbox"_s, .symbol = u"tray"_s}}));
    m_state->setTodoItems(read.decodedKeepingUnreadable(SettingKeys::todoItems).value_or(QList<TodoItem>()));
    // An active list that is gone gives way to the first list; not stored.
    std::optional<QString> activeList = read.optionalText(SettingKeys::activeTodoListID);
    const QList<TodoList> &lists = m_state->todoLists();
    // With lists A and B and a stored selection C, A becomes active. With no lists at all nothing
    // is active, and a missing selection stays missing.
    if (activeList && !hasList(lists, *activeList))
        activeList = lists.isEmpty() ? std::nullopt : std::optional<QString>(lists.constFirst().id);
    m_state->setActiveTodoListID(activeList);
}

std::optional<TodoList> TodoFeature::activeTodoList() const
{
    return TodoStore::activeList(m_state->todoLists(), m_state->activeTodoListID());
}

// Without a list id the active list's id is used; the filtering and the order are both left to the
// store.
QList<TodoItem> TodoFeature::todoItems(const std::optional<QString> &listID) const
{
    return TodoStore::sorted(TodoStore::items(m_state->todoItems(), listID ? listID : m_state->activeTodoListID()));
}

// Returns -1 for an unknown id, which callers must check before indexing. The position holds only
// until the tasks are next changed, so it is looked up afresh for each operation.
qsizetype TodoFeature::indexOf(const QString &id) const
{
    const QList<TodoItem> &items = m_state->todoItems();
    const auto found = std::find_if(items.cbegin(), items.cend(), [&id](const TodoItem &item) { return item.id == id; });
    return found == items.cend() ? -1 : found - items.cbegin();
}

// Changes the state and the settings together. No selection removes the stored key rather than
// writing an empty text, so the next start reads it as absent and not as a list that is gone.
void TodoFeature::storeActiveList(const std::optional<QString> &id)
{
    m_state->setActiveTodoListID(id);
    if (id)
        m_context.settings.set(SettingKeys::activeTodoListID, *id);
    else
        m_context.settings.remove(SettingKeys::activeTodoListID);
}

// Called after the state was edited, as it writes what the state holds at that moment. The
// selection is not included; storeActiveList() writes that.
void TodoFeature::persistTodos()
{
    // Each key on its own: a list that cannot be encoded does not hold back the other.
    const QByteArray lists = Json::encodeBytes(m_state->todoLists());
    // No bytes means the encoding failed; the value stored before is then kept instead of being
    // overwritten with nothing.
    if (!lists.isEmpty())
        m_context.settings.set(SettingKeys::todoLists, lists);
    const QByteArray items = Json::encodeBytes(m_state->todoItems());
    if (!items.isEmpty())
        m_context.settings.set(SettingKeys::todoItems, items);
}

void TodoFeature::addTodo(const QString &title, const std::optional<QString> &listID, TodoPriority priority,
                          const std::optional<QDateTime> &dueDate)
{
    m_context.traceOperation("addTodo"_L1);
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return;
    // The list is chosen in order: the one given, the active one, the first one, and finally the
    // id of the default Inbox. With no id given, B active and lists A and B, the task goes to B;
    // with nothing active it goes to A.
    QString list = u"inbox"_s;
    if (listID)
        list = *listID;
    else if (m_state->activeTodoListID())
        list = *m_state->activeTodoListID();
    else if (!m_state->todoLists().isEmpty())
        list = m_state->todoLists().constFirst().id;
    TodoItem item{.id = freshID(),
                  .title = trimmed,
                  .notes = std::nullopt,
                  .dueDate = dueDate,
                  .priority = priority,
                  .listID = list,
                  .isDone = false,
                  .createdAt = m_context.now(),
                  .completedAt = std::nullopt};
    // The task is moved into the list, so it must not be used after this line.
    m_state->editTodoItems([&item](QList<TodoItem> &items) { items.append(std::move(item)); });
    persistTodos();
}

void TodoFeature::toggleTodo(const QString &id)
{
    m_context.traceOperation("toggleTodo"_L1);
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const QDateTime at = m_context.now();
    m_state->editTodoItems([index, &at](QList<TodoItem> &all) {
        TodoItem &item = all[index];
        item.isDone = !item.isDone;
        // The completion time follows the done flag: ticking sets it to now, and unticking clears
        // it, so a task that is open again carries no old time.
        item.completedAt = item.isDone ? std::optional<QDateTime>(at) : std::nullopt;
    });
    persistTodos();
}

void TodoFeature::deleteTodo(const QString &id)
{
    m_context.traceOperation("deleteTodo"_L1);
    m_state->editTodoItems([&id](QList<TodoItem> &items) { items.removeIf([&id](const TodoItem &item) { return item.id == id; }); });
    persistTodos();
}

// Clears done tasks in every list, whichever is active. Nothing is edited or written when no task
// is done.
void TodoFeature::clearCompletedTodos()
{
    m_context.traceOperation("clearCompletedTodos"_L1);
    const auto done = [](const TodoItem &item) { return item.isDone; };
    const QList<TodoItem> &items = m_state->todoItems();
    if (std::none_of(items.cbegin(), items.cend(), done))
        return;
    m_state->editTodoItems([&done](QList<TodoItem> &all) { all.removeIf(done); });
    persistTodos();
}

void TodoFeature::moveTodo(const QString &id, const QString &listID)
{
    m_context.traceOperation("moveTodo"_L1);
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // Only the task's list id changes; its place in the stored order, its done flag and its dates
    // stay.
    m_state->editTodoItems([index, &listID](QList<TodoItem> &all) { all[index].listID = listID; });
    persistTodos();
}

void TodoFeature::addActiveListTodo(const QString &title)
{
    m_context.traceOperation("addActiveListTodo"_L1);
    const std::optional<TodoList> list = activeTodoList();
    // When the store finds no active list, no id is passed and addTodo() makes its own choice of
    // list. Blank titles are turned away there too.
    addTodo(title, list ? std::optional<QString>(list->id) : std::nullopt);
}

void TodoFeature::clearActiveListCompletedTodos()
{
    m_context.traceOperation("clearActiveListCompletedTodos"_L1);
    // Only what the card counted in its confirmation: the done tasks of the list it shows.
    QSet<QString> done;
    // The ids are gathered before the edit, because what is shown is worked out from the same
    // tasks the edit changes. The removal then goes by id alone.
    for (const TodoItem &item : TodoStore::shown(m_state->todoItems(), m_state->todoLists(), m_state->activeTodoListID())) {
        if (item.isDone)
            done.insert(item.id);
    }
    if (done.isEmpty())
        return;
    m_state->editTodoItems([&done](QList<TodoItem> &items) { items.removeIf([&done](const TodoItem &item) { return done.contains(item.id); }); });
    persistTodos();
}

void TodoFeature::addTodoList(const QString &name)
{
    m_context.traceOperation("addTodoList"_L1);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString id = freshID();
    // Appended before it is made active, so the selection never names a list the state does not
    // hold yet. Names are not compared, so two lists may share one; the id tells them apart.
    m_state->editTodoLists([&](QList<TodoList> &lists) { lists.append(TodoList{.id = id, .name = trimmed, .symbol = u"list.bullet"_s}); });
    // A new list is where the next tasks go.
    storeActiveList(id);
    persistTodos();
}

void TodoFeature::renameTodoList(const QString &id, const QString &name)
{
    m_context.traceOperation("renameTodoList"_L1);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    // Works on a copy, so an unknown id leaves the state untouched and a found one is put back in
    // a single step.
    QList<TodoList> lists = m_state->todoLists();
    const auto list = std::find_if(lists.begin(), lists.end(), [&id](const TodoList &entry) { return entry.id == id; });
    if (list == lists.end())
        return;
    list->name = trimmed;
    m_state->setTodoLists(lists);
    persistTodos();
}

void TodoFeature::deleteTodoList(const QString &id)
{
    m_context.traceOperation("deleteTodoList"_L1);
    // The last list stays: tasks always have somewhere to go.
    if (m_state->todoLists().size() < 2)
        return;
    QList<TodoList> lists = m_state->todoLists();
    lists.removeIf([&id](const TodoList &list) { return list.id == id; });
    // The shortened lists are set before the selection moves on, so the new active list is taken
    // from those that remain. Deleting active A from A and B also removes A's tasks and makes B
    // active; deleting B leaves the selection at A.
    m_state->setTodoLists(lists);
    // Also tasks an earlier list of that id left behind.
    m_state->editTodoItems([&id](QList<TodoItem> &items) { items.removeIf([&id](const TodoItem &item) { return item.listID == id; }); });
    if (m_state->activeTodoListID() == id)
        storeActiveList(lists.isEmpty() ? std::nullopt : std::optional<QString>(lists.constFirst().id));
    persistTodos();
}

void TodoFeature::setActiveTodoList(const QString &id)
{
    m_context.traceOperation("setActiveTodoList"_L1);
    // An unknown id keeps the current selection. Only the selection is written here, since neither
    // lists nor tasks change.
    if (!hasList(m_state->todoLists(), id))
        return;
    storeActiveList(id);
}

// Changes only the fields that are given. The due date is optional twice over: an absent outer
// value leaves the date alone, while a present outer value with nothing inside clears it.
void TodoFeature::updateTodo(const QString &id, const std::optional<QString> &title, std::optional<TodoPriority> priority,
                             const std::optional<std::optional<QDateTime>> &dueDate)
{
    m_context.traceOperation("updateTodo"_L1);
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // No title and a blank title both end up empty here, and so both keep the old one.
    const QString trimmed = title.value_or(QString()).trimmed();
    m_state->editTodoItems([&](QList<TodoItem> &all) {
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

void TodoFeature::renameTodo(const QString &id, const QString &title)
{
    m_context.traceOperation("renameTodo"_L1);
    updateTodo(id, title, std::nullopt, std::nullopt);
}

void TodoFeature::setTodoPriority(const QString &id, const QString &priority)
{
    m_context.traceOperation("setTodoPriority"_L1);
    // A text that names no priority changes nothing, whereas addTodoTask() falls back to medium.
    if (const std::optional<TodoPriority> chosen = fromRaw<TodoPriority>(priority))
        updateTodo(id, std::nullopt, chosen, std::nullopt);
}

void TodoFeature::addTodoTask(const QString &title, const QString &priority, const QDateTime &dueDate)
{
    m_context.traceOperation("addTodoTask"_L1);
    // An invalid date, such as a default-made QDateTime, stands for no due date. No list is
    // passed, so the task goes to the active one if there is one.
    addTodo(title, std::nullopt, fromRaw<TodoPriority>(priority).value_or(TodoPriority::medium),
            dueDate.isValid() ? std::optional<QDateTime>(dueDate) : std::nullopt);
}

void TodoFeature::clearCompletedTodosIn(const QString &listID)
{
    m_context.traceOperation("clearCompletedTodosIn"_L1);
    // Only the tasks the page counted: other lists' done tasks are not on screen.
    const auto clears = [&listID](const TodoItem &item) { return item.isDone && (listID.isEmpty() || item.listID == listID); };
    const QList<TodoItem> &items = m_state->todoItems();
    if (std::none_of(items.cbegin(), items.cend(), clears))
        return;
    m_state->editTodoItems([&clears](QList<TodoItem> &all) { all.removeIf(clears); });
    persistTodos();
}

#include "moc_TodoFeature.cpp"
