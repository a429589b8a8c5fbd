#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DashboardPagesOnModelTest {

namespace {

/// The first visible item below `item` named `name`.
QQuickItem *pageItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = pageItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The Dashboard on the model's own features, shown in a window on `section`.
struct PagesDashboard {
    DashboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> view;
    QQuickWindow window;

    PagesDashboard(AbstractAppModel &model, const QString &section)
    {
        navigation.setFeatures(model.features());
        navigation.setSection(section);
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s));
        view.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        if (!view)
            qWarning() << component.errorString();
        window.resize(1100, 1600);
        if (auto *item = qobject_cast<QQuickItem *>(view.get())) {
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(1100, 1600));
        }
        window.show();
    }

    [[nodiscard]] QQuickItem *find(const QString &name) const { return pageItemNamed(window.contentItem(), name); }

    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY2(item->isEnabled(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

} // namespace

// The Overview and Integrations pages on a real model, as the running application shows them:
// what they ask of the model reaches it, and their way to the Studio turns the Dashboard's page.
class tst_DashboardPagesOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theOverviewRefreshesAndLeadsToTheStudio()
    {
        ModelUnderTest test;
        // The refresh that follows the credentials' load is over before the page shows.
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        PagesDashboard dashboard(model, u"Overview"_s);
        QVERIFY(dashboard.view);
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));
        QTRY_VERIFY(dashboard.find(u"refreshButton"_s));
        test.operations.clear();

        dashboard.click(u"refreshButton"_s);
        QTRY_COMPARE(test.count(u"refreshAll"_s), 1);

        dashboard.click(u"customizeButton"_s);
        QTRY_COMPARE(model.dashboardNavigation()->state()->dashboardSection(), std::optional(DashboardSection::workspace));
        QCOMPARE(dashboard.navigation.section(), u"Studio"_s);
    }

    void theIntegrationsForgetTheChecksRefreshAndOpenThePlayers()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        PagesDashboard dashboard(model, u"Integrations"_s);
        QVERIFY(dashboard.view);
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));
        // Check outcomes belong to the form that showed them: shown afresh, the page forgets them.
        QTRY_COMPARE(test.count(u"forgetDeliveryChecks"_s), 1);
        QCOMPARE(test.count(u"forgetClickUpCheck"_s), 1);
        QCOMPARE(test.count(u"refreshAll"_s), 0);

        dashboard.click(u"refreshAllButton"_s);
        QTRY_COMPARE(test.count(u"refreshAll"_s), 1);
        dashboard.click(u"openMusicButton"_s);
        dashboard.click(u"openSpotifyButton"_s);
        QTRY_COMPARE(test.count(u"openApplication"_s), 2);

        dashboard.click(u"studioLink"_s);
        QTRY_COMPARE(model.dashboardNavigation()->state()->dashboardSection(), std::optional(DashboardSection::workspace));
    }
};

} // namespace DashboardPagesOnModelTest

QTEST_MAIN(DashboardPagesOnModelTest::tst_DashboardPagesOnModel)
#include "tst_DashboardPagesOnModel.moc"
