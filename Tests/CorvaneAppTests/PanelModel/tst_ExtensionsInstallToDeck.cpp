/*
 * Adds a module from the Dashboard's catalogue and follows it into the panel's deck. Two windows
 * share one model here: a Dashboard view built from QML, which reaches the model through the
 * navigation object, and the panel. A click in the first changes the model's visible modules, and
 * the second must then draw the new card.
 */
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "PanelOnModel.h"

#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ExtensionsInstallToDeckTest {

namespace {

const QUrl installDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

} // namespace

/// "Add extension" on the Dashboard's catalogue, as the user meets it: the module's card comes
/// into the panel's deck, and the Extensions page lists it last and no longer offers it.
class tst_ExtensionsInstallToDeck : public QObject
{
    Q_OBJECT

private slots:
    // The graphics API has to be chosen before the first Quick window is created, and initTestCase
    // runs ahead of the tests.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void addingFromTheCatalogueBringsTheCardIntoTheDeck()
    {
        PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [](FakeAppModelFactory &factory) {
            // Only the clock is enabled, which leaves notes for the catalogue to offer.
            factory.defaults().set(u"moduleOrder"_s, QStringList{u"clock"_s});
            factory.defaults().set(u"enabledModules"_s, QStringList{u"clock"_s});
            factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
        });

        // Declared before the view that points to it, so it is destroyed after that view.
        DashboardNavigation navigation;
        navigation.setFeatures(panel.model.features());
        QQmlComponent component(&panel.engine, installDashboardUrl);
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        // A QML error yields a null object, and the component's error text then says why.
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow dashboard;
        dashboard.resize(1000, 900);
        // This sets the visual parent only; the unique_ptr still owns the view.
        view->setParentItem(dashboard.contentItem());
        view->setSize(QSizeF(1000, 900));
        dashboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard));
        navigation.setSection(u"Extensions"_s);

        QQuickItem *add = nullptr;
        // The pointer holds the card first and then the button inside it, and each retry starts
        // again from the view. A width above zero shows that the button has been laid out, so its
        // centre is a usable click point.
        QTRY_VERIFY((add = findItemNamed(view, u"card-notes"_s)) && (add = findItemNamed(add, u"addButton"_s))
                    && add->width() > 0);
        const QPointF centre = add->mapToScene(QPointF(add->width() / 2, add->height() / 2));
        QTest::mouseClick(&dashboard, Qt::LeftButton, {}, centre.toPoint());

        QTRY_VERIFY(panel.model.moduleCatalogue()->visibleModules().contains(ModuleID::notes));
        // Compared without waiting, so the message must be set by the time the module is visible.
        QCOMPARE(panel.model.dashboardNavigation()->state()->workspaceMessage(), std::optional<QString>(u"Notes added to the notch."_s));
        QTRY_VERIFY(findItemNamed(view, u"row-notes"_s));
        QTRY_VERIFY(!findItemNamed(view, u"card-notes"_s));

        // The deck in the open panel draws the new card.
        QVERIFY(panel.expandUnderPointer());
        QQuickItem *cell = nullptr;
        QTRY_VERIFY((cell = findItemNamed(panel.controller.rootView(), u"cell_notes"_s)) && cell->isVisible()
                    && cell->width() > 0);
        // The card that was there before must survive the addition.
        QVERIFY(findItemNamed(panel.controller.rootView(), u"cell_clock"_s));
    }
};

} // namespace ExtensionsInstallToDeckTest

QTEST_MAIN(ExtensionsInstallToDeckTest::tst_ExtensionsInstallToDeck)
#include "tst_ExtensionsInstallToDeck.moc"
