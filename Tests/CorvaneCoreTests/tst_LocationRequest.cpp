/*
 * Runs the location request and the opening of the desktop's privacy panels on a whole model built
 * over fakes. A request starts on the location feature, the fake source answers with a fix or
 * refuses access, and the checks then read the feature's state, the settings store and the
 * operations the model recorded. The status and the task are there as soon as the call returns,
 * while the outcome needs a settle first. The privacy tests read the dashboard navigation's answer
 * against the launches recorded by the factory. Each test function builds its own model, so none
 * relies on what another left behind.
 */
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LocationRequestTest {

namespace {

const QString locating = u"Locating\u2026"_s;

/// A model whose location source allows access and names every place `placemark`.
std::unique_ptr<ModelUnderTest> locatedModel(const std::optional<Placemark> &placemark,
                                             LocationAuthorization access = LocationAuthorization::authorizedAlways)
{
    // The lambda borrows this function's parameters by reference, so it has to run while the model
    // is being constructed and must not be kept for later. The stored city and country are the
    // fallback that the tests expect to see when a placemark names neither.
    auto test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
        factory.positions.state = access;
        factory.places.placemark = placemark;
        factory.defaults().set(u"city"_s, u"Kuala Lumpur"_s);
        factory.defaults().set(u"country"_s, u"Malaysia"_s);
    });
    // Clears what creation recorded, so that a test can compare the whole operations list and the
    // refresh counts with what its own request caused.
    test->settleAndForget();
    return test;
}

/// Lets the request reach the source, then answers it with one fix.
void answer(ModelUnderTest &test, double latitude, double longitude)
{
    // The request gets to the source asynchronously. Without this settle the count below would
    // still be 0 and the fix would be emitted before the request was waiting for it.
    AsyncTestSupport::settle();
    // The count runs over the model's whole life, so exactly one request may have reached the
    // source before the answer. A request refused for lack of access must therefore not count.
    QCOMPARE(test.factory->positions.requests, 1);
    Q_EMIT test.factory->positions.locationsUpdated({LocationFix{latitude, longitude}});
    AsyncTestSupport::settle();
}

} // namespace

class tst_LocationRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void success_data();
    void success();
    void aSecondCallWhileLocatingDoesNothing();
    void failureKeepsTheEarlierPlace_data();
    void failureKeepsTheEarlierPlace();
    void aNewRequestReplacesAFailureSentence();
    void privacySettings_data();
    void privacySettings();
    void calendarAccessOpensTheCalendarSettings();
};

// A fix always brings coordinates, but the placemark may lack parts. Each row gives the placemark,
// then the place name, city and country that state and store must hold afterwards.
void tst_LocationRequest::success_data()
{
    QTest::addColumn<std::optional<Placemark>>("placemark");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");

    QTest::newRow("city and country named")
        << std::optional(Placemark{.locality = u"Shah Alam"_s, .country = u"Malaysia"_s}) << u"Shah Alam"_s
        << u"Shah Alam"_s << u"Malaysia"_s;
    // Without a locality the place name comes from the placemark's name, and only the country is
    // replaced: Kuala Lumpur stays as the city while Malaysia becomes Singapore.
    QTest::newRow("no city: the stored one stays")
        << std::optional(Placemark{.name = u"Jalan Ampang"_s, .country = u"Singapore"_s}) << u"Jalan Ampang"_s
        << u"Kuala Lumpur"_s << u"Singapore"_s;
    QTest::newRow("nothing named: both stay") << std::optional<Placemark>() << u"Current location"_s
                                              << u"Kuala Lumpur"_s << u"Malaysia"_s;
}

void tst_LocationRequest::success()
{
    QFETCH(std::optional<Placemark>, placemark);
    QFETCH(QString, name);
    QFETCH(QString, city);
    QFETCH(QString, country);

    const std::unique_ptr<ModelUnderTest> test = locatedModel(placemark);
    AbstractAppModel &model = *test->model;
    model.location()->requestCurrentLocation();
    // Read before any settle: the sentence and the task must be set inside the call itself, not
    // once the source answers.
    QCOMPARE(model.location()->state()->locationStatus(), std::optional(locating));
    QVERIFY(model.location()->locationTask());

    answer(*test, 3.07, 101.52);

    QCOMPARE(model.location()->state()->currentLatitude(), std::optional(3.07));
    QCOMPARE(model.location()->state()->currentLongitude(), std::optional(101.52));
    QCOMPARE(model.location()->state()->locationPlaceName(), name);
    QCOMPARE(model.location()->state()->city(), city);
    QCOMPARE(model.location()->state()->country(), country);
    // Success leaves no sentence behind, and the cleared task is what shows the request as over.
    QVERIFY(!model.location()->state()->locationStatus());
    QVERIFY(!model.location()->locationTask());

    // The same values must have reached the store. In the rows where the city or country stays,
    // the value found here is the one seeded by locatedModel.
    SettingsStore &stored = test->factory->defaults();
    QCOMPARE(stored.value(u"currentLatitude"_s), std::optional<QVariant>(3.07));
    QCOMPARE(stored.value(u"currentLongitude"_s), std::optional<QVariant>(101.52));
    QCOMPARE(stored.string(u"locationPlaceName"_s), std::optional(name));
    QCOMPARE(stored.string(u"city"_s), std::optional(city));
    QCOMPARE(stored.string(u"country"_s), std::optional(country));
    // Prayer times first, then the weather, once each.
    QCOMPARE(test->operations, (QStringList{u"requestCurrentLocation"_s, u"refreshPrayer"_s, u"refreshWeather"_s}));
}

// The second call comes while the first still holds its task, so it must neither reach the source
// nor cause a second refresh when the one fix arrives.
void tst_LocationRequest::aSecondCallWhileLocatingDoesNothing()
{
    const std::unique_ptr<ModelUnderTest> test = locatedModel(Placemark{.locality = u"Ipoh"_s});
    test->model->location()->requestCurrentLocation();
    test->model->location()->requestCurrentLocation();

    answer(*test, 4.6, 101.1);

    QCOMPARE(test->factory->positions.requests, 1);
    QCOMPARE(test->model->location()->state()->city(), u"Ipoh"_s);
    QCOMPARE(test->count(u"refreshPrayer"_s), 1);
}

// Denied and restricted access share one sentence that points to Settings; a missing source gets
// its own, since no permission would help there.
void tst_LocationRequest::failureKeepsTheEarlierPlace_data()
{
    QTest::addColumn<LocationAuthorization>("access");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("access denied") << LocationAuthorization::denied << u"Location denied \u2014 allow in Settings."_s;
    QTest::newRow("access restricted") << LocationAuthorization::restricted
                                       << u"Location denied \u2014 allow in Settings."_s;
    QTest::newRow("no location source") << LocationAuthorization::noSource << u"Location unavailable."_s;
}

void tst_LocationRequest::failureKeepsTheEarlierPlace()
{
    QFETCH(LocationAuthorization, access);
    QFETCH(QString, sentence);

    const std::unique_ptr<ModelUnderTest> test = locatedModel(std::nullopt, access);
    AbstractAppModel &model = *test->model;
    // The earlier place is put into the state only, not into the store. That lets the last check
    // of this test show that the failed request wrote no coordinates.
    model.location()->state()->setCurrentLatitude(1.35);
    model.location()->state()->setCurrentLongitude(103.8);
    model.location()->state()->setLocationPlaceName(u"Singapore"_s);

    model.location()->requestCurrentLocation();
    AsyncTestSupport::settle();

    QCOMPARE(model.location()->state()->locationStatus(), std::optional(sentence));
    QVERIFY(!model.location()->locationTask());
    QCOMPARE(model.location()->state()->currentLatitude(), std::optional(1.35));
    QCOMPARE(model.location()->state()->locationPlaceName(), u"Singapore"_s);
    QCOMPARE(model.location()->state()->city(), u"Kuala Lumpur"_s);
    // The place did not change, so nothing that depends on it may be fetched again.
    QCOMPARE(test->count(u"refreshPrayer"_s), 0);
    QCOMPARE(test->count(u"refreshWeather"_s), 0);
    QVERIFY(!test->factory->defaults().contains(u"currentLatitude"_s));
}

void tst_LocationRequest::aNewRequestReplacesAFailureSentence()
{
    const std::unique_ptr<ModelUnderTest> test = locatedModel(std::nullopt, LocationAuthorization::denied);
    test->model->location()->requestCurrentLocation();
    AsyncTestSupport::settle();
    // Makes sure the first request has ended in something other than the locating sentence, so
    // that finding that sentence below proves the second request set it.
    QVERIFY(test->model->location()->state()->locationStatus() != locating);

    // Access is changed on the live fake, so the second request must look at it anew instead of
    // remembering the refusal.
    test->factory->positions.state = LocationAuthorization::authorizedAlways;
    test->model->location()->requestCurrentLocation();
    QCOMPARE(test->model->location()->state()->locationStatus(), std::optional(locating));

    answer(*test, 2.0, 102.0);
    QVERIFY(!test->model->location()->state()->locationStatus());
}

// Each row pairs an anchor with the program and panel to launch; an empty list means that nothing
// may be launched and the call must return false.
void tst_LocationRequest::privacySettings_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QStringList>("launch");

    QTest::newRow("location") << u"Privacy_LocationServices"_s
                              << QStringList{u"gnome-control-center"_s, u"location"_s};
    QTest::newRow("camera") << u"Privacy_Camera"_s << QStringList{u"gnome-control-center"_s, u"camera"_s};
    QTest::newRow("microphone") << u"Privacy_Microphone"_s
                                << QStringList{u"gnome-control-center"_s, u"microphone"_s};
    // The row names are built from the anchors, so a failure tells which of the four was launched
    // by mistake.
    for (const QString &anchor : {u"Privacy_SpeechRecognition"_s,
                                  u"Privacy_Accessibility"_s, u"Privacy_Automation"_s, u"Privacy_Focus"_s})
        QTest::addRow("%s: no counterpart", qPrintable(anchor)) << anchor << QStringList();
    // An anchor is never passed on as it came: only the table's own panel names go out.
    QTest::newRow("unknown anchor") << u"Privacy_Camera;rm -rf ~"_s << QStringList();
    QTest::newRow("empty anchor") << QString() << QStringList();
}

void tst_LocationRequest::privacySettings()
{
    QFETCH(QString, anchor);
    QFETCH(QStringList, launch);

    ModelUnderTest test;
    // The result and the recorded launches must agree: true with exactly one launch, or false with
    // none.
    QCOMPARE(test.model->dashboardNavigation()->openPrivacySettings(anchor), !launch.isEmpty());
    QCOMPARE(test.factory->launches, launch.isEmpty() ? QList<QStringList>() : QList<QStringList>{launch});

    // A desktop without the settings program: nothing opened, and it says so.
    test.factory->launchSucceeds = false;
    // Rows without a counterpart return false here as before; for the others, the answer turns
    // from true to false because the launch fails.
    QVERIFY(!test.model->dashboardNavigation()->openPrivacySettings(anchor));
}

void tst_LocationRequest::calendarAccessOpensTheCalendarSettings()
{
    // The calendars read are Corvane's own setting: the calendar's editor opens, and nothing of
    // the desktop's is launched.
    ModelUnderTest test;
    // The spy has to be connected before the call, as it counts only signals emitted after its
    // creation.
    QSignalSpy brought(test.model->dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested);
    // True although nothing is launched: opening the module's own editor counts as having opened
    // the settings.
    QVERIFY(test.model->dashboardNavigation()->openPrivacySettings(u"Privacy_Calendars"_s));
    QCOMPARE(test.factory->launches, QList<QStringList>());
    QCOMPARE(test.model->deckLayout()->state()->pendingModuleEditor(), std::optional(ModuleID::calendar));
    QCOMPARE(test.model->dashboardNavigation()->state()->dashboardSection(), std::optional(DashboardSection::extensions));
    QCOMPARE(brought.size(), 1);
}

} // namespace LocationRequestTest

QTEST_MAIN(LocationRequestTest::tst_LocationRequest)
#include "tst_LocationRequest.moc"
