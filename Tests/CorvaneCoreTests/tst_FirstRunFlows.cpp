#include "ModelUnderTest.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Calendar/CalendarAuthorization.h"
#include "CorvaneServices/Events/FocusAuthorization.h"
#include "CorvaneServices/Location/LocationAuthorization.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FirstRunFlowsTest {

class tst_FirstRunFlows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void expandWithoutController_data();
    void expandWithoutController();
    void expandWithControllerOnlyAsksIt();
    void setExpanded_data();
    void setExpanded();

    void onboardingOnAFreshInstallRecordsTheVersion();
    void onboardingKeepsAnEarlierSeenVersion();
    void whatsNewOncePerVersion_data();
    void whatsNewOncePerVersion();
    void withoutReleaseEntryWhatsNewNeverShows();

    void probeAutomationIsRememberedAndReadsThePlayers();
    void statusGettersReadTheSources();

    void openEvent_data();
    void openEvent();
};

void tst_FirstRunFlows::expandWithoutController_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<std::optional<bool>>("request");
    QTest::addColumn<bool>("expectedExpanded");
    QTest::addColumn<bool>("expectedPreview");
    QTest::addColumn<int>("layoutCalls");

    QTest::newRow("toggle opens") << false << false << std::optional<bool>() << true << false << 1;
    QTest::newRow("toggle closes and closes the preview") << true << true << std::optional<bool>() << false << false
                                                          << 2;
    QTest::newRow("expand while expanded does nothing") << true << true << std::optional<bool>(true) << true
                                                        << true << 0;
    QTest::newRow("collapse while collapsed does nothing") << false << false << std::optional<bool>(false) << false
                                                           << false << 0;
    QTest::newRow("collapse closes the camera preview") << true << true << std::optional<bool>(false) << false
                                                        << false << 2;
}

void tst_FirstRunFlows::expandWithoutController()
{
    QFETCH(bool, expanded);
    QFETCH(bool, preview);
    QFETCH(std::optional<bool>, request);
    QFETCH(bool, expectedExpanded);
    QFETCH(bool, expectedPreview);
    QFETCH(int, layoutCalls);

    ModelUnderTest test;
    AppModel &model = *test.model;
    model.setIsExpanded(expanded);
    model.setCameraPreviewExpanded(preview);
    int layouts = 0;
    QObject::connect(&model, &AppModel::layoutChanged, [&layouts] { ++layouts; });

    model.requestExpand(request);

    QCOMPARE(model.isExpanded(), expectedExpanded);
    QCOMPARE(model.cameraPreviewExpanded(), expectedPreview);
    // Closing the preview asks for a layout of its own.
    QCOMPARE(layouts, layoutCalls);
}

void tst_FirstRunFlows::expandWithControllerOnlyAsksIt()
{
    ModelUnderTest test;
    QList<std::optional<bool>> asked;
    QObject::connect(test.model.get(), &AppModel::expandCommandRequested, [&asked](std::optional<bool> expand) { asked.append(expand); });

    test.model->requestExpand(std::nullopt);
    test.model->requestExpand(true);

    QCOMPARE(asked, (QList<std::optional<bool>>{std::nullopt, true}));
    QVERIFY(!test.model->isExpanded());
}

void tst_FirstRunFlows::setExpanded_data()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<bool>("to");
    QTest::addColumn<int>("layoutCalls");

    QTest::newRow("opens") << false << true << 1;
    QTest::newRow("closes") << true << false << 2;
    QTest::newRow("unchanged") << true << true << 0;
}

void tst_FirstRunFlows::setExpanded()
{
    QFETCH(bool, from);
    QFETCH(bool, to);
    QFETCH(int, layoutCalls);

    ModelUnderTest test;
    test.model->setIsExpanded(from);
    test.model->setCameraPreviewExpanded(true);
    int layouts = 0;
    QObject::connect(test.model.get(), &AppModel::layoutChanged, [&layouts] { ++layouts; });

    test.model->setExpanded(to);

    QCOMPARE(test.model->isExpanded(), to);
    QCOMPARE(test.model->cameraPreviewExpanded(), from == to || to);
    QCOMPARE(layouts, layoutCalls);
}

void tst_FirstRunFlows::onboardingOnAFreshInstallRecordsTheVersion()
{
    ModelUnderTest test;
    test.model->setShowOnboarding(true);
    test.model->setShowWhatsNew(true);

    test.model->completeOnboarding();

    QVERIFY(test.model->onboardingCompleted());
    QVERIFY(!test.model->showOnboarding());
    QVERIFY(!test.model->showWhatsNew());
    QCOMPARE(test.model->lastSeenWhatsNewVersion(), std::optional<QString>(u"1.1.0"_s));
    QCOMPARE(test.model->defaults().boolean(u"onboardingCompleted"_s), true);
    QCOMPARE(test.model->defaults().string(u"lastSeenWhatsNewVersion"_s), std::optional<QString>(u"1.1.0"_s));

    // The next launch of the same version shows no What's New.
    ModelUnderTest relaunch([&test](FakeAppModelFactory &factory) {
        for (const QString &key : test.model->defaults().keys())
            factory.defaults().set(key, *test.model->defaults().value(key));
    });
    QVERIFY(relaunch.model->onboardingCompleted());
    relaunch.model->presentWhatsNewIfNeeded();
    QVERIFY(!relaunch.model->showWhatsNew());
}

void tst_FirstRunFlows::onboardingKeepsAnEarlierSeenVersion()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        factory.defaults().set(u"lastSeenWhatsNewVersion"_s, u"1.0.0"_s);
    });

    test.model->completeOnboarding();

    QCOMPARE(test.model->lastSeenWhatsNewVersion(), std::optional<QString>(u"1.0.0"_s));
    test.model->presentWhatsNewIfNeeded();
    QVERIFY(test.model->showWhatsNew());
}

void tst_FirstRunFlows::whatsNewOncePerVersion_data()
{
    QTest::addColumn<std::optional<QString>>("lastSeen");
    QTest::addColumn<bool>("shown");

    QTest::newRow("never seen") << std::optional<QString>() << true;
    QTest::newRow("an older version seen") << std::optional<QString>(u"1.0.0"_s) << true;
    QTest::newRow("a newer version seen: exact text, no ordering") << std::optional<QString>(u"2.0.0"_s) << true;
    QTest::newRow("this version seen") << std::optional<QString>(u"1.1.0"_s) << false;
}

void tst_FirstRunFlows::whatsNewOncePerVersion()
{
    QFETCH(std::optional<QString>, lastSeen);
    QFETCH(bool, shown);

    ModelUnderTest test;
    test.model->setLastSeenWhatsNewVersion(lastSeen);
    test.model->presentWhatsNewIfNeeded();
    QCOMPARE(test.model->showWhatsNew(), shown);

    test.model->dismissWhatsNew();
    QVERIFY(!test.model->showWhatsNew());
    test.model->presentWhatsNewIfNeeded();
    QVERIFY(!test.model->showWhatsNew());
    // Opened by hand from the settings, it shows again.
    test.model->openWhatsNew();
    QVERIFY(test.model->showWhatsNew());
}

void tst_FirstRunFlows::withoutReleaseEntryWhatsNewNeverShows()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) { factory.noWhatsNewNotes = true; });

    test.model->presentWhatsNewIfNeeded();
    QVERIFY(!test.model->showWhatsNew());
    test.model->openWhatsNew();
    QVERIFY(!test.model->showWhatsNew());
}

void tst_FirstRunFlows::probeAutomationIsRememberedAndReadsThePlayers()
{
    ModelUnderTest test;
    test.settleAndForget();

    test.model->probeAutomation();
    AsyncTestSupport::settle();

    QVERIFY(test.model->automationPrompted());
    QCOMPARE(test.model->defaults().boolean(u"automationPrompted"_s), true);
    QCOMPARE(test.count(u"refreshMedia"_s), 1);
}

void tst_FirstRunFlows::statusGettersReadTheSources()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        factory.positions.state = LocationAuthorization::authorizedWhenInUse;
    });
    QCOMPARE(test.model->locationAuthStatus(), LocationAuthorization::authorizedWhenInUse);
    // Read afresh: a change in the source shows at the next read.
    test.factory->positions.state = LocationAuthorization::denied;
    QCOMPARE(test.model->locationAuthStatus(), LocationAuthorization::denied);
    // The test feed has no focus source.
    QCOMPARE(test.model->focusAuthStatus(), FocusAuthorization::denied);
    // No calendar added: nothing decided yet.
    QCOMPARE(QCoro::waitFor(test.model->calendar()->calendarAuthStatus()), CalendarAuthorization::notDetermined);
}

void tst_FirstRunFlows::openEvent_data()
{
    QTest::addColumn<std::optional<QUrl>>("url");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<int>("calendarApp");

    QTest::newRow("web meeting link") << std::optional(QUrl(u"https://meet.example.com/abc-defg"_s))
                                      << QList<QUrl>{QUrl(u"https://meet.example.com/abc-defg"_s)} << 0;
    QTest::newRow("mail link") << std::optional(QUrl(u"mailto:host@example.com"_s))
                               << QList<QUrl>{QUrl(u"mailto:host@example.com"_s)} << 0;
    QTest::newRow("no link: the calendar application") << std::optional<QUrl>() << QList<QUrl>() << 1;
    QTest::newRow("a launcher file from an invitation is refused")
        << std::optional(QUrl(u"file:///tmp/evil.desktop"_s)) << QList<QUrl>() << 1;
    QTest::newRow("another application's scheme is refused")
        << std::optional(QUrl(u"vscode://open?file=/etc/passwd"_s)) << QList<QUrl>() << 1;
}

void tst_FirstRunFlows::openEvent()
{
    QFETCH(std::optional<QUrl>, url);
    QFETCH(QList<QUrl>, opened);
    QFETCH(int, calendarApp);

    ModelUnderTest test;
    test.settleAndForget();
    CalendarEvent event;
    event.title = u"Review"_s;
    event.url = url;

    test.model->calendar()->openEvent(event);

    QCOMPARE(test.factory->openedLinks, opened);
    QCOMPARE(test.count(u"openCalendarApp"_s), calendarApp);
}

} // namespace FirstRunFlowsTest

QTEST_MAIN(FirstRunFlowsTest::tst_FirstRunFlows)
#include "tst_FirstRunFlows.moc"
