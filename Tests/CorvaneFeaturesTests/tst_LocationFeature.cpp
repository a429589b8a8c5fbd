/*
 * Drives the location feature from a request or a typed place to the stored settings, with the
 * position source and the geocoder played by the test. LocationFlow wires the parts together: a
 * request goes from the feature through the real service to the scripted source, and answer()
 * sends a fix back the same way. The slots then compare the feature's state, the settings and the
 * counted signals. Requests finish on the event loop, so a test has to settle it before looking at
 * a result. Slots that use a flow build their own, so no state passes between them.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "ScriptedLocation.h"

#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Prayer/Qibla.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace LocationFeatureTest {

namespace {

// The ellipsis is the single character U+2026; three dots would not compare equal to the status.
const QString locating = u"Locating\u2026"_s;

/// The feature on a real location service over a scripted source and geocoder; the source
/// allows access unless a test says otherwise.
struct LocationFlow {
    // Declaration order matters: the service refers to the source, the geocoder and the clock, the
    // feature reaches the service, and the spies watch the feature. Members are destroyed in
    // reverse, so what is referred to outlives its user.
    FeatureTestContext context;
    ScriptedPositionProvider positions;
    ScriptedReverseGeocoder places;
    LocationService service{positions, places, context.clock};
    LocationFeature location{context.context(), [this]() -> LocationService & { return service; }};
    QSignalSpy placeChanges{&location, &LocationFeature::placeChanged};
    QSignalSpy modeSwitches{&location, &LocationFeature::placeModeSwitched};

    LocationFlow() { positions.state = LocationAuthorization::authorizedAlways; }

    /// Lets the request reach the source, then answers it with one fix.
    void answer(double latitude, double longitude)
    {
        // The request has to be waiting at the source before the fix is emitted, since a signal
        // sent earlier is not kept for a later listener. The second settle lets the place lookup
        // and the storing finish.
        AsyncTestSupport::settle();
        Q_EMIT positions.locationsUpdated({LocationFix{latitude, longitude}});
        AsyncTestSupport::settle();
    }
};

} // namespace

class tst_LocationFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadReadsTheStoredPlace_data();
    void loadReadsTheStoredPlace();
    void aLocatedPlaceIsStoredAndAnnounced();
    void aRefusalKeepsThePlaceAndAnnouncesNothing();
    void switching_data();
    void switching();
    void aTypedPlaceWinsOverAFixOnItsWay();
    void qiblaFromTheStoredPosition();
    void coordinatesNotifyOnNaNButNotOnSignedZero();
    void viewsCannotAssignTheState();
};

void tst_LocationFeature::loadReadsTheStoredPlace_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("following");
    QTest::addColumn<std::optional<double>>("latitude");

    QTest::newRow("a new user: no city, Malaysia") << QVariantMap() << QString() << u"Malaysia"_s << false
                                                   << std::optional<double>();
    QTest::newRow("a typed city") << QVariantMap{{u"city"_s, u"Ipoh"_s}, {u"country"_s, u"Malaysia"_s}} << u"Ipoh"_s
                                  << u"Malaysia"_s << false << std::optional<double>();
    QTest::newRow("an empty country stays empty") << QVariantMap{{u"country"_s, u""_s}} << QString() << QString()
                                                  << false << std::optional<double>();
    // The longitude is stored as well, so the position is complete and the missing-coordinate
    // check expects false: following is true, but 101.7 is there.
    QTest::newRow("the current location with its last fix")
        << QVariantMap{{u"useCurrentLocation"_s, true}, {u"currentLatitude"_s, 3.1}, {u"currentLongitude"_s, 101.7}}
        << QString() << u"Malaysia"_s << true << std::optional(3.1);
    // The reader goes by the stored type: the text 3.1 could be converted to a number, yet the
    // latitude comes out as nullopt.
    QTest::newRow("a latitude stored as text is none")
        << QVariantMap{{u"currentLatitude"_s, u"3.1"_s}} << QString() << u"Malaysia"_s << false << std::optional<double>();
}

void tst_LocationFeature::loadReadsTheStoredPlace()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, city);
    QFETCH(QString, country);
    QFETCH(bool, following);
    QFETCH(std::optional<double>, latitude);

    LocationFlow flow;
    // Settings have to be filled before load(), since that call is what carries them into the
    // state.
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
        flow.context.settings->set(entry.key(), entry.value());
    flow.location.load(SettingsReader(*flow.context.settings));

    const LocationState &state = *flow.location.state();
    QCOMPARE(state.city(), city);
    QCOMPARE(state.country(), country);
    QCOMPARE(state.useCurrentLocation(), following);
    QCOMPARE(state.currentLatitude(), latitude);
    QCOMPARE(state.locationStatus(), std::nullopt);
    QCOMPARE(flow.location.isMissingCurrentCoordinate(), following && !state.currentLongitude());
}

void tst_LocationFeature::aLocatedPlaceIsStoredAndAnnounced()
{
    LocationFlow flow;
    flow.places.placemark = Placemark{.locality = u"Shah Alam"_s, .country = u"Malaysia"_s};

    flow.location.requestCurrentLocation();
    flow.location.requestCurrentLocation(); // a second call while locating does nothing
    // The status is set before the call returns, so it is checked without settling the event loop.
    QCOMPARE(flow.location.state()->locationStatus(), std::optional(locating));
    QVERIFY(flow.location.locationTask());
    flow.answer(3.07, 101.52);

    const LocationState &state = *flow.location.state();
    QCOMPARE(flow.positions.requests, 1);
    QCOMPARE(state.currentLatitude(), std::optional(3.07));
    QCOMPARE(state.currentLongitude(), std::optional(101.52));
    QCOMPARE(state.locationPlaceName(), u"Shah Alam"_s);
    QCOMPARE(state.city(), u"Shah Alam"_s);
    QCOMPARE(state.locationStatus(), std::nullopt);
    QVERIFY(!flow.location.locationTask());
    QCOMPARE(flow.placeChanges.count(), 1);
    const SettingsStore &stored = *flow.context.settings;
    QCOMPARE(stored.value(u"currentLatitude"_s), std::optional<QVariant>(3.07));
    QCOMPARE(stored.string(u"locationPlaceName"_s), std::optional(u"Shah Alam"_s));
    QCOMPARE(stored.string(u"city"_s), std::optional(u"Shah Alam"_s));
    // Both calls are traced although one request went out, so the trace is written before the busy
    // guard returns.
    QCOMPARE(flow.context.traced, (QStringList{u"requestCurrentLocation"_s, u"requestCurrentLocation"_s}));
}

void tst_LocationFeature::aRefusalKeepsThePlaceAndAnnouncesNothing()
{
    LocationFlow flow;
    flow.positions.state = LocationAuthorization::denied;
    // Written straight to the state to give the refusal an older place to keep; this does not
    // reach the settings, which the last check relies on.
    flow.location.state()->setCurrentLatitude(1.35);
    flow.location.state()->setLocationPlaceName(u"Singapore"_s);

    flow.location.requestCurrentLocation();
    AsyncTestSupport::settle();

    QCOMPARE(flow.location.state()->locationStatus(), std::optional(u"Location denied \u2014 allow in Settings."_s));
    QVERIFY(flow.location.locationAccessDenied());
    QCOMPARE(flow.location.state()->currentLatitude(), std::optional(1.35));
    QCOMPARE(flow.location.state()->locationPlaceName(), u"Singapore"_s);
    QCOMPARE(flow.placeChanges.count(), 0);
    QVERIFY(!flow.context.settings->contains(u"currentLatitude"_s));
}

void tst_LocationFeature::switching_data()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<bool>("to");
    QTest::addColumn<int>("switches");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("changes");

    // On asks for a fix (and announces once it has one); off announces the typed place at once.
    QTest::newRow("on") << false << true << 1 << 1 << 0;
    QTest::newRow("off") << true << false << 1 << 0 << 1;
    QTest::newRow("on again does nothing") << true << true << 0 << 0 << 0;
}

void tst_LocationFeature::switching()
{
    QFETCH(bool, from);
    QFETCH(bool, to);
    QFETCH(int, switches);
    QFETCH(int, requests);
    QFETCH(int, changes);

    LocationFlow flow;
    // Set on the state rather than through switchCurrentLocation(), so the starting mode adds
    // nothing to the counted switches.
    flow.location.state()->setUseCurrentLocation(from);
    flow.location.state()->setLocationStatus(u"Location unavailable."_s);

    flow.location.switchCurrentLocation(to);
    AsyncTestSupport::settle();

    QCOMPARE(flow.location.state()->useCurrentLocation(), to);
    QCOMPARE(flow.modeSwitches.count(), switches);
    QCOMPARE(flow.positions.requests, requests);
    QCOMPARE(flow.placeChanges.count(), changes);
    if (switches)
        QCOMPARE(flow.context.settings->value(u"useCurrentLocation"_s), std::optional<QVariant>(to));
    // Only the off row gets here. Switching on leaves a request waiting, as no fix is sent, so the
    // status is not expected to be empty.
    if (!to && switches)
        QCOMPARE(flow.location.state()->locationStatus(), std::nullopt);
}

void tst_LocationFeature::aTypedPlaceWinsOverAFixOnItsWay()
{
    LocationFlow flow;
    flow.places.placemark = Placemark{.locality = u"Shah Alam"_s, .country = u"Malaysia"_s};
    flow.location.switchCurrentLocation(true);
    // Without this the typed place could come before the request has left, and there would be no
    // fix on its way to lose.
    AsyncTestSupport::settle();
    QCOMPARE(flow.positions.requests, 1);

    flow.location.useTypedPlace(u"Ipoh"_s, u"Malaysia"_s);
    flow.answer(3.07, 101.52);

    const LocationState &state = *flow.location.state();
    QVERIFY(!state.useCurrentLocation());
    QCOMPARE(state.city(), u"Ipoh"_s);
    QCOMPARE(state.currentLatitude(), std::nullopt);
    QCOMPARE(state.locationStatus(), std::nullopt);
    // Covers the whole test: neither the late fix nor useTypedPlace() itself emits placeChanged,
    // unlike switching off with switchCurrentLocation().
    QCOMPARE(flow.placeChanges.count(), 0);
    QCOMPARE(flow.context.settings->string(u"city"_s), std::optional(u"Ipoh"_s));
    QCOMPARE(flow.context.settings->value(u"useCurrentLocation"_s), std::optional<QVariant>(false));
}

void tst_LocationFeature::qiblaFromTheStoredPosition()
{
    LocationFlow flow;
    QCOMPARE(flow.location.qiblaBearing(), std::nullopt);
    QCOMPARE(flow.location.qiblaDisplay(), std::nullopt);
    QCOMPARE(flow.location.qiblaDistanceKilometres(), std::nullopt);

    // Kuala Lumpur.
    flow.location.state()->setCurrentLatitude(3.139);
    QCOMPARE(flow.location.qiblaBearing(), std::nullopt); // one coordinate is not a position
    flow.location.state()->setCurrentLongitude(101.6869);
    // A failed QVERIFY returns from the slot, so the dereferences below are reached only with a
    // value.
    QVERIFY(flow.location.qiblaBearing());
    // Accepts bearings between 292 and 293 degrees; the distance below may lie between 6900 and
    // 7100 kilometres.
    QVERIFY(qAbs(*flow.location.qiblaBearing() - 292.5) < 0.5);
    QCOMPARE(flow.location.qiblaDisplay(), Qibla::display(*flow.location.qiblaBearing()));
    QVERIFY(qAbs(*flow.location.qiblaDistanceKilometres() - 7000) < 100);
}

// The setters compare the new optional with the old one before notifying. No value equals no
// value, and 0.0 equals -0.0, so those stay silent; NaN differs from itself, so three writes give
// three signals.
void tst_LocationFeature::coordinatesNotifyOnNaNButNotOnSignedZero()
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    LocationState state;
    QSignalSpy latitude(&state, &LocationState::currentLatitudeChanged);
    QSignalSpy longitude(&state, &LocationState::currentLongitudeChanged);

    state.setCurrentLatitude(std::nullopt); // none over none
    QCOMPARE(latitude.count(), 0);
    for (int i = 0; i < 3; ++i)
        state.setCurrentLatitude(notANumber); // NaN never equals itself
    QCOMPARE(latitude.count(), 3);
    QVERIFY(std::isnan(*state.currentLatitude()));

    state.setCurrentLongitude(0.0);
    state.setCurrentLongitude(-0.0);
    QCOMPARE(longitude.count(), 1);
}

void tst_LocationFeature::viewsCannotAssignTheState()
{
    LocationFlow flow;
    flow.location.state()->setCity(u"Ipoh"_s);
    ReadOnlyStateCheck::assignFromView(flow.location.state(), "LocationState", "state.city = \"Penang\"");
    QCOMPARE(flow.location.state()->city(), u"Ipoh"_s);
}

} // namespace LocationFeatureTest

// Starts a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(LocationFeatureTest::tst_LocationFeature)
#include "tst_LocationFeature.moc"
