/*
 * Asks for the latest rates from one base currency and picks the requested ones out of the reply.
 * latest() upper-cases its input, builds the address with url(), awaits the body and gives it to
 * parse() with the same targets. It uses no member after the await, because the service may be
 * gone by then.
 */
#include "CurrencyService.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Information/Fetch/FeedFetch.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QMap>
#include <QtCore/QUrlQuery>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcCurrency, "Currency")

namespace {

struct RatesResponse {
    /// Every value must be a number, or the whole answer is unreadable.
    QMap<QString, double> rates;

    static constexpr auto jsonFields() { return std::tuple{Json::field("rates", &RatesResponse::rates)}; }
};

QList<QString> upperCased(const QList<QString> &symbols)
{
    QList<QString> upper;
    upper.reserve(symbols.size());
    for (const QString &symbol : symbols)
        upper.append(symbol.toUpper());
    return upper;
}

} // namespace

QUrl CurrencyService::defaultBaseAddress()
{
    return QUrl(u"https://api.frankfurter.app"_s);
}

QList<QString> CurrencyService::commonSymbols()
{
    return {u"USD"_s, u"EUR"_s, u"GBP"_s, u"MYR"_s, u"JPY"_s, u"SGD"_s, u"AUD"_s, u"CAD"_s, u"CNY"_s, u"CHF"_s};
}

CurrencyService::CurrencyService(QUrl baseAddress, QObject *parent)
    : QObject(parent)
    , m_baseAddress(std::move(baseAddress))
{
}

CurrencyService::~CurrencyService()
{
    // Ended first, so a call resumed by the cancel sees that the service is gone.
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<QList<CurrencyRate>> CurrencyService::latest(QString base, QList<QString> symbols)
{
    const QString from = base.toUpper();
    QList<QString> targets = upperCased(symbols);
    // Both sides are upper-case by now, so latest("usd", {"eur", "USD"}) asks for EUR alone. If
    // only the base was wanted, nothing is left and no request is made.
    targets.removeAll(from);
    if (from.isEmpty() || targets.isEmpty())
        co_return QList<CurrencyRate>();
    const QUrl address = url(from, targets, m_baseAddress);
    if (!address.isValid())
        co_return QList<CurrencyRate>();
    // Must be taken before the await; the guard dies with the service, the token lives on in the
    // coroutine.
    const LivenessToken alive = m_liveness.token();
    WebRequest request;
    request.url = address;
    request.token = m_stop;
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcCurrency);
    if (!alive || !body)
        co_return QList<CurrencyRate>();
    co_return parse(*body, targets);
}

QUrl CurrencyService::url(const QString &base, const QList<QString> &symbols, const QUrl &address)
{
    if (symbols.isEmpty())
        return {};
    QUrl url = WebClient::endpoint(address, u"latest");
    if (!url.isValid())
        return {};
    QUrlQuery query;
    // Upper-cased here as well, since url() is public and may be called without latest().
    query.addQueryItem(u"from"_s, base.toUpper());
    query.addQueryItem(u"to"_s, upperCased(symbols).join(u','));
    url.setQuery(query);
    return url;
}

QList<CurrencyRate> CurrencyService::parse(QByteArrayView body, const QList<QString> &symbols)
{
    const Json::Result<RatesResponse> response = ReplyJson::decodeBytes<RatesResponse>(body);
    if (!response)
        return {};
    QList<CurrencyRate> rates;
    // Walking the symbols, not the map, keeps the caller's order instead of the alphabetical one.
    // With rates EUR and GBP, the symbols {"gbp", "XXX", "eur"} give GBP, then EUR; a code without
    // a rate is left out, and one given twice appears twice.
    for (const QString &symbol : symbols) {
        const QString code = symbol.toUpper();
        const auto found = response->rates.constFind(code);
        if (found != response->rates.cend())
            rates.append(CurrencyRate{.symbol = code, .rate = *found});
    }
    return rates;
}

#include "moc_CurrencyService.cpp"
