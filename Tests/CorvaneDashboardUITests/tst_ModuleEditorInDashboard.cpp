#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ModuleEditorInDashboardTest {

namespace {

const QUrl dashboardViewUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);
const QUrl dashboardWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/DashboardWindow.qml"_s);

/// The first item below `item` on screen named `name`.
QQuickItem *editorItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = editorItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// Types `text` into the window's focused item, key by key.
void editorType(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

} // namespace

// The way a card's gear takes: the model asks for a module's settings, the Dashboard turns to
// the Extensions page, which opens the module's sheet on the model's own state.
class tst_ModuleEditorInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void aRequestForSettingsOpensTheSheetOnTheModelsState()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"notes"_s}); });
        AbstractAppModel &model = *test.model;
        model.notes()->state()->setNotes({u"From the model"_s});
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());

        QQmlEngine engine;
        QQmlComponent component(&engine, dashboardViewUrl);
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(1000, 800);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 800));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        model.dashboardNavigation()->openModuleSettings(ModuleID::notes);

        auto *page = view->property("page").value<QObject *>();
        QVERIFY(page);
        QTRY_VERIFY(page->property("item").value<QQuickItem *>());
        QQuickItem *extensions = page->property("item").value<QQuickItem *>();
        QTRY_VERIFY(extensions->property("editorSheet").value<QQuickItem *>());
        auto *sheet = extensions->property("editorSheet").value<QQuickItem *>();
        QCOMPARE(sheet->property("module").toInt(), int(Module::ID::Notes));
        // Taken once: the request is cleared before the sheet shows.
        QVERIFY(!model.deckLayout()->state()->pendingModuleEditor());
        QQuickItem *note = editorItemNamed(sheet, u"noteButton"_s);
        QVERIFY(note);
        QCOMPARE(note->property("text").toString(), u"From the model"_s);

        // A note saved elsewhere shows at once in the open sheet.
        model.notes()->addNote(u"Added from the notch"_s);
        QTRY_COMPARE(editorItemNamed(sheet, u"noteButton"_s)->property("text").toString(), u"Added from the notch"_s);
        QImage picture = window.grabWindow();
        picture.save(u"/tmp/corvane-editor-in-dashboard.png"_s);
    }

    void escapeClosesTheSheet_data()
    {
        QTest::addColumn<bool>("focusInside");
        QTest::newRow("as it opens") << false;
        QTest::newRow("typing in its field") << true;
    }

    // Escape closes the sheet as every sheet of the desktop closes, in the Dashboard window the
    // application shows, whether or not the focus is on one of its fields.
    void escapeClosesTheSheet()
    {
        QFETCH(bool, focusInside);
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"notes"_s}); });
        AbstractAppModel &model = *test.model;
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());

        QQmlEngine engine;
        QQmlComponent component(&engine, dashboardWindowUrl);
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}})));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        model.dashboardNavigation()->openModuleSettings(ModuleID::notes);
        QQuickItem *extensions = nullptr;
        QTRY_VERIFY((extensions = editorItemNamed(window->contentItem(), u"installedSection"_s)));
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = editorItemNamed(window->contentItem(), u"doneButton"_s)));
        QTRY_VERIFY(sheet->isVisible());
        if (focusInside) {
            QQuickItem *field = editorItemNamed(window->contentItem(), u"noteField"_s);
            QVERIFY(field);
            const QPointF centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
            QTRY_VERIFY(field->hasActiveFocus());
            editorType(window.get(), "draft");
        }

        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!editorItemNamed(window->contentItem(), u"doneButton"_s));
        // The page knows the sheet is gone: the same module's sheet opens again, drafts empty.
        model.dashboardNavigation()->openModuleSettings(ModuleID::notes);
        QTRY_VERIFY(editorItemNamed(window->contentItem(), u"doneButton"_s));
        QQuickItem *field = editorItemNamed(window->contentItem(), u"noteField"_s);
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QString());
    }
};

} // namespace ModuleEditorInDashboardTest

QTEST_MAIN(ModuleEditorInDashboardTest::tst_ModuleEditorInDashboard)
#include "tst_ModuleEditorInDashboard.moc"
