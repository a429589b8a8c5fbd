#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace GeneralSettingsInDashboardTest {

namespace {

/// The first visible item below `item` named `name`.
QQuickItem *settingsItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = settingsItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The Dashboard on the model's own feature states, shown in a window on the Settings page.
struct SettingsDashboard {
    DashboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> view;
    QQuickWindow window;

    explicit SettingsDashboard(AbstractAppModel &model)
    {
        navigation.setFeatures(model.features());
        navigation.setSection(u"Settings"_s);
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s));
        view.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        if (!view)
            qWarning() << component.errorString();
        window.resize(1100, 3000);
        if (auto *item = qobject_cast<QQuickItem *>(view.get())) {
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(1100, 3000));
        }
        window.show();
    }

    [[nodiscard]] QQuickItem *find(const QString &name) const { return settingsItemNamed(window.contentItem(), name); }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

} // namespace

// The general Settings page on a real model, as the running application shows it: its switches
// reach the general settings feature, and the restore and quitting reach the model.
class tst_GeneralSettingsInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void switchesRestoreAndQuitReachTheModel()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        SettingsStore &store = model.defaults();
        model.notchAppearance()->updateCompactWidth(360);
        model.panelBehavior()->updateCollapseDelay(1.5);
        SettingsDashboard dashboard(model);
        QVERIFY(dashboard.view);
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));
        QTRY_VERIFY(dashboard.find(u"blackMenuBarRow"_s));

        QSignalSpy layout(&model, &AbstractAppModel::layoutChanged);
        dashboard.click(settingsItemNamed(dashboard.find(u"blackMenuBarRow"_s), u"toggleSwitch"_s));
        QTRY_VERIFY(model.generalSettings()->state()->fullBlackMenuBar());
        QCOMPARE(store.value(u"fullBlackMenuBar"_s), std::optional<QVariant>(true));
        QVERIFY(layout.count() >= 1);

        // A sentence another setting put there shows on the page.
        model.hotKeys()->setNotchToggleShortcut(model.hotKeys()->state()->searchShortcut());
        QTRY_VERIFY(dashboard.find(u"settingsMessageText"_s));
        QCOMPARE(dashboard.find(u"settingsMessageText"_s)->property("text").toString(),
                 u"That shortcut is already used for Search extensions."_s);

        dashboard.click(dashboard.find(u"restoreButton"_s));
        QTRY_VERIFY(dashboard.find(u"confirmRestore"_s));
        dashboard.click(dashboard.find(u"confirmRestore"_s));
        QTRY_COMPARE(model.notchAppearance()->state()->compactWidth(), 280.0);
        QCOMPARE(model.panelBehavior()->state()->collapseDelay(), 0.65);
        QVERIFY(!store.contains(u"collapseDelay"_s));
        QVERIFY(!model.generalSettings()->state()->fullBlackMenuBar());
        QTRY_VERIFY(!dashboard.find(u"confirmRestore"_s));

        // Quitting asks the model, which ends the event loop (none runs here).
        test.operations.clear();
        dashboard.click(dashboard.find(u"quitButton"_s));
        QTRY_COMPARE(test.count(u"quitApp"_s), 1);
    }
};

} // namespace GeneralSettingsInDashboardTest

QTEST_MAIN(GeneralSettingsInDashboardTest::tst_GeneralSettingsInDashboard)
#include "tst_GeneralSettingsInDashboard.moc"
