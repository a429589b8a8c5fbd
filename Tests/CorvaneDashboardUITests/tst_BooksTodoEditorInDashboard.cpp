/*
 * Runs the dashboard's QML view on a model from ModelUnderTest and checks that the books and to-do
 * sheets and that model stay in step. A sheet test enables one module, fills the model, opens a
 * DashboardOnModel on the module and then finds items by objectName below its sheet. Data goes
 * both ways: a test changes the model and waits for rows, or sends mouse and key events and reads
 * the model's state. The QTRY macros bridge the time between a change and its display. The
 * endOfToday test stands apart, calling a text helper with fixed times and no window.
 */
#include "CorvaneDashboardUI/Editors/Todo/TodoEditorTexts.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvaneModels/Information/TodoStore.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace BooksTodoEditorInDashboardTest {

namespace {

// A qrc address is read from resources linked into the program, so the component loads in one go,
// without waiting for a file or the network.
const QUrl booksTodoDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

/// Every item below `item` named `name`, in tree order.
void booksTodoItemsNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        // The search goes on below a match, so an item nested in another of the same name is found
        // too.
        if (child->objectName() == name)
            found.append(child);
        booksTodoItemsNamed(child, name, found);
    }
}

QList<QQuickItem *> booksTodoItemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    // A null root gives an empty list; the recursive overload dereferences its item unchecked, so
    // the test has to be made here.
    if (item)
        booksTodoItemsNamed(item, name, found);
    return found;
}

/// The texts of the items named `name` below `item`.
QStringList booksTodoTexts(QQuickItem *item, const QString &name)
{
    QStringList texts;
    // An item without a `text` property adds an empty string, so the list stays as long as the
    // number of items found.
    for (QQuickItem *found : booksTodoItemsNamed(item, name))
        texts.append(found->property("text").toString());
    return texts;
}

/// The Dashboard on a model, opened on a module's sheet as a card's gear opens it.
struct DashboardOnModel {
    // Members are destroyed in reverse order: the window, then the view, then the engine that made
    // it, and last the navigation object that the view holds as a property. Moving `navigation` or
    // `engine` down would leave the view with a dead object while it is torn down.
    DashboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickWindow window;
    // Read from the view's properties and not owned here; null until open() reaches its last step.
    QQuickItem *sheet = nullptr;

    bool open(AbstractAppModel &model, ModuleID module)
    {
        // The features go in before the view exists, so its first bindings on `navigation` already
        // find them.
        navigation.setFeatures(model.features());
        QQmlComponent component(&engine, booksTodoDashboardUrl);
        // Initial properties are set before the component completes, so no binding runs with a
        // missing navigation. If the component cannot be created the result is null, and the cast
        // below turns that into a false return.
        made.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        if (!view)
            return false;
        window.resize(1000, 900);
        // This puts the view into the window's scene only; `made` still owns it.
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 900));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // The steps from here go from the outside in: the page, the `item` it loads, then that
        // item's `editorSheet`. Each is read from the one before and may appear later, so each
        // needs its own wait, and a timeout ends in false rather than a null dereference.
        model.dashboardNavigation()->openModuleSettings(module);
        auto *page = view->property("page").value<QObject *>();
        if (!page || !TestWait::until([page] { return page->property("item").value<QQuickItem *>() != nullptr; }))
            return false;
        QQuickItem *extensions = page->property("item").value<QQuickItem *>();
        if (!TestWait::until([extensions] { return extensions->property("editorSheet").value<QQuickItem *>() != nullptr; }))
            return false;
        sheet = extensions->property("editorSheet").value<QQuickItem *>();
        return sheet != nullptr;
    }
};

/// Types `text` into the window's focused item, key by key.
void booksTodoType(QWindow *window, const char *text)
{
    // Each char is turned into a key event by itself, so the text has to be plain ASCII; a
    // multi-byte character would arrive in pieces.
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

} // namespace

// The books and to-do sheets in the running Dashboard show the model's own shelf and tasks,
// and follow the model's changes.
class tst_BooksTodoEditorInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void booksSheetShowsTheShelf()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"books"_s}); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        model.books()->addManualBook(u"Salt Road"_s, u"Anon"_s, 412);
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::books));
        // The expression is evaluated again in each round, so the tree is searched afresh and rows
        // created late are found.
        QTRY_COMPARE(booksTodoTexts(dashboard.sheet, u"bookTitle"_s), QStringList{u"Salt Road"_s});

        // Added through the model elsewhere: the open sheet shows it at the end of the shelf.
        model.books()->addManualBook(u"Dune"_s, QString(), 600);
        QTRY_COMPARE(booksTodoTexts(dashboard.sheet, u"bookTitle"_s), (QStringList{u"Salt Road"_s, u"Dune"_s}));
        // Neither the picture nor the result of save() is checked, so a folder that cannot be
        // written does not fail the test.
        dashboard.window.grabWindow().save(u"/tmp/corvane-books-editor-in-dashboard.png"_s);
    }

    void todoSheetShowsTheSelectedList()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"todo"_s}); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        // Adding a list also selects it, so the tasks added below without naming a list belong to
        // Errands.
        model.todo()->addTodoList(u"Errands"_s);
        model.todo()->addTodo(u"Buy stamps"_s);
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::todo));
        QList<QQuickItem *> rows;
        // The assignment inside the condition keeps the rows of the round that succeeded for the
        // line below.
        QTRY_VERIFY((rows = booksTodoItemsNamed(dashboard.sheet, u"listNameLine"_s)).size() == 1);
        QCOMPARE(rows.constFirst()->property("text").toString(), u"Errands"_s);

        // A new task of the selected list shows at once; the editor's own add reaches the model.
        model.todo()->addTodo(u"Post letters"_s);
        QTRY_COMPARE(booksTodoItemsNamed(dashboard.sheet, u"listNameLine"_s).size(), 2);
        // Called by name through the meta-object. A changed method name or parameter list would
        // therefore still compile and show up only when the test runs, in the comparison below.
        QMetaObject::invokeMethod(model.todo(), "addTodoTask", Q_ARG(QString, u"Call bank"_s), Q_ARG(QString, u"high"_s),
                                  Q_ARG(QDateTime, model.now()));
        // The call runs directly in this thread, so the model is read without waiting; the rows
        // drawn from it need a QTRY.
        QCOMPARE(model.todo()->state()->todoItems().constLast().title, u"Call bank"_s);
        QTRY_COMPARE(booksTodoItemsNamed(dashboard.sheet, u"listNameLine"_s).size(), 3);
        dashboard.window.grabWindow().save(u"/tmp/corvane-todo-editor-in-dashboard.png"_s);
    }

    // An empty `chosen` means that no list is added, so the first row expects the list the model
    // starts with.
    void activeListIsNamed_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none chosen: the first list, which the card shows") << QString() << u"Inbox"_s;
        QTest::newRow("a list chosen") << u"Errands"_s << u"Errands"_s;
    }

    // "Active list" names the list the to-do card shows, also on a first start, before any list
    // was chosen.
    void activeListIsNamed()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"todo"_s}); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        // No ID is stored at the start, yet activeTodoList() still returns a list: it falls back
        // to the first one.
        QVERIFY(!model.todo()->state()->activeTodoListID());
        QCOMPARE(model.todo()->activeTodoList()->name, u"Inbox"_s);
        if (!chosen.isEmpty())
            model.todo()->addTodoList(chosen);
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::todo));
        QList<QQuickItem *> pickers;
        QTRY_VERIFY((pickers = booksTodoItemsNamed(dashboard.sheet, u"activeList"_s)).size() == 1);
        // Searched below this picker and not below the whole sheet, so a `choiceMenu` belonging to
        // another picker cannot be taken for it.
        const QList<QQuickItem *> menus = booksTodoItemsNamed(pickers.constFirst(), u"choiceMenu"_s);
        QCOMPARE(menus.size(), 1);
        QTRY_COMPARE(menus.constFirst()->property("displayText").toString(), shown);
        QCOMPARE(model.todo()->activeTodoList()->name, shown);
    }

    // A task added from the page without touching "Due" is due at the end of today: not overdue
    // a minute after the page opened, and the card counts no overdue task.
    void newTaskIsDueTodayNotOverdue()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"todo"_s}); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::todo));
        QList<QQuickItem *> fields;
        // With no tasks yet, the entry field is the one item of this name. Task rows use the same
        // name, as longTaskTitlesWrap shows, so the field has to be picked out before a task is
        // added.
        QTRY_VERIFY((fields = booksTodoItemsNamed(dashboard.sheet, u"taskTitle"_s)).size() == 1);
        QQuickItem *field = fields.constFirst();

        // Moved on only after the page is open: a due time equal to the opening moment would now
        // be a minute in the past and count as overdue.
        test.factory->manualClock.advance(60);
        const QPointF centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
        QTest::mouseClick(&dashboard.window, Qt::LeftButton, {}, centre.toPoint());
        // Keys go to whichever item has the focus, so typing before it arrives would lose the
        // first characters.
        QTRY_VERIFY(field->hasActiveFocus());
        booksTodoType(&dashboard.window, "Buy oat milk");
        QTest::keyClick(&dashboard.window, Qt::Key_Return);

        QTRY_COMPARE(model.todo()->state()->todoItems().size(), 1);
        const TodoItem task = model.todo()->state()->todoItems().constFirst();
        QCOMPARE(task.title, u"Buy oat milk"_s);
        // The due date is optional, and the lines below dereference it.
        QVERIFY(task.dueDate);
        // The day is worked out in the machine's own time zone, so the expected 23:59 moves with
        // the zone the test runs in.
        const QDateTime opened = FakeAppModelFactory::origin().toLocalTime();
        QCOMPARE(task.dueDate->toLocalTime(), QDateTime(opened.date(), QTime(23, 59)));
        QVERIFY(!TodoStore::isOverdue(task, model.now()));
        QCOMPARE(TodoStore::stats(model.todo()->state()->todoItems(), model.now()).overdue, 0);
        // The row draws its date in the secondary colour, not in red.
        QTRY_COMPARE(booksTodoItemsNamed(dashboard.sheet, u"dueText"_s).size(), 1);
        QVERIFY(!TodoEditorTexts::isOverdue(task, model.now()));
    }

    // Every expected value is 23:59 of the Berlin day that contains `now`. At 23:58 that is one
    // minute ahead, not the end of the next day.
    void endOfToday_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("morning") << QDateTime(QDate(2026, 3, 1), QTime(9, 30), berlin)
                                 << QDateTime(QDate(2026, 3, 1), QTime(23, 59), berlin);
        QTest::newRow("a minute before the end") << QDateTime(QDate(2026, 3, 1), QTime(23, 58), berlin)
                                                 << QDateTime(QDate(2026, 3, 1), QTime(23, 59), berlin);
        // 23:30 UTC is already the next day in Berlin.
        QTest::newRow("the local day, not UTC's") << QDateTime(QDate(2026, 3, 1), QTime(23, 30), Qt::UTC)
                                                  << QDateTime(QDate(2026, 3, 2), QTime(23, 59), berlin);
        // This day has 23 hours in Berlin. Adding 22 hours 59 minutes of elapsed time to 01:00
        // would land on 00:59 of 30 March, so the end has to be set as a wall-clock time.
        QTest::newRow("the day clocks go forward") << QDateTime(QDate(2026, 3, 29), QTime(1, 0), berlin)
                                                   << QDateTime(QDate(2026, 3, 29), QTime(23, 59), berlin);
    }

    void endOfToday()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        // The zone is passed in, so the result does not depend on where the test runs.
        QCOMPARE(TodoEditorTexts::endOfToday(now, QTimeZone("Europe/Berlin")), expected);
    }

    // Long task titles wrap in the editor's rows rather than being cut off.
    void longTaskTitlesWrap()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"todo"_s}); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        const QString title = u"Ask the landlord about the heating before the cold weather arrives next week"_s;
        model.todo()->addTodo(title, std::nullopt, TodoPriority::high, model.now().addDays(2));
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::todo));
        QList<QQuickItem *> titles;
        // Two matches with one task: first the entry field, then the button in the task's row.
        // Taking the last one relies on the rows coming after the field in the tree.
        QTRY_VERIFY((titles = booksTodoItemsNamed(dashboard.sheet, u"taskTitle"_s)).size() == 2);
        QQuickItem *button = titles.constLast();
        QQuickItem *text = button->property("contentItem").value<QQuickItem *>();
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), title);
        // The line count is right only after layout, hence the wait. Wrapping alone is not enough,
        // as a wrapped text can still be cut at its last line, so `truncated` is checked too.
        QTRY_VERIFY(text->property("lineCount").toInt() >= 2);
        QVERIFY(!text->property("truncated").toBool());
        dashboard.window.grabWindow().save(u"/tmp/corvane-todo-editor-rows.png"_s);
    }
};

} // namespace BooksTodoEditorInDashboardTest

// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file; without it
// the meta-object code would be missing at link time.
QTEST_MAIN(BooksTodoEditorInDashboardTest::tst_BooksTodoEditorInDashboard)
#include "tst_BooksTodoEditorInDashboard.moc"
