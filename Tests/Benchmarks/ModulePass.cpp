// The model's module loop with every module on, over an hour of its clock in steps of the
// loop's 60-s pause: per pass, the requests the model made of each source (at the services'
// interfaces, so a service that answers from its own cache, as the weather and prayer clients
// do, still counts), the GUI thread's time, and which fed values are older than their refresh
// interval. Every source answers at once with a good value, so after the first pass nothing
// should be stale and a pass should ask only for what the loop refreshes on every pass.
// Reports figures; asserts nothing.
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Updates/UpdatesFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneServices/Calendar/CalendarStore.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Prayer/PrayerService.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QMap>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

// Also divides the averages and, halved, picks the median, so it must stay above zero.
constexpr int passes = 60;

/// Requests by source, since the last reset.
using Requests = QMap<QString, int>;

// Like the other counting sources, holds a reference to the one map in `main`, which has to
// outlive it.
class CountingWeather final : public WeatherService
{
public:
    explicit CountingWeather(Requests &requests) : m_requests(requests) { }
    // Both overloads end in `answer`, so a request by coordinates and one by city count alike as
    // one "weather"; here the given name stands in as the city.
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double, double, QString name) override
    {
        return answer(name);
    }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString) override { return answer(city); }

private:
    // Nothing is awaited, so the coroutine runs to its end without suspending and adds no network
    // or timer delay to a pass.
    QCoro::Task<std::optional<WeatherSnapshot>> answer(QString city)
    {
        ++m_requests[u"weather"_s];
        WeatherSnapshot forecast{.tempC = 31, .highC = 33, .lowC = 25, .code = 1, .city = city};
        co_return forecast;
    }
    Requests &m_requests;
};

class CountingFootball final : public FootballService
{
public:
    explicit CountingFootball(Requests &requests) : m_requests(requests) { }
    // The league is ignored: requests for different leagues add to the same count and get the same
    // single row.
    QCoro::Task<QList<LeagueRow>> table(FootballLeague) override
    {
        ++m_requests[u"football table"_s];
        LeagueRow row;
        row.position = 1;
        row.team = u"Arsenal"_s;
        row.abbr = u"ARS"_s;
        QList<LeagueRow> rows{row};
        co_return rows;
    }
    QCoro::Task<Upcoming> upcoming(FootballLeague, qsizetype) override
    {
        // Fixtures have a key of their own, so a caller that asks for both table and fixtures adds
        // two to the totals.
        ++m_requests[u"football fixtures"_s];
        co_return Upcoming{};
    }

private:
    Requests &m_requests;
};

class CountingStocks final : public StockService
{
public:
    explicit CountingStocks(Requests &requests) : m_requests(requests) { }
    QCoro::Task<QList<StockQuote>> quotes(QList<QString> symbols) override
    {
        // Counts calls, not symbols: one call for three symbols adds 1 and returns three quotes,
        // in the order asked.
        ++m_requests[u"stocks"_s];
        QList<StockQuote> found;
        for (const QString &symbol : symbols) {
            StockQuote quote;
            quote.symbol = symbol;
            quote.price = 100;
            found.append(quote);
        }
        co_return found;
    }

private:
    Requests &m_requests;
};

class CountingCoins final : public CryptoService
{
public:
    explicit CountingCoins(Requests &requests) : m_requests(requests) { }
    QCoro::Task<QList<CryptoQuote>> quotes(QList<QString> ids) override
    {
        ++m_requests[u"crypto"_s];
        QList<CryptoQuote> found;
        for (const QString &id : ids) {
            CryptoQuote quote;
            quote.coinID = id;
            quote.name = id;
            // Makes a ticker from the id, as the caller passes nothing else: "bitcoin" becomes
            // "BIT".
            quote.symbol = id.left(3).toUpper();
            quote.priceUSD = 100;
            found.append(quote);
        }
        co_return found;
    }

private:
    Requests &m_requests;
};

class CountingCurrency final : public CurrencyService
{
public:
    explicit CountingCurrency(Requests &requests) : m_requests(requests) { }
    // The base currency is ignored; each requested symbol gets the same rate, and the call counts
    // once however many symbols it names.
    QCoro::Task<QList<CurrencyRate>> latest(QString, QList<QString> symbols) override
    {
        ++m_requests[u"currency"_s];
        QList<CurrencyRate> rates;
        for (const QString &symbol : symbols)
            rates.append(CurrencyRate{.symbol = symbol, .rate = 1.5});
        co_return rates;
    }

private:
    Requests &m_requests;
};

// Needs the factory besides the counter because its answer depends on the model's clock: a
// schedule dated by the wall clock would not match the simulated time.
class CountingPrayers final : public PrayerService
{
public:
    CountingPrayers(Requests &requests, FakeAppModelFactory &factory) : m_requests(requests), m_factory(factory) { }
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
        ++m_requests[u"prayer"_s];
        PrayerSchedule schedule;
        const QDateTime now = m_factory.now();
        schedule.date = now.toString(u"dd-MM-yyyy"_s);
        schedule.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:45"_s},
                          PrayerTime{.name = u"Dhuhr"_s, .value = u"13:10"_s}};
        // Ends at the midnight UTC after the clock's date, so the validity left depends on the
        // hour: at 22:30 UTC it is 90 minutes.
        schedule.validUntil = QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC);
        co_return schedule;
    }
    Requests &m_requests;
    FakeAppModelFactory &m_factory;
};

/// Calendars that are readable and hold one meeting an hour from the clock's origin.
class CountingCalendars final : public CalendarStore
{
public:
    explicit CountingCalendars(Requests &requests) : m_requests(requests) { }
    // Neither this nor `requestFullAccess` touches the counter; a calendar request in the report
    // is a call of `events`.
    QCoro::Task<CalendarAuthorization> authorization() override { co_return CalendarAuthorization::fullAccess; }
    QCoro::Task<CalendarAccess> requestFullAccess() override { co_return CalendarAccess::granted; }
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime, QDateTime) override
    {
        ++m_requests[u"calendar read"_s];
        // Counted from the fixed origin and not from the current time or the range asked for, so
        // repeated reads return the same 15-minute meeting.
        const QDateTime start = FakeAppModelFactory::origin().addSecs(3600);
        QList<CalendarStoreEvent> found{CalendarStoreEvent{.title = u"Standup"_s, .startDate = start,
                                                           .endDate = start.addSecs(900), .calendarTitle = u"Work"_s}};
        co_return found;
    }

private:
    Requests &m_requests;
};

/// The GUI thread's own processor time.
qint64 threadCpuNs()
{
    timespec now{};
    // This clock belongs to the calling thread and stands still while that thread sleeps, so call
    // it on the GUI thread; a single reading means little, the difference of two is the cost.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// Runs the event loop until nothing is queued for a few turns.
void settle()
{
    // All 50 turns run, even if the queue empties early. Work posted in one turn can be handled in
    // a later one, and `processEvents` does not wait for new events. The turns fall inside the
    // measured span of a pass, so changing their number shifts the reported times.
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// The fed values older than their refresh interval, or missing, at `now`.
QStringList staleValues(const AbstractAppModel &model, const QDateTime &now)
{
    QStringList stale;
    const auto check = [&](const QString &name, const std::optional<QDateTime> &updated, double interval) {
        if (ModuleLoop::isStale(updated, interval, now))
            stale.append(name);
    };
    // The intervals the loop refreshes at, as its own tests of freshness and staleness say.
    check(u"weather"_s, model.weather()->state()->weatherUpdatedAt(), WeatherFeature::freshnessSeconds);
    // The football, stock and crypto intervals are written out here, unlike those of weather and
    // currency, so a change of the loop's interval has to be repeated in these lines.
    check(u"football"_s, model.football()->state()->footballUpdatedAt(), 900);
    check(u"stocks"_s, model.markets()->state()->stockUpdatedAt(), 300);
    check(u"crypto"_s, model.markets()->state()->cryptoUpdatedAt(), 300);
    check(u"currency"_s, model.markets()->state()->currencyUpdatedAt(), MarketsFeature::currencyFreshness);
    // A day is 86400 s, far more than the simulated hour, so a schedule fed at start-up cannot
    // grow too old during the run.
    check(u"prayer"_s, model.prayer()->state()->prayerUpdatedAt(), 24 * 3600);
    // No update time is consulted for the calendar; an empty timeline is what counts as stale.
    if (model.calendar()->state()->calendarTimeline().isEmpty())
        stale.append(u"calendar"_s);
    return stale;
}

QString requestText(const Requests &requests)
{
    QStringList parts;
    // The map is ordered by key, so sources appear alphabetically: crypto 1 and weather 2 give
    // "crypto 1, weather 2", an empty map "none".
    for (auto it = requests.cbegin(); it != requests.cend(); ++it)
        if (it.value() > 0)
            parts.append(u"%1 %2"_s.arg(it.key()).arg(it.value()));
    return parts.isEmpty() ? u"none"_s : parts.join(u", "_s);
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to precede the application object, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    // Declared before the model so that it is destroyed after it; the counting sources refer to
    // this map.
    Requests requests;
    auto made = std::make_unique<FakeAppModelFactory>();
    // Moving `made` into the model hands over the pointer and leaves the object in place, so this
    // reference still reaches the clock afterwards.
    FakeAppModelFactory &factory = *made;
    factory.weather = std::make_unique<CountingWeather>(requests);
    factory.football = std::make_unique<CountingFootball>(requests);
    factory.stocks = std::make_unique<CountingStocks>(requests);
    factory.coins = std::make_unique<CountingCoins>(requests);
    factory.currency = std::make_unique<CountingCurrency>(requests);
    factory.prayers = std::make_unique<CountingPrayers>(requests, factory);
    factory.calendarStore = std::make_shared<CountingCalendars>(requests);
    QStringList every;
    for (const ModuleID module : ModuleCatalog::catalog())
        every.append(ModuleCatalog::id(module));
    // The same list serves as order and as enabled set, so the whole catalogue is on, in catalogue
    // order.
    factory.defaults().set(u"moduleOrder"_s, every);
    factory.defaults().set(u"enabledModules"_s, every);
    factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
    factory.defaults().set(u"city"_s, u"Kuala Lumpur"_s);
    factory.defaults().set(u"country"_s, u"Malaysia"_s);

    const auto model = AbstractAppModel::create(std::move(made));
    // Lets work queued by the construction finish before `start` adds its own.
    settle();
    model->start();
    settle();
    // Only the module loop runs on: the others' passes are not this one's.
    for (const TaskHandle *task : {&model->systemLoop()->task(), &model->storeLoop()->task(), &model->updates()->updateCheckTask()})
        task->cancel();
    // Gives the cancelled tasks turns to wind down before the first figures are read. Requests
    // they made before the cancel are still in the start-up line.
    settle();

    out << "Module loop, " << every.size() << " modules on, " << passes << " passes of "
        << ModuleLoop::period << " s of the model's clock\n";
    out << "first pass (start-up): requests " << requestText(requests) << "; stale "
        << (staleValues(*model, factory.now()).join(u", "_s)) << "\n";
    // Start-up requests are dropped here, so they count in neither the first pass below nor the
    // total.
    requests.clear();

    QList<double> wallMs;
    QList<double> cpuMs;
    Requests total;
    int passesWithStale = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        QElapsedTimer wall;
        wall.start();
        const qint64 cpu0 = threadCpuNs();
        // Moves the model's clock on by one pause without waiting for it; `settle` then runs the
        // work that has fallen due. The wall time of a pass is therefore work and event turns, not
        // 60 s.
        factory.manualClock.advance(ModuleLoop::period);
        settle();
        wallMs.append(double(wall.nsecsElapsed()) / 1e6);
        cpuMs.append(double(threadCpuNs() - cpu0) / 1e6);
        // Checked after both times are taken, so the check costs the figures nothing.
        const QStringList stale = staleValues(*model, factory.now());
        // A pass counts once, however many of its values are stale.
        if (!stale.isEmpty())
            ++passesWithStale;
        // Prints passes 1, 2, 3, 15, 30, 45 and 60, plus those with something stale.
        if (pass <= 3 || pass % 15 == 0 || !stale.isEmpty())
            out << "pass " << pass << ": requests " << requestText(requests) << "; stale "
                << (stale.isEmpty() ? u"nothing"_s : stale.join(u", "_s)) << "; " << wallMs.last() << " ms wall, "
                << cpuMs.last() << " ms GUI thread\n";
        // Must come before the clear below; a source met for the first time starts from zero in
        // `total`.
        for (auto it = requests.cbegin(); it != requests.cend(); ++it)
            total[it.key()] += it.value();
        requests.clear();
    }

    // Sorting loses the order of the passes, so it waits until they are printed. Index 30 of 60 is
    // the upper of the two middle values, and the two lists are sorted apart, so their medians may
    // come from different passes.
    std::sort(wallMs.begin(), wallMs.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    int totalRequests = 0;
    // The const view keeps the loop from detaching the map; iterating it yields the counts, not
    // the keys.
    for (const int count : std::as_const(total))
        totalRequests += count;
    out << "\nover " << passes << " passes: " << totalRequests << " requests, "
        << double(totalRequests) / passes << " a pass (" << requestText(total) << ")\n";
    // The calendar is read from the store's own copies of its files and addresses; the feeds
    // are what goes out to a web service.
    const int calendarReads = total.value(u"calendar read"_s);
    // With 120 requests of which 60 are calendar reads, this prints 60 feed requests, 1 a pass,
    // and 1 calendar read a pass.
    out << "feed requests: " << totalRequests - calendarReads << ", "
        << double(totalRequests - calendarReads) / passes << " a pass; calendar store reads: "
        << double(calendarReads) / passes << " a pass\n";
    out << "time a pass: median " << wallMs.at(passes / 2) << " ms wall, " << cpuMs.at(passes / 2)
        << " ms GUI thread; longest " << wallMs.last() << " ms wall\n";
    out << "passes with a stale value: " << passesWithStale << " of " << passes << "\n";
    return 0;
}
