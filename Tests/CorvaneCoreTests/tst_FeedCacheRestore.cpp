/*
 * Seeds a fake settings store with caches as a previous run would have left them, builds a real
 * model over it, and checks which cached feed data the model shows and which it ignores. The rows
 * carry two functions: one fills the store before the model exists, the other inspects the
 * features' states afterwards. That order matters, because the caches are read only while the
 * model is being created. Further tests pin the text key that ties a prayer cache to its place and
 * calculation, and show that later writes to the store do not reach the states. The cases count
 * time from one fixed origin, so the age limits can be tested to the second.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace FeedCacheRestoreTest {

namespace {

using CacheSeed = std::function<void(SettingsStore &)>;
using CacheCheck = std::function<void(AbstractAppModel &)>;

// Ages and expiry times below are offsets from this moment, so it has to be the time the model
// under test takes as the present.
const QDateTime now = FakeAppModelFactory::origin();
/// The same moment as stored by the feeds: seconds since 1970.
const double fetchedSeconds = 1772000000;
// UTC is stated so that the expected value is the same moment in whatever time zone the test runs.
const QDateTime fetched = QDateTime::fromSecsSinceEpoch(1772000000, Qt::UTC);

// Builds both the seeded schedule and the expected one, so a row can compare the whole value after
// its trip through JSON.
PrayerSchedule schedule(std::optional<QDateTime> validUntil)
{
    PrayerSchedule value;
    value.date = u"01-03-2026"_s;
    value.validUntil = validUntil;
    return value;
}

// Writes the four keys of a prayer cache plus the city it was fetched for. The country is left to
// the model's default, which has to read as Malaysia for the cache to match cityKey.
void cityPrayerCache(SettingsStore &s, std::optional<QDateTime> validUntil, const QString &key)
{
    s.set(u"city"_s, u"Kuala Lumpur"_s);
    s.set(u"prayerCache"_s, Json::encodeBytes(schedule(validUntil)));
    s.set(u"prayerCacheKey"_s, key);
    s.set(u"prayerCacheFetchedAt"_s, fetchedSeconds);
}

// A negative offset puts the kick-off before now: -12 * 3600 is exactly twelve hours ago. The away
// side is fixed because the checks tell fixtures apart by the home name alone.
Fixture match(const QString &home, qint64 offsetSeconds, bool finished)
{
    Fixture fixture;
    fixture.date = now.addSecs(offsetSeconds);
    fixture.home = home;
    fixture.away = u"AWY"_s;
    fixture.finished = finished;
    return fixture;
}

// Keeps the order of the list, so comparing the result checks the order as well as the selection.
QStringList homes(const QList<Fixture> &fixtures)
{
    QStringList names;
    for (const Fixture &fixture : fixtures)
        names.append(fixture.home);
    return names;
}

// The price is the same for all symbols, so two quotes built here are equal exactly when their
// symbols are.
StockQuote stock(const QString &symbol)
{
    StockQuote quote;
    quote.symbol = symbol;
    quote.price = 100;
    return quote;
}

// The fields after the version are the kind of place, the city, the country, then the
// calculation's method, school and high-latitude rule. The tail -1|0|3 is what the model gives
// when no calculation is stored.
const QString cityKey = u"v2|city|kuala lumpur|malaysia|-1|0|3"_s;

} // namespace

// QtTest runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name.
class tst_FeedCacheRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restore_data();
    void restore();
    void prayerRequestKey_data();
    void prayerRequestKey();
    void laterStoreChangesChangeNothing();
};

void tst_FeedCacheRestore::restore_data()
{
    // Both columns hold functions. A failing QCOMPARE or QVERIFY inside a check returns from that
    // lambda only, so restore() still goes on to its own key check.
    QTest::addColumn<CacheSeed>("seed");
    QTest::addColumn<CacheCheck>("check");

    QTest::newRow("prayer: valid and for this place")
        << CacheSeed([](SettingsStore &s) { cityPrayerCache(s, now.addSecs(3600), cityKey); })
        << CacheCheck([](AbstractAppModel &m) {
               QCOMPARE(m.prayer()->state()->prayer(), std::optional<PrayerSchedule>(schedule(now.addSecs(3600))));
               QCOMPARE(m.prayer()->state()->prayerUpdatedAt(), std::optional<QDateTime>(fetched));
           });
    // One second past the end is enough to refuse the schedule, and its fetch time is refused with
    // it.
    QTest::newRow("prayer: valid until has passed")
        << CacheSeed([](SettingsStore &s) { cityPrayerCache(s, now.addSecs(-1), cityKey); })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(!m.prayer()->state()->prayer());
               QVERIFY(!m.prayer()->state()->prayerUpdatedAt());
           });
    // A schedule that does not say how long it holds counts as not valid, although its key
    // matches.
    QTest::newRow("prayer: no valid-until")
        << CacheSeed([](SettingsStore &s) { cityPrayerCache(s, std::nullopt, cityKey); })
        << CacheCheck([](AbstractAppModel &m) { QVERIFY(!m.prayer()->state()->prayer()); });
    // With the current location on, the model's own key starts with v2|gps, so the key stored for
    // the city no longer matches even though the schedule has an hour left.
    QTest::newRow("prayer: written for the city, current location now used")
        << CacheSeed([](SettingsStore &s) {
               cityPrayerCache(s, now.addSecs(3600), cityKey);
               s.set(u"useCurrentLocation"_s, true);
               s.set(u"currentLatitude"_s, 3.139);
               s.set(u"currentLongitude"_s, 101.6869);
           })
        << CacheCheck([](AbstractAppModel &m) { QVERIFY(!m.prayer()->state()->prayer()); });
    // Only the method field differs, 3 against the default -1, and that alone rejects the cache.
    QTest::newRow("prayer: other calculation method")
        << CacheSeed([](SettingsStore &s) { cityPrayerCache(s, now.addSecs(3600), u"v2|city|kuala lumpur|malaysia|3|0|3"_s); })
        << CacheCheck([](AbstractAppModel &m) { QVERIFY(!m.prayer()->state()->prayer()); });
    // Overwrites the text key just seeded with the same characters as a byte array. The type
    // counts too: the bytes are not converted and compared.
    QTest::newRow("prayer: key stored as data, not text")
        << CacheSeed([](SettingsStore &s) {
               cityPrayerCache(s, now.addSecs(3600), cityKey);
               s.set(u"prayerCacheKey"_s, cityKey.toUtf8());
           })
        << CacheCheck([](AbstractAppModel &m) { QVERIFY(!m.prayer()->state()->prayer()); });

    // Unlike a prayer cache, a forecast needs no expiry time and no key to be shown.
    QTest::newRow("weather: no age limit, fetch time read")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"weatherCache"_s, Json::encodeBytes(WeatherSnapshot()));
               s.set(u"weatherCacheFetchedAt"_s, fetchedSeconds);
           })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(m.weather()->state()->weather());
               QCOMPARE(m.weather()->state()->weatherUpdatedAt(), std::optional<QDateTime>(fetched));
           });
    // A stored 0 must not turn into a date in 1970. The forecast itself is still shown, only its
    // time is missing.
    QTest::newRow("weather: fetch time 0 is none")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"weatherCache"_s, Json::encodeBytes(WeatherSnapshot()));
               s.set(u"weatherCacheFetchedAt"_s, 0);
           })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(m.weather()->state()->weather());
               QVERIFY(!m.weather()->state()->weatherUpdatedAt());
           });
    QTest::newRow("weather: fetch time absent is none")
        << CacheSeed([](SettingsStore &s) { s.set(u"weatherCache"_s, Json::encodeBytes(WeatherSnapshot())); })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(m.weather()->state()->weather());
               QVERIFY(!m.weather()->state()->weatherUpdatedAt());
           });

    // The limit for finished matches is pinned exactly: 43200 seconds ago still counts, 45000 does
    // not. For unfinished ones the rows show only that it lies between 2.5 and 3.5 hours.
    const QList<Fixture> fixtures{
        match(u"F11"_s, -11 * 3600 - 1800, true),  // finished 11.5 h ago: stays
        match(u"F12"_s, -12 * 3600, true),         // finished exactly 12 h ago: stays
        match(u"F13"_s, -12 * 3600 - 1800, true),  // finished 12.5 h ago: dropped
        match(u"U2"_s, -2 * 3600 - 1800, false),   // unfinished 2.5 h ago: stays
        match(u"U4"_s, -3 * 3600 - 1800, false),   // unfinished 3.5 h ago: dropped
        match(u"NEXT"_s, 86400, false),            // to come: stays
    };
    // The seed leaves the cache's league at its default, and the model's league is not set either,
    // so the two agree. The list is captured by value because restore_data() has returned by the
    // time the seed runs.
    QTest::newRow("football: old fixtures dropped, order kept, league counted as the Premier League")
        << CacheSeed([fixtures](SettingsStore &s) {
               CachedFootball cache;
               cache.fixtures = fixtures;
               cache.leagueLogo = QUrl(u"https://logos.example/eng.png"_s);
               s.set(u"footballCache"_s, Json::encodeBytes(cache));
               s.set(u"footballCacheFetchedAt"_s, fetchedSeconds);
           })
        << CacheCheck([](AbstractAppModel &m) {
               QCOMPARE(homes(m.football()->state()->fixtures()), (QStringList{u"F11"_s, u"F12"_s, u"U2"_s, u"NEXT"_s}));
               QCOMPARE(m.football()->state()->footballLeagueLogo(), std::optional<QUrl>(QUrl(u"https://logos.example/eng.png"_s)));
               QCOMPARE(m.football()->state()->footballUpdatedAt(), std::optional<QDateTime>(fetched));
           });
    // Here the cache names a league other than the model's, so even the fixtures that are recent
    // enough are withheld.
    QTest::newRow("football: a cache of another league")
        << CacheSeed([fixtures](SettingsStore &s) {
               CachedFootball cache;
               cache.fixtures = fixtures;
               cache.league = FootballLeague::laLiga;
               s.set(u"footballCache"_s, Json::encodeBytes(cache));
           })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(m.football()->state()->fixtures().isEmpty());
               QVERIFY(!m.football()->state()->footballUpdatedAt());
           });

    // MSFT is cached but not watched, and the cached lower-case spy does not stand for the watched
    // SPY, so AAPL alone is left.
    QTest::newRow("stocks: only symbols still watched, exact case")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"stockSymbols"_s, QStringList{u"AAPL"_s, u"SPY"_s});
               s.set(u"stockCache"_s, Json::encodeBytes(QList<StockQuote>{stock(u"AAPL"_s), stock(u"MSFT"_s), stock(u"spy"_s)}));
               s.set(u"stockCacheFetchedAt"_s, fetchedSeconds);
           })
        << CacheCheck([](AbstractAppModel &m) {
               QCOMPARE(m.markets()->state()->stockQuotes(), QList<StockQuote>{stock(u"AAPL"_s)});
               QCOMPARE(m.markets()->state()->stockUpdatedAt(), std::optional<QDateTime>(fetched));
           });
    // The broken crypto text is skipped without stopping the currency restore. USD matches because
    // no base is stored and the model's default is used. Of the two rates only EUR is expected
    // back, so the restored list is filtered as well.
    QTest::newRow("crypto undecodable, currency still restored")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"cryptoCache"_s, QByteArray("[{]"));
               s.set(u"currencyCache"_s, Json::encodeBytes(QList<CurrencyRate>{{.symbol = u"EUR"_s, .rate = 0.9},
                                                                              {.symbol = u"CHF"_s, .rate = 0.8}}));
               s.set(u"currencyCacheBase"_s, u"USD"_s);
               s.set(u"currencyCacheFetchedAt"_s, fetchedSeconds);
           })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(m.markets()->state()->cryptoQuotes().isEmpty());
               QCOMPARE(m.markets()->state()->currencyRates(), (QList<CurrencyRate>{{.symbol = u"EUR"_s, .rate = 0.9}}));
               QCOMPARE(m.markets()->state()->currencyUpdatedAt(), std::optional<QDateTime>(fetched));
           });
    // Rates mean nothing against another base: 0.9 EUR for one USD must not be shown as the rate
    // for one MYR. The fetch time is withheld together with the rates.
    QTest::newRow("currency: rates of another base are not shown")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"currencyBase"_s, u"MYR"_s);
               s.set(u"currencyCache"_s, Json::encodeBytes(QList<CurrencyRate>{{.symbol = u"EUR"_s, .rate = 0.9}}));
               s.set(u"currencyCacheBase"_s, u"USD"_s);
               s.set(u"currencyCacheFetchedAt"_s, fetchedSeconds);
           })
        << CacheCheck([](AbstractAppModel &m) {
               QVERIFY(m.markets()->state()->currencyRates().isEmpty());
               QVERIFY(!m.markets()->state()->currencyUpdatedAt());
           });
    // A missing base is not taken to be the default USD; compare the row above that stores USD and
    // is accepted.
    QTest::newRow("currency: a cache with no recorded base is not shown")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"currencyCache"_s, Json::encodeBytes(QList<CurrencyRate>{{.symbol = u"EUR"_s, .rate = 0.9}}));
           })
        << CacheCheck([](AbstractAppModel &m) { QVERIFY(m.markets()->state()->currencyRates().isEmpty()); });
}

void tst_FeedCacheRestore::restore()
{
    // QFETCH needs the very type given to addColumn, which is why both sides use the aliases.
    QFETCH(CacheSeed, seed);
    QFETCH(CacheCheck, check);
    auto factory = std::make_unique<FakeAppModelFactory>();
    seed(factory->defaults());
    // Taken before the model exists, so it lists the seeded keys and nothing the model may add.
    const QStringList before = factory->defaults().keys();
    // The model takes over the factory here and the local pointer is null afterwards, so the store
    // is reached through the model from now on.
    const auto model = AbstractAppModel::create(std::move(factory));
    check(*model);
    // The restore writes and removes nothing: every seeded key is still there.
    for (const QString &key : before)
        QVERIFY2(model->defaults().contains(key), qPrintable(key));
}

// The expected texts are exact. A cache is used only while its stored key equals this one, so a
// change of format makes the caches already on disk unusable.
void tst_FeedCacheRestore::prayerRequestKey_data()
{
    QTest::addColumn<CacheSeed>("seed");
    QTest::addColumn<QString>("expected");
    // Spelling out the country gives the same key that cityPrayerCache relies on without setting
    // it.
    QTest::newRow("city and country lower-cased")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"city"_s, u"Kuala Lumpur"_s);
               s.set(u"country"_s, u"Malaysia"_s);
           })
        << cityKey;
    // The numbers must come out as typed, 101.6869 and not a longer expansion of the double, or
    // the same place would give two different keys.
    QTest::newRow("coordinates as their shortest text")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"useCurrentLocation"_s, true);
               s.set(u"currentLatitude"_s, 3.139);
               s.set(u"currentLongitude"_s, 101.6869);
           })
        << u"v2|gps|3.139|101.6869|-1|0|3"_s;
    // The separators stay when the values are missing, so the calculation fields keep their
    // positions.
    QTest::newRow("coordinates missing")
        << CacheSeed([](SettingsStore &s) { s.set(u"useCurrentLocation"_s, true); }) << u"v2|gps|||-1|0|3"_s;
    // The text is 21.0, not 21, so a whole number is still written as a decimal one.
    QTest::newRow("a whole latitude keeps its .0")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"useCurrentLocation"_s, true);
               s.set(u"currentLatitude"_s, 21.0);
               s.set(u"currentLongitude"_s, 39.8262);
           })
        << u"v2|gps|21.0|39.8262|-1|0|3"_s;
    // The known half is kept and only the missing one is blank; the pair is not dropped as a
    // whole.
    QTest::newRow("a latitude without a longitude")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"useCurrentLocation"_s, true);
               s.set(u"currentLatitude"_s, 21.4225);
           })
        << u"v2|gps|21.4225||-1|0|3"_s;
    // The city is lower-cased but not trimmed, so "Makkah " and "Makkah" give different keys.
    QTest::newRow("a trailing blank is kept")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"city"_s, u"Makkah "_s);
               s.set(u"country"_s, u"SA"_s);
           })
        << u"v2|city|makkah |sa|-1|0|3"_s;
    // The three JSON values land at the end in the order method, school, high latitude. Only the
    // last differs from the default, so the tail becomes -1|0|1.
    QTest::newRow("the stored calculation")
        << CacheSeed([](SettingsStore &s) {
               s.set(u"useCurrentLocation"_s, true);
               s.set(u"currentLatitude"_s, 21.4225);
               s.set(u"currentLongitude"_s, 39.8262);
               s.set(u"prayerCalculation"_s, QByteArray(R"({"method":-1,"school":0,"highLatitude":1})"));
           })
        << u"v2|gps|21.4225|39.8262|-1|0|1"_s;
}

void tst_FeedCacheRestore::prayerRequestKey()
{
    QFETCH(CacheSeed, seed);
    QFETCH(QString, expected);
    auto factory = std::make_unique<FakeAppModelFactory>();
    seed(factory->defaults());
    const auto model = AbstractAppModel::create(std::move(factory));
    QCOMPARE(model->prayer()->prayerRequestKey(), expected);
}

// Changes one cache and adds another after the model is made. The quotes stay at AAPL instead of
// turning to SPY, and the forecast stays absent, so the states do not follow the store.
void tst_FeedCacheRestore::laterStoreChangesChangeNothing()
{
    auto factory = std::make_unique<FakeAppModelFactory>();
    factory->defaults().set(u"stockCache"_s, Json::encodeBytes(QList<StockQuote>{stock(u"AAPL"_s)}));
    const auto model = AbstractAppModel::create(std::move(factory));
    model->defaults().set(u"stockCache"_s, Json::encodeBytes(QList<StockQuote>{stock(u"SPY"_s)}));
    model->defaults().set(u"weatherCache"_s, Json::encodeBytes(WeatherSnapshot()));
    QCOMPARE(model->markets()->state()->stockQuotes(), QList<StockQuote>{stock(u"AAPL"_s)});
    QVERIFY(!model->weather()->state()->weather());
}

} // namespace FeedCacheRestoreTest

// The macro needs the qualified class name because the test sits in a namespace. The moc file is
// included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(FeedCacheRestoreTest::tst_FeedCacheRestore)
#include "tst_FeedCacheRestore.moc"
