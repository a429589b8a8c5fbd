#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QUrl booksTodoDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

/// Every item below `item` named `name`, in tree order.
void booksTodoItemsNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        booksTodoItemsNamed(child, name, found);
    }
}

QList<QQuickItem *> booksTodoItemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    if (item)
        booksTodoItemsNamed(item, name, found);
    return found;
}

/// The texts of the items named `name` below `item`.
QStringList booksTodoTexts(QQuickItem *item, const QString &name)
{
    QStringList texts;
    for (QQuickItem *found : booksTodoItemsNamed(item, name))
        texts.append(found->property("text").toString());
    return texts;
}

/// The Dashboard on a model, opened on a module's sheet as a card's gear opens it.
struct DashboardOnModel {
    DashboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickWindow window;
    QQuickItem *sheet = nullptr;

    bool open(AppModel &model, ModuleID module)
    {
        navigation.setModel(&model);
        QQmlComponent component(&engine, booksTodoDashboardUrl);
        made.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        if (!view)
            return false;
        window.resize(1000, 900);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 900));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        model.openModuleSettings(module);
        auto *page = view->property("page").value<QObject *>();
        if (!page || !QTest::qWaitFor([page] { return page->property("item").value<QQuickItem *>() != nullptr; }))
            return false;
        QQuickItem *extensions = page->property("item").value<QQuickItem *>();
        if (!QTest::qWaitFor([extensions] { return extensions->property("editorSheet").value<QQuickItem *>() != nullptr; }))
            return false;
        sheet = extensions->property("editorSheet").value<QQuickItem *>();
        return sheet != nullptr;
    }
};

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
        AppModel &model = *test.model;
        test.settleAndForget();
        model.addManualBook(u"Salt Road"_s, u"Anon"_s, 412);
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::books));
        QTRY_COMPARE(booksTodoTexts(dashboard.sheet, u"bookTitle"_s), QStringList{u"Salt Road"_s});

        // Added through the model elsewhere: the open sheet shows it at the end of the shelf.
        model.addManualBook(u"Dune"_s, QString(), 600);
        QTRY_COMPARE(booksTodoTexts(dashboard.sheet, u"bookTitle"_s), (QStringList{u"Salt Road"_s, u"Dune"_s}));
        dashboard.window.grabWindow().save(u"/tmp/corvane-books-editor-in-dashboard.png"_s);
    }

    void todoSheetShowsTheSelectedList()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"todo"_s}); });
        AppModel &model = *test.model;
        test.settleAndForget();
        model.addTodoList(u"Errands"_s);
        model.addTodo(u"Buy stamps"_s);
        DashboardOnModel dashboard;
        QVERIFY(dashboard.open(model, ModuleID::todo));
        QList<QQuickItem *> rows;
        QTRY_VERIFY((rows = booksTodoItemsNamed(dashboard.sheet, u"listNameLine"_s)).size() == 1);
        QCOMPARE(rows.constFirst()->property("text").toString(), u"Errands"_s);

        // A new task of the selected list shows at once; the editor's own add reaches the model.
        model.addTodo(u"Post letters"_s);
        QTRY_COMPARE(booksTodoItemsNamed(dashboard.sheet, u"listNameLine"_s).size(), 2);
        QObject *state = model.features()->todoEditor();
        QMetaObject::invokeMethod(state, "addTodoTask", Q_ARG(QString, u"Call bank"_s), Q_ARG(QString, u"high"_s),
                                  Q_ARG(QDateTime, model.now()));
        QCOMPARE(model.todoItems().constLast().title, u"Call bank"_s);
        QTRY_COMPARE(booksTodoItemsNamed(dashboard.sheet, u"listNameLine"_s).size(), 3);
        dashboard.window.grabWindow().save(u"/tmp/corvane-todo-editor-in-dashboard.png"_s);
    }
};

QTEST_MAIN(tst_BooksTodoEditorInDashboard)
#include "tst_BooksTodoEditorInDashboard.moc"
