// Answers of the weather, market, football and book services: any bytes give what each reader
// promises (bounded lists, positive prices in order, trimmed titles), or nothing.

#include "CorvaneServices/Information/Books/BookService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Weather/ForecastResponse.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "FuzzTarget.h"

#include <QtCore/QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Runs the weather readers on one reply. The first two parse the bytes themselves; the other three
// share one ForecastResponse and are skipped when it cannot be read.
void checkWeather(QByteArrayView bytes)
{
    static const QTimeZone oslo(QByteArrayLiteral("Europe/Oslo"));
    const QDateTime now(QDate(2024, 6, 1), QTime(10, 30), Qt::UTC);
    Q_UNUSED(WeatherService::parseForecast(bytes));
    Q_UNUSED(WeatherService::parseCurrentDetails(bytes));
    const std::optional<ForecastResponse> forecast = ForecastResponse::read(bytes);
    if (!forecast)
        return;
    // The bounds 8 and 5 are written out here, so a reader that returns more entries needs them
    // raised too.
    FuzzTarget::check(WeatherService::readHourly(*forecast, now).size() <= 8, "more hours than asked for");
    FuzzTarget::check(WeatherService::readDaily(*forecast, oslo, now).size() <= 5, "more days than asked for");
    Q_UNUSED(WeatherService::readSnapshot(*forecast, u"Oslo"_s, oslo, now));
}

void checkMarkets(QByteArrayView bytes)
{
    const QList<CryptoQuote> coins = CryptoService::parse(bytes);
    for (qsizetype index = 0; index < coins.size(); ++index) {
        FuzzTarget::check(coins.at(index).priceUSD > 0, "a coin without a positive price");
        // The first coin has no predecessor, and the index test comes first so that at(-1) is
        // never evaluated. Equal prices pass: 5, 5, 3 is in order, 3, 5 is not.
        FuzzTarget::check(index == 0 || coins.at(index - 1).priceUSD >= coins.at(index).priceUSD,
                          "coins not highest price first");
    }
    // Both histories keep the same promise. An empty one passes, and a NaN price fails because it
    // does not compare greater than zero.
    for (const QList<double> &prices : {CryptoService::parseHistory(bytes), StockService::parseChart(bytes)}) {
        FuzzTarget::check(prices.size() <= 30, "a history longer than 30 prices");
        for (const double price : prices)
            FuzzTarget::check(price > 0, "a history price that is not positive");
    }
    Q_UNUSED(StockService::parse(bytes));
    Q_UNUSED(CurrencyService::parse(bytes, {u"EUR"_s, u"MYR"_s, u"GBP"_s}));
}

void checkFootball(QByteArrayView bytes)
{
    const QDateTime now(QDate(2024, 8, 17), QTime(12, 0), Qt::UTC);
    Q_UNUSED(FootballService::parseTable(bytes));
    // The limit passed in and the bound checked are the same 8 and must change together.
    FuzzTarget::check(FootballService::parseScoreboard(bytes, 8, now).size() <= 8, "more fixtures than the limit");
    Q_UNUSED(FootballService::parseLeagueLogo(bytes));
    if (const std::optional<QDateTime> date = FootballService::parseDate(QString::fromUtf8(bytes)))
        FuzzTarget::check(date->isValid(), "an invalid kick-off");
}

void checkBooks(QByteArrayView bytes)
{
    // All three book readers get the same bytes and owe the same promises, whichever service's
    // format the input resembles.
    for (const QList<BookResult> &hits :
         {BookService::parseOpenLibrary(bytes), BookService::parseiTunes(bytes), BookService::parseGoogle(bytes)}) {
        for (const BookResult &hit : hits) {
            FuzzTarget::check(!hit.title.isEmpty() && hit.title == hit.title.trimmed(), "an empty or untrimmed title");
            FuzzTarget::check(!hit.author.isEmpty(), "a book without an author");
        }
        // Only growth is caught here: a result that still holds duplicates would pass.
        FuzzTarget::check(BookService::withoutDuplicates(hits).size() <= hits.size(), "duplicates removal added hits");
    }
}

} // namespace

// Every group of readers gets the whole input and no byte selects between them, so a plain service
// reply can serve as a seed. A broken promise is reported through FuzzTarget::check, not through
// the return value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    checkWeather(bytes);
    checkMarkets(bytes);
    checkFootball(bytes);
    checkBooks(bytes);
    return 0;
}
