/*
 * Gets stock quotes from one web service and a month of daily closes from another, and reduces
 * both replies to plain lists. quotes() and history() normalise their symbols, build an address,
 * send it with browser-like headers and hand the body to parse() or parseChart(). The wire structs
 * mirror the nesting of the JSON, and optional members mark the levels that the readers check
 * before going deeper. Nothing in the object is used after the await, as it may have been
 * destroyed by then.
 */
#include "StockService.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Text/CNumber.h"
#include "CorvaneServices/Information/Fetch/FeedFetch.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "QuoteOrder.h"

#include <QtCore/QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcStocks, "Stocks")

namespace {

// One entry of the quote reply. Price and changes arrive as text and are turned into numbers in
// parse(), so one unreadable price costs only its own entry.
struct WireQuote {
    QString symbol;
    std::optional<QString> shortName;
    QString last; ///< the price as formatted text
    QString change;
    QString changePct;
    qint64 code = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("symbol", &WireQuote::symbol), Json::field("shortName", &WireQuote::shortName),
                          Json::field("last", &WireQuote::last), Json::field("change", &WireQuote::change),
                          Json::field("change_pct", &WireQuote::changePct), Json::field("code", &WireQuote::code)};
    }
};

struct WireResult {
    std::optional<QList<WireQuote>> formattedQuote;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("FormattedQuote", &WireResult::formattedQuote)};
    }
};

struct WireResponse {
    std::optional<WireResult> formattedQuoteResult;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("FormattedQuoteResult", &WireResponse::formattedQuoteResult)};
    }
};

// The entries are optional because the series may hold nulls; parseChart() drops them.
struct ChartQuote {
    std::optional<QList<std::optional<double>>> close;

    static constexpr auto jsonFields() { return std::tuple{Json::field("close", &ChartQuote::close)}; }
};

struct ChartIndicators {
    std::optional<QList<ChartQuote>> quote;

    static constexpr auto jsonFields() { return std::tuple{Json::field("quote", &ChartIndicators::quote)}; }
};

struct ChartResult {
    std::optional<ChartIndicators> indicators;

    static constexpr auto jsonFields() { return std::tuple{Json::field("indicators", &ChartResult::indicators)}; }
};

struct Chart {
    std::optional<QList<ChartResult>> result;

    static constexpr auto jsonFields() { return std::tuple{Json::field("result", &Chart::result)}; }
};

// The closes lie at chart.result[0].indicators.quote[0].close. The structs above follow that path
// from the inside out, and "chart" is the one level that is not optional.
struct ChartResponse {
    Chart chart;

    static constexpr auto jsonFields() { return std::tuple{Json::field("chart", &ChartResponse::chart)}; }
};

/// A finite number, else 0: the quote cache cannot store infinity or NaN.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}

QList<QString> normalizedSymbols(const QList<QString> &symbols)
{
    QList<QString> kept;
    for (const QString &symbol : symbols) {
        QString normal = StockService::normalized(symbol);
        // A symbol can become empty here without being blank: ".us" loses its whole text in
        // normalized(). Duplicates are kept.
        if (!normal.isEmpty())
            kept.append(std::move(normal));
    }
    return kept;
}

WebRequest browserRequest(QUrl url, const CancellationToken &stop)
{
    WebRequest request;
    request.url = std::move(url);
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArray(StockService::userAgent.data(),
                                                                         StockService::userAgent.size())});
    // The request's own limit is on waiting for data; the session's overall limit still applies.
    request.limits.request = StockService::requestLimit;
    // Both kinds of request carry the service's one stop token, so a single cancel in the
    // destructor reaches them all.
    request.token = stop;
    return request;
}

} // namespace

QUrl StockService::defaultQuoteAddress()
{
    return QUrl(u"https://quote.cnbc.com"_s);
}

QUrl StockService::defaultChartAddress()
{
    return QUrl(u"https://query1.finance.yahoo.com"_s);
}

StockService::StockService(QUrl quoteAddress, QUrl chartAddress, QObject *parent)
    : QObject(parent)
    , m_quoteAddress(std::move(quoteAddress))
    , m_chartAddress(std::move(chartAddress))
{
}

StockService::~StockService()
{
    // This comes before the cancel: a waiting call that wakes up because of it must already see a
    // false token.
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<QList<StockQuote>> StockService::quotes(QList<QString> symbols)
{
    const QList<QString> requested = normalizedSymbols(symbols);
    if (requested.isEmpty())
        co_return QList<StockQuote>();
    const QUrl url = quotesURL(requested, m_quoteAddress);
    if (!url.isValid())
        co_return QList<StockQuote>();
    // Held by the coroutine itself, so it can still be tested after the await when the service and
    // its guard are gone.
    const LivenessToken alive = m_liveness.token();
    WebRequest request = browserRequest(url, m_stop);
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcStocks);
    if (!alive || !body)
        co_return QList<StockQuote>();
    // Matching is exact, and the reply's symbol is not normalised: a quote is returned only if the
    // name chosen in parse() equals the upper-case symbol that was requested.
    co_return QuoteOrder::inRequestOrder(parse(*body), requested, &StockQuote::symbol);
}

QCoro::Task<QList<double>> StockService::history(QString symbol)
{
    const QString normal = normalized(symbol);
    if (normal.isEmpty())
        co_return QList<double>();
    const QUrl url = chartURL(normal, m_chartAddress);
    if (!url.isValid())
        co_return QList<double>();
    const LivenessToken alive = m_liveness.token();
    WebRequest request = browserRequest(url, m_stop);
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcStocks);
    if (!alive || !body)
        co_return QList<double>();
    co_return parseChart(*body);
}

QString StockService::normalized(QStringView symbol)
{
    QString normal = symbol.trimmed().toString().toUpper();
    // The suffix test comes after trimming and upper-casing, so " aapl.us " becomes "AAPL". Only
    // one suffix is cut: "A.US.US" becomes "A.US".
    if (normal.endsWith(u".US"_s))
        normal.chop(3);
    return normal;
}

QUrl StockService::quotesURL(const QList<QString> &symbols, const QUrl &base)
{
    QUrl url = WebClient::endpoint(base, u"quote-html-webservice/restQuote/symbolType/symbol");
    if (!url.isValid())
        return {};
    QUrlQuery query;
    // One request covers all symbols, joined with "|": AAPL and MSFT travel as AAPL|MSFT.
    query.addQueryItem(u"symbols"_s, symbols.join(u'|'));
    query.addQueryItem(u"requestMethod"_s, u"itv"_s);
    query.addQueryItem(u"noform"_s, u"1"_s);
    query.addQueryItem(u"partnerId"_s, u"2"_s);
    query.addQueryItem(u"fund"_s, u"1"_s);
    query.addQueryItem(u"exthrs"_s, u"1"_s);
    query.addQueryItem(u"output"_s, u"json"_s);
    url.setQuery(query);
    return url;
}

QUrl StockService::chartURL(const QString &symbol, const QUrl &base)
{
    // The symbol is one path segment: a "/", "?" or "#" in it cannot change the request.
    QUrl url = WebClient::endpoint(base, u"v8/finance/chart/"_s + WebClient::pathSegment(symbol));
    if (!url.isValid())
        return {};
    // One close per day over one month; the cap of 30 in parseChart() therefore rarely has
    // anything to cut.
    url.setQuery(u"interval=1d&range=1mo"_s);
    return url;
}

QList<StockQuote> StockService::parse(QByteArrayView body)
{
    const Json::Result<WireResponse> response = ReplyJson::decodeBytes<WireResponse>(body);
    // The checks run from the outside in, and the order matters: each optional is tested before
    // the next one is read through it.
    if (!response || !response->formattedQuoteResult || !response->formattedQuoteResult->formattedQuote)
        return {};
    QList<StockQuote> quotes;
    for (const WireQuote &wire : *response->formattedQuoteResult->formattedQuote) {
        // An entry with a code other than 0 is skipped, whatever price it carries.
        if (wire.code != 0)
            continue;
        const std::optional<double> price = CNumber::read(wire.last);
        // "inf" reads as a number; a price the cache cannot store is no price.
        if (!price || !std::isfinite(*price) || *price <= 0)
            continue;
        StockQuote quote;
        // The short name wins when it is present and not empty. This is the key that quotes()
        // later compares with the requested symbols.
        quote.symbol = wire.shortName && !wire.shortName->isEmpty() ? *wire.shortName : wire.symbol;
        quote.price = *price;
        // Unlike the price, an unreadable or infinite change does not cost the quote: it becomes
        // 0.
        quote.change = finiteOrZero(CNumber::read(wire.change).value_or(0));
        quote.changePercent = finiteOrZero(percent(wire.changePct));
        quotes.append(std::move(quote));
    }
    return quotes;
}

QList<double> StockService::parseChart(QByteArrayView body)
{
    const Json::Result<ChartResponse> response = ReplyJson::decodeBytes<ChartResponse>(body);
    if (!response)
        return {};
    // This and the series below are references into the decoded response, which must stay alive
    // until the closes are copied out.
    const std::optional<QList<ChartResult>> &results = response->chart.result;
    if (!results || results->isEmpty() || !results->first().indicators)
        return {};
    const std::optional<QList<ChartQuote>> &series = results->first().indicators->quote;
    if (!series || series->isEmpty() || !series->first().close)
        return {};
    QList<double> closes;
    for (const std::optional<double> &close : *series->first().close) {
        // Gaps are closed up, not filled: 10, null, 0, 12 gives 10, 12, so a position in the
        // result does not stand for a fixed day.
        if (close && *close > 0)
            closes.append(*close);
    }
    // The surplus is cut from the front, where the oldest closes are: of 35 values the first 5 go
    // and the latest 30 stay.
    if (closes.size() > 30)
        closes.remove(0, closes.size() - 30);
    return closes;
}

double StockService::percent(QStringView text)
{
    QString number = text.trimmed().toString();
    number.remove(u'%');
    // The result may still be infinite or NaN if the text says so; parse() passes it through
    // finiteOrZero() for that reason.
    return CNumber::read(number).value_or(0);
}

#include "moc_StockService.cpp"
