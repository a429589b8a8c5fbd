// The file shelf and the to-do lists: two small collections the user keeps at hand, written
// to the settings after every change.
#include "AppModel.h"

#include "CorvaneServices/Desktop/DesktopFiles.h"

#include "CorvaneModels/Information/TodoStore.h"
#include "CorvaneModels/Qml/QmlValue.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Devices/AirDropService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcShelf, "Shelf")

namespace {

/// A local file by its cleaned absolute path, the one form the shelf compares and keeps;
/// none for any other address.
std::optional<QUrl> standardizedFile(const QUrl &url)
{
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath()));
}

/// Whether the shelf entry stands for the same file as `file` (or, for an address that is no
/// local file, is the same address).
bool sameFile(const QUrl &entry, const QUrl &file)
{
    const std::optional<QUrl> standardized = standardizedFile(file);
    return standardized ? standardizedFile(entry) == standardized : entry == file;
}

} // namespace

void AppModel::addShelfItems(const QList<QUrl> &urls)
{
    QList<QUrl> shelf = shelfItems();
    for (const QUrl &url : urls) {
        const std::optional<QUrl> file = standardizedFile(url);
        if (!file || !QFileInfo::exists(file->toLocalFile()))
            continue;
        // A file dropped again moves to the front instead of appearing twice.
        shelf.removeIf([&file](const QUrl &entry) { return sameFile(entry, *file); });
        shelf.prepend(*file);
    }
    const qsizetype limit = std::max<qint64>(shelfLimit(), 0);
    if (shelf.size() > limit)
        shelf.resize(limit);
    setShelfItems(shelf);
    persistShelf();
}

void AppModel::removeShelfItem(const QUrl &url)
{
    QList<QUrl> shelf = shelfItems();
    shelf.removeIf([&url](const QUrl &entry) { return sameFile(entry, url); });
    setShelfItems(shelf);
    persistShelf();
}

void AppModel::clearShelf()
{
    setShelfItems({});
    persistShelf();
}

void AppModel::persistShelf()
{
    QStringList paths;
    paths.reserve(shelfItems().size());
    for (const QUrl &entry : shelfItems())
        paths.append(entry.isLocalFile() ? entry.toLocalFile() : entry.toString());
    defaults().set(u"shelfItems"_s, paths);
}

void AppModel::openShelfItem(const QUrl &url)
{
    // Only the user's own files: an address from elsewhere could start any handler.
    const std::optional<QUrl> file = standardizedFile(url);
    if (!file) {
        qCWarning(lcShelf) << "not opened, not a local file:" << url.scheme();
        return;
    }
    if (!desktopFiles().open(*file))
        qCWarning(lcShelf) << "no application opened" << file->toLocalFile();
}

void AppModel::revealShelfItem(const QUrl &url)
{
    const std::optional<QUrl> file = standardizedFile(url);
    if (!file) {
        qCWarning(lcShelf) << "not shown, not a local file:" << url.scheme();
        return;
    }
    desktopFiles().reveal(*file);
}

QString AppModel::shareShelfItems(const QList<QUrl> &urls, bool airDrop)
{
    if (urls.isEmpty())
        return {};
    if (airDrop) {
        if (!AirDropService::isAvailable())
            return AirDropService::unavailableMessage();
        AirDropService::send(urls);
        return {};
    }
    // No share picker on this desktop: like sharing without a window, nothing happens.
    return {};
}

std::optional<TodoList> AppModel::activeTodoList() const
{
    return TodoStore::activeList(todoLists(), activeTodoListID());
}

QVariant AppModel::qmlActiveTodoList() const
{
    return QmlValue::toQml(activeTodoList());
}

QList<TodoItem> AppModel::todoItems(const std::optional<QString> &listID) const
{
    return TodoStore::sorted(TodoStore::items(todoItems(), listID ? listID : activeTodoListID()));
}

void AppModel::addTodo(const QString &title, const std::optional<QString> &listID, TodoPriority priority,
                       const std::optional<QDateTime> &dueDate)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return;
    QString list = u"inbox"_s;
    if (listID)
        list = *listID;
    else if (activeTodoListID())
        list = *activeTodoListID();
    else if (!todoLists().isEmpty())
        list = todoLists().constFirst().id;
    TodoItem item{.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                  .title = trimmed,
                  .notes = std::nullopt,
                  .dueDate = dueDate,
                  .priority = priority,
                  .listID = list,
                  .isDone = false,
                  .createdAt = now(),
                  .completedAt = std::nullopt};
    editTodoItems([&item](QList<TodoItem> &items) { items.append(std::move(item)); });
    persistTodos();
}

void AppModel::toggleTodo(const QString &id)
{
    const QList<TodoItem> &items = todoItems();
    const auto found = std::find_if(items.cbegin(), items.cend(), [&id](const TodoItem &item) { return item.id == id; });
    if (found == items.cend())
        return;
    const qsizetype index = found - items.cbegin();
    const QDateTime at = now();
    editTodoItems([index, &at](QList<TodoItem> &all) {
        TodoItem &item = all[index];
        item.isDone = !item.isDone;
        item.completedAt = item.isDone ? std::optional<QDateTime>(at) : std::nullopt;
    });
    persistTodos();
}

void AppModel::deleteTodo(const QString &id)
{
    editTodoItems([&id](QList<TodoItem> &items) { items.removeIf([&id](const TodoItem &item) { return item.id == id; }); });
    persistTodos();
}

void AppModel::clearCompletedTodos()
{
    const auto done = [](const TodoItem &item) { return item.isDone; };
    if (std::none_of(todoItems().cbegin(), todoItems().cend(), done))
        return;
    editTodoItems([&done](QList<TodoItem> &items) { items.removeIf(done); });
    persistTodos();
}

void AppModel::addActiveListTodo(const QString &title)
{
    const std::optional<TodoList> list = activeTodoList();
    addTodo(title, list ? std::optional<QString>(list->id) : std::nullopt);
}

void AppModel::clearActiveListCompletedTodos()
{
    // Only what the card counted in its confirmation: the done tasks of the list it shows.
    QSet<QString> done;
    for (const TodoItem &item : TodoStore::shown(todoItems(), todoLists(), activeTodoListID())) {
        if (item.isDone)
            done.insert(item.id);
    }
    if (done.isEmpty())
        return;
    editTodoItems([&done](QList<TodoItem> &items) { items.removeIf([&done](const TodoItem &item) { return done.contains(item.id); }); });
    persistTodos();
}

void AppModel::moveTodo(const QString &id, const QString &listID)
{
    const QList<TodoItem> &items = todoItems();
    const auto found = std::find_if(items.cbegin(), items.cend(), [&id](const TodoItem &item) { return item.id == id; });
    if (found == items.cend())
        return;
    const qsizetype index = found - items.cbegin();
    editTodoItems([index, &listID](QList<TodoItem> &all) { all[index].listID = listID; });
    persistTodos();
}

void AppModel::persistTodos()
{
    // Each key on its own: a list that cannot be encoded does not hold back the other.
    const QByteArray lists = Json::encodeBytes(todoLists());
    if (!lists.isEmpty())
        defaults().set(u"todoLists"_s, lists);
    const QByteArray items = Json::encodeBytes(todoItems());
    if (!items.isEmpty())
        defaults().set(u"todoItems"_s, items);
}
