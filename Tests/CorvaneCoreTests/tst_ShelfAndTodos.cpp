/*
 * Drives an AppModel built on a fake factory through its file shelf and its to-do lists, and
 * checks the model's state together with what reached the settings store. The shelf tests use real
 * files in a temporary folder, since a dropped path that does not exist is skipped. The to-do
 * tests are a table: a seed prepares the model, an action is applied, and a check reads the model
 * and the lists decoded from the store. Seeding must leave the store untouched, because a stored
 * key after the action is the evidence that the action wrote.
 */
#include "CorvaneCore/State/AppModel.h"
#include "FakeAppModelFactory.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace ShelfAndTodosTest {

namespace {

/// A model on fakes and a folder of files named a, b, c, d and a folder "box".
struct ShelfFixture {
    // Not owned: the model receives the factory in the constructor, and this pointer stays behind
    // so that tests can look at the fakes it made.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AppModel> model;
    // Created before the constructor body runs, so the body can put files into it. The folder and
    // its contents are deleted with the fixture.
    QTemporaryDir folder;

    ShelfFixture()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        // The pointer has to be taken before the move, which leaves `made` empty.
        factory = made.get();
        model = std::make_unique<AppModel>(std::move(made));
        // The files are empty; the shelf tests need only their existence. A failure here ends the
        // whole run, as later results would mean nothing without the files.
        for (const char *name : {"a", "b", "c", "d"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the test file %s", name);
        }
        // Besides being a droppable folder, "box" must exist for spellings such as "box/../b" to
        // lead to a real file.
        QDir(folder.path()).mkdir(u"box"_s);
    }

    [[nodiscard]] SettingsStore &store() const { return model->defaults(); }

    /// The file `name` of the folder.
    [[nodiscard]] QUrl url(const QString &name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    /// The shelf as file names.
    [[nodiscard]] QStringList names() const
    {
        QStringList result;
        // relativeFilePath also cleans the path, so an entry spelled "box/../b" would show up here
        // as "b". The exact spelling is checked through the stored paths in dropping().
        for (const QUrl &entry : model->shelfItems())
            result.append(QDir(folder.path()).relativeFilePath(entry.toLocalFile()));
        return result;
    }
};

/// The to-do lists of a model as stored, decoded.
struct StoredTodos {
    // Both fields stay empty when the key is missing and also when its bytes do not decode, so
    // comparing with an expected list fails in either case. An empty list that was stored is a
    // value and differs from that.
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

// The order matters: rows that expect the first list as the fallback rely on "work" standing
// before "home".
const QList<TodoList> twoLists{{.id = u"work"_s, .name = u"Work"_s, .symbol = u"briefcase"_s},
                               {.id = u"home"_s, .name = u"Home"_s, .symbol = u"house"_s}};

// Builds an item whose title equals its id, with fixed UTC times so that comparisons are exact.
// `createdMinute` must be 0 to 59: 1 gives 08:01 on 1 February, which sorts after 0 at 08:00. Done
// items are completed the day after, open ones have no completion date.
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

using TodoSeed = std::function<void(AppModel &)>;
using TodoAction = std::function<void(AppModel &)>;
using TodoCheck = std::function<void(AppModel &, const StoredTodos &)>;

// Keeps the order of the items, so comparing the result checks sorting as well as membership.
QStringList ids(const QList<TodoItem> &items)
{
    QStringList result;
    for (const TodoItem &entry : items)
        result.append(entry.id);
    return result;
}

} // namespace

class tst_ShelfAndTodos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropping_data();
    void dropping();
    void removingAndClearing();
    void openAndRevealOnlyLocalFiles();
    void sharing();

    void todos_data();
    void todos();
    void storedTodoForm();
    void activeTodoList();
};

void tst_ShelfAndTodos::dropping_data()
{
    // Names and types here have to match the QFETCH lines in dropping(). Files are given relative
    // to the fixture's folder, and index 0 of a shelf is its front.
    QTest::addColumn<QStringList>("shelf");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    // Each file goes to the front in turn: a, then b a, then c b a. The limit of 2 keeps c and b,
    // so the first file of the batch is the one lost.
    QTest::newRow("three files on an empty shelf of limit 2")
        << QStringList() << 2 << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"c"_s, u"b"_s};
    QTest::newRow("a batch lands in reverse, newest first")
        << QStringList{u"d"_s} << 8 << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s, u"d"_s};
    QTest::newRow("a file dropped again moves to the front")
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << 8 << QStringList{u"c"_s} << QStringList{u"c"_s, u"a"_s, u"b"_s};
    // b moves to the front first, giving b a, then a does, giving a b. Without matching on the
    // cleaned path the shelf would hold four entries.
    QTest::newRow("another spelling of the same path counts once")
        << QStringList{u"a"_s, u"b"_s} << 8 << QStringList{u"box/../b"_s, u"./a"_s} << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("the same file twice in one drop")
        << QStringList() << 8 << QStringList{u"a"_s, u"a"_s} << QStringList{u"a"_s};
    // The fixture never creates "gone". The shelf keeps its content, and dropping() still expects
    // it in the store.
    QTest::newRow("a missing file is skipped")
        << QStringList{u"a"_s} << 8 << QStringList{u"gone"_s} << QStringList{u"a"_s};
    QTest::newRow("a folder is kept") << QStringList() << 8 << QStringList{u"box"_s} << QStringList{u"box"_s};
    // d goes in front of a b c, which makes four; the limit of 3 cuts from the end, so c leaves.
    QTest::newRow("the oldest go first past the limit")
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << 3 << QStringList{u"d"_s} << QStringList{u"d"_s, u"a"_s, u"b"_s};
}

void tst_ShelfAndTodos::dropping()
{
    QFETCH(QStringList, shelf);
    QFETCH(int, limit);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    QList<QUrl> initial;
    for (const QString &name : shelf)
        initial.append(fixture.url(name));
    model.setShelfItems(initial);
    // The qualified name selects the base class's setter even where a derived class has its own.
    // The first row needs a limit of 2, while the shelf feature's setter, tested in
    // tst_SettingsSetters.cpp, turns 1 into 3.
    model.AppModelState::setShelfLimit(limit);
    QList<QUrl> urls;
    for (const QString &name : dropped)
        urls.append(fixture.url(name));

    model.addShelfItems(urls);

    QCOMPARE(fixture.names(), expected);
    // The store holds cleaned absolute paths, not URLs, in shelf order. For the row that drops
    // "box/../b" this proves that the odd spelling is not what gets saved.
    QStringList paths;
    for (const QString &name : expected)
        paths.append(QDir::cleanPath(fixture.folder.filePath(name)));
    // Written also when nothing was added.
    QCOMPARE(fixture.store().stringList(u"shelfItems"_s), std::optional<QStringList>(paths));
}

void tst_ShelfAndTodos::removingAndClearing()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    model.addShelfItems({fixture.url(u"a"_s), fixture.url(u"b"_s), fixture.url(u"c"_s)});
    // The shelf is c b a at this point. The entry is found by its cleaned path, so the other
    // spelling removes b and leaves c a.
    model.removeShelfItem(fixture.url(u"box/../b"_s));
    QCOMPARE(fixture.names(), (QStringList{u"c"_s, u"a"_s}));
    QCOMPARE(fixture.store().stringList(u"shelfItems"_s)->size(), 2);

    // A file that is gone from the disk stays until removed.
    QVERIFY(QFile::remove(fixture.folder.filePath(u"a"_s)));
    // A web address ending in "c" must not match the local file c. The unchanged list also shows
    // that a is still there although its file was just deleted.
    model.removeShelfItem(QUrl(u"https://example.com/c"_s));
    QCOMPARE(fixture.names(), (QStringList{u"c"_s, u"a"_s}));
    // Removal has to work from the path alone, since there is no file on the disk to look up any
    // more.
    model.removeShelfItem(fixture.url(u"a"_s));
    QCOMPARE(fixture.names(), QStringList{u"c"_s});

    model.clearShelf();
    QVERIFY(model.shelfItems().isEmpty());
    // Clearing stores an empty list instead of removing the key; an absent key would give an empty
    // optional and fail here.
    QCOMPARE(fixture.store().stringList(u"shelfItems"_s), std::optional<QStringList>(QStringList()));
}

void tst_ShelfAndTodos::openAndRevealOnlyLocalFiles()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    model.openShelfItem(QUrl(u"https://example.com/run.sh"_s));
    model.revealShelfItem(QUrl(u"smb://server/share/a"_s));
    // Nothing reached the desktop (the actions were not even made).
    QVERIFY(!fixture.factory->fileActions || fixture.factory->fileActions->opened.isEmpty());

    // The desktop receives the cleaned URL: "box/../a" arrives as a.
    model.openShelfItem(fixture.url(u"box/../a"_s));
    model.revealShelfItem(fixture.url(u"b"_s));
    // The fake actions are made on demand, so the pointer is checked before the lines below read
    // through it.
    QVERIFY(fixture.factory->fileActions);
    QCOMPARE(fixture.factory->fileActions->opened, QList<QUrl>{fixture.url(u"a"_s)});
    QCOMPARE(fixture.factory->fileActions->revealed, QList<QUrl>{fixture.url(u"b"_s)});
}

void tst_ShelfAndTodos::sharing()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    // The result is a message, empty when there is nothing to report. With no files the answer is
    // empty even though AirDrop is asked for, so the unavailable message needs at least one file.
    QCOMPARE(model.shareShelfItems({}, true), QString());
    QCOMPARE(model.shareShelfItems({fixture.url(u"a"_s)}, true), u"AirDrop is not available on this system"_s);
    QCOMPARE(model.shareShelfItems({fixture.url(u"a"_s)}), QString());
}

void tst_ShelfAndTodos::todos_data()
{
    QTest::addColumn<TodoSeed>("seed");
    QTest::addColumn<TodoAction>("action");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<TodoCheck>("check");

    const TodoSeed noLists = [](AppModel &m) {
        m.setTodoLists({});
        m.setActiveTodoListID(std::nullopt);
    };
    // Leaves the active list as the model has it; rows that depend on the active list set it
    // themselves.
    const TodoSeed lists = [](AppModel &m) { m.setTodoLists(twoLists); };
    // Rows rely on these positions: done 0, late 1, dated 2, early 3. "late" is created a minute
    // after "early" but stands before it, so sorted and unsorted results differ.
    const TodoSeed filled = [](AppModel &m) {
        m.setTodoLists(twoLists);
        m.setActiveTodoListID(std::nullopt);
        const QDateTime due(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
        m.setTodoItems({item(u"done"_s, u"work"_s, true), item(u"late"_s, u"home"_s, false, std::nullopt, 1),
                        item(u"dated"_s, u"work"_s, false, due, 2), item(u"early"_s, u"home"_s, false, std::nullopt, 0)});
    };

    QTest::newRow("a title of spaces adds nothing")
        << lists << TodoAction([](AppModel &m) { m.addTodo(u"  \n\t "_s); }) << false
        << TodoCheck([](AppModel &m, const StoredTodos &) { QVERIFY(m.todoItems().isEmpty()); });
    QTest::newRow("a title is stored trimmed")
        << lists << TodoAction([](AppModel &m) { m.addTodo(u"  Call the bank \n"_s, u"home"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &stored) {
               QCOMPARE(m.todoItems().size(), 1);
               QCOMPARE(m.todoItems().first().title, u"Call the bank"_s);
               QCOMPARE(m.todoItems().first().listID, u"home"_s);
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.todoItems()));
           });
    // Filing under "inbox" does not create such a list: the stored lists are present but empty.
    QTest::newRow("no list anywhere: filed under inbox")
        << noLists << TodoAction([](AppModel &m) { m.addTodo(u"Milk"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &stored) {
               QCOMPARE(m.todoItems().first().listID, u"inbox"_s);
               QCOMPARE(stored.lists, std::optional<QList<TodoList>>(QList<TodoList>()));
           });
    QTest::newRow("no list named: the active one")
        << TodoSeed([](AppModel &m) {
               m.setTodoLists(twoLists);
               m.setActiveTodoListID(u"home"_s);
           })
        << TodoAction([](AppModel &m) { m.addTodo(u"Milk"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &) { QCOMPARE(m.todoItems().first().listID, u"home"_s); });
    QTest::newRow("no list named, none active: the first")
        << TodoSeed([](AppModel &m) {
               m.setTodoLists(twoLists);
               m.setActiveTodoListID(std::nullopt);
           })
        << TodoAction([](AppModel &m) { m.addTodo(u"Milk"_s, std::nullopt, TodoPriority::high); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &) {
               QCOMPARE(m.todoItems().first().listID, u"work"_s);
               QCOMPARE(m.todoItems().first().priority, TodoPriority::high);
           });
    // The completion time comes from the factory's fixed clock, so it can be compared exactly. The
    // item keeps its position 1.
    QTest::newRow("toggling marks done at the current time")
        << filled << TodoAction([](AppModel &m) { m.toggleTodo(u"late"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &stored) {
               QVERIFY(m.todoItems().at(1).isDone);
               QCOMPARE(m.todoItems().at(1).completedAt, std::optional<QDateTime>(FakeAppModelFactory::origin()));
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.todoItems()));
           });
    QTest::newRow("toggling twice leaves it open without a completion date")
        << filled << TodoAction([](AppModel &m) {
               m.toggleTodo(u"late"_s);
               m.toggleTodo(u"late"_s);
           })
        << true << TodoCheck([](AppModel &m, const StoredTodos &) {
               QVERIFY(!m.todoItems().at(1).isDone);
               QVERIFY(!m.todoItems().at(1).completedAt);
           });
    QTest::newRow("toggling an unknown item writes nothing")
        << filled << TodoAction([](AppModel &m) { m.toggleTodo(u"nope"_s); }) << false
        << TodoCheck([](AppModel &m, const StoredTodos &) { QCOMPARE(m.todoItems().size(), 4); });
    // Deleting saves without asking whether anything was found, unlike toggling, moving and
    // clearing completed items, which write nothing when there is nothing to change.
    QTest::newRow("deleting an unknown item still writes")
        << filled << TodoAction([](AppModel &m) { m.deleteTodo(u"nope"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &stored) {
               QCOMPARE(m.todoItems().size(), 4);
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.todoItems()));
           });
    QTest::newRow("deleting an item")
        << filled << TodoAction([](AppModel &m) { m.deleteTodo(u"dated"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &) {
               QCOMPARE(ids(m.todoItems()), (QStringList{u"done"_s, u"late"_s, u"early"_s}));
           });
    QTest::newRow("clearing completed items when none is done writes nothing")
        << TodoSeed([](AppModel &m) { m.setTodoItems({item(u"open"_s, u"work"_s)}); })
        << TodoAction([](AppModel &m) { m.clearCompletedTodos(); }) << false
        << TodoCheck([](AppModel &m, const StoredTodos &) { QCOMPARE(m.todoItems().size(), 1); });
    QTest::newRow("clearing completed items")
        << filled << TodoAction([](AppModel &m) { m.clearCompletedTodos(); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &stored) {
               QCOMPARE(ids(m.todoItems()), (QStringList{u"late"_s, u"dated"_s, u"early"_s}));
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.todoItems()));
           });
    // "done" belongs to "work" and "homeDone" to "home", both completed. Only "done" may go,
    // whereas clearCompletedTodos() takes completed items from every list.
    QTest::newRow("the card's clear removes the done tasks of the list it shows only")
        << TodoSeed([filled](AppModel &m) {
               filled(m);
               m.editTodoItems([](QList<TodoItem> &items) { items.append(item(u"homeDone"_s, u"home"_s, true)); });
           })
        << TodoAction([](AppModel &m) { m.clearActiveListCompletedTodos(); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &stored) {
               // No list chosen: the card shows the first list, "work".
               QCOMPARE(ids(m.todoItems()), (QStringList{u"late"_s, u"dated"_s, u"early"_s, u"homeDone"_s}));
               QCOMPARE(stored.items, std::optional<QList<TodoItem>>(m.todoItems()));
           });
    // The active id "gone" matches no list, so the card shows the first one, "work". The new item
    // must get that list's id and not the stale one.
    QTest::newRow("the card's add goes to the list it shows")
        << TodoSeed([filled](AppModel &m) {
               filled(m);
               m.setActiveTodoListID(u"gone"_s);
           })
        << TodoAction([](AppModel &m) { m.addActiveListTodo(u" Milk "_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &) {
               QCOMPARE(m.todoItems().last().title, u"Milk"_s);
               QCOMPARE(m.todoItems().last().listID, u"work"_s);
               QCOMPARE(m.activeTodoList()->id, u"work"_s);
           });
    QTest::newRow("moving to a list no list has keeps the item")
        << filled << TodoAction([](AppModel &m) { m.moveTodo(u"late"_s, u"someday"_s); }) << true
        << TodoCheck([](AppModel &m, const StoredTodos &) {
               QCOMPARE(m.todoItems().at(1).listID, u"someday"_s);
               // "work" keeps done and dated, "home" keeps early: 2 + 1 = 3. The moved item
               // appears under neither, but the view of all items still has it.
               QVERIFY(m.todoItems(u"work"_s).size() + m.todoItems(u"home"_s).size() == 3);
               QVERIFY(ids(m.todoItems(std::nullopt)).contains(u"late"_s));
           });
    QTest::newRow("moving an unknown item writes nothing")
        << filled << TodoAction([](AppModel &m) { m.moveTodo(u"nope"_s, u"home"_s); }) << false
        << TodoCheck([](AppModel &, const StoredTodos &) {});
    // Open items come before done ones, those with a due date before those without, and the rest
    // by creation, oldest first: dated, early (08:00), late (08:01), done.
    QTest::newRow("all items, sorted, when no list is active")
        << filled << TodoAction([](AppModel &) {}) << false << TodoCheck([](AppModel &m, const StoredTodos &) {
               QCOMPARE(ids(m.todoItems(std::nullopt)), (QStringList{u"dated"_s, u"early"_s, u"late"_s, u"done"_s}));
               QCOMPARE(ids(m.todoItems(u"home"_s)), (QStringList{u"early"_s, u"late"_s}));
           });
    // An empty list id means the active list when there is one; the row above gets all items from
    // the same call because its seed sets none.
    QTest::newRow("the active list's items when none is named")
        << TodoSeed([filled](AppModel &m) {
               filled(m);
               m.setActiveTodoListID(u"work"_s);
           })
        << TodoAction([](AppModel &) {}) << false << TodoCheck([](AppModel &m, const StoredTodos &) {
               QCOMPARE(ids(m.todoItems(std::nullopt)), (QStringList{u"dated"_s, u"done"_s}));
           });
}

void tst_ShelfAndTodos::todos()
{
    QFETCH(TodoSeed, seed);
    QFETCH(TodoAction, action);
    QFETCH(bool, writes);
    QFETCH(TodoCheck, check);
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    seed(model);
    // Seeding must not have stored anything, otherwise the comparison with `writes` below would
    // say nothing about the action.
    QVERIFY(!fixture.store().contains(u"todoItems"_s));

    action(model);

    QCOMPARE(fixture.store().contains(u"todoItems"_s), writes);
    // Items and lists are saved together, so an action that changes only items, such as a toggle,
    // stores the lists too.
    QCOMPARE(fixture.store().contains(u"todoLists"_s), writes);
    // The store is decoded only now, after the action. A failed comparison inside the check leaves
    // just that function, so it stands last.
    check(model, StoredTodos(fixture.store()));
}

void tst_ShelfAndTodos::storedTodoForm()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    // One day after the start of 2001 in UTC, which makes the stored number easy to recognise.
    const QDateTime due(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
    model.addTodo(u"Pay rent"_s, u"inbox"_s, TodoPriority::low, due);
    const QJsonArray stored = QJsonDocument::fromJson(*fixture.store().data(u"todoItems"_s)).array();
    QCOMPARE(stored.size(), 1);
    const QJsonObject entry = stored.first().toObject();
    // The id is an upper-case UUID without braces; QUuid's default text has braces and lower-case
    // digits.
    QVERIFY(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                .match(entry.value(u"id"_s).toString())
                .hasMatch());
    // Dates are stored as seconds since 1 January 2001 UTC, so 2 January is 1 × 86400. The
    // creation time below is turned from Unix seconds into the same count by subtracting the
    // distance between the two starting points.
    QCOMPARE(entry.value(u"dueDate"_s).toDouble(), 86400.0);
    QCOMPARE(entry.value(u"createdAt"_s).toDouble(),
             double(FakeAppModelFactory::origin().toSecsSinceEpoch() - 978307200));
    QCOMPARE(entry.value(u"priority"_s).toString(), u"low"_s);
    // Fields without a value are left out of the object, not written as null.
    QVERIFY(!entry.contains(u"completedAt"_s));
    QVERIFY(!entry.contains(u"notes"_s));
}

void tst_ShelfAndTodos::activeTodoList()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    model.setTodoLists(twoLists);
    model.setActiveTodoListID(u"home"_s);
    QCOMPARE(model.activeTodoList()->id, u"home"_s);
    // An id that no list has falls back to the first list, just as having no id does.
    model.setActiveTodoListID(u"gone"_s);
    QCOMPARE(model.activeTodoList()->id, u"work"_s);
    model.setActiveTodoListID(std::nullopt);
    QCOMPARE(model.activeTodoList()->id, u"work"_s);
    model.setTodoLists({});
    QVERIFY(!model.activeTodoList());
    // Read as a property, the absent list is an invalid QVariant, which QML sees as undefined.
    QVERIFY(!model.property("activeTodoList").isValid());
}

} // namespace ShelfAndTodosTest

// Runs on a QCoreApplication, so the tests need no display. The .moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ShelfAndTodosTest::tst_ShelfAndTodos)
#include "tst_ShelfAndTodos.moc"
