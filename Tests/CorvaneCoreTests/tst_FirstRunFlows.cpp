/*
 * Tests the panel's expanding and collapsing, onboarding and What's New, the permission readings
 * and the opening of a calendar event. Commands go in through the feature objects the model hands
 * out, and effects are read from their state, the settings, the layoutChanged signal or what the
 * fake factory recorded. A test makes its own model, and where the factory must differ from the
 * start, a callback given to ModelUnderTest prepares it. Tests that look at calls with count() run
 * settleAndForget() beforehand.
 */
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Calendar/CalendarAuthorization.h"
#include "CorvaneServices/Events/FocusAuthorization.h"
#include "CorvaneServices/Location/LocationAuthorization.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FirstRunFlowsTest {

// There is no init() or shared member, so a slot can run alone or be moved without affecting the
// others.
class tst_FirstRunFlows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void expandWithoutController_data();
    void expandWithoutController();
    void expandWithControllerOnlyAsksIt();
    void setExpanded_data();
    void setExpanded();

    void onboardingCompletedCarriesOverARestart();
    void whatsNewFollowsTheFactorysNotes_data();
    void whatsNewFollowsTheFactorysNotes();

    void probeAutomationIsRememberedAndReadsThePlayers();
    void statusGettersReadTheSources();

    void openEvent_data();
    void openEvent();
};

void tst_FirstRunFlows::expandWithoutController_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("preview");
    // An empty request toggles, true expands and false collapses.
    QTest::addColumn<std::optional<bool>>("request");
    QTest::addColumn<bool>("expectedExpanded");
    QTest::addColumn<bool>("expectedPreview");
    QTest::addColumn<int>("layoutCalls");

    QTest::newRow("toggle opens") << false << false << std::optional<bool>() << true << false << 1;
    // The two layouts are one for the panel and one for the preview. In the row above the preview
    // was already closed, so one is enough.
    QTest::newRow("toggle closes and closes the preview") << true << true << std::optional<bool>() << false << false
                                                          << 2;
    // A request that matches the present state stops early: no layout is asked for and the preview
    // stays open.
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
    AbstractAppModel &model = *test.model;
    // The starting state is set before the signal is connected, so the layouts these two calls may
    // ask for are not counted.
    model.panelPresentation()->storeExpanded(expanded);
    model.deckLayout()->setCameraPreviewExpanded(preview);
    int layouts = 0;
    QObject::connect(&model, &AbstractAppModel::layoutChanged, [&layouts] { ++layouts; });

    model.panelPresentation()->requestExpand(request);

    QCOMPARE(model.panelPresentation()->state()->isExpanded(), expectedExpanded);
    QCOMPARE(model.deckLayout()->state()->cameraPreviewExpanded(), expectedPreview);
    // Closing the preview asks for a layout of its own.
    QCOMPARE(layouts, layoutCalls);
}

// Connecting to expandCommandRequested is what makes the difference to the test before: with a
// receiver, requestExpand() passes the command on and leaves the panel's state alone.
void tst_FirstRunFlows::expandWithControllerOnlyAsksIt()
{
    ModelUnderTest test;
    QList<std::optional<bool>> asked;
    QObject::connect(test.model->panelPresentation(), &PanelPresentationFeature::expandCommandRequested, [&asked](std::optional<bool> expand) { asked.append(expand); });

    test.model->panelPresentation()->requestExpand(std::optional<bool>());
    test.model->panelPresentation()->requestExpand(std::optional<bool>(true));

    // The optional arrives unresolved. An empty one is not turned into true or false first, so the
    // receiver has to decide what a toggle means.
    QCOMPARE(asked, (QList<std::optional<bool>>{std::nullopt, true}));
    QVERIFY(!test.model->panelPresentation()->state()->isExpanded());
}

void tst_FirstRunFlows::setExpanded_data()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<bool>("to");
    QTest::addColumn<int>("layoutCalls");

    QTest::newRow("opens") << false << true << 1;
    // Two layouts because the test opens the preview beforehand, and closing the panel closes that
    // too.
    QTest::newRow("closes") << true << false << 2;
    QTest::newRow("unchanged") << true << true << 0;
}

void tst_FirstRunFlows::setExpanded()
{
    QFETCH(bool, from);
    QFETCH(bool, to);
    QFETCH(int, layoutCalls);

    ModelUnderTest test;
    test.model->panelPresentation()->storeExpanded(from);
    // Open in the three rows, also where the panel starts collapsed, to show that opening the
    // panel leaves the preview alone.
    test.model->deckLayout()->setCameraPreviewExpanded(true);
    int layouts = 0;
    QObject::connect(test.model.get(), &AbstractAppModel::layoutChanged, [&layouts] { ++layouts; });

    test.model->panelPresentation()->setExpanded(to);

    QCOMPARE(test.model->panelPresentation()->state()->isExpanded(), to);
    // Reads as (from == to) || to, so the preview closes only on a real collapse: true to false
    // gives false, while false to true and true to true give true.
    QCOMPARE(test.model->deckLayout()->state()->cameraPreviewExpanded(), from == to || to);
    QCOMPARE(layouts, layoutCalls);
}

void tst_FirstRunFlows::onboardingCompletedCarriesOverARestart()
{
    ModelUnderTest test;
    OnboardingFeature &onboarding = *test.model->onboarding();
    // Made visible first, so that the check after completing sees a change.
    onboarding.setOnboardingVisible(true);

    onboarding.completeOnboarding();

    QVERIFY(!onboarding.state()->showOnboarding());
    QCOMPARE(test.model->defaults().boolean(u"onboardingCompleted"_s), true);
    // Completing also records the version whose notes count as seen. This is what keeps What's New
    // closed in the second model below.
    QCOMPARE(test.model->defaults().string(u"lastSeenWhatsNewVersion"_s), std::optional<QString>(u"1.1.0"_s));

    // The next launch of the same version reads both back and shows no What's New.
    ModelUnderTest relaunch([&test](FakeAppModelFactory &factory) {
        // The values are copied in the callback because the second model shows them without being
        // told to reload. The keys come from the same store's keys(), so value() holds something
        // to dereference.
        for (const QString &key : test.model->defaults().keys())
            factory.defaults().set(key, *test.model->defaults().value(key));
    });
    QVERIFY(relaunch.model->onboarding()->state()->onboardingCompleted());
    QCOMPARE(relaunch.model->onboarding()->state()->lastSeenWhatsNewVersion(), std::optional<QString>(u"1.1.0"_s));
    relaunch.model->onboarding()->presentWhatsNewIfNeeded();
    QVERIFY(!relaunch.model->onboarding()->state()->showWhatsNew());
}

void tst_FirstRunFlows::whatsNewFollowsTheFactorysNotes_data()
{
    QTest::addColumn<bool>("notes");

    QTest::newRow("the running version's notes") << true;
    QTest::newRow("no notes for the running version") << false;
}

void tst_FirstRunFlows::whatsNewFollowsTheFactorysNotes()
{
    QFETCH(bool, notes);
    // The factory's flag is the reverse of the column: notes = true means noWhatsNewNotes = false.
    ModelUnderTest test([notes](FakeAppModelFactory &factory) { factory.noWhatsNewNotes = !notes; });
    OnboardingFeature &onboarding = *test.model->onboarding();

    // Covers both ways in, the automatic one and the one on request. With notes the state goes
    // true, false, true. Without them neither call may show an empty sheet.
    onboarding.presentWhatsNewIfNeeded();
    QCOMPARE(onboarding.state()->showWhatsNew(), notes);
    // Without the dismissal the second comparison would pass on what the first call had shown.
    onboarding.dismissWhatsNew();
    onboarding.openWhatsNew();
    QCOMPARE(onboarding.state()->showWhatsNew(), notes);
}

void tst_FirstRunFlows::probeAutomationIsRememberedAndReadsThePlayers()
{
    ModelUnderTest test;
    test.settleAndForget();

    test.model->onboarding()->probeAutomation();
    // The probe's work may finish after the call returns, so it is given time to run before the
    // count is read.
    AsyncTestSupport::settle();

    QVERIFY(test.model->onboarding()->state()->automationPrompted());
    QCOMPARE(test.model->defaults().boolean(u"automationPrompted"_s), true);
    QCOMPARE(test.count(u"refreshMedia"_s), 1);
}

// The location getter is read from a source the test changes, the other two from fallbacks. The
// calendar status comes from a coroutine, so waitFor() runs an event loop until it is done, while
// the others return at once.
void tst_FirstRunFlows::statusGettersReadTheSources()
{
    // Set in the callback so that the source already has this state when the model is built.
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        factory.positions.state = LocationAuthorization::authorizedWhenInUse;
    });
    QCOMPARE(test.model->onboarding()->locationAuthStatus(), LocationAuthorization::authorizedWhenInUse);
    // Read afresh: a change in the source shows at the next read.
    test.factory->positions.state = LocationAuthorization::denied;
    QCOMPARE(test.model->onboarding()->locationAuthStatus(), LocationAuthorization::denied);
    // The test feed has no focus source.
    QCOMPARE(test.model->onboarding()->focusAuthStatus(), FocusAuthorization::denied);
    // No calendar added: nothing decided yet.
    QCOMPARE(QCoro::waitFor(test.model->calendar()->calendarAuthStatus()), CalendarAuthorization::notDetermined);
}

void tst_FirstRunFlows::openEvent_data()
{
    // The type streamed into a row must be exactly the column's type. std::optional(QUrl(...))
    // deduces it, while the empty value has to spell out std::optional<QUrl>.
    QTest::addColumn<std::optional<QUrl>>("url");
    QTest::addColumn<QList<QUrl>>("opened");
    // An event leads to one outcome: either its link is opened or the calendar application is, so
    // a row has one opened link and 0, or none and 1.
    QTest::addColumn<int>("calendarApp");

    QTest::newRow("web meeting link") << std::optional(QUrl(u"https://meet.example.com/abc-defg"_s))
                                      << QList<QUrl>{QUrl(u"https://meet.example.com/abc-defg"_s)} << 0;
    QTest::newRow("mail link") << std::optional(QUrl(u"mailto:host@example.com"_s))
                               << QList<QUrl>{QUrl(u"mailto:host@example.com"_s)} << 0;
    QTest::newRow("no link: the calendar application") << std::optional<QUrl>() << QList<QUrl>() << 1;
    // An invitation's text comes from someone else, and opening a file link could start a local
    // program. A refused link falls back to the calendar application, so the click still does
    // something.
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
    // Calls from the model's start must not mix with the one counted below.
    test.settleAndForget();
    CalendarEvent event;
    event.title = u"Review"_s;
    event.url = url;

    test.model->calendar()->openEvent(event);

    QCOMPARE(test.factory->openedLinks, opened);
    QCOMPARE(test.count(u"openCalendarApp"_s), calendarApp);
}

} // namespace FirstRunFlowsTest

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
// Without it the meta-object would be missing at link time.
QTEST_MAIN(FirstRunFlowsTest::tst_FirstRunFlows)
#include "tst_FirstRunFlows.moc"
