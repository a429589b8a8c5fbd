/*
 * Tests a client for coin prices and price histories, first its static readers on prepared bodies,
 * then its requests against a loopback server. The readers are strict: one malformed entry empties
 * the whole result, while entries that are merely incomplete are dropped or filled in. The service
 * builds its URLs from cleaned identifiers and, on a failing answer or its own destruction, gives
 * an empty list. The request slots share one server, whose record of requests is cleared before
 * each of them.
 */
#include "CorvaneServices/Information/Markets/CryptoService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CryptoServiceTest {

namespace {

// Besides three usable coins this holds one with a price of 0 and one without a price, and the
// coins aren't in price order.
const QByteArray prices =
    R"({"solana":{"usd":150.5,"usd_24h_change":-2.5},"bitcoin":{"usd":64000,"usd_24h_change":1.25},)"
    R"("ethereum":{"usd":3100},"dogecoin":{"usd":0},"cardano":{"usd_24h_change":3}})";

// Builds a history whose prices count up from 1, so that a sampled value tells its position.
// history(2) holds the prices 1 and 2, both with the same time.
QByteArray history(int points)
{
    QByteArray body = R"({"prices":[)";
    for (int point = 1; point <= points; ++point)
        body += (point > 1 ? "," : "") + QByteArray("[1700000000000,") + QByteArray::number(point) + "]";
    return body + "]}";
}

// Both ends are included where the step meets them: range(1, 59, 2) is 1, 3, up to 59, which makes
// 30 values. The step has to be positive, or the loop wouldn't end.
QList<double> range(int from, int to, int step = 1)
{
    QList<double> values;
    for (int value = from; value <= to; value += step)
        values.append(value);
    return values;
}

QStringList coins(const QList<CryptoQuote> &quotes)
{
    QStringList list;
    for (const CryptoQuote &quote : quotes)
        list.append(quote.coinID);
    return list;
}

} // namespace

/// The crypto client: names and tickers, the price and history readers, and its requests
/// against a loopback server.
class tst_CryptoService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tickersAndNames_data();
    void tickersAndNames();
    void pricesSortedByPrice();
    void unreadablePriceResponses_data();
    void unreadablePriceResponses();
    void historySampling_data();
    void historySampling();

    void quotesComeInRequestOrder();
    void historyRequestEscapesTheId();
    void emptyInputSendsNothing();
    void failingAnswersGiveEmptyLists_data();
    void failingAnswersGiveEmptyLists();
    void destroyedWhileARequestHangs();

private:
    LoopbackHttpServer m_server;
};

void tst_CryptoService::initTestCase()
{
    QVERIFY(m_server.listen());
}

void tst_CryptoService::init()
{
    // Runs before each slot and each data row, so request counts start from zero.
    m_server.clearRequests();
}

void tst_CryptoService::tickersAndNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<QString>("name");
    // BTC can't come from cutting the id, which would give BITC; AVAX and LINK below are such
    // special cases too. Other ids give their first four characters in capitals.
    QTest::newRow("bitcoin") << u"bitcoin"_s << u"BTC"_s << u"Bitcoin"_s;
    QTest::newRow("Bitcoin in capitals") << u"BitCoin"_s << u"BTC"_s << u"Bitcoin"_s;
    QTest::newRow("avalanche-2") << u"avalanche-2"_s << u"AVAX"_s << u"Avalanche 2"_s;
    QTest::newRow("chainlink") << u"chainlink"_s << u"LINK"_s << u"Chainlink"_s;
    QTest::newRow("two letters") << u"xy"_s << u"XY"_s << u"Xy"_s;
    QTest::newRow("\"-\" kept in the ticker") << u"shiba-inu"_s << u"SHIB"_s << u"Shiba Inu"_s;
    // The hyphen counts as one of the four characters, so usd-coin gives "USD-".
    QTest::newRow("\"-\" within four") << u"usd-coin"_s << u"USD-"_s << u"Usd Coin"_s;
    // The ticker is cut from the raw id, while the name is made of the segments between hyphens,
    // without the empty ones.
    QTest::newRow("empty segments dropped") << u"-wrapped--bitcoin-"_s << u"-WRA"_s << u"Wrapped Bitcoin"_s;
}

void tst_CryptoService::tickersAndNames()
{
    QFETCH(QString, id);
    QFETCH(QString, ticker);
    QFETCH(QString, name);
    QCOMPARE(CryptoService::ticker(id), ticker);
    QCOMPARE(CryptoService::displayName(id), name);
}

void tst_CryptoService::pricesSortedByPrice()
{
    const QList<CryptoQuote> quotes = CryptoService::parse(prices);
    // Dearest first. dogecoin at 0 and cardano without a price are left out.
    QCOMPARE(coins(quotes), (QStringList{u"bitcoin"_s, u"ethereum"_s, u"solana"_s}));
    QCOMPARE(quotes.at(0), (CryptoQuote{u"bitcoin"_s, u"Bitcoin"_s, u"BTC"_s, 64000, 1.25}));
    QCOMPARE(quotes.at(1).change24h, 0.0); // no change given
    QCOMPARE(quotes.at(2).symbol, u"SOL"_s);
}

void tst_CryptoService::unreadablePriceResponses_data()
{
    QTest::addColumn<QByteArray>("body");
    // An absent change is read as 0, but one that is null makes the response unreadable, and the
    // sound solana entry is lost with it.
    QTest::newRow("a null change empties all")
        << QByteArray(R"({"bitcoin":{"usd":64000,"usd_24h_change":null},"solana":{"usd":150}})");
    QTest::newRow("a price as text") << QByteArray(R"({"bitcoin":{"usd":"64000"}})");
    // Even a value the quote doesn't use must be a number.
    QTest::newRow("an unused key as text") << QByteArray(R"({"bitcoin":{"usd":64000,"last_updated_at":"x"}})");
    QTest::newRow("a coin that is no object") << QByteArray(R"({"bitcoin":64000})");
    // A double ends near 1.8e308, so 1e999 can't be represented.
    QTest::newRow("a price beyond any double") << QByteArray(R"({"bitcoin":{"usd":1e999}})");
    QTest::newRow("an array") << QByteArray("[]");
    QTest::newRow("not JSON") << QByteArray("{");
}

void tst_CryptoService::unreadablePriceResponses()
{
    QFETCH(QByteArray, body);
    QVERIFY(CryptoService::parse(body).isEmpty());
}

void tst_CryptoService::historySampling_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<double>>("sampled");
    QTest::newRow("30 points, all") << history(30) << range(1, 30);
    // The expected values fit a whole-number step of count / 30: 31 / 30 is 1, so the first 30 are
    // kept and the newest point is lost, while 60 / 30 is 2 and takes every second one.
    QTest::newRow("31 points, the first 30") << history(31) << range(1, 30);
    QTest::newRow("60 points, every second from the first") << history(60) << range(1, 59, 2);
    // 0 and -1 go, leaving 5 and 6. The extra third element of the last point does no harm.
    QTest::newRow("0 and negative dropped before counting")
        << QByteArray(R"({"prices":[[1,0],[2,5],[3,-1],[4,6,"extra"]]})") << QList<double>{5, 6};
    // One short point empties the result, including the valid price 5 before it.
    QTest::newRow("a point of one number") << QByteArray(R"({"prices":[[1,5],[2]]})") << QList<double>();
    QTest::newRow("a point with a text price") << QByteArray(R"({"prices":[[1,"5"]]})") << QList<double>();
    QTest::newRow("a point with a null time") << QByteArray(R"({"prices":[[null,5]]})") << QList<double>();
    QTest::newRow("no prices") << QByteArray(R"({"market_caps":[]})") << QList<double>();
}

void tst_CryptoService::historySampling()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<double>, sampled);
    QCOMPARE(CryptoService::parseHistory(body), sampled);
}

void tst_CryptoService::quotesComeInRequestOrder()
{
    m_server.route("GET", u"/api/v3/simple/price"_s, LoopbackResponse{.body = prices});
    CryptoService service(m_server.url());
    // Ids are trimmed and put in lower case, and the empty one is dropped. The duplicate solana is
    // kept and answered twice, and unknown has no price and is missing. The order is that of the
    // request, not the price order parse gives.
    const QList<CryptoQuote> quotes =
        QCoro::waitFor(service.quotes({u"solana"_s, u" Bitcoin \n"_s, u"unknown"_s, u""_s, u"solana"_s}));
    QCOMPARE(coins(quotes), (QStringList{u"solana"_s, u"bitcoin"_s, u"solana"_s}));
    QCOMPARE(quotes.at(1).name, u"Bitcoin"_s);

    // All the coins are asked for in a single request.
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest request = m_server.requests().first();
    QCOMPARE(request.path,
             u"/api/v3/simple/price?ids=solana,bitcoin,unknown,solana&vs_currencies=usd&include_24hr_change=true"_s);
    // Compared in full, so a new application version has to be entered here as well.
    QCOMPARE(request.header("User-Agent"), QByteArrayLiteral("Corvane/1.1.0 (Linux)"));
}

void tst_CryptoService::historyRequestEscapesTheId()
{
    m_server.route("GET", u"/api/v3/coins/bitcoin/market_chart"_s, LoopbackResponse{.body = history(3)});
    CryptoService service(m_server.url());
    // Without a second argument the history covers 7 days, as the path checked next shows.
    QCOMPARE(QCoro::waitFor(service.history(u" BITCOIN"_s)), range(1, 3));
    QCOMPARE(m_server.requests().last().path, u"/api/v3/coins/bitcoin/market_chart?vs_currency=usd&days=7"_s);
    QVERIFY(QCoro::waitFor(service.history(u"bitcoin"_s, 30)) == range(1, 3));
    QCOMPARE(m_server.requests().last().path, u"/api/v3/coins/bitcoin/market_chart?vs_currency=usd&days=30"_s);

    // The id must stay one path segment. Unescaped, its slashes, question mark and hash would turn
    // the request into one for another address; "/" becomes %2F, "?" %3F and "#" %23.
    QVERIFY(QCoro::waitFor(service.history(u"x/../../list?y#z"_s)).isEmpty());
    QCOMPARE(m_server.requests().last().path,
             u"/api/v3/coins/x%2F..%2F..%2Flist%3Fy%23z/market_chart?vs_currency=usd&days=7"_s);
}

void tst_CryptoService::emptyInputSendsNothing()
{
    CryptoService service(m_server.url());
    QVERIFY(QCoro::waitFor(service.quotes({})).isEmpty());
    // Ids of nothing but white space count as empty, so the list has nothing left to ask for.
    QVERIFY(QCoro::waitFor(service.quotes({u" "_s, u"\n"_s})).isEmpty());
    QVERIFY(QCoro::waitFor(service.history(u"  "_s)).isEmpty());
    QVERIFY(m_server.requests().isEmpty());
}

void tst_CryptoService::failingAnswersGiveEmptyLists_data()
{
    FeedAnswers::addFailingRows(m_server);
}

void tst_CryptoService::failingAnswersGiveEmptyLists()
{
    QFETCH(LoopbackResponse, answer);
    FeedAnswers::routeHtmlPage(m_server);
    // Both paths get the row's answer, so each kind of failure is tried on the price reader and
    // the history reader.
    m_server.route("GET", u"/api/v3/simple/price"_s, answer);
    m_server.route("GET", u"/api/v3/coins/bitcoin/market_chart"_s, answer);
    CryptoService service(m_server.url());
    QVERIFY(QCoro::waitFor(service.quotes({u"bitcoin"_s})).isEmpty());
    QVERIFY(QCoro::waitFor(service.history(u"bitcoin"_s)).isEmpty());
}

void tst_CryptoService::destroyedWhileARequestHangs()
{
    m_server.route("GET", u"/api/v3/simple/price"_s, FeedAnswers::hanging());
    m_server.route("GET", u"/api/v3/coins/bitcoin/market_chart"_s, FeedAnswers::hanging());
    auto service = std::make_unique<CryptoService>(m_server.url());
    // QCoro tasks start running when called, so both requests are on their way before anything
    // waits for them.
    QCoro::Task<QList<CryptoQuote>> quotes = service->quotes({u"bitcoin"_s});
    QCoro::Task<QList<double>> history = service->history(u"bitcoin"_s);
    // Both requests must have reached the server before the service goes, or the slot would test a
    // destruction with nothing pending.
    QTRY_COMPARE(m_server.requests().size(), 2);
    service.reset();
    // The tasks outlive the service and must still finish, with empty lists. They are moved
    // because a Task can't be copied.
    QVERIFY(QCoro::waitFor(std::move(quotes)).isEmpty());
    QVERIFY(QCoro::waitFor(std::move(history)).isEmpty());
}

} // namespace CryptoServiceTest

// No windows are involved, so a core application is enough; its event loop drives both the client
// and the loopback server.
QTEST_GUILESS_MAIN(CryptoServiceTest::tst_CryptoService)
#include "tst_CryptoService.moc"
