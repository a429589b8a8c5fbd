/*
 * Runs the feed refreshes, and the opening of calendar and other applications, on a real model
 * whose services are fakes. The fakes record what they are asked and answer at once or hold the
 * request until a test releases it, which lets replies arrive in a chosen order. A fixture seeds
 * the settings, hands the fakes to the factory and keeps plain pointers to them. A feed test then
 * sets an answer, starts a refresh, lets the event loop settle and reads the feature's state and
 * the stored caches. The application tests build desktop entries in a temporary folder and point
 * the XDG variables at it before the model is made.
 */
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include "ModelUnderTest.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FeedRefreshTest {

namespace {

/// One request per call, answered with `answer` at once or, while `hold` is on, with what the
/// test releases it with.
template <typename Answer, typename Input>
struct HeldRequests {
    // Has its own event and answer, so that requests can be released independently and in any
    // order.
    struct Request {
        Input input;
        OneShotEvent released;
        Answer answer{};
    };

    // QCoro tasks start running when called, so the request is on the list before the caller
    // awaits anything. `hold` is looked at once, here: switching it off later does not free a
    // request that already waits.
    QCoro::Task<Answer> ask(Input input)
    {
        // Shared between the list and the suspended coroutine, because both use it until the
        // release.
        auto request = std::make_shared<Request>();
        request->input = input;
        requests.append(request);
        // Copied: the task takes what it returns.
        if (!hold) {
            Answer copy = answer;
            co_return copy;
        }
        // The answer is read only after the wait, since release() fills it in just before it sets
        // the event.
        co_await request->released.wait();
        Answer released = request->answer;
        co_return released;
    }

    // The index counts requests in the order they were asked, from 0, including those answered at
    // once, and the request must already have been made. The answer is stored before the event is
    // set because setting it may resume the waiting task. Settling then lets the model take in the
    // reply before the test looks.
    void release(qsizetype index, const Answer &value)
    {
        requests.at(index)->answer = value;
        requests.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    bool hold = false;
    // Starts out empty, so a fake that has been given nothing behaves like a service without data.
    Answer answer{};
    // Entries are not removed after a release, so an index keeps meaning the same request for the
    // whole test.
    QList<std::shared_ptr<Request>> requests;
};

class FeedStocks final : public StockService
{
public:
    QCoro::Task<QList<StockQuote>> quotes(QList<QString> symbols) override { return held.ask(symbols); }
    HeldRequests<QList<StockQuote>, QList<QString>> held;
};

class FeedCoins final : public CryptoService
{
public:
    QCoro::Task<QList<CryptoQuote>> quotes(QList<QString> ids) override { return held.ask(ids); }
    HeldRequests<QList<CryptoQuote>, QList<QString>> held;
};

/// The table and the fixtures of one request come back together.
class FeedFootball final : public FootballService
{
public:
    // Joins the results of two service calls, so that a test describes one football refresh with
    // one value.
    struct Answer {
        QList<LeagueRow> table;
        Upcoming upcoming;
    };
    // The only one of the two calls that records a request; upcoming() joins the request made
    // here.
    QCoro::Task<QList<LeagueRow>> table(FootballLeague league) override
    {
        const Answer answer = co_await held.ask(league);
        co_return answer.table;
    }
    // Must be called after table(), because it takes the last recorded request and there has to be
    // one.
    QCoro::Task<Upcoming> upcoming(FootballLeague league, qsizetype) override
    {
        // Waits for the table's request, made just before, so one release answers both.
        const std::shared_ptr<HeldRequests<Answer, FootballLeague>::Request> request = held.requests.last();
        if (held.hold)
            co_await request->released.wait();
        // `hold` is read again after the wait, so a test has to leave it on until it has released
        // the request. Otherwise the fixtures would come from the general answer and not from the
        // released one.
        Upcoming found = held.hold ? request->answer.upcoming : held.answer.upcoming;
        co_return found;
    }
    HeldRequests<Answer, FootballLeague> held;
};

// Only the lookup by city goes through the recorded requests. The lookup by coordinates replies at
// once from `answer`, so tests that work with a city must set the answer inside `held`.
class FeedWeather final : public WeatherService
{
public:
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double, double, QString) override { co_return answer; }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString) override
    {
        return held.ask(city);
    }
    std::optional<WeatherSnapshot> answer;
    HeldRequests<std::optional<WeatherSnapshot>, QString> held;
};

// The price lets a test tell two replies for the same symbol apart.
StockQuote feedStock(const QString &symbol, double price)
{
    StockQuote quote;
    quote.symbol = symbol;
    quote.price = price;
    return quote;
}

// The symbol is derived from the first three letters of the id: bitcoin gives BIT.
CryptoQuote feedCoin(const QString &id, double price)
{
    CryptoQuote quote;
    quote.coinID = id;
    quote.name = id;
    quote.symbol = id.left(3).toUpper();
    quote.priceUSD = price;
    return quote;
}

// The abbreviation is cut from the name in the same way: Arsenal gives ARS.
LeagueRow feedClub(const QString &team)
{
    LeagueRow row;
    row.position = 1;
    row.team = team;
    row.abbr = team.left(3).toUpper();
    return row;
}

// Names the city that the fixture stores as the weather city. Two calls with the same temperature
// give equal forecasts, which the cache tests depend on.
WeatherSnapshot feedForecast(double tempC)
{
    WeatherSnapshot snapshot;
    snapshot.tempC = tempC;
    snapshot.city = u"Ipoh"_s;
    return snapshot;
}

/// The stored keys the feeds write.
const QStringList feedCacheKeys{u"weatherCache"_s,  u"weatherCacheFetchedAt"_s,  u"footballCache"_s,
                            u"footballCacheFetchedAt"_s, u"stockCache"_s, u"stockCacheFetchedAt"_s,
                            u"cryptoCache"_s, u"cryptoCacheFetchedAt"_s};

// The pointers to the fakes do not own them. They are filled in while the model is set up and must
// not be used after `test` is gone.
struct FeedFixture {
    FeedStocks *stocks = nullptr;
    FeedCoins *coins = nullptr;
    FeedFootball *football = nullptr;
    FeedWeather *weather = nullptr;
    std::unique_ptr<ModelUnderTest> test;

    /// `stored`: settings present before creation (a previous run's caches).
    explicit FeedFixture(const QVariantMap &stored = {})
    {
        // The settings and services go into the factory before the model is created from it, so
        // the model starts with them.
        test = std::make_unique<ModelUnderTest>([this, &stored](FakeAppModelFactory &factory) {
            SettingsStore &defaults = factory.defaults();
            // One symbol, one coin and one city are enough to give the feeds something to ask for.
            defaults.set(u"stockSymbols"_s, QStringList{u"AAPL"_s});
            defaults.set(u"cryptoIDs"_s, QStringList{u"bitcoin"_s});
            defaults.set(u"weatherCity"_s, u"Ipoh"_s);
            // Comes after the settings above, so a value passed in by the test wins over a default
            // with the same key.
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                defaults.set(it.key(), it.value());
            auto madeStocks = std::make_unique<FeedStocks>();
            // The plain pointer is taken before the move, because the owning pointer is null after
            // it. The other three fakes are handed over in the same way.
            stocks = madeStocks.get();
            factory.stocks = std::move(madeStocks);
            auto madeCoins = std::make_unique<FeedCoins>();
            coins = madeCoins.get();
            factory.coins = std::move(madeCoins);
            auto madeFootball = std::make_unique<FeedFootball>();
            football = madeFootball.get();
            factory.football = std::move(madeFootball);
            auto madeWeather = std::make_unique<FeedWeather>();
            weather = madeWeather.get();
            factory.weather = std::move(madeWeather);
        });
        // Lets the work of starting up finish, so that a test sees only what it causes itself.
        test->settleAndForget();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] SettingsStore &stored() const { return test->factory->defaults(); }

    // Holds just the keys that are present, so an empty map means no feed has written a cache. The
    // map can be passed to a new FeedFixture to act as the next launch.
    [[nodiscard]] QVariantMap caches() const
    {
        QVariantMap found;
        for (const QString &key : feedCacheKeys) {
            if (const std::optional<QVariant> value = stored().value(key))
                found.insert(key, *value);
        }
        return found;
    }
};

} // namespace

class tst_FeedRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The feed tests share one body for three feeds and choose the feed by the name in the row;
    // any name but football and stocks means crypto.
    void staleReplyIsDropped_data();
    void staleReplyIsDropped();
    void emptyAnswer_data();
    void emptyAnswer();
    void cacheRoundTripAndRelaunch();
    void unchangedForecastIsCachedOnce();
    void weatherForAnOldCityIsDropped();

    void openCalendarApp_data();
    void openCalendarApp();
    void openApplication_data();
    void openApplication();
};

void tst_FeedRefresh::staleReplyIsDropped_data()
{
    QTest::addColumn<QString>("feed");
    QTest::newRow("league") << u"football"_s;
    QTest::newRow("symbol list") << u"stocks"_s;
    QTest::newRow("coin list") << u"crypto"_s;
}

// Request 0 belongs to the old setting and request 1 to the new one. The new one is answered first
// and the old one last, so a model that simply took the latest arrival would end up showing data
// for a setting no longer in force.
void tst_FeedRefresh::staleReplyIsDropped()
{
    QFETCH(QString, feed);
    FeedFixture fixture;
    AbstractAppModel &model = fixture.model();
    // Each step: start a refresh, change the setting (which starts the next), answer.
    std::function<QStringList()> shown;
    if (feed == u"football"_s) {
        // Switched on before the refresh, so that both requests stay open until the test answers
        // them.
        fixture.football->held.hold = true;
        model.football()->refreshFootball();
        // Going through the feature starts the second request by itself. The stock and coin
        // branches change the list on the state instead and ask for the refresh explicitly.
        model.football()->setFootballLeague(FootballLeague::laLiga);
        fixture.football->held.release(1, {.table = {feedClub(u"Real"_s)}});
        fixture.football->held.release(0, {.table = {feedClub(u"Arsenal"_s)}});
        QCOMPARE(model.football()->state()->leagueTable().size(), 1);
        // Both answers hold one club, so the name is what shows which of them was kept.
        QCOMPARE(model.football()->state()->leagueTable().first().team, u"Real"_s);
    } else if (feed == u"stocks"_s) {
        fixture.stocks->held.hold = true;
        model.markets()->refreshStocks();
        model.markets()->state()->setStockSymbols({u"AAPL"_s, u"MSFT"_s});
        model.markets()->refreshStocks();
        fixture.stocks->held.release(1, {feedStock(u"AAPL"_s, 2), feedStock(u"MSFT"_s, 3)});
        fixture.stocks->held.release(0, {feedStock(u"AAPL"_s, 1)});
        // Two quotes mean the reply for the longer list stayed; the late one would have left a
        // single quote.
        QCOMPARE(model.markets()->state()->stockQuotes().size(), 2);
    } else {
        fixture.coins->held.hold = true;
        model.markets()->refreshCrypto();
        model.markets()->state()->setCryptoIDs({u"ethereum"_s});
        model.markets()->refreshCrypto();
        fixture.coins->held.release(1, {feedCoin(u"ethereum"_s, 2)});
        fixture.coins->held.release(0, {feedCoin(u"bitcoin"_s, 1)});
        QCOMPARE(model.markets()->state()->cryptoQuotes().size(), 1);
        // Both replies carry one coin, so the size alone could not tell them apart.
        QCOMPARE(model.markets()->state()->cryptoQuotes().first().coinID, u"ethereum"_s);
    }
}

void tst_FeedRefresh::emptyAnswer_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("football") << u"football"_s << u"League data unavailable"_s;
    QTest::newRow("stocks") << u"stocks"_s << u"Stock data unavailable"_s;
    QTest::newRow("crypto") << u"crypto"_s << u"Crypto data unavailable"_s;
}

// Takes one feed through three answers in a row: empty with nothing shown, good, and empty with
// data shown. Only the first leaves an error sentence, because data already on screen is worth
// more than a message.
void tst_FeedRefresh::emptyAnswer()
{
    QFETCH(QString, feed);
    QFETCH(QString, sentence);
    FeedFixture fixture;
    AbstractAppModel &model = fixture.model();
    // Refreshes the feed of this row only. The others stay empty throughout, and the sum at the
    // end counts on that.
    const auto refresh = [&] {
        if (feed == u"football"_s)
            model.football()->refreshFootball();
        else if (feed == u"stocks"_s)
            model.markets()->refreshStocks();
        else
            model.markets()->refreshCrypto();
        AsyncTestSupport::settle();
    };
    const auto error = [&] {
        return feed == u"football"_s ? model.football()->state()->footballError()
                                     : (feed == u"stocks"_s ? model.markets()->state()->stockError() : model.markets()->state()->cryptoError());
    };
    const auto updatedAt = [&] {
        return feed == u"football"_s ? model.football()->state()->footballUpdatedAt()
                                     : (feed == u"stocks"_s ? model.markets()->state()->stockUpdatedAt() : model.markets()->state()->cryptoUpdatedAt());
    };

    // Nothing shown: the sentence, and no cache.
    refresh();
    QCOMPARE(error(), std::optional<QString>(sentence));
    // An empty answer must not be stored, or the next launch would restore nothing as if it were
    // data.
    QVERIFY(fixture.caches().isEmpty());

    // A good answer clears it.
    fixture.football->held.answer = {.table = {feedClub(u"Arsenal"_s)}};
    // All three fakes get data, but only the feed of this row asks for it.
    fixture.stocks->held.answer = {feedStock(u"AAPL"_s, 1)};
    fixture.coins->held.answer = {feedCoin(u"bitcoin"_s, 1)};
    refresh();
    QCOMPARE(error(), std::nullopt);
    const std::optional<QDateTime> accepted = updatedAt();
    QVERIFY(accepted);

    // Empty again while data is shown: data and time stay, no sentence.
    fixture.football->held.answer = {};
    fixture.stocks->held.answer = {};
    fixture.coins->held.answer = {};
    // Moves the clock on, so that an update time renewed by mistake would differ from the accepted
    // one.
    fixture.test->factory->manualClock.advance(60);
    refresh();
    QCOMPARE(error(), std::nullopt);
    QCOMPARE(updatedAt(), accepted);
    // One item from the feed under test plus none from the other two: 1 + 0 + 0.
    QCOMPARE(model.football()->state()->leagueTable().size() + model.markets()->state()->stockQuotes().size() + model.markets()->state()->cryptoQuotes().size(), 1);
}

// Fills the feeds in one model, checks the form of the caches it wrote, then starts a second model
// from those caches alone and compares what the two show.
void tst_FeedRefresh::cacheRoundTripAndRelaunch()
{
    FeedFixture first;
    AbstractAppModel &model = first.model();
    Fixture match;
    match.home = u"Arsenal"_s;
    match.away = u"Chelsea"_s;
    // Lies an hour ahead, so the second model does not drop the match as an old one when it
    // restores the cache.
    match.date = first.test->factory->now().addSecs(3600);
    first.football->held.answer = {.table = {feedClub(u"Arsenal"_s)},
                                   .upcoming = {.fixtures = {match}, .leagueLogo = QUrl(u"https://logo.example/pl.png"_s)}};
    first.stocks->held.answer = {feedStock(u"AAPL"_s, 190.5)};
    first.coins->held.answer = {feedCoin(u"bitcoin"_s, 60000)};
    first.weather->held.answer = feedForecast(31);
    model.football()->refreshFootball();
    model.markets()->refreshStocks();
    model.markets()->refreshCrypto();
    model.weather()->refreshWeather();
    AsyncTestSupport::settle();

    const QVariantMap caches = first.caches();
    // Equal sizes mean that none of the listed keys is missing.
    QCOMPARE(caches.size(), feedCacheKeys.size());
    // The stored time is in seconds with the milliseconds as a fraction: 1500 ms would be 1.5. The
    // clock moves only when a test advances it, so now() still gives the moment of the write.
    const double written = double(first.test->factory->now().toMSecsSinceEpoch()) / 1000.0;
    QCOMPARE(caches.value(u"stockCacheFetchedAt"_s).toDouble(), written);
    const QJsonObject football = QJsonDocument::fromJson(caches.value(u"footballCache"_s).toByteArray()).object();
    // The league is stored as its text code. No league was chosen in this test, so this is the
    // code of the default one.
    QCOMPARE(football.value(u"league"_s).toString(), u"eng.1"_s);
    QCOMPARE(football.value(u"leagueLogo"_s).toString(), u"https://logo.example/pl.png"_s);
    // The quotes are stored as a bare array, not wrapped in an object.
    const QJsonArray stocks = QJsonDocument::fromJson(caches.value(u"stockCache"_s).toByteArray()).array();
    QCOMPARE(stocks.size(), 1);
    QCOMPARE(stocks.first().toObject().value(u"symbol"_s).toString(), u"AAPL"_s);

    // The next launch shows every feed before any fetch.
    FeedFixture next(caches);
    // This model has its own fakes, which were given no answers, so what it shows can only come
    // from the passed caches.
    AbstractAppModel &relaunched = next.model();
    QCOMPARE(relaunched.weather()->state()->weather(), std::optional<WeatherSnapshot>(feedForecast(31)));
    QCOMPARE(relaunched.football()->state()->leagueTable(), model.football()->state()->leagueTable());
    QCOMPARE(relaunched.football()->state()->fixtures(), model.football()->state()->fixtures());
    QCOMPARE(relaunched.football()->state()->footballLeagueLogo(), model.football()->state()->footballLeagueLogo());
    QCOMPARE(relaunched.markets()->state()->stockQuotes(), model.markets()->state()->stockQuotes());
    QCOMPARE(relaunched.markets()->state()->cryptoQuotes(), model.markets()->state()->cryptoQuotes());
    // Holds only if the time survives being stored as a number of seconds and read back.
    QCOMPARE(relaunched.markets()->state()->stockUpdatedAt(), model.markets()->state()->stockUpdatedAt());
    // No request was made up to this point, which confirms that the values above were restored and
    // not fetched.
    QVERIFY(next.stocks->held.requests.isEmpty());
    QVERIFY(next.football->held.requests.isEmpty());
    QVERIFY(next.weather->held.requests.isEmpty());
}

// Fetches the same forecast twice, ten minutes apart. The second reply changes neither the state's
// forecast nor the store, yet the update time in memory moves on.
void tst_FeedRefresh::unchangedForecastIsCachedOnce()
{
    FeedFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.weather->held.answer = feedForecast(28);
    // Created after the fixture has settled, so it counts only what the two refreshes assign.
    QSignalSpy assigned(model.weather()->state(), &WeatherState::weatherChanged);

    model.weather()->refreshWeather();
    AsyncTestSupport::settle();
    const QVariant firstWrite = *fixture.stored().value(u"weatherCacheFetchedAt"_s);
    // With the clock 600 seconds later, a second write of the cache would be visible as a larger
    // fetch time.
    fixture.test->factory->manualClock.advance(600);
    model.weather()->refreshWeather();
    AsyncTestSupport::settle();

    QCOMPARE(assigned.size(), 1);
    QCOMPARE(*fixture.stored().value(u"weatherCacheFetchedAt"_s), firstWrite);
    // Shows the fresh time although the stored one is still that of the first write, so after a
    // refresh without changes the two differ on purpose.
    QCOMPARE(model.weather()->state()->weatherUpdatedAt(), std::optional<QDateTime>(fixture.test->factory->now()));
}

// The reply for Penang fails and the reply for Ipoh comes afterwards with a forecast. The failure
// leaves nothing shown, so if the late reply were accepted its forecast would appear in the last
// check.
void tst_FeedRefresh::weatherForAnOldCityIsDropped()
{
    FeedFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.weather->held.hold = true;
    model.weather()->refreshWeather();
    model.weather()->state()->setWeatherCity(u"Penang"_s);
    model.weather()->refreshWeather();
    fixture.weather->held.release(1, std::nullopt);
    // The answer for the current city decides the message, even while an older request is still
    // open.
    QCOMPARE(model.weather()->state()->weatherError(), std::optional<QString>(u"Weather unavailable"_s));
    fixture.weather->held.release(0, feedForecast(30));
    QCOMPARE(model.weather()->state()->weather(), std::nullopt);
}

void tst_FeedRefresh::openCalendarApp_data()
{
    // Where the desktop names its calendar application; empty: nowhere.
    QTest::addColumn<QString>("userList");
    // The three texts become the user's list, the system's list and the cache of installed
    // handlers. An empty `opened` means the model turns to its own Overview page.
    QTest::addColumn<QString>("systemList");
    QTest::addColumn<QString>("cache");
    QTest::addColumn<QString>("opened");
    // Both lists name an installed application, so this row settles which comes first: the user's.
    QTest::newRow("the user's default") << u"[Default Applications]\ntext/calendar=org.example.Agenda.desktop;\n"_s
                                        << u"[Default Applications]\ntext/calendar=org.example.Planner.desktop\n"_s
                                        << QString() << u"org.example.Agenda"_s;
    QTest::newRow("the system's default") << QString() << u"[Default Applications]\ntext/calendar=org.example.Planner.desktop\n"_s
                                          << QString() << u"org.example.Planner"_s;
    // Only Agenda and Planner are installed, so Gone has no entry file and the search moves on to
    // the next name in the same list.
    QTest::newRow("a removed default is passed over")
        << u"[Default Applications]\ntext/calendar=org.example.Gone.desktop;org.example.Planner.desktop;\n"_s
        << QString() << QString() << u"org.example.Planner"_s;
    // Agenda is installed and listed for calendars, but outside the group of defaults, so it is
    // not opened.
    QTest::newRow("another group does not count")
        << u"[Added Associations]\ntext/calendar=org.example.Agenda.desktop;\n"_s << QString() << QString() << QString();
    // Without a default the handler cache decides. Agenda stands under text/plain only and must
    // not be picked up for a calendar.
    QTest::newRow("an application that handles calendars")
        << QString() << QString() << u"[MIME Cache]\ntext/plain=org.example.Agenda.desktop;\ntext/calendar=org.example.Planner.desktop;\n"_s
        << u"org.example.Planner"_s;
    QTest::newRow("none: the Overview") << QString() << QString() << QString() << QString();
}

// Rebuilds a small desktop in a temporary folder, points the lookup at it and compares the launch
// command that was recorded.
void tst_FeedRefresh::openCalendarApp()
{
    QFETCH(QString, userList);
    QFETCH(QString, systemList);
    QFETCH(QString, cache);
    QFETCH(QString, opened);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const char *folder : {"config", "xdg", "data/applications"})
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    // An empty text writes no file, so the lookup meets a missing list and not a blank one.
    const auto write = [&](const QString &relative, const QString &text) {
        if (text.isEmpty())
            return;
        QFile file(dir.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    for (const QString &app : {u"org.example.Agenda"_s, u"org.example.Planner"_s})
        write(u"data/applications/"_s + app + u".desktop"_s, u"[Desktop Entry]\nType=Application\nName=App\nExec=app\n"_s);
    write(u"config/mimeapps.list"_s, userList);
    write(u"xdg/mimeapps.list"_s, systemList);
    write(u"data/applications/mimeinfo.cache"_s, cache);
    const QList<QByteArray> names{"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    QList<QByteArray> saved;
    for (const QByteArray &name : names)
        saved.append(qgetenv(name.constData()));
    // Set before the fixture is built, so that the model never sees the real desktop's settings.
    qputenv("XDG_CONFIG_HOME", dir.filePath(u"config"_s).toUtf8());
    qputenv("XDG_CONFIG_DIRS", dir.filePath(u"xdg"_s).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(u"data"_s).toUtf8());
    // The system's data folders are replaced as well, otherwise an application installed on the
    // machine could be found.
    qputenv("XDG_DATA_DIRS", dir.filePath(u"data"_s).toUtf8());
    // Runs on an early return from a failed check too, so later rows get the original values. It
    // is declared before the fixture, so the model is destroyed first and the variables change
    // back after that.
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < names.size(); ++i)
            qputenv(names[i].constData(), saved[i]);
    });

    FeedFixture fixture;
    AbstractAppModel &model = fixture.model();
    // Leaves the Overview first, so that a return to it can be noticed below. The spy is made
    // after this step and does not count it.
    model.dashboardNavigation()->selectDashboardSection(DashboardSection::settings);
    QSignalSpy dashboard(model.dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested);
    model.calendar()->openCalendarApp();
    if (opened.isEmpty()) {
        QVERIFY(fixture.test->factory->launches.isEmpty());
        QCOMPARE(model.dashboardNavigation()->state()->dashboardSection(), DashboardSection::overview);
        QCOMPARE(dashboard.count(), 1);
    } else {
        const QString entry = dir.filePath(u"data/applications/"_s + opened + u".desktop"_s);
        // Comparing the whole list also rules out a second launch. The entry is passed as a full
        // path, not as a name to be looked up again.
        QCOMPARE(fixture.test->factory->launches, (QList<QStringList>{{u"gio"_s, u"launch"_s, entry}}));
        QCOMPARE(dashboard.count(), 0);
    }
}

void tst_FeedRefresh::openApplication_data()
{
    // The identifier asked for, the entries installed, the user's default music player (empty:
    // none) and the entry started (empty: none, and nothing said). Every lookup is a row of the
    // quick launch feature's tests; these start real programs through the model's launcher.
    QTest::addColumn<QString>("bundleID");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("musicDefault");
    QTest::addColumn<QString>("opened");
    const QStringList all{u"org.example.Player"_s, u"spotify"_s, u"com.spotify.Client"_s};
    // The music identifier does not name a program. It stands for whichever player is the default
    // for audio/mpeg, here Player, although Spotify is installed too.
    QTest::newRow("music: the default player") << u"com.apple.Music"_s << all << u"org.example.Player.desktop"_s
                                               << u"org.example.Player"_s;
    // The identifier and the entry's file name differ in the case of one letter, so the lookup
    // cannot use the identifier as it stands.
    QTest::newRow("spotify: the Flatpak's entry")
        << u"com.spotify.client"_s << QStringList{u"com.spotify.Client"_s} << QString() << u"com.spotify.Client"_s;
    // All the entries are installed, so nothing starting shows that the model does not fall back
    // on some other application.
    QTest::newRow("an unknown identifier") << u"com.example.Unknown"_s << all << QString() << QString();
}

// Installs entries that run a small script, so the test can see from the files left behind which
// program truly started.
void tst_FeedRefresh::openApplication()
{
    QFETCH(QString, bundleID);
    QFETCH(QStringList, installed);
    QFETCH(QString, musicDefault);
    QFETCH(QString, opened);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const char *folder : {"config", "xdg", "data/applications"})
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    const auto write = [&](const QString &relative, const QString &text) {
        QFile file(dir.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    // Each entry starts a real program that leaves a mark named after the entry.
    const QString script = dir.filePath(u"mark.sh"_s);
    // The script creates the file named by its first argument. The entries below pass it a path
    // ending in ran- and the name of the entry.
    write(u"mark.sh"_s, u"#!/bin/sh\ntouch \"$1\"\n"_s);
    // The entry runs the script directly, so without the execute permission it could not start.
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const QString &app : installed)
        write(u"data/applications/"_s + app + u".desktop"_s,
              u"[Desktop Entry]\nType=Application\nName=App\nExec="_s + script + u' ' + dir.filePath(u"ran-"_s + app)
                  + u" %U\n"_s);
    // With no default given, the list is not written at all.
    if (!musicDefault.isEmpty())
        write(u"config/mimeapps.list"_s, u"[Default Applications]\naudio/mpeg="_s + musicDefault + u";\n"_s);
    const QList<QByteArray> names{"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    QList<QByteArray> saved;
    for (const QByteArray &name : names)
        saved.append(qgetenv(name.constData()));
    qputenv("XDG_CONFIG_HOME", dir.filePath(u"config"_s).toUtf8());
    qputenv("XDG_CONFIG_DIRS", dir.filePath(u"xdg"_s).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(u"data"_s).toUtf8());
    qputenv("XDG_DATA_DIRS", dir.filePath(u"data"_s).toUtf8());
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < names.size(); ++i)
            qputenv(names[i].constData(), saved[i]);
    });

    FeedFixture fixture;
    AbstractAppModel &model = fixture.model();
    // Must be on before the call, since this test waits for a mark that only a started program can
    // leave.
    fixture.test->factory->launchForReal = true;
    model.quickLaunch()->openApplication(bundleID);
    // Checked before the branch, so it covers the unknown identifier as well: the model starts
    // nothing and shows no message.
    QCOMPARE(model.dashboardNavigation()->state()->workspaceMessage(), std::optional<QString>());
    if (opened.isEmpty()) {
        QVERIFY(fixture.test->factory->launches.isEmpty());
        return;
    }
    const QString entry = dir.filePath(u"data/applications/"_s + opened + u".desktop"_s);
    QCOMPARE(fixture.test->factory->launches, (QList<QStringList>{{u"gio"_s, u"launch"_s, entry}}));
    // The program runs in a process of its own and may finish after the call has returned, so the
    // mark is polled for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.filePath(u"ran-"_s + opened)), 20000);
    // With three entries installed and Player opened, only ran-org.example.Player may exist. The
    // loop comes after the wait, when the expected mark is already there.
    for (const QString &app : installed)
        QCOMPARE(QFileInfo::exists(dir.filePath(u"ran-"_s + app)), app == opened);
}

} // namespace FeedRefreshTest

QTEST_MAIN(FeedRefreshTest::tst_FeedRefresh)
#include "tst_FeedRefresh.moc"
