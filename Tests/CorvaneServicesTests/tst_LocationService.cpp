/*
 * Takes place requests step by step through a fake position source, a fake geocoder and a clock
 * the test moves, then repeats parts of the path with an NMEA file and a loopback web server. A
 * request asks for access if that question is open, asks for a location, takes the first one
 * reported and has it named. The waits for access and location end in an error after 12 seconds,
 * while naming that takes too long still gives a place with a general name. Tests call settle()
 * after a step so that waiting coroutines can run before the state is checked.
 */
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Location/QtPositionProvider.h"
#include "CorvaneServices/Location/WebReverseGeocoder.h"

#include "AsyncTestSupport.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LocationServiceTest {

using AsyncTestSupport::settle;

namespace {

/// A location source whose answers the test gives.
class FakePositionProvider : public PositionProvider
{
public:
    // Access is granted unless a test says otherwise, so most requests go straight to asking for a
    // location.
    LocationAuthorization status = LocationAuthorization::authorizedAlways;
    int authorizationRequests = 0;
    int locationRequests = 0;

    [[nodiscard]] LocationAuthorization authorization() const override { return status; }
    // Both requests are merely counted. Nothing comes back until the test calls answer() or emits
    // a signal, which holds the service at a chosen point.
    void requestAuthorization() override { ++authorizationRequests; }
    void requestLocation() override { ++locationRequests; }

    void answer(LocationAuthorization answer)
    {
        // The status changes before the signal goes out, so a listener that reads authorization()
        // in response sees the new value.
        status = answer;
        Q_EMIT authorizationChanged();
    }
};

/// A geocoder that answers with a set placemark, at once or after some seconds on the test
/// clock; like the platform's, the slow one does not stop when cancelled.
class FakeGeocoder : public ReverseGeocoder
{
public:
    explicit FakeGeocoder(ManualClock &clock) : m_clock(clock) { }

    // Empty means that naming failed, which is a different case from a placemark whose fields are
    // all empty.
    std::optional<Placemark> placemark;
    double delaySeconds = 0;
    int calls = 0;
    // Tells whether the token was cancelled by the time naming ended; it stays false while a slow
    // call is still sleeping.
    bool sawCancel = false;

    QCoro::Task<std::optional<Placemark>> reverseGeocode(LocationFix, CancellationToken token) override
    {
        ++calls;
        // The sleep gets an empty token instead of the caller's, so a cancel cannot shorten it.
        // Without a delay there is no sleep at all, and pendingWakes() then counts none from this
        // class.
        if (delaySeconds > 0)
            co_await Async::sleep(delaySeconds, {}, m_clock);
        sawCancel = token.isCancelled();
        // The placemark is returned even after a cancel, so discarding a late name is left to the
        // service.
        co_return placemark;
    }

private:
    // Held by reference, so the clock must outlive the geocoder; the tests declare the clock first
    // for that reason.
    ManualClock &m_clock;
};

// Two places far enough apart that a single coordinate shows which location a request was given.
const LocationFix dublin{53.3613, -6.5056};
const LocationFix cork{51.8985, -8.4756};

/// Runs one request in the background and keeps its outcome.
class PendingPlace
{
public:
    // Creating the object starts the request, since a QCoro task begins at once. The coroutine
    // writes its outcome through this object, which therefore has to stay where it was built.
    explicit PendingPlace(LocationService &service) : m_task(run(service)) { }
    [[nodiscard]] bool isDone() const { return m_outcome.has_value(); }
    // Valid only once isDone() is true, as are error() and place(): each of them dereferences the
    // optional without checking it.
    [[nodiscard]] const LocationService::Result &outcome() const { return *m_outcome; }
    [[nodiscard]] std::optional<LocationError> error() const
    {
        // Asking by pointer gives null when the outcome is a place, so a successful request yields
        // an empty optional and not an exception.
        if (const LocationError *error = std::get_if<LocationError>(&*m_outcome))
            return *error;
        return std::nullopt;
    }
    // Throws std::bad_variant_access when the request ended in an error, so a test that expects a
    // place cannot go on with a made-up one.
    [[nodiscard]] LocatedPlace place() const { return std::get<LocatedPlace>(*m_outcome); }

private:
    QCoro::Task<> run(LocationService &service) { m_outcome = co_await service.currentPlace(); }

    // Must be declared before m_task. A request that fails at once writes its outcome while m_task
    // is being initialised; in the other order, initialising this member afterwards would wipe
    // that outcome.
    std::optional<LocationService::Result> m_outcome;
    QCoro::Task<> m_task;
};

QString fixture(const QString &name)
{
    // CORVANE_TEST_DATA_DIR has to be a string literal, because it is joined to the folder name at
    // compile time.
    return QStringLiteral(CORVANE_TEST_DATA_DIR "/location/") + name;
}

} // namespace

class tst_LocationService : public QObject
{
    Q_OBJECT

private slots:
    void refusedOrUnusableAccessFailsAtOnce_data();
    void refusedOrUnusableAccessFailsAtOnce();
    void accessQuestion_data();
    void accessQuestion();
    void unansweredQuestionTimesOut();
    void firstLocationOfAnUpdateCounts();
    void fixTimesOutAndLateNewsIsIgnored();
    void locationErrors_data();
    void locationErrors();
    void placeNames_data();
    void placeNames();
    void slowNamingGivesTheFallbackWhenItEnds();
    void newerRequestGetsTheNextFix();
    void newerRequestSupersedesAndKeepsItsOwnLimit();
    void requestEndsWhenTheServiceGoes();
    void serviceGoesWhilePending_data();
    void serviceGoesWhilePending();
    void geocoderGoesWhileARequestIsPending();
    void statusSentences();
    void nmeaFixNamedByTheWebService();
    void unreadableNmeaStreamIsUnavailable();
    void hangingWebServiceIsAbortedAtTheLimit();
    void baseAddresses_data();
    void baseAddresses();
    void webReplies_data();
    void webReplies();
};

void tst_LocationService::refusedOrUnusableAccessFailsAtOnce_data()
{
    QTest::addColumn<LocationAuthorization>("status");
    QTest::addColumn<LocationError>("error");
    QTest::newRow("denied") << LocationAuthorization::denied << LocationError::denied;
    QTest::newRow("restricted") << LocationAuthorization::restricted << LocationError::denied;
    // As a starting state this access is not enough for the service. It gives unavailable and not
    // denied, so the sentence that sends the user to Settings does not apply.
    QTest::newRow("when in use") << LocationAuthorization::authorizedWhenInUse << LocationError::unavailable;
    QTest::newRow("no location source") << LocationAuthorization::noSource << LocationError::unavailable;
}

void tst_LocationService::refusedOrUnusableAccessFailsAtOnce()
{
    QFETCH(LocationAuthorization, status);
    QFETCH(LocationError, error);

    ManualClock clock;
    FakePositionProvider provider;
    provider.status = status;
    FakeGeocoder geocoder(clock);
    // The service works on the provider, geocoder and clock it is given. Declaring them first
    // means they are destroyed last, after the request and the service.
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    QVERIFY(request.isDone());
    QCOMPARE(request.error(), std::optional(error));
    QCOMPARE(provider.authorizationRequests, 0);
    QCOMPARE(provider.locationRequests, 0);
    // No wake is pending, so a request that fails at once leaves no time limit running behind it.
    QCOMPARE(clock.pendingWakes(), 0);
}

void tst_LocationService::accessQuestion_data()
{
    QTest::addColumn<LocationAuthorization>("answer");
    QTest::addColumn<std::optional<LocationError>>("error");
    // An empty error means the request goes on to ask for a location; the other answers end it.
    QTest::newRow("granted") << LocationAuthorization::authorizedAlways << std::optional<LocationError>();
    QTest::newRow("refused") << LocationAuthorization::denied << std::optional(LocationError::denied);
    QTest::newRow("restricted") << LocationAuthorization::restricted << std::optional(LocationError::denied);
}

void tst_LocationService::accessQuestion()
{
    QFETCH(LocationAuthorization, answer);
    QFETCH(std::optional<LocationError>, error);

    ManualClock clock;
    FakePositionProvider provider;
    // This is the state in which the service puts the question to the user; the refused and
    // unusable states are reported without asking.
    provider.status = LocationAuthorization::notDetermined;
    FakeGeocoder geocoder(clock);
    geocoder.placemark = Placemark{u"Dublin"_s, {}, {}, u"Ireland"_s, u"IE"_s};
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    QCOMPARE(provider.authorizationRequests, 1);
    // Access comes first: no location is asked for while the question is open.
    QCOMPARE(provider.locationRequests, 0);
    QVERIFY(!request.isDone());

    provider.answer(answer);
    settle();
    if (error) {
        QVERIFY(request.isDone());
        QCOMPARE(request.error(), error);
        QCOMPARE(provider.locationRequests, 0);
    } else {
        // The grant alone must move the request on, without a second call to currentPlace().
        QCOMPARE(provider.locationRequests, 1);
        Q_EMIT provider.locationsUpdated({dublin});
        settle();
        QVERIFY(request.isDone());
        QCOMPARE(request.place(), (LocatedPlace{dublin.latitude, dublin.longitude, u"Dublin"_s, u"Dublin"_s, u"Ireland"_s}));
    }
    QCOMPARE(clock.pendingWakes(), 0); // the request's limit is gone with it
}

void tst_LocationService::unansweredQuestionTimesOut()
{
    ManualClock clock;
    FakePositionProvider provider;
    provider.status = LocationAuthorization::notDetermined;
    FakeGeocoder geocoder(clock);
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();

    // An answer that leaves the question open keeps the request waiting.
    provider.answer(LocationAuthorization::authorizedWhenInUse);
    // Steps of 11.9 and then 0.1 seconds bracket the limit: the request still waits just short of
    // 12 and ends on it. The answer given before did not restart the limit.
    clock.advance(11.9);
    settle();
    QVERIFY(!request.isDone());
    clock.advance(0.1);
    settle();
    QCOMPARE(request.error(), std::optional(LocationError::unavailable));

    // Answering afterwards ends no wait and asks for no location.
    provider.answer(LocationAuthorization::authorizedAlways);
    settle();
    QCOMPARE(provider.locationRequests, 0);
}

void tst_LocationService::firstLocationOfAnUpdateCounts()
{
    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    QCOMPARE(provider.locationRequests, 1);
    // One update carries two locations and the first one counts, so the result must be Dublin
    // although Cork comes later in the list.
    Q_EMIT provider.locationsUpdated({dublin, cork});
    Q_EMIT provider.locationsUpdated({cork}); // a second update: ignored
    settle();
    // The geocoder has no placemark here, so the place keeps its coordinates and gets the general
    // name with an empty city and country.
    QCOMPARE(request.place(), (LocatedPlace{dublin.latitude, dublin.longitude, u"Current location"_s, {}, {}}));
}

void tst_LocationService::fixTimesOutAndLateNewsIsIgnored()
{
    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    LocationService service(provider, geocoder, clock);
    PendingPlace first(service);
    settle();
    clock.advance(12);
    settle();
    QCOMPARE(first.error(), std::optional(LocationError::unavailable));

    // A late error and a late fix find no wait; the next request is served normally.
    Q_EMIT provider.failed(PositionProvider::deniedErrorCode);
    Q_EMIT provider.locationsUpdated({cork});
    settle();
    PendingPlace second(service);
    settle();
    // Still waiting, so the Cork location that arrived between the two requests was not kept and
    // handed to this one.
    QVERIFY(!second.isDone());
    Q_EMIT provider.locationsUpdated({dublin});
    settle();
    QCOMPARE(second.place().latitude, dublin.latitude);
}

void tst_LocationService::locationErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<LocationError>("error");
    // Just this code means that access was refused. Codes 0 and 104 are samples of the others,
    // which all count as unavailable here.
    QTest::newRow("access refused") << PositionProvider::deniedErrorCode << LocationError::denied;
    QTest::newRow("no fix") << 0 << LocationError::unavailable;
    QTest::newRow("another error") << 104 << LocationError::unavailable;
}

void tst_LocationService::locationErrors()
{
    QFETCH(int, code);
    QFETCH(LocationError, error);

    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    Q_EMIT provider.failed(code);
    settle();
    QCOMPARE(request.error(), std::optional(error));
    // Without a location there is nothing to name, so the geocoder must not be called.
    QCOMPARE(geocoder.calls, 0);
}

void tst_LocationService::placeNames_data()
{
    QTest::addColumn<std::optional<Placemark>>("placemark");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");

    // The first field wins for both name and city: Dublin is chosen over Phoenix Park and over
    // Fingal.
    QTest::newRow("everything") << std::optional(Placemark{u"Dublin"_s, u"Phoenix Park"_s, u"Fingal"_s, u"Ireland"_s, u"IE"_s})
                                << u"Dublin"_s << u"Dublin"_s << u"Ireland"_s;
    // Without the first field, name and city fall back differently: the name takes the second
    // field, Phoenix Park, and the city the third, Fingal.
    QTest::newRow("no locality") << std::optional(Placemark{{}, u"Phoenix Park"_s, u"Fingal"_s, u"Ireland"_s, {}})
                                 << u"Phoenix Park"_s << u"Fingal"_s << u"Ireland"_s;
    // With no country name, the country code takes its place.
    QTest::newRow("no country") << std::optional(Placemark{u"Dublin"_s, {}, {}, {}, u"IE"_s})
                                << u"Dublin"_s << u"Dublin"_s << u"IE"_s;
    // A placemark with nothing in it ends like failed naming: the general name, and an empty city
    // and country.
    QTest::newRow("hardly anything") << std::optional(Placemark{{}, {}, {}, {}, {}})
                                     << u"Current location"_s << QString() << QString();
    QTest::newRow("naming failed") << std::optional<Placemark>() << u"Current location"_s << QString() << QString();
}

void tst_LocationService::placeNames()
{
    QFETCH(std::optional<Placemark>, placemark);
    QFETCH(QString, name);
    QFETCH(QString, city);
    QFETCH(QString, country);

    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    geocoder.placemark = placemark;
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    Q_EMIT provider.locationsUpdated({dublin});
    settle();
    QCOMPARE(request.place(), (LocatedPlace{dublin.latitude, dublin.longitude, name, city, country}));
}

void tst_LocationService::slowNamingGivesTheFallbackWhenItEnds()
{
    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    geocoder.placemark = Placemark{u"Dublin"_s, {}, {}, u"Ireland"_s, {}};
    // Longer than the naming limit, so the cancel arrives while the geocoder is still asleep.
    geocoder.delaySeconds = 8;
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    Q_EMIT provider.locationsUpdated({dublin});
    settle();
    // Five seconds cancel the token but the geocoder sleeps on until second eight, and the service
    // waits for it. Its late answer, Dublin, is then dropped in favour of the general name.
    clock.advance(5);
    settle();
    QVERIFY(!request.isDone()); // the answer waits for the geocoder, which ignores the limit
    clock.advance(3);
    settle();
    QVERIFY(request.isDone());
    QVERIFY(geocoder.sawCancel);
    QCOMPARE(request.place(), (LocatedPlace{dublin.latitude, dublin.longitude, u"Current location"_s, {}, {}}));
}

void tst_LocationService::newerRequestGetsTheNextFix()
{
    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    LocationService service(provider, geocoder, clock);
    PendingPlace first(service);
    settle();
    // The first request is still waiting for a location. Starting another ends it as unavailable,
    // and the provider is asked again on behalf of the newer one.
    PendingPlace second(service);
    settle();
    QCOMPARE(first.error(), std::optional(LocationError::unavailable));
    QCOMPARE(provider.locationRequests, 2);
    Q_EMIT provider.locationsUpdated({cork});
    settle();
    QCOMPARE(second.place().longitude, cork.longitude);
    // Neither the replaced request nor the served one may leave its limit on the clock.
    QCOMPARE(clock.pendingWakes(), 0);
}

void tst_LocationService::newerRequestSupersedesAndKeepsItsOwnLimit()
{
    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    LocationService service(provider, geocoder, clock);
    PendingPlace first(service);
    settle();
    // The second request starts at second 6, so its limit falls at 6 + 12 = 18. At 17.9 it still
    // waits, well past second 12, where the first request's limit would have ended it.
    clock.advance(6);
    PendingPlace second(service);
    settle();
    QCOMPARE(first.error(), std::optional(LocationError::unavailable));
    QCOMPARE(provider.locationRequests, 2);
    QVERIFY(!second.isDone());

    // The first request's limit, had it been shared, would now be cancelled; the second keeps
    // its own 12 seconds and cannot wait forever.
    clock.advance(11.9);
    settle();
    QVERIFY(!second.isDone());
    clock.advance(0.1);
    settle();
    QCOMPARE(second.error(), std::optional(LocationError::unavailable));

    // And a third is served by the next fix.
    PendingPlace third(service);
    settle();
    Q_EMIT provider.locationsUpdated({cork});
    settle();
    QCOMPARE(third.place().longitude, cork.longitude);
}

void tst_LocationService::requestEndsWhenTheServiceGoes()
{
    ManualClock clock;
    FakePositionProvider provider;
    FakeGeocoder geocoder(clock);
    // Held by pointer so that the service can be destroyed while the request, which lives on in
    // the test, is still waiting.
    auto service = std::make_unique<LocationService>(provider, geocoder, clock);
    PendingPlace request(*service);
    settle();
    service.reset();
    settle();
    // Destroying the service must end its waits with an error; otherwise the caller's coroutine
    // would stay suspended for good.
    QCOMPARE(request.error(), std::optional(LocationError::unavailable));
    QCOMPARE(clock.pendingWakes(), 0);
    Q_EMIT provider.locationsUpdated({dublin}); // nobody listens any more
    // Moves past the 12 second limit, so a timer left behind would go off now, with the service
    // already gone.
    clock.advance(12);
    settle();
}

void tst_LocationService::serviceGoesWhilePending_data()
{
    QTest::addColumn<LocationAuthorization>("authorization");
    QTest::addColumn<bool>("naming");
    // These are two more points at which a request can be suspended when the service goes; the
    // wait for a location is covered by the test before.
    QTest::newRow("asking for access") << LocationAuthorization::notDetermined << false;
    QTest::newRow("naming the place") << LocationAuthorization::authorizedAlways << true;
}

void tst_LocationService::serviceGoesWhilePending()
{
    QFETCH(LocationAuthorization, authorization);
    QFETCH(bool, naming);
    ManualClock clock;
    FakePositionProvider provider;
    provider.status = authorization;
    FakeGeocoder geocoder(clock);
    // Keeps the naming call asleep while the service is destroyed. It wakes during the 12 second
    // advance and hands Dublin to a coroutine whose service no longer exists.
    geocoder.delaySeconds = 3;
    geocoder.placemark = Placemark{u"Dublin"_s, {}, {}, {}, {}};
    auto service = std::make_unique<LocationService>(provider, geocoder, clock);
    PendingPlace request(*service);
    settle();
    if (naming) {
        Q_EMIT provider.locationsUpdated({dublin});
        settle();
        QCOMPARE(geocoder.calls, 1);
    } else {
        QCOMPARE(provider.authorizationRequests, 1);
    }
    service.reset();
    provider.answer(LocationAuthorization::authorizedAlways); // nobody listens any more
    clock.advance(12);
    settle();
    QVERIFY(request.isDone());
    // Unlike naming that overruns its limit, this gives an error and no place, even in the row
    // where the position was already known.
    QCOMPARE(request.error(), std::optional(LocationError::unavailable));
    // In the naming row, the one request dates from before the destruction. In the other row, the
    // late grant must not lead to a request.
    QCOMPARE(provider.locationRequests, naming ? 1 : 0);
}

void tst_LocationService::geocoderGoesWhileARequestIsPending()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackResponse slow;
    slow.headers = {{"Content-Type", "application/json"}};
    slow.body = R"({"name":"Cork","address":{"city":"Cork"}})";
    // Real time, because the server does not follow the test clock. It leaves a gap between the
    // request's arrival and the reply in which the geocoder can be destroyed.
    slow.delay = std::chrono::milliseconds(300);
    server.route("GET", u"/reverse"_s, slow);

    auto geocoder = std::make_unique<WebReverseGeocoder>(server.url(u"/"));
    QCoro::Task<std::optional<Placemark>> pending = geocoder->reverseGeocode(cork, {});
    // The request must have reached the server before the geocoder goes, or the test would not
    // cover a reply that is still on its way.
    QTRY_COMPARE(server.requests().size(), 1);
    geocoder.reset();
    // The reply is still received and parsed, so a running call must not rely on members of the
    // geocoder after it has sent its request.
    const std::optional<Placemark> placemark = QCoro::waitFor(std::move(pending));
    QVERIFY(placemark);
    QCOMPARE(placemark->locality, std::optional(u"Cork"_s));
}

void tst_LocationService::statusSentences()
{
    // The two errors need separate sentences, since just one of them is something the user can
    // change in Settings.
    QCOMPARE(LocationService::statusSentence(LocationError::denied), u"Location denied — allow in Settings."_s);
    QCOMPARE(LocationService::statusSentence(LocationError::unavailable), u"Location unavailable."_s);
}

void tst_LocationService::nmeaFixNamedByTheWebService()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackResponse reply;
    reply.headers = {{"Content-Type", "application/json"}};
    // The reply has a town and no city, so the town must fill both the name and the city; the
    // county is not needed.
    reply.body = R"({"name":"Leixlip","address":{"town":"Leixlip","county":"County Kildare","country":"Ireland","country_code":"ie"}})";
    // The base address ends in /geo without a slash, while other tests use a bare slash. Both must
    // lead to a path with exactly one slash before reverse.
    server.route("GET", u"/geo/reverse"_s, reply);

    auto file = std::make_unique<QFile>(fixture(u"dublin.nmea"_s));
    // Opened here, before the file is handed over; the provider owns it from the next statement
    // on.
    QVERIFY(file->open(QIODevice::ReadOnly));
    const std::unique_ptr<QtPositionProvider> provider = QtPositionProvider::fromNmea(std::move(file));
    QCOMPARE(provider->authorization(), LocationAuthorization::authorizedAlways);
    WebReverseGeocoder geocoder(server.url(u"/geo"));
    // No clock is passed, so this request runs on the service's default clock while the file and
    // the web server do their real work.
    LocationService service(*provider, geocoder);

    const LocationService::Result result = QCoro::waitFor(service.currentPlace());
    QVERIFY(std::holds_alternative<LocatedPlace>(result));
    const LocatedPlace place = std::get<LocatedPlace>(result);
    // NMEA gives degrees and decimal minutes, so the converted value may differ in its last
    // digits. Rounding to four decimals, 53.3613 to 533613, keeps the comparison stable.
    QCOMPARE(qRound(place.latitude * 1e4), 533613);
    QCOMPARE(qRound(place.longitude * 1e4), -65056);
    QCOMPARE(place.name, u"Leixlip"_s);
    QCOMPARE(place.city, u"Leixlip"_s);
    QCOMPARE(place.country, u"Ireland"_s);

    const QList<LoopbackRequest> requests = server.requests();
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.first().path.contains(u"format=jsonv2"_s));
    // Checks the leading digits only, which leaves open how many decimals the service sends.
    QVERIFY(requests.first().path.contains(u"lat=53.361"_s));
}

void tst_LocationService::unreadableNmeaStreamIsUnavailable()
{
    const std::unique_ptr<QtPositionProvider> provider =
        QtPositionProvider::fromNmea(std::make_unique<QFile>(fixture(u"missing.nmea"_s)));
    WebReverseGeocoder geocoder(QUrl(u"http://127.0.0.1:9/"_s));
    // The clock never moves, so an answer cannot come from the time limit: it was told.
    ManualClock clock;
    LocationService service(*provider, geocoder, clock);
    // Has to be set before the request, which is what triggers the warning. QtTest also fails the
    // test if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, "QNmeaPositionInfoSource: cannot open QIODevice data source");
    QCoro::Task<LocationService::Result> pending = service.currentPlace();
    // Waits in real time with the test clock standing still, because the failure arrives through
    // the event loop.
    QTRY_VERIFY(pending.isReady());
    const LocationService::Result result = QCoro::waitFor(std::move(pending));
    QCOMPARE(std::get<LocationError>(result), LocationError::unavailable);
}

void tst_LocationService::hangingWebServiceIsAbortedAtTheLimit()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackResponse hang;
    // The server takes the request and sends nothing back, so the call can end only by being
    // aborted.
    hang.behaviour = LoopbackResponse::Behaviour::Hang;
    server.route("GET", u"/reverse"_s, hang);

    ManualClock clock;
    FakePositionProvider provider;
    WebReverseGeocoder geocoder(server.url(u"/"));
    LocationService service(provider, geocoder, clock);
    PendingPlace request(service);
    settle();
    Q_EMIT provider.locationsUpdated({dublin});
    // The clock may move only after the request has arrived; otherwise the limit could pass before
    // anything was sent.
    QTRY_COMPARE(server.requests().size(), 1);
    clock.advance(5);
    // The abort travels through real network code, so the test polls for the outcome instead of
    // settling once.
    QTRY_VERIFY(request.isDone());
    QCOMPARE(request.place(), (LocatedPlace{dublin.latitude, dublin.longitude, u"Current location"_s, {}, {}}));
}

void tst_LocationService::baseAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("acceptable");
    // With https any host is accepted, with plain http only a loopback one, and other schemes are
    // refused. A missing host is refused even with https.
    QTest::newRow("https") << u"https://geo.example.org/api"_s << true;
    QTest::newRow("plain http elsewhere") << u"http://geo.example.org"_s << false;
    QTest::newRow("plain http to loopback") << u"http://127.0.0.1:8080/"_s << true;
    QTest::newRow("plain http to IPv6 loopback") << u"http://[::1]/"_s << true;
    QTest::newRow("another scheme") << u"ftp://geo.example.org"_s << false;
    QTest::newRow("no host") << u"https:///reverse"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_LocationService::baseAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, acceptable);
    QCOMPARE(WebReverseGeocoder::isAcceptableBaseAddress(QUrl(address)), acceptable);
}

void tst_LocationService::webReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<Placemark>>("placemark");

    // The country code is turned to upper case, so ie becomes IE.
    QTest::newRow("city") << QByteArray(R"({"name":"Cork","address":{"city":"Cork","county":"County Cork","country":"Ireland","country_code":"ie"}})")
                          << std::optional(Placemark{u"Cork"_s, u"Cork"_s, u"County Cork"_s, u"Ireland"_s, u"IE"_s});
    // A village serves as the locality when there is no city. Fields absent from the reply stay
    // empty and do not make the whole reply unusable.
    QTest::newRow("village, no name") << QByteArray(R"({"address":{"village":"Inch","country_code":"ie"}})")
                                      << std::optional(Placemark{u"Inch"_s, {}, {}, {}, u"IE"_s});
    QTest::newRow("error reply") << QByteArray(R"({"error":"Unable to geocode"})") << std::optional<Placemark>();
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << std::optional<Placemark>();
    QTest::newRow("a list") << QByteArray("[1,2]") << std::optional<Placemark>();
    // Here the address is text where an object is expected. It must be turned down as a whole,
    // like a reply that is not JSON.
    QTest::newRow("address of the wrong kind") << QByteArray(R"({"address":"Cork"})") << std::optional<Placemark>();
    // Values of the wrong type are ignored one by one. Nothing usable remains after that, so the
    // result is no placemark and not an empty one.
    QTest::newRow("texts of the wrong kind") << QByteArray(R"({"name":5,"address":{"city":[1]}})") << std::optional<Placemark>();
}

void tst_LocationService::webReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(std::optional<Placemark>, placemark);
    // The parser is called directly, so these cases need neither a server nor an event loop.
    QCOMPARE(WebReverseGeocoder::parseReply(body), placemark);
}

} // namespace LocationServiceTest

QTEST_GUILESS_MAIN(LocationServiceTest::tst_LocationService)
#include "tst_LocationService.moc"
