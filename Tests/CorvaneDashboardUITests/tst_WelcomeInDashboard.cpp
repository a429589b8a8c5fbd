/*
 * Drives the real DashboardWindow.qml over a model on fakes and checks the two welcome sheets in
 * both directions. A test sets a flag or calls a method on the model's onboarding feature and
 * waits for the sheet to appear, then closes it by mouse or keyboard and reads the result back
 * from the onboarding state. Each test builds its own WelcomeDashboard, so nothing recorded by one
 * carries over to the next. The window has to be exposed before input is sent to it.
 */
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "ModelUnderTest.h"

#include "ScriptedReadinessProvider.h"

#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace WelcomeInDashboardTest {

namespace {

const QUrl welcomeWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/DashboardWindow.qml"_s);

/// The Dashboard window as the application makes it, over a model on fakes, on a desktop with
/// a player and a keyring but no tray and no X11.
struct WelcomeDashboard {
    // The report's values are positional, so they must stay in the order of ReadinessReport's
    // fields. The onboarding test relies on them for its media and tray rows.
    ModelUnderTest test{[](FakeAppModelFactory &factory) {
        factory.readiness = std::make_unique<ScriptedReadinessProvider>(
            [] { return ReadinessReport{true, false, true, TrayProtocol::none, false}; });
    }};
    DashboardNavigation navigation;
    QQmlEngine engine;
    // Declared last so that it is destroyed first, while the engine, the navigation and the model
    // behind its bindings still exist.
    std::unique_ptr<QQuickWindow> window;

    WelcomeDashboard()
    {
        // Done before the window is created, so that its bindings find the features on their first
        // evaluation.
        navigation.setFeatures(test.model->features());
        QQmlComponent component(&engine, welcomeWindowUrl);
        window.reset(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}})));
        // A load failure ends the whole run with the QML error, as no test could go on without a
        // window.
        if (!window)
            qFatal("%s", qPrintable(component.errorString()));
        window->show();
    }

    [[nodiscard]] const OnboardingState &onboarding() const { return *test.model->onboarding()->state(); }
    // Looks through the QObject tree, where a sheet is found even while closed; shows() relies on
    // that and needs a name that exists.
    [[nodiscard]] QObject *sheet(const QString &name) const { return window->findChild<QObject *>(name); }
    [[nodiscard]] bool shows(const QString &name) const { return sheet(name)->property("visible").toBool(); }
    /// The first item on screen named `name`, sheets included.
    [[nodiscard]] QQuickItem *item(const QString &name) const { return itemNamed(window->contentItem(), name); }

    // Static, so that a search can also start at a single row: "ready" and "missingText" are
    // looked up within one row, not in the whole window.
    static QQuickItem *itemNamed(QQuickItem *item, const QString &name)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = itemNamed(child, name))
                return found;
        }
        return nullptr;
    }

    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        // A failure here leaves only click(); the calling test is marked as failed but runs on.
        QVERIFY2(target, qPrintable(name));
        // Mouse events take window coordinates, so the item's centre is mapped from its own
        // coordinates to the scene.
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    }
};

} // namespace

/// The welcome and What's New sheets over the Dashboard, on the model's own state: how the
/// start-up's flags open them and how closing them reaches the model.
class tst_WelcomeInDashboard : public QObject
{
    Q_OBJECT

private slots:
    // The rendering backend can only be chosen before the first window starts its scene graph.
    // Software rendering spares the tests a GPU.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void onboardingShowsTheDesktopAndGetStartedEndsIt()
    {
        WelcomeDashboard dashboard;
        QVERIFY(QTest::qWaitForWindowExposed(dashboard.window.get()));
        QVERIFY(!dashboard.shows(u"onboardingSheet"_s));

        dashboard.test.model->onboarding()->setOnboardingVisible(true);
        QTRY_VERIFY(dashboard.shows(u"onboardingSheet"_s));
        // The sheet asked the desktop on opening.
        QTRY_VERIFY(dashboard.onboarding().mediaPlayerSeen());
        QTRY_VERIFY(dashboard.item(u"row_media"_s));
        // isVisible() also takes the parents into account, so the mark has to be in a row that is
        // itself shown.
        QTRY_VERIFY(WelcomeDashboard::itemNamed(dashboard.item(u"row_media"_s), u"ready"_s)->isVisible());
        QVERIFY(WelcomeDashboard::itemNamed(dashboard.item(u"row_tray"_s), u"missingText"_s)->isVisible());
        dashboard.window->grabWindow().save(u"/tmp/corvane-onboarding-in-dashboard.png"_s);

        dashboard.click(u"getStarted"_s);
        QTRY_VERIFY(!dashboard.shows(u"onboardingSheet"_s));
        QVERIFY(dashboard.onboarding().onboardingCompleted());
        // Finishing the welcome also records the What's New version, so that sheet does not follow
        // straight after.
        QCOMPARE(dashboard.onboarding().lastSeenWhatsNewVersion(), std::optional<QString>(u"1.1.0"_s));
        QVERIFY(!dashboard.shows(u"whatsNewSheet"_s));
    }

    void escapeHidesOnboardingWithoutCompletingIt()
    {
        WelcomeDashboard dashboard;
        QVERIFY(QTest::qWaitForWindowExposed(dashboard.window.get()));
        dashboard.test.model->onboarding()->setOnboardingVisible(true);
        QTRY_VERIFY(dashboard.shows(u"onboardingSheet"_s));

        QTest::keyClick(dashboard.window.get(), Qt::Key_Escape);
        // Escape clears the model's flag as well as hiding the sheet, but unlike "Get started" it
        // leaves onboarding uncompleted.
        QTRY_VERIFY(!dashboard.onboarding().showOnboarding());
        QVERIFY(!dashboard.shows(u"onboardingSheet"_s));
        QVERIFY(!dashboard.onboarding().onboardingCompleted());
    }

    void whatsNewAnyDismissalRecordsTheVersion_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Got it") << true;
        QTest::newRow("Escape") << false;
    }

    void whatsNewAnyDismissalRecordsTheVersion()
    {
        QFETCH(bool, byButton);
        WelcomeDashboard dashboard;
        QVERIFY(QTest::qWaitForWindowExposed(dashboard.window.get()));
        // This fresh model has not recorded the version as seen yet, so the call opens the sheet.
        dashboard.test.model->onboarding()->presentWhatsNewIfNeeded();
        QTRY_VERIFY(dashboard.shows(u"whatsNewSheet"_s));
        // The sheet may be visible before its button exists, and click() does not wait for it.
        QTRY_VERIFY(dashboard.item(u"gotIt"_s));

        if (byButton)
            dashboard.click(u"gotIt"_s);
        else
            QTest::keyClick(dashboard.window.get(), Qt::Key_Escape);

        QTRY_VERIFY(!dashboard.shows(u"whatsNewSheet"_s));
        QVERIFY(!dashboard.onboarding().showWhatsNew());
        QCOMPARE(dashboard.onboarding().lastSeenWhatsNewVersion(), std::optional<QString>(u"1.1.0"_s));
        // The same call now changes nothing, because the version was recorded on closing,
        // whichever way the sheet was closed.
        dashboard.test.model->onboarding()->presentWhatsNewIfNeeded();
        QVERIFY(!dashboard.shows(u"whatsNewSheet"_s));

        // Asked for again from the settings, it opens again.
        dashboard.test.model->onboarding()->openWhatsNew();
        QTRY_VERIFY(dashboard.shows(u"whatsNewSheet"_s));
    }
};

} // namespace WelcomeInDashboardTest

QTEST_MAIN(WelcomeInDashboardTest::tst_WelcomeInDashboard)
#include "tst_WelcomeInDashboard.moc"
