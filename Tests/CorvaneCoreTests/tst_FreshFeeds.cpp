/*
 * Counts how often the module loop asks the weather, prayer and currency services for data while
 * their last answers are fresh, gone stale or out of step with the settings. Fake services reach
 * the model through its factory and share one set of counters, which is emptied once the start's
 * own fetches are done. A row may then change a setting, the manual clock moves on one loop period
 * at a time, and the counters are compared with the row. The prayer schedule is dated by the same
 * clock, so a row can cross midnight without waiting.
 */
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Prayer/PrayerService.h"

#include "ModelUnderTest.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FreshFeedsTest {

namespace {

/// Requests by feed, at the services' interfaces: one whose own copy answers still counts.
struct FeedRequests {
    int weather = 0;
    int prayer = 0;
    int currency = 0;
};

// Both ways of naming a place, by coordinates or by city, end in the same counter, so a row that
// switches from one to the other still reads one number.
class CountedWeather final : public WeatherService
{
public:
    explicit CountedWeather(FeedRequests &requests) : m_requests(requests) { }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double, double, QString name) override { return answer(name); }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString) override { return answer(city); }

private:
    // The city is taken by value: a coroutine keeps its own copy in its frame, whatever happens to
    // the caller's string.
    QCoro::Task<std::optional<WeatherSnapshot>> answer(QString city)
    {
        ++m_requests.weather;
        WeatherSnapshot forecast{.tempC = 31, .highC = 33, .lowC = 25, .code = 1, .city = city};
        co_return forecast;
    }
    FeedRequests &m_requests;
};

/// Today's schedule, good until the next midnight of the model's clock.
class CountedPrayers final : public PrayerService
{
public:
    CountedPrayers(FeedRequests &requests, FakeAppModelFactory &factory) : m_requests(requests), m_factory(factory) { }
    QCoro::Task<std::optional<PrayerSchedule>> schedule(QString, QString, PrayerCalculationOptions) override
    {
        return answer();
    }
    QCoro::Task<std::optional<PrayerSchedule>> schedule(double, double, PrayerCalculationOptions) override
    {
        return answer();
    }

private:
    QCoro::Task<std::optional<PrayerSchedule>> answer()
    {
        ++m_requests.prayer;
        // The clock is read at each request, so a schedule asked for after midnight carries the
        // new date and a new end.
        const QDateTime now = m_factory.now();
        PrayerSchedule day;
        day.date = now.toString(u"dd-MM-yyyy"_s);
        day.times = {PrayerTime{.name = u"Dhuhr"_s, .value = u"13:10"_s}};
        // From the origin at 09:30 this lies 14 h 30 min ahead, 52,200 s, which the midnight row
        // has to pass.
        day.validUntil = QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC);
        co_return day;
    }
    FeedRequests &m_requests;
    FakeAppModelFactory &m_factory;
};

class CountedCurrency final : public CurrencyService
{
public:
    explicit CountedCurrency(FeedRequests &requests) : m_requests(requests) { }
    QCoro::Task<QList<CurrencyRate>> latest(QString, QList<QString> symbols) override
    {
        ++m_requests.currency;
        QList<CurrencyRate> rates;
        // One rate for each symbol asked for. An empty request would give an empty list, and the
        // test's check that rates arrived after the start would fail.
        for (const QString &symbol : symbols)
            rates.append(CurrencyRate{.symbol = symbol, .rate = 1.5});
        co_return rates;
    }

private:
    FeedRequests &m_requests;
};

} // namespace

/// The module loop over feeds that answer at once: a feed fetched for the settings in force and
/// not yet stale sends nothing on a pass; staleness, or a changed setting, sends one request.
class tst_FreshFeeds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshFeedsSendNothing_data();
    void freshFeedsSendNothing();
};

// Each row gives the seconds to let pass, a change made before the first of them, and the requests
// expected from each feed in that time. The requests of the start itself are not in these numbers.
void tst_FreshFeeds::freshFeedsSendNothing_data()
{
    using Change = std::function<void(AbstractAppModel &)>;
    QTest::addColumn<double>("after");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("weather");
    QTest::addColumn<int>("prayer");
    QTest::addColumn<int>("currency");

    // An empty function, which the test reads as "change nothing".
    const Change none;
    // The passes run every 60 s from the first one at the origin, 09:30.
    QTest::newRow("nine quiet passes") << 540.0 << none << 0 << 0 << 0;
    QTest::newRow("the forecast stale at 600 s") << 600.0 << none << 1 << 0 << 0;
    // The forecast was fetched again at 600 s and is next due at 1200 s, so it still counts 1
    // here.
    QTest::newRow("the rates stale at 900 s") << 900.0 << none << 1 << 0 << 1;
    // 52,260 s are 871 passes and end at 00:01 the next day. 52,260 / 600 gives 87 forecasts and
    // 52,260 / 900 gives 58 rates. The schedule fetched after midnight holds until the following
    // one, so the prayer feed is asked once.
    QTest::newRow("the day's schedule ends at midnight") << 52260.0 << none << 87 << 1 << 58;
    // Two settings change but one request is expected, since both are set before the pass that
    // notices them. The prayer times do not depend on the weather's own place.
    QTest::newRow("the weather's place changed") << 60.0 << Change([](AbstractAppModel &model) {
        model.weather()->state()->setWeatherCity(u"Oslo"_s);
        model.weather()->state()->setWeatherCountry(u"Norway"_s);
    }) << 1 << 0 << 0;
    // Both feeds take their place from the location, so each asks once, for the three changes
    // together.
    QTest::newRow("the current location now used") << 60.0 << Change([](AbstractAppModel &model) {
        model.location()->state()->setUseCurrentLocation(true);
        model.location()->state()->setCurrentLatitude(3.5);
        model.location()->state()->setCurrentLongitude(101.25);
    }) << 1 << 1 << 0;
    // The setup stores no place for the weather alone, so the forecast follows the location's city
    // and is fetched again with the prayer times.
    QTest::newRow("the prayer city changed") << 60.0 << Change([](AbstractAppModel &model) { model.location()->state()->setCity(u"Ipoh"_s); })
                                             << 1 << 1 << 0;
    QTest::newRow("a currency added") << 60.0 << Change([](AbstractAppModel &model) {
        model.markets()->state()->setCurrencySymbols(model.markets()->state()->currencySymbols() + QList<QString>{u"SGD"_s});
    }) << 0 << 0 << 1;
}

void tst_FreshFeeds::freshFeedsSendNothing()
{
    QFETCH(double, after);
    QFETCH(std::function<void(AbstractAppModel &)>, change);

    // Declared before the model because the fake services keep references to it; it has to outlive
    // them.
    FeedRequests requests;
    ModelUnderTest test([&requests](FakeAppModelFactory &factory) {
        factory.weather = std::make_unique<CountedWeather>(requests);
        factory.prayers = std::make_unique<CountedPrayers>(requests, factory);
        factory.currency = std::make_unique<CountedCurrency>(requests);
        enableModules(factory.defaults(), {u"weather"_s, u"prayer"_s, u"currency"_s});
        factory.defaults().set(u"city"_s, u"Kuala Lumpur"_s);
        factory.defaults().set(u"country"_s, u"Malaysia"_s);
    });
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    model.start();
    AsyncTestSupport::settle();
    // The first pass (and the start's own prayer refresh) fetched everything.
    QVERIFY(model.weather()->state()->weather() && model.prayer()->state()->prayer() && !model.markets()->state()->currencyRates().isEmpty());
    // The counts below mean something only if all three feeds start out fresh; otherwise a first
    // fetch would be mistaken for a repeated one.
    QVERIFY(model.weather()->weatherIsFresh() && model.prayer()->prayerIsFresh() && model.markets()->currencyIsFresh());
    // Assigned in place, since the services go on counting in this same object.
    requests = {};

    if (change)
        change(model);
    // One period at a time, not one jump, so that each pass takes place and its answers arrive
    // before the next. A row of 60 s makes one pass, a row of 540 s nine.
    for (double passed = 0; passed < after; passed += ModuleLoop::period) {
        test.factory->manualClock.advance(ModuleLoop::period);
        AsyncTestSupport::settle();
    }

    QTEST(requests.weather, "weather");
    QTEST(requests.prayer, "prayer");
    QTEST(requests.currency, "currency");
    // Whatever was fetched is fresh again.
    QVERIFY(model.weather()->weatherIsFresh());
    QVERIFY(model.markets()->currencyIsFresh());
}

} // namespace FreshFeedsTest

QTEST_MAIN(FreshFeedsTest::tst_FreshFeeds)
#include "tst_FreshFeeds.moc"
