#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaProperty>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace TodoFeatureTest {

namespace {

/// The to-do lists as stored, decoded.
struct StoredTodos {
    std::optional<QList<TodoList>> lists;
    std::optional<QList<TodoItem>> items;

    explicit StoredTodos(const SettingsStore &store)
    {
        if (const std::optional<QByteArray> data = store.data(u"todoLists"_s)) {
            if (Json::Result<QList<TodoList>> decoded = Json::decodeBytes<QList<TodoList>>(*data))
                lists = *decoded;
        }
        if (const std::optional<QByteArray> data = store.data(u"todoItems"_s)) {
            if (Json::Result<QList<TodoItem>> decoded = Json::decodeBytes<QList<TodoItem>>(*data))
                items = *decoded;
        }
    }
};

const QList<TodoList> twoLists{{.id = u"work"_s, .name = u"Work"_s, .symbol = u"briefcase"_s},
                               {.id = u"home"_s, .name = u"Home"_s, .symbol = u"house"_s}};

TodoItem item(const QString &id, const QString &list, bool done = false,
              std::optional<QDateTime> due = std::nullopt, int createdMinute = 0)
{
    return TodoItem{.id = id,
                    .title = id,
                    .dueDate = due,
                    .listID = list,
                    .isDone = done,
                    .createdAt = QDateTime(QDate(2026, 2, 1), QTime(8, createdMinute), Qt::UTC),
                    .completedAt = done ? std::optional<QDateTime>(QDateTime(QDate(2026, 2, 2), QTime(8, 0), Qt::UTC))
                                        : std::nullopt};
}

using TodoSeed = std::function<void(TodoFeature &)>;
using TodoAction = std::function<void(TodoFeature &)>;
using TodoCheck = std::function<void(TodoFeature &, const StoredTodos &)>;

QStringList ids(const QList<TodoItem> &items)
{
    QStringList result;
    for (const TodoItem &entry : items)
        result.append(entry.id);
    return result;
}

/// The feature on test parts; `restart()` makes it anew on the same settings, as at the next
/// launch, and reads them.
struct TodoFlow {
    FeatureTestContext context;
    std::unique_ptr<TodoFeature> feature = std::make_unique<TodoFeature>(context.context());

    /// The same, on a settings file at `path`.
    explicit TodoFlow(const QString &path = {})
    {
        if (!path.isEmpty())
            useFile(path);
    }

    void useFile(const QString &path)
    {
        feature.reset();
        context.settings = std::make_unique<SettingsStore>(path);
        feature = std::make_unique<TodoFeature>(context.context());
    }

    void restart()
    {
        feature = std::make_unique<TodoFeature>(context.context());
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    [[nodiscard]] TodoState &state() const { return *feature->state(); }
};

QStringList backupsIn(const QTemporaryDir &folder)
{
    return QDir(folder.filePath(u"backups"_s)).entryList(QDir::Files, QDir::Name);
}

} // namespace

// The to-do feature on its own: the card's and the settings page's operations on the lists and
// tasks, what each writes, and what a later launch reads back.
class tst_TodoFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void todos_data();
    void todos();
    void storedTodoForm();
    void activeTodoList();
    void load_data();
    void load();
    void readsBackAcrossARestart();
    void unreadableStoredValueIsKeptAside_data();
    void unreadableStoredValueIsKeptAside();
    void viewsCannotWriteTheState();
};

void tst_TodoFeature::todos_data()
{
    QTest::addColumn<TodoSeed>("seed");
    QTest::addColumn<TodoAction>("action");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<TodoCheck>("check");

    const TodoSeed noLists = [](TodoFeature &m) {
        m.state()->setTodoLists({});
        m.state()->setActiveTodoListID(std::nullopt);
    };
    const TodoSeed lists = [](TodoFeature &m) { m.state()->setTodoLists(twoLists); };
    const TodoSeed filled = [](TodoFeature &m) {
        m.state()->setTodoLists(twoLists);
        m.state()->setActiveTodoListID(std::nullopt);
        const QDateTime due(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
        m.state()->setTodoItems({item(u"done"_s, u"work"_s, true), item(u"late"_s, u"home"_s, false, std::nullopt, 1),
                        item(u"dated"_s, u"work"_s, false, due, 2), item(u"early"_s, u"home"_s, false, std::nullopt, 0)});
    };

    QTest::newRow("a title of spaces adds nothing")
        << lists << TodoAction([](TodoFeature &m) { m.addTodo(u"  \n\t "_s); }) << false
        << TodoCheck([](TodoFeature &m, const StoredTodos &) { QVERIFY(m.state()->todoItems().isEmpty()); });
    QTest::newRow("a title is stored trimmed")
        << lists << TodoAction([](TodoFeature &m) { m.addTodo(u"  Call the bank \n"_s, u"home"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &stored) {
               QCOMPARE(m.state()->todoItems().size(), 1);
               QCOMPARE(m.state()->todoItems().first().title, u"Call the bank"_s);
               QCOMPARE(m.state()->todoItems().first().listID, u"home"_s);
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.state()->todoItems()));
           });
    QTest::newRow("no list anywhere: filed under inbox")
        << noLists << TodoAction([](TodoFeature &m) { m.addTodo(u"Milk"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &stored) {
               QCOMPARE(m.state()->todoItems().first().listID, u"inbox"_s);
               QCOMPARE(stored.lists, std::optional<QList<TodoList>>(QList<TodoList>()));
           });
    QTest::newRow("no list named: the active one")
        << TodoSeed([](TodoFeature &m) {
               m.state()->setTodoLists(twoLists);
               m.state()->setActiveTodoListID(u"home"_s);
           })
        << TodoAction([](TodoFeature &m) { m.addTodo(u"Milk"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &) { QCOMPARE(m.state()->todoItems().first().listID, u"home"_s); });
    QTest::newRow("no list named, none active: the first")
        << TodoSeed([](TodoFeature &m) {
               m.state()->setTodoLists(twoLists);
               m.state()->setActiveTodoListID(std::nullopt);
           })
        << TodoAction([](TodoFeature &m) { m.addTodo(u"Milk"_s, std::nullopt, TodoPriority::high); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QCOMPARE(m.state()->todoItems().first().listID, u"work"_s);
               QCOMPARE(m.state()->todoItems().first().priority, TodoPriority::high);
           });
    QTest::newRow("toggling marks done at the current time")
        << filled << TodoAction([](TodoFeature &m) { m.toggleTodo(u"late"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &stored) {
               QVERIFY(m.state()->todoItems().at(1).isDone);
               QCOMPARE(m.state()->todoItems().at(1).completedAt, std::optional<QDateTime>(FeatureTestContext::origin()));
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.state()->todoItems()));
           });
    QTest::newRow("toggling twice leaves it open without a completion date")
        << filled << TodoAction([](TodoFeature &m) {
               m.toggleTodo(u"late"_s);
               m.toggleTodo(u"late"_s);
           })
        << true << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QVERIFY(!m.state()->todoItems().at(1).isDone);
               QVERIFY(!m.state()->todoItems().at(1).completedAt);
           });
    QTest::newRow("toggling an unknown item writes nothing")
        << filled << TodoAction([](TodoFeature &m) { m.toggleTodo(u"nope"_s); }) << false
        << TodoCheck([](TodoFeature &m, const StoredTodos &) { QCOMPARE(m.state()->todoItems().size(), 4); });
    QTest::newRow("deleting an unknown item still writes")
        << filled << TodoAction([](TodoFeature &m) { m.deleteTodo(u"nope"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &stored) {
               QCOMPARE(m.state()->todoItems().size(), 4);
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.state()->todoItems()));
           });
    QTest::newRow("deleting an item")
        << filled << TodoAction([](TodoFeature &m) { m.deleteTodo(u"dated"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QCOMPARE(ids(m.state()->todoItems()), (QStringList{u"done"_s, u"late"_s, u"early"_s}));
           });
    QTest::newRow("clearing completed items when none is done writes nothing")
        << TodoSeed([](TodoFeature &m) { m.state()->setTodoItems({item(u"open"_s, u"work"_s)}); })
        << TodoAction([](TodoFeature &m) { m.clearCompletedTodos(); }) << false
        << TodoCheck([](TodoFeature &m, const StoredTodos &) { QCOMPARE(m.state()->todoItems().size(), 1); });
    QTest::newRow("clearing completed items")
        << filled << TodoAction([](TodoFeature &m) { m.clearCompletedTodos(); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &stored) {
               QCOMPARE(ids(m.state()->todoItems()), (QStringList{u"late"_s, u"dated"_s, u"early"_s}));
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.state()->todoItems()));
           });
    QTest::newRow("the card's clear removes the done tasks of the list it shows only")
        << TodoSeed([filled](TodoFeature &m) {
               filled(m);
               m.state()->editTodoItems([](QList<TodoItem> &items) { items.append(item(u"homeDone"_s, u"home"_s, true)); });
           })
        << TodoAction([](TodoFeature &m) { m.clearActiveListCompletedTodos(); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &stored) {
               // No list chosen: the card shows the first list, "work".
               QCOMPARE(ids(m.state()->todoItems()), (QStringList{u"late"_s, u"dated"_s, u"early"_s, u"homeDone"_s}));
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.state()->todoItems()));
           });
    QTest::newRow("the card's add goes to the list it shows")
        << TodoSeed([filled](TodoFeature &m) {
               filled(m);
               m.state()->setActiveTodoListID(u"gone"_s);
           })
        << TodoAction([](TodoFeature &m) { m.addActiveListTodo(u" Milk "_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QCOMPARE(m.state()->todoItems().last().title, u"Milk"_s);
               QCOMPARE(m.state()->todoItems().last().listID, u"work"_s);
               QCOMPARE(m.activeTodoList()->id, u"work"_s);
           });
    QTest::newRow("moving to a list no list has keeps the item")
        << filled << TodoAction([](TodoFeature &m) { m.moveTodo(u"late"_s, u"someday"_s); }) << true
        << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QCOMPARE(m.state()->todoItems().at(1).listID, u"someday"_s);
               QVERIFY(m.todoItems(u"work"_s).size() + m.todoItems(u"home"_s).size() == 3);
               QVERIFY(ids(m.todoItems(std::nullopt)).contains(u"late"_s));
           });
    QTest::newRow("moving an unknown item writes nothing")
        << filled << TodoAction([](TodoFeature &m) { m.moveTodo(u"nope"_s, u"home"_s); }) << false
        << TodoCheck([](TodoFeature &, const StoredTodos &) {});
    QTest::newRow("all items, sorted, when no list is active")
        << filled << TodoAction([](TodoFeature &) {}) << false << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QCOMPARE(ids(m.todoItems(std::nullopt)), (QStringList{u"dated"_s, u"early"_s, u"late"_s, u"done"_s}));
               QCOMPARE(ids(m.todoItems(u"home"_s)), (QStringList{u"early"_s, u"late"_s}));
           });
    QTest::newRow("the active list's items when none is named")
        << TodoSeed([filled](TodoFeature &m) {
               filled(m);
               m.state()->setActiveTodoListID(u"work"_s);
           })
        << TodoAction([](TodoFeature &) {}) << false << TodoCheck([](TodoFeature &m, const StoredTodos &) {
               QCOMPARE(ids(m.todoItems(std::nullopt)), (QStringList{u"dated"_s, u"done"_s}));
           });
}

void tst_TodoFeature::todos()
{
    QFETCH(TodoSeed, seed);
    QFETCH(TodoAction, action);
    QFETCH(bool, writes);
    QFETCH(TodoCheck, check);
    TodoFlow flow;
    seed(*flow.feature);
    QVERIFY(!flow.store().contains(u"todoItems"_s));

    action(*flow.feature);

    QCOMPARE(flow.store().contains(u"todoItems"_s), writes);
    QCOMPARE(flow.store().contains(u"todoLists"_s), writes);
    check(*flow.feature, StoredTodos(flow.store()));
}

void tst_TodoFeature::storedTodoForm()
{
    TodoFlow flow;
    const QDateTime due(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
    flow.feature->addTodo(u"Pay rent"_s, u"inbox"_s, TodoPriority::low, due);
    const QJsonArray stored = QJsonDocument::fromJson(*flow.store().data(u"todoItems"_s)).array();
    QCOMPARE(stored.size(), 1);
    const QJsonObject entry = stored.first().toObject();
    QVERIFY(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                .match(entry.value(u"id"_s).toString())
                .hasMatch());
    QCOMPARE(entry.value(u"dueDate"_s).toDouble(), 86400.0);
    QCOMPARE(entry.value(u"createdAt"_s).toDouble(),
             double(FeatureTestContext::origin().toSecsSinceEpoch() - 978307200));
    QCOMPARE(entry.value(u"priority"_s).toString(), u"low"_s);
    QVERIFY(!entry.contains(u"completedAt"_s));
    QVERIFY(!entry.contains(u"notes"_s));
}

void tst_TodoFeature::activeTodoList()
{
    TodoFlow flow;
    TodoState &state = flow.state();
    state.setTodoLists(twoLists);
    state.setActiveTodoListID(u"home"_s);
    QCOMPARE(flow.feature->activeTodoList()->id, u"home"_s);
    state.setActiveTodoListID(u"gone"_s);
    QCOMPARE(flow.feature->activeTodoList()->id, u"work"_s);
    state.setActiveTodoListID(std::nullopt);
    QCOMPARE(flow.feature->activeTodoList()->id, u"work"_s);
    state.setTodoLists({});
    QVERIFY(!flow.feature->activeTodoList());
}

void tst_TodoFeature::load_data()
{
    QTest::addColumn<std::optional<QByteArray>>("lists");
    QTest::addColumn<std::optional<QString>>("activeID");
    QTest::addColumn<QStringList>("listIDs");
    QTest::addColumn<std::optional<QString>>("selected");

    const QByteArray work = Json::encodeBytes(QList<TodoList>{{.id = u"work"_s, .name = u"Work"_s, .symbol = u"briefcase"_s}});
    QTest::newRow("nothing stored: the inbox") << std::optional<QByteArray>() << std::optional<QString>()
                                               << QStringList{u"inbox"_s} << std::optional<QString>();
    QTest::newRow("lists that do not decode: the inbox, a gone selection moves to it")
        << std::optional<QByteArray>("oops") << std::optional<QString>(u"errands"_s) << QStringList{u"inbox"_s}
        << std::optional<QString>(u"inbox"_s);
    QTest::newRow("a selection of no list moves to the first") << std::optional<QByteArray>(work)
                                                               << std::optional<QString>(u"errands"_s)
                                                               << QStringList{u"work"_s} << std::optional<QString>(u"work"_s);
    QTest::newRow("no lists: no selection") << std::optional<QByteArray>("[]") << std::optional<QString>(u"errands"_s)
                                            << QStringList() << std::optional<QString>();
    QTest::newRow("a stored selection kept") << std::optional<QByteArray>(work) << std::optional<QString>(u"work"_s)
                                             << QStringList{u"work"_s} << std::optional<QString>(u"work"_s);
}

void tst_TodoFeature::load()
{
    QFETCH(std::optional<QByteArray>, lists);
    QFETCH(std::optional<QString>, activeID);
    QFETCH(QStringList, listIDs);
    QFETCH(std::optional<QString>, selected);
    TodoFlow flow;
    if (lists)
        flow.store().set(u"todoLists"_s, *lists);
    if (activeID)
        flow.store().set(u"activeTodoListID"_s, *activeID);

    flow.restart();

    QStringList shown;
    for (const TodoList &list : flow.state().todoLists())
        shown.append(list.id);
    QCOMPARE(shown, listIDs);
    QCOMPARE(flow.state().activeTodoListID(), selected);
    // The correction is not stored: the next launch decides again.
    QCOMPARE(flow.store().string(u"activeTodoListID"_s), activeID);
}

void tst_TodoFeature::readsBackAcrossARestart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"settings.json"_s);
    QList<TodoList> lists;
    QList<TodoItem> items;
    {
        TodoFlow flow(path);
        flow.restart();
        flow.feature->addTodoList(u"Errands"_s);
        flow.feature->addTodoTask(u"Post the letter"_s, u"high"_s, QDateTime(QDate(2026, 3, 2), QTime(17, 0), Qt::UTC));
        flow.feature->addTodo(u"Buy bread"_s);
        flow.feature->toggleTodo(flow.state().todoItems().constLast().id);
        lists = flow.state().todoLists();
        items = flow.state().todoItems();
        QVERIFY(flow.store().flush());
    }
    TodoFlow next(path);
    next.restart();
    QCOMPARE(next.state().todoLists(), lists);
    QCOMPARE(next.state().todoItems(), items);
    QCOMPARE(next.state().activeTodoListID(), std::optional<QString>(lists.constLast().id));
    QCOMPARE(next.feature->todoItems().size(), 2);
}

void tst_TodoFeature::unreadableStoredValueIsKeptAside_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("a task with an unknown priority")
        << u"todoItems"_s
        << QByteArray(R"([{"id":"A","title":"t","priority":"urgent","listID":"inbox","isDone":false,"createdAt":0}])");
    QTest::newRow("a list without a symbol") << u"todoLists"_s << QByteArray(R"([{"id":"inbox","name":"Inbox"}])");
}

void tst_TodoFeature::unreadableStoredValueIsKeptAside()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TodoFlow flow(folder.filePath(u"settings.json"_s));
    flow.store().set(key, stored);

    flow.restart();

    // Started over, with a copy of what was stored beside the settings.
    QVERIFY(flow.state().todoItems().isEmpty());
    QCOMPARE(flow.state().todoLists().size(), 1);
    const QStringList backups = backupsIn(folder);
    QCOMPARE(backups.size(), 1);
    QVERIFY(backups.first().startsWith(key + u'-'));
    QFile copy(folder.filePath(u"backups/"_s + backups.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), stored);
    // Reading alone does not overwrite it.
    QCOMPARE(flow.store().data(key).value(), stored);
    // The next change writes the new state; the copy stays.
    flow.feature->addTodo(u"Start over"_s);
    QVERIFY(flow.store().data(key).value() != stored);
    QCOMPARE(backupsIn(folder), backups);
}

void tst_TodoFeature::viewsCannotWriteTheState()
{
    TodoFlow flow;
    flow.restart();
    flow.feature->addTodo(u"Keep me"_s);
    // A view's assignment fails and changes nothing.
    ReadOnlyStateCheck::assignFromView(&flow.state(), "TodoState", "state.todoItems = []");
    QCOMPARE(flow.state().todoItems().size(), 1);
}

} // namespace TodoFeatureTest

QTEST_GUILESS_MAIN(TodoFeatureTest::tst_TodoFeature)
#include "tst_TodoFeature.moc"
