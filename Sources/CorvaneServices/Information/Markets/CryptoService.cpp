/*
 * Fetches coin prices and one coin's price history over HTTP and turns the JSON replies into plain
 * lists. Both coroutines take the same path: normalise the ids, build the address, take a liveness
 * token, await the body, then pass the bytes to a static reader. After the await they touch no
 * member, since the service may have been destroyed meanwhile. The calls share only the base
 * address, the stop token and the liveness guard, so overlapping calls do not disturb one another.
 */
#include "CryptoService.h"

#include "CorvaneModels/Clipboard/Graphemes.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Information/Fetch/FeedFetch.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "QuoteOrder.h"

#include <QtCore/QMap>
#include <QtCore/QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcCrypto, "Crypto")

namespace {

/// One point of a history: [time, price, …]; the time is read and dropped.
struct HistoryPoint {
    double price = 0;

    // The time was not kept, so 0 fills its place and the price stays at index 1, where jsonDecode
    // looks for it.
    static QJsonValue jsonEncode(const HistoryPoint &point) { return QJsonArray{0, point.price}; }
    static Json::Result<HistoryPoint> jsonDecode(const QJsonValue &json)
    {
        const Json::Result<QList<QJsonValue>> values = ReplyJson::decode<QList<QJsonValue>>(json);
        // Entries after the second are ignored: [5, 42.5, 9] gives the price 42.5, while [5] is an
        // error.
        if (!values || values->size() < 2)
            return Json::Detail::mismatch("an array of two numbers", json);
        // The time is decoded only as a check: a point whose time is not a number is refused even
        // if its price is good.
        const Json::Result<double> time = ReplyJson::decode<double>(values->at(0));
        if (!time)
            return time.error();
        const Json::Result<double> price = ReplyJson::decode<double>(values->at(1));
        if (!price)
            return price.error();
        return HistoryPoint{*price};
    }
};

struct HistoryResponse {
    QList<HistoryPoint> prices;

    static constexpr auto jsonFields() { return std::tuple{Json::field("prices", &HistoryResponse::prices)}; }
};

/// The ids as the service knows them: trimmed, lower-cased, blanks dropped.
QList<QString> normalizedIds(const QList<QString> &ids)
{
    // Duplicates stay, so a coin asked for twice is answered twice: {" Bitcoin", "", "bitcoin"}
    // becomes {"bitcoin", "bitcoin"}.
    QList<QString> kept;
    for (const QString &id : ids) {
        QString normal = id.trimmed().toLower();
        if (!normal.isEmpty())
            kept.append(std::move(normal));
    }
    return kept;
}

/// Capitalises each blank-separated word: first letter upper-case, the rest lower-case.
QString capitalized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const QChar character : text) {
        out += wordStart ? character.toUpper() : character.toLower();
        // Any character that is not a blank uses up the word start, so "2X coin" becomes "2x
        // Coin".
        wordStart = character.isSpace();
    }
    return out;
}

WebRequest plainRequest(QUrl url, const CancellationToken &stop)
{
    WebRequest request;
    request.url = std::move(url);
    request.token = stop;
    return request;
}

} // namespace

QUrl CryptoService::defaultBaseAddress()
{
    return QUrl(u"https://api.coingecko.com"_s);
}

CryptoService::CryptoService(QUrl baseAddress, QObject *parent)
    : QObject(parent)
    , m_baseAddress(std::move(baseAddress))
{
}

CryptoService::~CryptoService()
{
    // Liveness ends before the cancel, so a call that the cancel wakes already finds its token
    // false and returns empty.
    m_liveness.end();
    m_stop.cancel();
}

// The ids are taken by value because the coroutine may outlive the caller's list once it is
// suspended.
QCoro::Task<QList<CryptoQuote>> CryptoService::quotes(QList<QString> ids)
{
    const QList<QString> requested = normalizedIds(ids);
    if (requested.isEmpty())
        co_return QList<CryptoQuote>();
    const QUrl url = priceURL(requested, m_baseAddress);
    if (!url.isValid())
        co_return QList<CryptoQuote>();
    // Taken before the await and kept in the coroutine's own frame: afterwards m_liveness may no
    // longer exist to be asked.
    const LivenessToken alive = m_liveness.token();
    WebRequest request = plainRequest(url, m_stop);
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcCrypto);
    if (!alive || !body)
        co_return QList<CryptoQuote>();
    // parse() sorts by price, and that order is replaced here by the order of the request.
    // Matching is exact, which works because the requested ids were lower-cased above.
    co_return QuoteOrder::inRequestOrder(parse(*body), requested, &CryptoQuote::coinID);
}

QCoro::Task<QList<double>> CryptoService::history(QString id, int days)
{
    const QList<QString> normal = normalizedIds({id});
    if (normal.isEmpty())
        co_return QList<double>();
    const QUrl url = historyURL(normal.first(), days, m_baseAddress);
    if (!url.isValid())
        co_return QList<double>();
    const LivenessToken alive = m_liveness.token();
    WebRequest request = plainRequest(url, m_stop);
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcCrypto);
    if (!alive || !body)
        co_return QList<double>();
    co_return parseHistory(*body);
}

// For bitcoin and ethereum the query is
// ids=bitcoin,ethereum&vs_currencies=usd&include_24hr_change=true. The last two items go with the
// "usd" and "usd_24h_change" keys that parse() reads, so change them together.
QUrl CryptoService::priceURL(const QList<QString> &ids, const QUrl &base)
{
    QUrl url = WebClient::endpoint(base, u"api/v3/simple/price");
    if (!url.isValid())
        return {};
    QUrlQuery query;
    query.addQueryItem(u"ids"_s, ids.join(u','));
    query.addQueryItem(u"vs_currencies"_s, u"usd"_s);
    query.addQueryItem(u"include_24hr_change"_s, u"true"_s);
    url.setQuery(query);
    return url;
}

QList<CryptoQuote> CryptoService::parse(QByteArrayView body)
{
    // Every value inside must be a number (a finite one): a null anywhere spoils the answer.
    const Json::Result<QMap<QString, QMap<QString, double>>> response =
        ReplyJson::decodeBytes<QMap<QString, QMap<QString, double>>>(body);
    if (!response)
        return {};
    QList<CryptoQuote> quotes;
    for (auto coin = response->cbegin(); coin != response->cend(); ++coin) {
        // A coin without a "usd" entry reads as 0 and is skipped below, while the other coins are
        // kept.
        const double price = coin->value(u"usd"_s, 0);
        if (!(price > 0))
            continue;
        // Name and ticker come from the id, the map's key, as the inner values are all numbers. A
        // missing 24-hour change is shown as 0 and does not drop the quote.
        quotes.append(CryptoQuote{.coinID = coin.key(), .name = displayName(coin.key()), .symbol = ticker(coin.key()),
                                  .priceUSD = price, .change24h = coin->value(u"usd_24h_change"_s, 0)});
    }
    // The map is walked in id order and the sort is stable, so equal prices stay alphabetical by
    // id: a=2, b=5, c=2 gives b, a, c.
    std::stable_sort(quotes.begin(), quotes.end(),
                     [](const CryptoQuote &a, const CryptoQuote &b) { return a.priceUSD > b.priceUSD; });
    return quotes;
}

QUrl CryptoService::historyURL(const QString &id, int days, const QUrl &base)
{
    // The id is one path segment: a "/", "?" or "#" in it cannot change the request.
    QUrl url = WebClient::endpoint(base, u"api/v3/coins/"_s + WebClient::pathSegment(id) + u"/market_chart"_s);
    if (!url.isValid())
        return {};
    QUrlQuery query;
    query.addQueryItem(u"vs_currency"_s, u"usd"_s);
    query.addQueryItem(u"days"_s, QString::number(days));
    url.setQuery(query);
    return url;
}

QList<double> CryptoService::parseHistory(QByteArrayView body)
{
    const Json::Result<HistoryResponse> response = ReplyJson::decodeBytes<HistoryResponse>(body);
    if (!response)
        return {};
    QList<double> prices;
    for (const HistoryPoint &point : response->prices) {
        // Filtering comes before sampling, so dropped points do not count towards the 30.
        if (point.price > 0)
            prices.append(point.price);
    }
    const qsizetype count = prices.size();
    if (count <= 30)
        return prices;
    QList<double> sampled;
    sampled.reserve(30);
    for (int k = 0; k < 30; ++k) {
        // The index is rounded down from an even step: 45 prices give a step of 1.5 and the
        // indices 0, 1, 3, 4, 6 up to 43. With 90 prices the picks are 0, 3, 6 up to 87, so the
        // first price is always included and the last one is not. The minimum keeps the index
        // inside the list.
        const auto index = std::min<qsizetype>(qsizetype(double(count) / 30.0 * k), count - 1);
        sampled.append(prices.at(index));
    }
    return sampled;
}

QString CryptoService::ticker(const QString &id)
{
    static constexpr std::pair<QStringView, QStringView> known[] = {
        {u"bitcoin", u"BTC"},     {u"ethereum", u"ETH"}, {u"solana", u"SOL"},    {u"dogecoin", u"DOGE"},
        {u"cardano", u"ADA"},     {u"ripple", u"XRP"},   {u"polkadot", u"DOT"},  {u"litecoin", u"LTC"},
        {u"chainlink", u"LINK"},  {u"avalanche-2", u"AVAX"},
    };
    // The table's keys are lower-case, so "Bitcoin" finds its entry too.
    const QString lowered = id.toLower();
    for (const auto &[coin, symbol] : known) {
        if (lowered == coin)
            return symbol.toString();
    }
    return Graphemes::prefix(id, 4).toUpper();
}

QString CryptoService::displayName(const QString &id)
{
    // Empty segments are skipped, so "usd--coin" gives "Usd Coin" with a single blank.
    QStringList segments = id.split(u'-', Qt::SkipEmptyParts);
    for (QString &segment : segments)
        segment = capitalized(segment);
    return segments.join(u' ');
}

#include "moc_CryptoService.cpp"
