/*
 * Runs a real WeatherService against a loopback HTTP server and a scripted geocoder, covering
 * requests, the cache, failures and destruction in mid-flight. The service is given a clock that
 * reads m_now, so moving that member ages the cache without waiting. Queries by coordinates go
 * straight to the server, whereas queries by city pass the geocoder first; counts of server
 * requests and geocoded addresses then show whether an answer was fetched or stored. Server and
 * script must exist before the service is made, and init builds all of them afresh.
 */
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "WeatherForecastFixture.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WeatherServiceTest {

using AsyncTestSupport::settle;

namespace {

const QString forecastPath = u"/weatherapi/locationforecast/2.0/compact"_s;

/// What the fake geocoder answers and what it was asked; shared with the test, since the
/// service owns the geocoder.
struct GeocoderScript {
    std::optional<GeocodedPlace> place;
    bool hang = false;
    QStringList asked;
    // Counts waits that ended through the token, which tells a geocoding that was cut off from one
    // that answered with nothing.
    int cancelled = 0;
};

// Records each address, then answers with the scripted place or, when told to hang, waits until
// its token is cancelled. The script lives outside the object, so a test can still read it after
// the service has destroyed the geocoder.
class FakeForwardGeocoder : public ForwardGeocoder
{
public:
    explicit FakeForwardGeocoder(std::shared_ptr<GeocoderScript> script) : m_script(std::move(script)) { }

    QCoro::Task<std::optional<GeocodedPlace>> geocode(QString address, CancellationToken token) override
    {
        const std::shared_ptr<GeocoderScript> script = m_script; // the geocoder may go while this waits
        script->asked.append(address);
        if (script->hang) {
            // Nothing else ends a scripted hang, so a service that failed to cancel would leave
            // its caller waiting.
            co_await token.cancelled();
            ++script->cancelled;
            co_return std::nullopt;
        }
        co_return script->place;
    }

private:
    std::shared_ptr<GeocoderScript> m_script;
};

} // namespace

class tst_WeatherService : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The order matters: makeService reads the
    // server's address and hands the script to the fake, so both must be in place by then.
    void init()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        answerWith(WeatherForecastFixture::recordedOslo());
        m_now = QDateTime(QDate(2024, 6, 1), QTime(10, 20), Qt::UTC);
        m_geocoder = std::make_shared<GeocoderScript>();
        m_geocoder->place = GeocodedPlace{59.9133, 10.7389, u"Oslo"_s};
        m_service = makeService();
    }

    void cleanup()
    {
        // The service goes first, so requests it still has open are dropped while the server
        // exists.
        m_service.reset();
        m_server.reset();
    }

    void answersFromTheForecast()
    {
        const std::optional<WeatherSnapshot> snapshot = byCoordinates(59.9139, 10.7522, u"Home"_s);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->city, u"Home"_s);
        QCOMPARE(snapshot->tempC, 15.6);
        QCOMPARE(snapshot->code, 0);
        QCOMPARE(snapshot->hourly.size(), 8);
        QVERIFY(snapshot->daily);
        QCOMPARE(snapshot->daily->size(), 5);
        // The day list follows the configured calendar: Oslo's midnight.
        QCOMPARE(snapshot->daily->first().date, QDateTime(QDate(2024, 5, 31), QTime(22, 0), Qt::UTC));
    }

    void requestAsSent_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("target");
        QTest::newRow("Oslo") << 59.9139 << 10.7522 << forecastPath + u"?lat=59.9139&lon=10.7522"_s;
        QTest::newRow("Sydney, rounded to four decimals")
            << -33.86882 << 151.20929 << forecastPath + u"?lat=-33.8688&lon=151.2093"_s;
    }

    void requestAsSent()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, target);
        QVERIFY(byCoordinates(latitude, longitude, u"Here"_s));
        QCOMPARE(m_server->requests().size(), 1);
        const LoopbackRequest request = m_server->requests().first();
        QCOMPARE(request.method, QByteArrayLiteral("GET"));
        QCOMPARE(request.path, target);
        QCOMPARE(request.headerValues("User-Agent"), QList<QByteArray>{QByteArrayLiteral("Corvane/1.0")});
    }

    // Clocks of 599.9 and 600.0 seconds later; a clock set back still counts as fresh.
    void cacheLifetime_data()
    {
        QTest::addColumn<qint64>("laterMilliseconds");
        QTest::addColumn<int>("requests");
        QTest::newRow("599.9 s later: one request") << qint64(599'900) << 1;
        QTest::newRow("600.0 s later: two") << qint64(600'000) << 2;
        QTest::newRow("clock set back an hour: one") << qint64(-3'600'000) << 1;
    }

    void cacheLifetime()
    {
        QFETCH(qint64, laterMilliseconds);
        QFETCH(int, requests);
        QVERIFY(byCoordinates(59.9139, 10.7522, u"Oslo"_s));
        // Only the clock moves. An entry is fresh while its age is below 600 seconds, so at
        // exactly 600.0 the forecast is fetched again; a clock set back gives a negative age,
        // which is below the limit too.
        m_now = m_now.addMSecs(laterMilliseconds);
        QVERIFY(byCoordinates(59.9139, 10.7522, u"Oslo"_s));
        QCOMPARE(m_server->requests().size(), requests);
    }

    // Both pairs round to the key 59.91|10.75, so the second call is answered with the forecast
    // for the first position, although a request of its own would have carried four decimals.
    void nearbyCoordinatesShareAnEntry()
    {
        QVERIFY(byCoordinates(59.9139, 10.7522, u"Oslo"_s));
        m_now = m_now.addSecs(300);
        const std::optional<WeatherSnapshot> second = byCoordinates(59.9149, 10.7548, u"Grünerløkka"_s);
        QVERIFY(second);
        QCOMPARE(second->city, u"Oslo"_s); // the stored snapshot, its first name kept
        QCOMPARE(m_server->requests().size(), 1);
    }

    void cityKeys_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("requests");
        QTest::newRow("the same letters in other case share an entry") << u"OSLO"_s << u"norway"_s << 1;
        QTest::newRow("a leading space is another place") << u" Oslo"_s << u"Norway"_s << 2;
        QTest::newRow("another country is another place") << u"Oslo"_s << u"Sweden"_s << 2;
    }

    void cityKeys()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(int, requests);
        QVERIFY(byCity(u"Oslo"_s, u"Norway"_s));
        QVERIFY(byCity(city, country));
        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(m_geocoder->asked.size(), requests); // a fresh entry is given without geocoding
        QCOMPARE(m_geocoder->asked.first(), u"Oslo, Norway"_s);
    }

    void cityIsNamedAfterTheLocality_data()
    {
        QTest::addColumn<std::optional<QString>>("locality");
        QTest::addColumn<QString>("name");
        QTest::newRow("locality") << std::optional(u"Oslo kommune"_s) << u"Oslo kommune"_s;
        QTest::newRow("no locality: the city as passed") << std::optional<QString>() << u"oslo "_s;
    }

    void cityIsNamedAfterTheLocality()
    {
        QFETCH(std::optional<QString>, locality);
        QFETCH(QString, name);
        m_geocoder->place = GeocodedPlace{59.9133, 10.7389, locality};
        const std::optional<WeatherSnapshot> snapshot = byCity(u"oslo "_s, u"Norway"_s);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->city, name);
        // The address joins city and country with a comma and a space and trims nothing, so the
        // space typed after oslo stays in front of the comma.
        QCOMPARE(m_geocoder->asked, QStringList{u"oslo , Norway"_s});
        QCOMPARE(m_server->requests().first().path, forecastPath + u"?lat=59.9133&lon=10.7389"_s);
    }

    // The cache holds a single entry. Each switch between the two kinds of query overwrites it,
    // even for the same position, so four alternating calls cost four requests; with an entry per
    // key the third would have been free.
    void cityAndCoordinatesReplaceEachOther()
    {
        QVERIFY(byCoordinates(59.9133, 10.7389, u"Here"_s));
        QCOMPARE(byCity(u"Oslo"_s, u"Norway"_s)->city, u"Oslo"_s); // same position, other key: fetched
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(byCoordinates(59.9133, 10.7389, u"Here"_s)->city, u"Here"_s); // its entry was replaced
        QCOMPARE(m_server->requests().size(), 3);
        QVERIFY(byCity(u"Oslo"_s, u"Norway"_s));
        QCOMPARE(m_server->requests().size(), 4);
    }

    void failureKeepsTheEarlierEntry()
    {
        QVERIFY(byCoordinates(59.9139, 10.7522, u"Oslo"_s));
        // From here the server can only fail, so a later success for Oslo must come from the
        // stored entry, by then 120 seconds old.
        m_server->route("GET", forecastPath, LoopbackResponse{.status = 500, .body = "{}"});
        m_now = m_now.addSecs(60);
        QVERIFY(!byCoordinates(48.8566, 2.3522, u"Paris"_s));
        m_now = m_now.addSecs(60);
        const std::optional<WeatherSnapshot> earlier = byCoordinates(59.9139, 10.7522, u"Oslo"_s);
        QVERIFY(earlier);
        QCOMPARE(earlier->city, u"Oslo"_s);
        QCOMPARE(m_server->requests().size(), 2);
    }

    void failuresGiveNothing_data()
    {
        QTest::addColumn<LoopbackResponse>("response");
        const QByteArray body = WeatherForecastFixture::recordedOslo();
        // 203 and 404 carry a readable forecast, so it is the status alone that makes them fail.
        QTest::newRow("203 with a full answer") << LoopbackResponse{.status = 203, .body = body};
        QTest::newRow("304") << LoopbackResponse{.status = 304};
        QTest::newRow("404") << LoopbackResponse{.status = 404, .body = body};
        QTest::newRow("empty series") << LoopbackResponse{.body = WeatherForecastFixture::answer({})};
        QTest::newRow("not JSON") << LoopbackResponse{.body = "<html>busy</html>"};
        QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
    }

    void failuresGiveNothing()
    {
        QFETCH(LoopbackResponse, response);
        m_server->route("GET", forecastPath, response);
        QVERIFY(!byCoordinates(59.9139, 10.7522, u"Oslo"_s));
        // Nothing was stored: a good answer is fetched at once. (Qt resends a request once
        // when the connection closes unanswered, so the failure may count twice.)
        const qsizetype failed = m_server->requests().size();
        answerWith(WeatherForecastFixture::recordedOslo());
        QVERIFY(byCoordinates(59.9139, 10.7522, u"Oslo"_s));
        QCOMPARE(m_server->requests().size(), failed + 1);
    }

    void geocoderFailuresLeaveTheCache_data()
    {
        QTest::addColumn<bool>("hang");
        QTest::newRow("no place") << false;
        QTest::newRow("no answer within the limit") << true;
    }

    void geocoderFailuresLeaveTheCache()
    {
        QFETCH(bool, hang);
        QVERIFY(byCity(u"Oslo"_s, u"Norway"_s));
        // No place from here on, so a later Oslo answer cannot come through the geocoder.
        m_geocoder->place.reset();
        m_geocoder->hang = hang;
        QVERIFY(!byCity(u"Bergen"_s, u"Norway"_s));
        QCOMPARE(m_geocoder->cancelled, hang ? 1 : 0); // the limit stops the geocoding
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(byCity(u"oslo"_s, u"NORWAY"_s)); // still fresh
        QCOMPARE(m_server->requests().size(), 1);
    }

    void anHourOfTheMinuteLoopCostsSixRequests()
    {
        const QDateTime start = m_now;
        for (int minute = 0; minute < 60; ++minute) {
            m_now = start.addSecs(minute * 60);
            QVERIFY(byCity(u"Oslo"_s, u"Norway"_s));
        }
        // Fetches fall at minutes 0, 10, 20, 30, 40 and 50: the entry of minute 0 is 540 seconds
        // old at minute 9 and 600 at minute 10. Each fetch geocodes again, hence the equal count
        // below.
        QCOMPARE(m_server->requests().size(), 6);
        QCOMPARE(m_geocoder->asked.size(), 6);
    }

    void destroyedWhileTheServerHangs()
    {
        m_server->route("GET", forecastPath, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
        QCoro::Task<std::optional<WeatherSnapshot>> pending = m_service->snapshot(59.9139, 10.7522, u"Oslo"_s);
        QTRY_COMPARE(m_server->requests().size(), 1);
        m_service.reset(); // aborts the request
        // The waiting caller must be resumed with no value, not left hanging after the service is
        // destroyed.
        QTRY_VERIFY(pending.isReady());
        QVERIFY(!QCoro::waitFor(std::move(pending)));
    }

    void destroyedWhileGeocoding()
    {
        m_geocoder->hang = true;
        QCoro::Task<std::optional<WeatherSnapshot>> pending = m_service->snapshot(u"Oslo"_s, u"Norway"_s);
        settle();
        QCOMPARE(m_geocoder->asked.size(), 1);
        m_service.reset();
        QTRY_VERIFY(pending.isReady());
        QVERIFY(!QCoro::waitFor(std::move(pending)));
        QCOMPARE(m_geocoder->cancelled, 1);
        // Destruction came one stage earlier than in the test above, so no request may have
        // followed the geocoding.
        QVERIFY(m_server->requests().isEmpty());
    }

private:
    std::unique_ptr<WeatherService> makeService()
    {
        WeatherServiceOptions options;
        options.forecastBaseAddress = m_server->url();
        options.zone = QTimeZone("Europe/Oslo");
        options.geocodeTimeoutSeconds = 0.05; // shortened so a hanging geocoder is cut off at once
        // The fake shares m_geocoder with the test, and the clock reads m_now through this at each
        // call, so changes to either take effect without building a new service.
        return std::make_unique<WeatherService>(std::make_unique<FakeForwardGeocoder>(m_geocoder),
                                                [this] { return m_now; }, options);
    }

    // Setting the route again takes the place of the earlier answer, which lets a test move from
    // failure to success.
    void answerWith(const QByteArray &body)
    {
        m_server->route("GET", forecastPath,
                        LoopbackResponse{.headers = {{"Content-Type", "application/json"}}, .body = body});
    }

    std::optional<WeatherSnapshot> byCoordinates(double latitude, double longitude, const QString &name)
    {
        // waitFor runs the event loop until the task ends, so replies and timers are handled while
        // the test function stands here.
        return QCoro::waitFor(m_service->snapshot(latitude, longitude, name));
    }

    std::optional<WeatherSnapshot> byCity(const QString &city, const QString &country)
    {
        return QCoro::waitFor(m_service->snapshot(city, country));
    }

    std::unique_ptr<LoopbackHttpServer> m_server;
    QDateTime m_now;
    std::shared_ptr<GeocoderScript> m_geocoder;
    // Declared last, so it is destroyed first, before the clock value and the server it uses.
    std::unique_ptr<WeatherService> m_service;
};

} // namespace WeatherServiceTest

// A core application gives the event loop that sockets and timers need, without a display.
QTEST_GUILESS_MAIN(WeatherServiceTest::tst_WeatherService)
#include "tst_WeatherService.moc"
