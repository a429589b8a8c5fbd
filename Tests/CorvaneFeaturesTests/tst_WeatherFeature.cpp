#include "FeatureTestContext.h"

#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Location/WebForwardGeocoder.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace WeatherFeatureTest {

namespace {

const QString forecastPath = u"/weatherapi/locationforecast/2.0/compact"_s;

/// A forecast answer whose current temperature is `celsius`, timed at the test's "now".
QByteArray forecastAnswer(double celsius)
{
    const QByteArray time = FeatureTestContext::origin().toString(Qt::ISODate).toUtf8();
    return "{\"type\":\"Feature\",\"properties\":{\"timeseries\":[{\"time\":\"" + time
        + "\",\"data\":{\"instant\":{\"details\":{\"air_temperature\":" + QByteArray::number(celsius)
        + "}},\"next_1_hours\":{\"summary\":{\"symbol_code\":\"clearsky_day\"}}}}]}}";
}

/// The feature on a real weather client and a real geocoder, both talking to one loopback
/// server. The geocoder finds any place at 3.59, 101.09 named after the searched city; the
/// forecast is `celsius` degrees, or a failure while `failing`. `requests` lists what reached
/// the server: "search <address>" and "forecast <lat>,<lon>".
struct WeatherFlow {
    LoopbackHttpServer server;
    FeatureTestContext context;
    WeatherPlace place;
    std::unique_ptr<WeatherService> service;
    std::unique_ptr<WeatherFeature> weather;
    QStringList requests;
    double celsius = 21;
    bool failing = false;
    int locationRequests = 0;

    WeatherFlow()
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &request) {
            const QUrlQuery query(request.path.section(u'?', 1));
            const QString path = request.path.section(u'?', 0, 0);
            if (path == "/search"_L1) {
                const QString address = query.queryItemValue(u"q"_s, QUrl::FullyDecoded);
                requests.append(u"search "_s + address);
                const QByteArray city = address.section(u", "_s, 0, 0).toUtf8();
                return LoopbackResponse::json("[{\"lat\":\"3.59\",\"lon\":\"101.09\",\"address\":{\"city\":\"" + city
                                              + "\"}}]");
            }
            if (path == forecastPath) {
                requests.append(u"forecast "_s + query.queryItemValue(u"lat"_s) + u',' + query.queryItemValue(u"lon"_s));
                return failing ? LoopbackResponse::json("{}", 500) : LoopbackResponse::json(forecastAnswer(celsius));
            }
            return LoopbackResponse::json("{}", 404);
        });
        make();
    }

    /// A feature made anew on the same settings, as at the next launch.
    void make()
    {
        weather.reset();
        WeatherServiceOptions options;
        options.forecastBaseAddress = server.url();
        options.zone = QTimeZone::utc();
        service = std::make_unique<WeatherService>(std::make_unique<WebForwardGeocoder>(server.url()),
                                                   [this] { return context.now(); }, options);
        weather = std::make_unique<WeatherFeature>(context.context(), *service, [this] { return place; });
        QObject::connect(weather.get(), &WeatherFeature::currentLocationNeeded, weather.get(),
                         [this] { ++locationRequests; });
    }

    [[nodiscard]] WeatherFeature &feature() const { return *weather; }
    [[nodiscard]] WeatherState &state() const { return *weather->state(); }

    /// Waits until `count` forecasts in all were taken (shown, or confirmed when unchanged).
    void waitForForecasts(qsizetype count) const
    {
        QTRY_COMPARE(context.traced.count(u"applyWeather"_s), count);
    }
};

using Setup = std::function<void(WeatherFlow &)>;

/// A weather service that holds each request until the test releases it, so answers can come
/// late and out of order. Request i waits `delays[i]` seconds of its own clock (1 by default) and
/// answers `answers[i]` (none by default); `answered` counts the requests whose answer was
/// handed back, after the feature took it.
class HeldWeatherService final : public WeatherService
{
public:
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double latitude, double longitude, QString name) override
    {
        return held(u"%1,%2 %3"_s.arg(latitude).arg(longitude).arg(name));
    }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString country) override
    {
        return held(city + u", "_s + country);
    }

    ManualClock gate;
    QStringList asked;
    QList<double> delays;
    QList<std::optional<WeatherSnapshot>> answers;
    int answered = 0;

private:
    QCoro::Task<std::optional<WeatherSnapshot>> held(QString request)
    {
        const qsizetype index = asked.size();
        asked.append(request);
        co_await Async::sleep(delays.value(index, 1), CancellationToken(), gate);
        const std::optional<WeatherSnapshot> answer = answers.value(index);
        // Counted before the answer goes back: the feature handles it in this same call, so a
        // test that sees the count after the event loop ran sees what the feature made of it.
        ++answered;
        co_return answer;
    }
};

/// The feature on the held service, with the place settings the test sets.
struct HeldFlow {
    FeatureTestContext context;
    WeatherPlace place{.useCurrentLocation = true, .latitude = 3.5, .longitude = 101.25};
    HeldWeatherService service;
    std::unique_ptr<WeatherFeature> weather =
        std::make_unique<WeatherFeature>(context.context(), service, [this] { return place; });

    ~HeldFlow()
    {
        weather.reset();
        // Lets every request still waiting end, so no suspended call outlives the test.
        service.gate.advance(1000);
    }

    [[nodiscard]] WeatherState &state() const { return *weather->state(); }
};

} // namespace

// The weather feature on its own: which place a refresh asks for, what it shows and stores,
// what it keeps across launches and when the refresh loop leaves it alone.
class tst_WeatherFeature : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        WeatherFlow flow;
        QCOMPARE(flow.state().weather(), std::nullopt);
        QCOMPARE(flow.state().weatherError(), std::nullopt);
        QCOMPARE(flow.state().weatherUpdatedAt(), std::nullopt);
        QCOMPARE(flow.state().weatherCity(), QString());
        QCOMPARE(flow.state().weatherCountry(), QString());
        QVERIFY(!flow.state().weatherUsesFahrenheit());
    }

    void place_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("shownCity");
        QTest::addColumn<int>("locationRequests");

        QTest::newRow("by coordinates, named") << Setup([](WeatherFlow &flow) {
            flow.place = {.useCurrentLocation = true, .latitude = 3.5, .longitude = 101.25, .locationName = u"Shah Alam"_s};
        }) << QStringList{u"forecast 3.5000,101.2500"_s} << u"Shah Alam"_s << 0;
        QTest::newRow("by coordinates, unnamed") << Setup([](WeatherFlow &flow) {
            flow.place = {.useCurrentLocation = true, .latitude = 3.5, .longitude = 101.25};
        }) << QStringList{u"forecast 3.5000,101.2500"_s} << u"Current location"_s << 0;
        QTest::newRow("a coordinate missing asks for the location") << Setup([](WeatherFlow &flow) {
            flow.place = {.useCurrentLocation = true, .latitude = 3.5};
            flow.state().setWeatherCity(u"Oslo"_s);
        }) << QStringList() << QString() << 1;
        QTest::newRow("the weather's own place") << Setup([](WeatherFlow &flow) {
            flow.place = {.city = u"Ipoh"_s};
            flow.state().setWeatherCity(u"Oslo"_s);
            flow.state().setWeatherCountry(u"Norway"_s);
        }) << QStringList{u"search Oslo, Norway"_s, u"forecast 3.5900,101.0900"_s} << u"Oslo"_s << 0;
        QTest::newRow("empty weather city: the city with the weather country") << Setup([](WeatherFlow &flow) {
            flow.place = {.city = u"Ipoh"_s};
            flow.state().setWeatherCountry(u"Singapore"_s);
        }) << QStringList{u"search Ipoh, Singapore"_s, u"forecast 3.5900,101.0900"_s} << u"Ipoh"_s << 0;
        QTest::newRow("both empty: the city and its country") << Setup([](WeatherFlow &flow) {
            flow.place = {.city = u"Ipoh"_s, .country = u"Malaysia"_s};
        }) << QStringList{u"search Ipoh, Malaysia"_s, u"forecast 3.5900,101.0900"_s} << u"Ipoh"_s << 0;
        QTest::newRow("an empty country makes no request") << Setup([](WeatherFlow &flow) {
            flow.place = {.city = u"Ipoh"_s};
        }) << QStringList() << QString() << 0;
    }

    void place()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, requests);
        QFETCH(QString, shownCity);
        QFETCH(int, locationRequests);
        WeatherFlow flow;
        setup(flow);
        flow.state().setWeatherError(u"an earlier failure"_s);

        // Whether a request goes out is decided at once; its answer comes later.
        flow.feature().refreshWeather();
        if (!requests.isEmpty())
            flow.waitForForecasts(1);

        QCOMPARE(flow.requests, requests);
        QCOMPARE(flow.locationRequests, locationRequests);
        QCOMPARE(flow.state().weather() ? flow.state().weather()->city : QString(), shownCity);
        // A request clears the old sentence; one that made none leaves it.
        QCOMPARE(flow.state().weatherError(),
                 requests.isEmpty() ? std::optional(u"an earlier failure"_s) : std::nullopt);
    }

    // A failed fetch words the failure only while nothing is shown, and keeps what is.
    void failure_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing shown") << false;
        QTest::newRow("a forecast shown") << true;
    }

    void failure()
    {
        QFETCH(bool, shown);
        HeldFlow flow;
        const WeatherSnapshot earlier{.tempC = 12, .city = u"Earlier"_s};
        if (shown)
            flow.state().setWeather(earlier);

        flow.weather->refreshWeather();
        flow.service.gate.advance(1);
        QTRY_COMPARE(flow.service.answered, 1);

        QCOMPARE(flow.state().weather(), shown ? std::optional(earlier) : std::nullopt);
        QCOMPARE(flow.state().weatherError(), shown ? std::nullopt : std::optional(u"Weather unavailable"_s));
    }

    // An answer for a place no longer in force by the time it comes is not shown, whether it
    // comes before or after the answer for the place now in force.
    void answerForAPlaceLeftIsDropped_data()
    {
        QTest::addColumn<QList<double>>("delays");
        QTest::newRow("the old answer last") << QList<double>{2, 1};
        QTest::newRow("the old answer first") << QList<double>{1, 2};
    }

    void answerForAPlaceLeftIsDropped()
    {
        QFETCH(QList<double>, delays);
        HeldFlow flow;
        flow.place = {.city = u"Ipoh"_s, .country = u"Malaysia"_s};
        flow.service.delays = delays;
        flow.service.answers = {WeatherSnapshot{.tempC = 30, .city = u"Ipoh"_s}, std::nullopt};
        flow.weather->refreshWeather();
        flow.state().setWeatherCity(u"Penang"_s);
        flow.weather->refreshWeather();
        QCOMPARE(flow.service.asked, (QStringList{u"Ipoh, Malaysia"_s, u"Penang, Malaysia"_s}));

        flow.service.gate.advance(2);
        QTRY_COMPARE(flow.service.answered, 2);

        QCOMPARE(flow.state().weather(), std::nullopt);
        QCOMPARE(flow.state().weatherError(), std::optional<QString>(u"Weather unavailable"_s));
        QVERIFY(!flow.context.settings->contains(u"weatherCache"_s));
    }

    // The forecast is cached with its fetch time; the same forecast again only confirms the
    // time shown, and the next launch shows the cached one before any fetch.
    void cacheAcrossLaunches()
    {
        WeatherFlow flow;
        flow.place = {.useCurrentLocation = true, .latitude = 3.5, .longitude = 101.25, .locationName = u"Home"_s};
        QSignalSpy assigned(flow.weather->state(), &WeatherState::weatherChanged);
        flow.feature().refreshWeather();
        flow.waitForForecasts(1);
        const std::optional<QVariant> firstWrite = flow.context.settings->value(u"weatherCacheFetchedAt"_s);
        QCOMPARE(firstWrite, std::optional<QVariant>(double(FeatureTestContext::origin().toMSecsSinceEpoch()) / 1000.0));
        flow.context.clock.advance(WeatherService::cacheLifetimeSeconds);
        flow.feature().refreshWeather();
        flow.waitForForecasts(2);

        QCOMPARE(flow.requests.size(), 2);
        QCOMPARE(assigned.size(), 1);
        QCOMPARE(flow.context.settings->value(u"weatherCacheFetchedAt"_s), firstWrite);
        QCOMPARE(flow.state().weatherUpdatedAt(), std::optional(flow.context.now()));

        const std::optional<WeatherSnapshot> shown = flow.state().weather();
        flow.make();
        flow.feature().restoreCache(*flow.context.settings);
        QCOMPARE(flow.state().weather(), shown);
        QCOMPARE(flow.state().weatherUpdatedAt(), std::optional(FeatureTestContext::origin()));
        QCOMPARE(flow.requests.size(), 2);
    }

    void restoreCache_data()
    {
        QTest::addColumn<QVariant>("cache");
        QTest::addColumn<QVariant>("fetchedAt");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("timed");
        const QVariant forecast = Json::encodeBytes(WeatherSnapshot{.tempC = 30, .city = u"Ipoh"_s});
        const double fetched = double(FeatureTestContext::origin().addDays(-3).toMSecsSinceEpoch()) / 1000.0;
        QTest::newRow("no age limit, fetch time read") << forecast << QVariant(fetched) << true << true;
        QTest::newRow("fetch time 0 is none") << forecast << QVariant(0) << true << false;
        QTest::newRow("fetch time negative is none") << forecast << QVariant(-5.0) << true << false;
        QTest::newRow("fetch time absent is none") << forecast << QVariant() << true << false;
        QTest::newRow("a cache that does not decode shows nothing")
            << QVariant(QByteArray("{\"tempC\":")) << QVariant(fetched) << false << false;
    }

    void restoreCache()
    {
        QFETCH(QVariant, cache);
        QFETCH(QVariant, fetchedAt);
        QFETCH(bool, shown);
        QFETCH(bool, timed);
        WeatherFlow flow;
        flow.context.settings->set(u"weatherCache"_s, cache);
        if (fetchedAt.isValid())
            flow.context.settings->set(u"weatherCacheFetchedAt"_s, fetchedAt);

        flow.feature().restoreCache(*flow.context.settings);

        QCOMPARE(flow.state().weather().has_value(), shown);
        QCOMPARE(flow.state().weatherUpdatedAt().has_value(), timed);
        if (timed)
            QCOMPARE(flow.state().weatherUpdatedAt(), std::optional(FeatureTestContext::origin().addDays(-3)));
    }

    // The refresh loop's step fetches only when the forecast is stale or for another place.
    void loopStep_data()
    {
        QTest::addColumn<double>("later");
        QTest::addColumn<Setup>("change");
        QTest::addColumn<QStringList>("searches");
        const Setup nothing = [](WeatherFlow &) {};
        QTest::newRow("fresh: left alone") << 60.0 << nothing << QStringList{u"Ipoh, Malaysia"_s};
        QTest::newRow("stale after ten minutes")
            << WeatherFeature::freshnessSeconds << nothing << QStringList{u"Ipoh, Malaysia"_s, u"Ipoh, Malaysia"_s};
        QTest::newRow("the weather's own place typed") << 60.0 << Setup([](WeatherFlow &flow) {
            flow.state().setWeatherCity(u"Oslo"_s);
            flow.state().setWeatherCountry(u"Norway"_s);
        }) << QStringList{u"Ipoh, Malaysia"_s, u"Oslo, Norway"_s};
        QTest::newRow("the prayer city moved") << 60.0 << Setup([](WeatherFlow &flow) {
            flow.place.city = u"Penang"_s;
        }) << QStringList{u"Ipoh, Malaysia"_s, u"Penang, Malaysia"_s};
    }

    void loopStep()
    {
        QFETCH(double, later);
        QFETCH(Setup, change);
        QFETCH(QStringList, searches);
        WeatherFlow flow;
        flow.place = {.city = u"Ipoh"_s, .country = u"Malaysia"_s};
        flow.feature().refreshIfStale();
        flow.waitForForecasts(1);
        QVERIFY(flow.feature().weatherIsFresh());

        flow.context.clock.advance(later);
        change(flow);
        flow.feature().refreshIfStale();
        flow.waitForForecasts(searches.size());

        QStringList searched;
        for (const QString &request : std::as_const(flow.requests)) {
            if (request.startsWith(u"search "_s))
                searched.append(request.mid(7));
        }
        QCOMPARE(searched, searches);
        QVERIFY(flow.feature().weatherIsFresh());
    }

    // Saving the place trims it, stores it under the keys stored files use, and fetches for it.
    void saveWeatherLocation()
    {
        WeatherFlow flow;
        flow.place = {.city = u"Ipoh"_s, .country = u"Malaysia"_s};

        flow.feature().saveWeatherLocation(u"  Kuala Lumpur "_s, u" Malaysia\n"_s);
        flow.waitForForecasts(1);

        QCOMPARE(flow.state().weatherCity(), u"Kuala Lumpur"_s);
        QCOMPARE(flow.state().weatherCountry(), u"Malaysia"_s);
        QCOMPARE(flow.context.settings->string(u"weatherCity"_s), std::optional(u"Kuala Lumpur"_s));
        QCOMPARE(flow.context.settings->string(u"weatherCountry"_s), std::optional(u"Malaysia"_s));
        QCOMPARE(flow.requests, (QStringList{u"search Kuala Lumpur, Malaysia"_s, u"forecast 3.5900,101.0900"_s}));
        QCOMPARE(flow.state().weather()->city, u"Kuala Lumpur"_s);
        QCOMPARE(flow.context.traced, (QStringList{u"saveWeatherLocation"_s, u"refreshWeather"_s, u"applyWeather"_s,
                                                   u"persistWeather"_s}));

        // Empty texts are stored too: the place follows the prayer city again.
        flow.feature().saveWeatherLocation(u" "_s, QString());
        QCOMPARE(flow.context.settings->string(u"weatherCity"_s), std::optional(QString()));
        QCOMPARE(flow.context.settings->string(u"weatherCountry"_s), std::optional(QString()));
        flow.waitForForecasts(2);
        QCOMPARE(flow.requests.mid(2), (QStringList{u"search Ipoh, Malaysia"_s, u"forecast 3.5900,101.0900"_s}));
    }

    // The unit is stored and shown at once; nothing is fetched, and the same unit stores nothing.
    void changeWeatherUnits()
    {
        WeatherFlow flow;
        flow.place = {.city = u"Ipoh"_s, .country = u"Malaysia"_s};

        flow.feature().changeWeatherUnits(false);
        QVERIFY(!flow.context.settings->contains(u"weatherUsesFahrenheit"_s));
        flow.feature().changeWeatherUnits(true);

        QVERIFY(flow.state().weatherUsesFahrenheit());
        QCOMPARE(flow.context.settings->value(u"weatherUsesFahrenheit"_s), std::optional<QVariant>(true));
        QVERIFY(!flow.context.traced.contains(u"refreshWeather"_s));
        QVERIFY(flow.requests.isEmpty());
    }

    // The stored place and unit, read as the settings store reads them.
    void load_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("fahrenheit");
        QTest::newRow("nothing stored") << QVariantMap() << QString() << QString() << false;
        QTest::newRow("place and unit")
            << QVariantMap{{u"weatherCity"_s, u"Oslo"_s}, {u"weatherCountry"_s, u"Norway"_s},
                           {u"weatherUsesFahrenheit"_s, true}}
            << u"Oslo"_s << u"Norway"_s << true;
        QTest::newRow("flag from a non-zero number") << QVariantMap{{u"weatherUsesFahrenheit"_s, 2}} << QString()
                                                     << QString() << true;
        QTest::newRow("number as the city's text") << QVariantMap{{u"weatherCity"_s, 5}} << u"5"_s << QString()
                                                   << false;
    }

    void load()
    {
        QFETCH(QVariantMap, stored);
        WeatherFlow flow;
        for (auto value = stored.cbegin(); value != stored.cend(); ++value)
            flow.context.settings->set(value.key(), value.value());

        flow.feature().load(SettingsReader(*flow.context.settings));

        QTEST(flow.state().weatherCity(), "city");
        QTEST(flow.state().weatherCountry(), "country");
        QTEST(flow.state().weatherUsesFahrenheit(), "fahrenheit");
        QVERIFY(flow.requests.isEmpty());
    }

    // The feature may go while a fetch is under way; the answer then reaches nobody.
    void goneWhileFetching()
    {
        HeldFlow flow;
        flow.service.answers = {WeatherSnapshot{.tempC = 30, .city = u"Home"_s}};
        flow.weather->refreshWeather();
        flow.weather.reset();
        flow.service.gate.advance(1);
        QTRY_COMPARE(flow.service.answered, 1);
        QVERIFY(!flow.context.settings->contains(u"weatherCache"_s));
    }
};

} // namespace WeatherFeatureTest

QTEST_MAIN(WeatherFeatureTest::tst_WeatherFeature)
#include "tst_WeatherFeature.moc"
