/*
 * Opens module editor sheets inside a real Dashboard window and checks that they follow the model.
 * A helper struct builds a test model, loads the Dashboard view from QML, shows it in a window and
 * opens the settings of one module, leaving a pointer to the sheet that appears. The tests then
 * change state through the model or emit a button's signal, and look items up by object name below
 * that sheet. View changes arrive through the event loop, so most view checks retry, while the
 * model's own reaction to a reset is read at once.
 */
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace InformationEditorInDashboardTest {

namespace {

const QUrl informationDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

/// The first item below `item` named `name`.
QQuickItem *informationItemNamed(QQuickItem *item, const QString &name)
{
    // A null start gives a null result, so a lookup on a sheet that never opened fails a check
    // instead of crashing.
    if (!item)
        return nullptr;
    // The walk is depth first: a child is compared, then its whole subtree, before the next
    // sibling. With duplicate names, as in repeated list rows, the earliest in that order wins.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = informationItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The Dashboard on a model, with one module's editor sheet opened the way a card's gear does.
struct InformationDashboard {
    // Members are destroyed in reverse order: the window goes first, then the view in `made`, then
    // the engine and the navigation object the view was given, and the model last. Reordering them
    // would let the view outlive what it uses.
    ModelUnderTest test;
    DashboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickWindow window;
    QQuickItem *sheet = nullptr;

    /// `prepare` changes the model before the sheet opens.
    explicit InformationDashboard(ModuleID module, const QString &raw,
                                  const std::function<void(AbstractAppModel &)> &prepare = {})
        : test([&](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {raw}); })
    {
        // The features are in place before the view is created, so its first bindings already see
        // them.
        navigation.setFeatures(test.model->features());
        QQmlComponent component(&engine, informationDashboardUrl);
        // Initial properties are set before creation completes, so bindings never run without the
        // navigation object. The view gets a plain pointer to it, and `made` owns the created
        // view.
        made.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        // QVERIFY in a constructor only returns from the constructor; the test function goes on.
        // `sheet` stays null after a failure up to its assignment, which is why each test checks
        // it first.
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        window.resize(1000, 900);
        // The view is an item and not a window, so it needs a visual parent to be drawn. It also
        // gets an explicit size, because the parent does not resize it.
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 900));
        window.show();
        // Without an exposed window no frames are rendered, and the frame-based test would have
        // nothing to wait for.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (prepare)
            prepare(*test.model);
        test.model->dashboardNavigation()->openModuleSettings(module);
        auto *page = view->property("page").value<QObject *>();
        QVERIFY(page);
        // The page's item, its sheet and the sheet's section may each appear some event loop turns
        // after the call, so each step waits for the one before it.
        QTRY_VERIFY(page->property("item").value<QQuickItem *>());
        QQuickItem *extensions = page->property("item").value<QQuickItem *>();
        QTRY_VERIFY(extensions->property("editorSheet").value<QQuickItem *>());
        sheet = extensions->property("editorSheet").value<QQuickItem *>();
        QTRY_VERIFY(sheet->property("section").value<QQuickItem *>());
    }

    // Searches again on each call, so the result turns null once a row is gone. Keep no returned
    // pointer across a change that may delete the item.
    [[nodiscard]] QQuickItem *item(const QString &name) const { return informationItemNamed(sheet, name); }
};

} // namespace

// The information sections in the running Dashboard, on the model's own state.
class tst_InformationEditorInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void theStocksSectionFollowsTheModel()
    {
        InformationDashboard dashboard(ModuleID::stocks, u"stocks"_s);
        QVERIFY(dashboard.sheet);
        AbstractAppModel &model = *dashboard.test.model;
        // With a single symbol set, the first item named "symbol" and the first named
        // "removeEntry" belong to the same entry.
        model.markets()->state()->setStockSymbols({u"NVDA"_s});
        QTRY_VERIFY(dashboard.item(u"symbol"_s));
        QCOMPARE(dashboard.item(u"symbol"_s)->property("text").toString(), u"NVDA"_s);

        // Invoking a signal by name emits it, which runs the QML handler without depending on the
        // button's position or on mouse events.
        QMetaObject::invokeMethod(dashboard.item(u"removeEntry"_s), "clicked");

        // The removal has to reach the model first; the row's disappearance is waited for
        // separately.
        QTRY_VERIFY(model.markets()->state()->stockSymbols().isEmpty());
        QTRY_VERIFY(!dashboard.item(u"symbol"_s));
    }

    // The source line under a market section wraps in the sheet's width; the failure under it
    // starts below its last line.
    void marketFailureKeepsClearOfTheSource_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("failedBefore");
        // Each module gives two rows, six in all, because a failure present at the first layout
        // and one arriving later take different paths through the layout.
        for (const QString &module : {u"currency"_s, u"stocks"_s, u"crypto"_s}) {
            QTest::addRow("%s, failed before the sheet opened", qPrintable(module)) << module << true;
            QTest::addRow("%s, failing while it is open", qPrintable(module)) << module << false;
        }
    }

    void marketFailureKeepsClearOfTheSource()
    {
        QFETCH(QString, module);
        QFETCH(bool, failedBefore);
        // The result is dereferenced unchecked, so a row may only carry raw values that name a
        // module.
        const ModuleID id = *fromRaw<ModuleID>(module);
        // Captures the id by value, so the same lambda can be stored as the `prepare` callback or
        // be called directly later.
        const auto fail = [id](AbstractAppModel &model) {
            MarketsState &markets = *model.markets()->state();
            const QString failure = u"Data unavailable"_s;
            if (id == ModuleID::currency)
                markets.setCurrencyError(failure);
            else if (id == ModuleID::stocks)
                markets.setStockError(failure);
            else
                markets.setCryptoError(failure);
        };
        // The cast gives both branches a common type; the null branch becomes an empty function,
        // which the constructor skips.
        InformationDashboard dashboard(id, module, failedBefore ? std::function<void(AbstractAppModel &)>(fail) : nullptr);
        QVERIFY(dashboard.sheet);
        if (!failedBefore)
            fail(*dashboard.test.model);
        QQuickItem *source = dashboard.item(u"marketSource"_s);
        QQuickItem *error = dashboard.item(u"marketError"_s);
        QVERIFY(source && error);
        QTRY_VERIFY(error->isVisible());
        // Both edges are mapped to scene coordinates, so they can be compared even if the two
        // items have different parents.
        const auto bottomOfSource = [&] { return source->mapToScene(QPointF(0, source->height())).y(); };
        const auto topOfError = [&] { return error->mapToScene(QPointF(0, 0)).y(); };
        // As drawn in the frames that follow, not only once the layout settles.
        for (int frame = 0; frame < 3; ++frame) {
            // The spy exists before the update is requested, so a quick swap cannot be missed.
            QSignalSpy swapped(&dashboard.window, &QQuickWindow::frameSwapped);
            dashboard.window.update();
            QVERIFY(swapped.wait(10000));
            // The item must be as tall as its wrapped text, with half a unit of tolerance for
            // rounding: a content height of 32 needs a height of at least 31.5.
            QVERIFY2(source->height() + 0.5 >= source->property("contentHeight").toReal(),
                     qPrintable(u"%1 for %2"_s.arg(source->height()).arg(source->property("contentHeight").toReal())));
            QVERIFY2(bottomOfSource() <= topOfError() + 0.5,
                     qPrintable(u"the source ends at %1, the failure starts at %2"_s.arg(bottomOfSource()).arg(topOfError())));
        }
        // The image is for looking at; the result of saving is not checked. Both rows of a module
        // use the same name, so the later one replaces the earlier.
        dashboard.window.grabWindow().save(u"/tmp/corvane-market-footer-%1.png"_s.arg(module));
    }

    void resetTodayEmptiesScreenTimeAtOnce()
    {
        InformationDashboard dashboard(ModuleID::screenTime, u"screenTime"_s);
        QVERIFY(dashboard.sheet);
        AbstractAppModel &model = *dashboard.test.model;
        ScreenTimeSnapshot day;
        ScreenTimeApp editor;
        editor.bundleID = u"editor"_s;
        editor.name = u"Editor"_s;
        // 7200 seconds are two hours, which the section shows as "2h 0m". The total is a separate
        // field and has to be set to match the apps.
        editor.seconds = 7200;
        day.apps = {editor};
        day.totalSeconds = 7200;
        model.screenTime()->state()->setScreenTime(day);
        QTRY_COMPARE(dashboard.item(u"screenTimeToday"_s)->property("value").toString(), u"2h 0m"_s);
        QVERIFY(dashboard.item(u"appsTracked"_s)->isVisible());

        QMetaObject::invokeMethod(dashboard.item(u"resetToday"_s), "clicked");

        // No wait for the next sample: the section shows the emptied day straight away.
        QCOMPARE(model.screenTime()->state()->screenTime().totalSeconds, 0.0);
        // The model is compared once, directly after the signal, while the text may need a turn of
        // the event loop to follow.
        QTRY_COMPARE(dashboard.item(u"screenTimeToday"_s)->property("value").toString(), u"0m"_s);
        // The apps item is hidden and not removed, so the lookup still has to find it.
        QVERIFY(!dashboard.item(u"appsTracked"_s)->isVisible());
        dashboard.window.grabWindow().save(u"/tmp/corvane-information-editor-in-dashboard.png"_s);
    }
};

} // namespace InformationEditorInDashboardTest

// The macro defines main(), so it stands outside the namespace. The test class is declared in a
// .cpp, so its moc output is included after the class.
QTEST_MAIN(InformationEditorInDashboardTest::tst_InformationEditorInDashboard)
#include "tst_InformationEditorInDashboard.moc"
