/*
 * Opens the settings of one module at a time in a real DashboardView.qml over a model built on
 * fakes, then checks that one named item of the editor sheet shows the model's value. Control runs
 * from the model's navigation feature through DashboardNavigation to the view's page and on to its
 * editor sheet. The model is changed only once the sheet is open, so a section that read its
 * values just once, at creation, would fail. Steps that depend on QML catching up are polled with
 * the QTRY macros.
 */
#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ToolEditorInDashboardTest {

namespace {

/// The first item below `item` named `name`.
QQuickItem *toolEditorItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    // Depth first: a child is tested before its own descendants, and its whole subtree before the
    // next sibling. `item` itself is never matched. childItems() follows visual parents, not
    // QObject ownership.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = toolEditorItem(child, name))
            return found;
    }
    return nullptr;
}

/// What the model changes while the section of `module` is open.
void changeForToolEditor(AbstractAppModel &model, const QString &module)
{
    // Each branch has to produce the `shown` text of its data row, so the two change together. A
    // module not named here falls through to the analytics branch.
    if (module == u"speedtest"_s) {
        // 12.5 is expected as "13 ms", so this row covers the rounding as well.
        model.speedTest()->state()->setSpeedTestPingMs(12.5);
        model.speedTest()->state()->setSpeedTestPhase(SpeedTestPhase::done);
    } else if (module == u"rss"_s) {
        model.newsFeed()->state()->setRssFeedTitle(u"World"_s);
    } else if (module == u"calendar"_s) {
        model.calendar()->addCalendarSource(u"/home/me/team.ics"_s);
    } else if (module == u"quran"_s) {
        // The section shows how many bookmarks there are, here 3, not the verses.
        model.quran()->state()->setQuranBookmarks({u"2:255"_s, u"1:1"_s, u"36:1"_s});
    } else {
        model.analytics()->state()->setGaServiceAccountEmail(u"reader@project.iam.example"_s);
    }
}

} // namespace

// The sections of the tools, utilities, Quran, calendars and analytics opened from the model
// in the Dashboard: each shows the model's own values, and follows them while open.
class tst_ToolEditorInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void sectionsShowTheModel_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("item");
        // The QML property read from the item: some items carry their text in `value`, others in
        // `text`.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("shown");
        QTest::newRow("speed test") << u"speedtest"_s << u"ping"_s << u"value"_s << u"13 ms"_s;
        QTest::newRow("feed") << u"rss"_s << u"feedTitle"_s << u"value"_s << u"World"_s;
        QTest::newRow("calendar") << u"calendar"_s << u"sourceName"_s << u"text"_s << u"team.ics"_s;
        QTest::newRow("quran") << u"quran"_s << u"bookmarks"_s << u"value"_s << u"3"_s;
        QTest::newRow("analytics") << u"googleAnalytics"_s << u"accountEmail"_s << u"text"_s
                                   << u"reader@project.iam.example"_s;
    }

    void sectionsShowTheModel()
    {
        QFETCH(QString, module);
        QFETCH(QString, item);
        QFETCH(QString, property);
        QFETCH(QString, shown);
        const std::optional<ModuleID> id = fromRaw<ModuleID>(module);
        // Stops a row with an unknown module name before `*id` is dereferenced below.
        QVERIFY(id);
        ModelUnderTest test([&](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {module}); });
        AbstractAppModel &model = *test.model;
        // Locals die in reverse order, so the window, the view and the engine are gone before the
        // navigation and the model they use.
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(1000, 900);
        // This sets the visual parent only; `made` still owns the view.
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 900));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        model.dashboardNavigation()->openModuleSettings(*id);
        auto *page = view->property("page").value<QObject *>();
        QVERIFY(page);
        QTRY_VERIFY(page->property("item").value<QQuickItem *>());
        QQuickItem *extensions = page->property("item").value<QQuickItem *>();
        QTRY_VERIFY(extensions->property("editorSheet").value<QQuickItem *>());
        auto *sheet = extensions->property("editorSheet").value<QQuickItem *>();
        // The sheet holds its module as an integer, so the enum is compared as one; this proves
        // the sheet belongs to the row's module.
        QCOMPARE(sheet->property("module").toInt(), int(ModuleNames::module(module)));

        // Changed while the sheet is open: the section follows.
        changeForToolEditor(model, module);
        QTRY_VERIFY(toolEditorItem(sheet, item));
        // Each try searches again, so an item recreated by the change is read instead of a stale
        // pointer.
        QTRY_COMPARE(toolEditorItem(sheet, item)->property(property.toLatin1().constData()).toString(), shown);
    }
};

} // namespace ToolEditorInDashboardTest

QTEST_MAIN(ToolEditorInDashboardTest::tst_ToolEditorInDashboard)
#include "tst_ToolEditorInDashboard.moc"
